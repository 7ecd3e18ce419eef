// What every place that may show an advertisement asks, whichever edition it runs in.
#pragma once

#include <optional>
#include <string>

#include "core/namespace.h"
#include "platform/base/owner.h"

namespace lumka {

enum class AdType { Interstitial, RewardedVideo };

class AdsManager : public Owner {
public:
    /// `callback` runs before this returns, if it runs at all. `reward` is in coins, for a rewarded video.
    virtual void show(AdType type, const std::string& placement, const Callback& callback = {},
                      std::optional<int> reward = {}) = 0;
};

inline AdsManager* gAdsManager = nullptr;

}  // namespace lumka
