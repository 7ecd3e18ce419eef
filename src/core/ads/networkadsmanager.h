// The ads manager of the store editions: the network's ads, and our own banner at the main menu, with gaps between
// them.
#pragma once

#include "core/ads/adnetwork.h"
#include "core/ads/crosspromotion.h"

namespace lumka {

class NetworkAdsManager final : public AdsManager {
public:
    explicit NetworkAdsManager(std::unique_ptr<AdNetwork> network);

    void show(AdType type, const std::string& placement, const Callback& callback, std::optional<int> reward) override;

private:
    void startNetwork();
    /// Why the request cannot be served now, if it cannot.
    const char* reasonToSkip(AdType type, bool atMainMenu) const;
    void adListenerAppodeal(const AdEvent& event);
    void adListenerCrosspromotion(const AdEvent& event);
    void restartGap(Handle& gap);

    std::unique_ptr<AdNetwork> pNetwork;
    Ref<CrossPromotion> pCrossPromotion;
    bool pEnabled = false;
    int pReward = 0;
    /// While one of these runs, no interstitial, or no banner, may show.
    Handle pTimer;
    Handle pTimerCrossProm;
};

}  // namespace lumka
