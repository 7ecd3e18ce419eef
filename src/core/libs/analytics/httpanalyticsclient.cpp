/*
 * Turns each event into one form post that carries the tracking id and the run's client id, both
 * of which init sets and send only reads.
 */
#include "core/libs/analytics/httpanalyticsclient.h"

#include "platform/base/random.h"
#include "platform/net/http.h"

namespace lumka {

void HttpAnalyticsClient::init(const std::string& trackingId) {
    pTrackingId = trackingId;
    // Drawn anew for each run, so that it cannot follow a child.
    pClientId = std::to_string(rng().between(1, std::numeric_limits<int>::max()));
}

// Needs init to have run: before it, both ids are still empty strings.
void HttpAnalyticsClient::send(const AnalyticsEvent& event) {
    if (pEndpoint.empty()) return;
    http().post(*this, pEndpoint,
                {{"v", "1"},
                 {"tid", pTrackingId},
                 {"cid", pClientId},
                 {"t", "event"},
                 {"ec", event.category},
                 {"ea", event.action},
                 {"el", event.label}});
}

}  // namespace lumka
