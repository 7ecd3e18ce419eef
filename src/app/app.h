// Start-up: makes the application-wide services in their fixed order and goes to the first screen.
#pragma once

#include "core/ads/adnetwork.h"
#include "core/edition.h"
#include "core/libs/analytics/analyticsmanager.h"
#include "platform/base/owner.h"

namespace lumka {

/// The outside services that a build links. What is left empty is our own: no ads, and events sent over HTTP.
struct Partners {
    std::unique_ptr<AnalyticsClient> analytics;
    std::unique_ptr<AdNetwork> adNetwork;
};

/// It needs a running engine. Its end takes the services down in reverse.
class App : private Owner {
public:
    explicit App(const Edition& edition, Partners partners = {});
    ~App() override;

private:
    void initCore();
    void initBookSystem(const Edition& edition, Partners partners);
    void initAds(std::unique_ptr<AdNetwork> network);
    void initSound();
    void addSideBars();

    /// Makes a service and points its global at it, until the app ends.
    template <class T, class Global, class... Args>
    T& install(Global*& global, Args&&... args);

    std::vector<std::shared_ptr<void>> pServices;
};

}  // namespace lumka
