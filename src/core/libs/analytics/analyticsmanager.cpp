/*
 * Gates usage events behind the configuration's analytics flag, which is read once at
 * construction, so a later change to that setting does not reach this manager.
 */
#include "core/libs/analytics/analyticsmanager.h"

#include "core/booksystem/config.h"
#include "platform/base/diagnostics.h"

namespace lumka {

AnalyticsManager::AnalyticsManager(const EditionSettings& settings, std::unique_ptr<AnalyticsClient> client)
    : pEnabled(gConfig->pAnalyticsEnabled), pClient(std::move(client)) {
    // A disabled manager leaves its client uninitialised; logEvent keeps to this by returning
    // before it touches the client.
    if (pEnabled) pClient->init(settings.gaProductionId);
}

bool AnalyticsManager::logEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (!pEnabled) return false;
    print("[ANALYTICS MANAGER] - Log Event:", category, action, label);
    pClient->send({category, action, label});
    return true;
}

}  // namespace lumka
