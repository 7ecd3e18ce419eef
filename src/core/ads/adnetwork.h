// What the app asks of an advertising network. None is linked: the one here never has an ad.
#pragma once

#include <vector>

#include "core/ads/adsmanager.h"

namespace lumka {

enum class AdPhase {
    Init,
    Loaded,
    Displayed,
    PlaybackBegan,
    Hidden,
    Closed,
    PlaybackEnded,
    Clicked,
    Failed,
    DisplayError
};

struct AdEvent {
    AdPhase phase;
    AdType type = AdType::Interstitial;
};

using AdListener = std::function<void(const AdEvent&)>;

class AdNetwork {
public:
    struct Options {
        std::string appKey;
        bool testMode = false;
        std::vector<AdType> supportedAdTypes;
    };

    virtual ~AdNetwork() = default;

    virtual void init(AdListener, const Options&) {}
    virtual bool isLoaded(AdType) const { return false; }
    virtual void show(AdType, const std::string& /*placement*/) {}
};

}  // namespace lumka
