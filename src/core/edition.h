// The flags and settings that make one edition of the app differ from another.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/namespace.h"

namespace lumka {

struct EditionFlags {
    bool isFree = false;
    std::vector<std::string> availableLanguages{"en", "es", "pt", "it", "de", "ru"};
    std::string platform = "Android";
    bool debugMode = false;
    bool editingMode = false;
    bool analyticsEnabled = false;
    bool disableAds = false;
    bool backButtonExits = false;
};

struct EditionSettings {
    std::string bundleId;
    /// This device skips the splash and the title.
    std::string developerDeviceId;
    /// The ad network's application keys.
    std::string androidKey;
    std::string iosKey;
    /// The analytics tracking identifier.
    std::string gaProductionId;
    std::string analyticsEndpoint;
    /// With its scheme and without a final "/".
    std::string crossPromotionServer;
    std::string storeId;
    std::string privacyPolicyUrl;
};

struct Edition {
    EditionFlags flags;
    EditionSettings settings;

    /// From {"flags": {...}, "settings": {...}}; what is left out keeps its default. Throws at anything else.
    static Edition parse(const std::string& json);
    /// The one that ships with the app.
    static Edition shipped();
};

}  // namespace lumka
