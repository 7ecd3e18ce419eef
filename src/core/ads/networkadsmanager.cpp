/*
 * Decides whether an ad may show now, and pays for rewarded videos. Requests from the main menu go
 * to the banners of CrossPromotion, all others to the network. Each side has its own timer and
 * flag, closed at the start and again when an ad ends, while pEnabled is shared and is set by the
 * first Init from either side. Results come back later through the two listeners, so show keeps
 * the reward in a member until then.
 */
#include "core/ads/networkadsmanager.h"

#include <array>

#include "core/booksystem/config.h"
#include "core/display/designspace.h"
#include "core/libs/wallet/wallet.h"
#include "platform/base/diagnostics.h"
#include "platform/device/device.h"

namespace lumka {
namespace {

constexpr int kDefaultReward = 150;

const char* nameOf(AdType type) { return type == AdType::Interstitial ? "interstitial" : "rewardedVideo"; }

const char* nameOf(AdPhase phase) {
    // Indexed by the value of AdPhase, so the order must follow the enum: Hidden is 4 and gives
    // hidden. A new phase needs its name at the same place.
    constexpr std::array kNames{"init",   "loaded",        "displayed", "playbackBegan", "hidden",
                                "closed", "playbackEnded", "clicked",   "failed",        "displayerror"};
    return kNames[static_cast<std::size_t>(phase)];
}

// Each value passes through nameOf, so only an AdType or an AdPhase can be given.
template <class... Values>
void report(const std::string& message, const Values&... values) {
    print("[ADS MANAGER] - " + message, nameOf(values)...);
}

}  // namespace

NetworkAdsManager::NetworkAdsManager(std::unique_ptr<AdNetwork> network) : pNetwork(std::move(network)) {
    startNetwork();
    pCrossPromotion = own<CrossPromotion>();
    pCrossPromotion->init([this](const AdEvent& event) { adListenerCrosspromotion(event); });
    // The first gap has its own constant, so this does not go through restartTimer.
    closeGap(*this, pTimer, pTimesUp, pFirstAdGap);
    restartTimerCrossProm();
}

void NetworkAdsManager::startNetwork() {
    report("Ads Manager calling Appodeal init.");
    const EditionSettings& settings = gConfig->pSettings;
    const std::string key = device().isAndroid()                         ? settings.androidKey
                            : device().facts.platformName == "iPhone OS" ? settings.iosKey
                                                                         : "";
    // Without a key the network is never started, and only the banners can then set pEnabled.
    if (key.empty()) return;
    pNetwork->init([this](const AdEvent& event) { adListenerAppodeal(event); },
                   {.appKey = key, .supportedAdTypes = {AdType::Interstitial, AdType::RewardedVideo}});
}

// The old timer has to be cancelled. If a gap of 120 s were restarted after 100 s, the old timer
// would otherwise open it 20 s later. The timer keeps a reference to the flag, so the flag must
// live as long as the owner.
void NetworkAdsManager::closeGap(Owner& owner, Handle& timer, bool& timesUp, Millis gap) {
    timer.cancel();
    timesUp = false;
    timer = owner.after(gap, [&timesUp] { timesUp = true; });
}

void NetworkAdsManager::restartTimer() { closeGap(*this, pTimer, pTimesUp, pTimeGap); }

void NetworkAdsManager::restartTimerCrossProm() {
    closeGap(*this, pTimerCrossProm, pTimesUpCrossProm, pTimeGapCrossProm);
}

// Rewarded videos skip the time check and need only pEnabled. A null result means that the request
// may go on.
const char* NetworkAdsManager::reasonToSkip(AdType type, bool atMainMenu) const {
    if (type == AdType::Interstitial && !(atMainMenu ? pTimesUpCrossProm : pTimesUp)) {
        return atMainMenu ? "Time gap cross prom not completed." : "Time gap not completed.";
    }
    return pEnabled ? nullptr : "Ads Manager is not Enabled.";
}

void NetworkAdsManager::show(AdType type, const std::string& placement, const Callback& callback,
                             std::optional<int> reward) {
    pReward = reward.value_or(kDefaultReward);
    pCallback = callback;
    const bool atMainMenu = placement == "mainmenu";
    if (const char* reason = reasonToSkip(type, atMainMenu)) {
        report("Show() - " + std::string{reason} + " Skipping Ad.");
    } else if (atMainMenu) {
        // The main menu returns without running the callback, whether or not a banner was ready.
        if (pCrossPromotion->isLoaded()) pCrossPromotion->show();
        return;
    } else if (pNetwork->isLoaded(type)) {
        report("Appodeal Ad is already loaded. Showing add.", type);
        // The callback below does not wait for the ad to end: it runs as soon as show returns,
        // just as it does for a skipped request.
        pNetwork->show(type, placement.empty() ? "unknownplacement" : placement);
    } else {
        report("Show() - No Ad is loaded. Skipping Ad.", type);
    }
    // A callback may ask for the next ad, which replaces it.
    if (const Callback done = pCallback) done();
}

void NetworkAdsManager::adListenerAppodeal(const AdEvent& event) {
    switch (event.phase) {
        case AdPhase::Init: pEnabled = true; return report("Appodeal - Init successfully.");
        case AdPhase::Loaded: return report("Appodeal - Ad Loaded successfully.");
        case AdPhase::Displayed:
        case AdPhase::PlaybackBegan: return report("Appodeal - Ad Displayed successfully.", event.phase);
        case AdPhase::Clicked: return report("Appodeal - Ad was ckicked.", event.phase);
        case AdPhase::Failed: return report("Appodeal - Ad Failed to load.", event.type);
        case AdPhase::DisplayError: return;
        case AdPhase::Hidden:
        case AdPhase::Closed:
        case AdPhase::PlaybackEnded: break;
    }
    report("Appodeal - Ad Finished successfully.", event.phase);
    // Each of the three ending phases restarts the gap, so it counts from the last one that
    // arrives.
    if (event.type == AdType::Interstitial) {
        report("RestartTimer()");
        restartTimer();
    } else if (event.phase == AdPhase::PlaybackEnded) {
        gWallet->addCoins(pReward, contentCentre(), {.burst = true});
    }
}

void NetworkAdsManager::adListenerCrosspromotion(const AdEvent& event) {
    switch (event.phase) {
        case AdPhase::Init: pEnabled = true; return report("Crosspromotion - Init successfully.");
        case AdPhase::Loaded: return report("Crosspromotion - Ad Loaded successfully.");
        case AdPhase::DisplayError: return report("Crosspromotion - DisplayError.");
        // The banner gap restarts on this phase alone; Hidden and Closed fall to the default and
        // change nothing.
        case AdPhase::PlaybackEnded:
            report("Crosspromotion - Ad Finished successfully.", event.phase);
            report("RestartTimerCrossProm()");
            return restartTimerCrossProm();
        default: return;
    }
}

}  // namespace lumka
