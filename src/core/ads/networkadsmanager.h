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

    /// Closes the gap before the next interstitial, or the next banner, anew.
    void restartTimer();
    void restartTimerCrossProm();
    void adListenerAppodeal(const AdEvent& event);
    void adListenerCrosspromotion(const AdEvent& event);

    static constexpr Millis pFirstAdGap = 120s;
    static constexpr Millis pTimeGap = 120s;
    static constexpr Millis pTimeGapCrossProm = 120s;

    bool pEnabled = false;
    Callback pCallback;
    /// Paid for a video watched to its end.
    int pReward = 150;
    /// Whether an interstitial, or a banner, may show.
    bool pTimesUp = false;
    bool pTimesUpCrossProm = false;

private:
    void startNetwork();
    /// Why the request cannot be served now, if it cannot.
    const char* reasonToSkip(AdType type, bool atMainMenu) const;
    static void closeGap(Owner& owner, Handle& timer, bool& timesUp, Millis gap);

    std::unique_ptr<AdNetwork> pNetwork;
    Ref<CrossPromotion> pCrossPromotion;
    Handle pTimer;
    Handle pTimerCrossProm;
};

}  // namespace lumka
