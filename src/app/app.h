// Start-up: makes the application-wide services in their fixed order and goes to the first screen.
#pragma once

#include "core/edition.h"
#include "core/libs/analytics/analyticsmanager.h"
#include "platform/base/owner.h"

namespace lumka {

/// It needs a running engine. Its end takes the services down in reverse.
class App : private Owner {
public:
    explicit App(const Edition& edition, std::unique_ptr<AnalyticsClient> analyticsClient = nullptr);
    ~App() override;

private:
    void initCore();
    void initBookSystem(const Edition& edition, std::unique_ptr<AnalyticsClient> analyticsClient);
    void initSound();
    void addSideBars();

    /// Makes a service and points its global at it, until the app ends.
    template <class T, class Global, class... Args>
    T& install(Global*& global, Args&&... args);

    std::vector<std::shared_ptr<void>> pServices;
};

}  // namespace lumka
