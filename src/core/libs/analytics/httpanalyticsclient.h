// Sends each event as one form-encoded request, and never tries again.
#pragma once

#include "core/libs/analytics/analyticsmanager.h"
#include "platform/base/owner.h"

namespace lumka {

class HttpAnalyticsClient final : public AnalyticsClient, private Owner {
public:
    /// With an empty address it sends nothing.
    explicit HttpAnalyticsClient(std::string endpoint) : pEndpoint(std::move(endpoint)) {}

    void init(const std::string& trackingId) override;
    void send(const AnalyticsEvent& event) override;

private:
    std::string pEndpoint;
    std::string pTrackingId;
    std::string pClientId;
};

}  // namespace lumka
