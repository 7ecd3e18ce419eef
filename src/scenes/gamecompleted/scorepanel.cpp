/*
 * Lays out the coin, the number and the video button, then counts the number up frame by frame
 * once startCounting() is called. The frame handler cancels itself at the total and ends with
 * stars and a sound.
 */
#include "scenes/gamecompleted/scorepanel.h"

#include "core/ads/adsmanager.h"
#include "core/booksystem/config.h"
#include "core/libs/particledesigner.h"
#include "core/libs/wallet/wallet.h"
#include "core/style.h"
#include "platform/audio/audio.h"
#include "platform/display/image.h"

namespace lumka {
namespace {

const std::string kFolder = "resource/gamecompleted/";
/// However many the coins, counting them takes about this many frames.
constexpr int kCountingFrames = 20;

}  // namespace

ScorePanel::ScorePanel(int coins, Callback afterVideo) : pCoins(coins) {
    if (!gConfig->isFreeOem()) pCountingSound = loadSound(kFolder + "coinssound.mp3");
    add<Image>(kFolder + "infobg.png", Size{389, 491});
    addAt<Text>({0, -198}, "SCORE", TextStyle{.font = kHeadingFont, .fontSize = 50});
    addAt<Image>({5, 0}, kFolder + "coin.png", Size{199, 201})
        ->to({.scale = 0.95f}, {.time = 1000ms, .ease = easing::continuousLoop, .iterations = kForever});
    pNumber = addAt<Text>({0, 100}, "0", TextStyle{.font = kHeadingFont, .fontSize = 110, .color = kMagenta});
    addVideoOffer(std::move(afterVideo));
}

void ScorePanel::addVideoOffer(Callback afterVideo) {
    const auto button = addAt<Image>({0, 240}, kFolder + "rewardedvideobutton.png", Size{269, 117});
    button->setScale(0.8f);
    button->to({.scale = 1}, {.time = 1000ms, .ease = easing::outElastic, .iterations = kForever});
    // The callback is captured by copy, so it is still there for a second tap on the button.
    button->onTap([this, afterVideo] { gAdsManager->show(AdType::RewardedVideo, "endgame", afterVideo, pCoins); });
    addAt<Text>({0, 320}, "Watch an ad to double your reward",
                TextStyle{.font = kHeadingFont, .fontSize = 30, .width = 330});
}

void ScorePanel::startCounting() {
    // The handle is kept because count() needs it to stop itself.
    pCounting = onFrame([this] { count(); });
}

void ScorePanel::count() {
    // Adding half the divisor rounds to the nearest step: 50 coins give 60 / 20 = 3 and end on the
    // 17th frame, where min() cuts 51 to 50. Up to 20 coins go one at a time.
    const int step = pCoins > kCountingFrames ? (pCoins + kCountingFrames / 2) / kCountingFrames : 1;
    pCounted = std::min(pCoins, pCounted + step);
    pNumber->setText(std::to_string(pCounted));
    audio().play(pCountingSound);
    if (pCounted < pCoins) return;
    // Without this the stars and the closing sound would come again on each later frame.
    pCounting.cancel();
    burstStars(*this, {});
    audio().play(loadSound(Wallet::pResourceDirectory + "addgems.mp3"));
}

}  // namespace lumka
