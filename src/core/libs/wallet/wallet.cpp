/*
 * Shows the user's coins in a bar above the scenes and animates each reward. addCoins credits the
 * user at once, then sends coins flying to the bar; receiveCoin refreshes the number when one
 * arrives. The total lives in gUsersManager, and the bar only displays it. Star emitters are noted
 * with their time, and a timer clears out old ones every second.
 */
#include "core/libs/wallet/wallet.h"

#include "core/booksystem/config.h"
#include "core/display/designspace.h"
#include "core/libs/particledesigner.h"
#include "core/style.h"
#include "core/usersmanagement/usersmanager.h"
#include "platform/audio/audio.h"
#include "platform/display/image.h"
#include "platform/motion/clock.h"

namespace lumka {
namespace {

constexpr int kMostCoins = 10;
constexpr Millis kCoinStagger = 50ms;
constexpr float kCoinScale = 1.3f;

long long wholeSeconds() { return std::chrono::duration_cast<std::chrono::seconds>(gameClock().now()).count(); }

std::string currentCoins() { return std::to_string(gUsersManager->getCurrentUserCoins()); }

/// The wallet lies above the scenes, so its tweens must outlast theirs.
void animate(Node& node, const Placement& target, Timing timing) {
    timing.tag = kAboveScenesTag;
    node.to(target, std::move(timing));
}

}  // namespace

Wallet::Wallet()
    : pScoreBar(stage().addAt<Group>({170 + gWideScreenCorrection, 55})),
      pSoundHandlers{{"collectgem", loadSound(pResourceDirectory + "collectgem.mp3")},
                     {"addgems", loadSound(pResourceDirectory + "addgems.mp3")}} {
    shareFateWith(*pScoreBar);
    pScoreBar->add<Image>(pResourceDirectory + "walletbg_noshop.png", Size{266, 75});
    pCoinIcon = newSpineObject(*pScoreBar, {.skeletonFile = pResourceDirectory + "coin.json", .position = {-120, 0}});
    // The icon may be missing, and receiveCoin checks for that as well.
    if (pCoinIcon) pCoinIcon->setScale(0.95f);
    pText = newAdvancedText(
        *pScoreBar,
        {currentCoins(), {.font = kHeadingFont, .fontSize = 48, .width = 250, .color = kMagenta}, {-10, -5}});
    pScoreBar->swallowInput();
    pTrashTimer = every(1000ms, [this] { emptyTrash(); });
    show();
}

void Wallet::show() { pScoreBar->isVisible = !gConfig->isFreeOem(); }

void Wallet::addCoins(int amount, Vec2 position, RewardStyle style) {
    pScoreBar->cancelTweens();
    // Credited before the animation, so the total does not depend on a coin arriving. The first
    // coin to land therefore already shows the whole new balance.
    gUsersManager->addCoinsToCurrentUser(amount);
    addStars(position, style.scale);
    if (!style.mute) audio().play(pSoundHandlers.at("addgems"));
    // Without a visible bar there is nothing to fly to; the credit, the stars and the sound still
    // take place.
    if (gConfig->isFreeOem()) return;

    // A burst of 25 sends ten coins and one of 3 sends three; without a burst a single coin stands
    // for the whole amount.
    const int coins = style.burst ? std::min(amount, kMostCoins) : 1;
    for (int i = 0; i < coins; ++i) {
        flyCoin(position, kCoinStagger * i, style);
        // The number shown is the full amount, so it appears once and not with each coin.
        if (i == 0 && style.showText) showAmount(amount, position);
    }
}

void Wallet::showAmount(int amount, Vec2 position) {
    const auto text = newAdvancedText(stage(), {.text = std::to_string(amount),
                                                .style = {.font = kHeadingFont, .fontSize = 50, .width = 100},
                                                .position = position,
                                                .shadow = TextShadow{.distance = 5}});
    text->alpha = 0;
    animate(*text, {.alpha = 1}, {.time = 200ms, .delay = 200ms});
    animate(*text, {.y = position.y - 100, .scale = 1.2f}, {.time = 1100ms, .delay = 200ms, .ease = easing::outQuad});
    // Fades from 800 to 1100 ms and then removes the text, while it is still rising.
    animate(*text, {.alpha = 0},
            {.time = 300ms, .delay = 800ms, .ease = easing::outQuad, .onComplete = [text] { text.destroy(); }});
}

void Wallet::flyCoin(Vec2 from, Millis stagger, const RewardStyle& style) {
    const auto coin = stage().addAt<Image>(from, pResourceDirectory + "coinicon.png", Size{75, 73});
    const Vec2 bar = pScoreBar->position();
    // The time is 0.7 ms per unit of distance within limits: 600 units take 420 ms, 300 units take
    // the minimum of 350 ms.
    const Millis flight = std::clamp<Millis>(Millis{0.7 * distance(from, bar)}, 350ms, 500ms);
    Millis takeOff = stagger;
    coin->setScale(kCoinScale * style.scale);
    if (style.burst) {
        // Scatters the coins from -99 to 100 across and from -49 to 50 down, so that they do not
        // cover each other. Each stays hidden until it takes off.
        coin->x += static_cast<float>(rng().between(1, 200) - 100);
        coin->y += static_cast<float>(rng().between(1, 100) - 50);
        coin->isVisible = false;
    } else if (!style.instant) {
        // The target reads the full scale, so this must come before the coin is shrunk on the next
        // line.
        animate(*coin, {.scale = coin->xScale}, {.time = 400ms, .delay = 200ms + stagger, .ease = easing::outElastic});
        coin->setScale(kVanished);
        // Waits for the coin to finish growing: 200 ms of delay and 400 ms of animation.
        takeOff += 600ms;
    }

    // Across and down run as two tweens with different easing, which bends the path. They last
    // equally long, and the second one removes the coin.
    animate(*coin, {.x = bar.x}, {.time = flight, .delay = takeOff, .ease = easing::inOutQuad, .onStart = [coin] {
                                      coin->isVisible = true;
                                  }});
    animate(*coin, {.y = bar.y, .scale = 1},
            {.time = flight, .delay = takeOff, .ease = easing::inBack, .onComplete = [coin] { coin.destroy(); }});
    // Begins as the coin arrives. The sixth coin of a burst takes off at 250 ms, so with a flight
    // of 400 ms the bar reacts at 650 ms.
    animate(
        *pScoreBar, {.scale = 1},
        {.time = 700ms, .delay = takeOff + flight, .ease = easing::outElastic, .onStart = [this, mute = style.mute] {
             receiveCoin(mute);
         }});
}

void Wallet::receiveCoin(bool mute) {
    if (pCoinIcon) pCoinIcon->setAnimation(0, "idle", false);
    // Squeezes the bar, which the tween that called this brings back to full size.
    pScoreBar->setScale(0.9f);
    pText->changeText(currentCoins());
    if (!mute) audio().play(pSoundHandlers.at("collectgem"));
    addStars(pScoreBar->position(), 1);
}

void Wallet::addStars(Vec2 position, float scale) {
    const auto stars = burstStars(stage(), position);
    stars->setScale(scale);
    pEmitterTrash.push_back({stars, wholeSeconds()});
}

void Wallet::emptyTrash() {
    std::erase_if(pEmitterTrash, [now = wholeSeconds()](const Trash& trash) {
        // Counted in whole seconds: stars noted at second 10 are kept at 15 and destroyed at 16.
        if (now - trash.second <= 5) return false;
        trash.emitter.destroy();
        return true;
    });
}

}  // namespace lumka
