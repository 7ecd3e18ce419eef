// Forwards usage events to the analytics service, in the editions that enable it.
#pragma once

#include <memory>
#include <string>

#include "core/edition.h"

namespace lumka {

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void init(const std::string& trackingId) = 0;
    virtual void send(const AnalyticsEvent& event) = 0;
};

class AnalyticsManager {
public:
    AnalyticsManager(const EditionSettings& settings, std::unique_ptr<AnalyticsClient> client);

    /// False when analytics is disabled.
    bool logEvent(const std::string& category, const std::string& action, const std::string& label);

private:
    bool pEnabled;
    std::unique_ptr<AnalyticsClient> pClient;
};

inline AnalyticsManager* gAnalytics = nullptr;

}  // namespace lumka
