/*
 * Fills an edition from JSON text, or from the app's own edition.json, with the member names as
 * the keys.
 */
#include "core/edition.h"

#include "platform/storage/jsonstore.h"

namespace lumka {

// A member left out of these lists is never read from the JSON and keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EditionFlags, isFree, availableLanguages, platform, debugMode,
                                                editingMode, analyticsEnabled, disableAds, backButtonExits)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EditionSettings, bundleId, developerDeviceId, androidKey, iosKey,
                                                gaProductionId, analyticsEndpoint, crossPromotionServer, storeId,
                                                privacyPolicyUrl)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Edition, flags, settings)

Edition Edition::parse(const std::string& json) { return nlohmann::json::parse(json).get<Edition>(); }

Edition Edition::shipped() {
    Edition edition;
    // The table is turned back into text so that parse stays the one way in. If the callback is
    // not run, the defaults are returned.
    readTable("edition.json", [&](const Json& table) { edition = parse(table.dump()); });
    return edition;
}

}  // namespace lumka
