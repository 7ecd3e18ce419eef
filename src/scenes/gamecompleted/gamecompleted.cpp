/*
 * Builds the whole ending hidden in create() and then plays it as a chain of timed tweens from
 * didShow(). A win shows the sticker, if there is one, then the score, and waits for a tap or the
 * end of a video before it offers another game; a loss goes straight to that offer. Coins above
 * zero are what counts as a win. The score, the sticker and the offer share pPanel, so scaling
 * that group scales all three, and pContinueArmed decides when a tap may move the chain on.
 */
#include "scenes/gamecompleted/gamecompleted.h"

#include "core/ads/adsmanager.h"
#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/toucharea.h"
#include "core/display/veil.h"
#include "core/globals.h"
#include "core/libs/analytics/analyticsmanager.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/style.h"
#include "platform/base/random.h"
#include "platform/motion/tweens.h"
#include "platform/scene/scenemanager.h"
#include "scenes/stickers.h"

namespace lumka {
namespace {

const std::string kCharacterFolder = "resource/animations/";
constexpr std::array kStickerVoices{"g_3.mp3", "g_4.mp3", "g_5.mp3", "lumka_general_3.mp3"};

/// The character stands this far left of the middle, and the panel as far right of it.
constexpr float kSideOffset = 300;
constexpr float kTallestSticker = 500;

constexpr Millis kGrowTime = 1000ms;
constexpr Millis kShrinkTime = 500ms;

// onStart fires once the delay is over, not at the call, so callers use it to reveal a node or to
// speak just as the growth begins.
void grow(Node& node, float scale, Millis delay, Callback onStart) {
    node.to({.scale = scale},
            {.time = kGrowTime, .delay = delay, .ease = easing::outElastic, .onStart = std::move(onStart)});
}

void shrinkAway(Node& node, Millis delay) {
    node.to({.scale = kVanished}, {.time = kShrinkTime, .delay = delay, .ease = easing::inBack, .onComplete = [&node] {
                                       node.isVisible = false;
                                   }});
}

}  // namespace

void GameCompleted::create() {
    const auto ending = params<GameCompletedParams>();
    // A bare address that is not owned here. The restart button uses it long after create() has
    // returned, so the game has to outlive this overlay.
    pGame = &ending->gameitem;
    pCoins = ending->data.coins;

    // The veil is live from the start, but continueAction() ignores taps until the score has
    // finished growing.
    addVeil(view())->onTap([this] { continueAction(); });
    pPanel = view().addAt<Group>(contentCentre() + Vec2{kSideOffset, 0});
    pScore = pPanel->add<ScorePanel>(pCoins, [this] { continueAction(); });
    pScore->isVisible = false;
    addPlayAgainPanel();
    if (const auto sticker = gProgressManager->giveSticker()) addSticker(*sticker);
    addCharacter();
    pConfetti = view().add<Confetti>();

    stopMainMusic();
    if (const std::string name = nameOfGame(*pGame); !name.empty()) gAnalytics->logEvent("Games", "end_game", name);
}

void GameCompleted::addPlayAgainPanel() {
    pPlayAgain = pPanel->add<Group>();
    // Hidden as well as tiny, because the panel shows itself only when its growth starts in
    // showPlayAgainButtons().
    pPlayAgain->isVisible = false;
    pPlayAgain->setScale(kVanished);
    pPlayAgain->add<Image>("resource/gamecompleted/playagainbg.png", Size{516, 389});
    pPlayAgain->addAt<Text>({0, -80}, _->t("DO YOU WANT TO PLAY AGAIN?"),
                            TextStyle{.font = kHeadingFont, .fontSize = 50, .width = 430, .color = kMagenta});
    constexpr Size kButtonSize{111, 110};
    pBackButton =
        newElasticButton(*pPlayAgain, kCommonFolder + "backbutton.png", kButtonSize, [] { gBackButton->doAction(); });
    pBackButton->setPosition({-110, 80});
    pPlayAgainButton =
        newElasticButton(*pPlayAgain, kCommonFolder + "restart.png", kButtonSize, [this] { restartGame(1, *pGame); });
    pPlayAgainButton->setPosition({110, 80});
    widenTouchArea(*pBackButton, kDialogTouch);
    widenTouchArea(*pPlayAgainButton, kDialogTouch);
}

void GameCompleted::addSticker(const std::string& id) {
    const std::vector<Xml> stickers = loadStickers();
    const auto found = std::ranges::find_if(stickers, [&](const Xml& sticker) { return sticker.text("id") == id; });
    // An id that the album does not list leaves pSticker empty, and a win then goes directly to
    // the score.
    if (found == stickers.end()) return;
    pSticker = pPanel->add<Image>(kAlbumFolder + found->value(), found->size());
    pSticker->setScale(kVanished);
    pSticker->isVisible = false;
}

void GameCompleted::addCharacter() {
    // These values serve a loss; a win replaces both with a random entry from characters.xml,
    // whose scale counts as 1 when absent.
    std::string id = "lumkaangry";
    float scale = 0.16f;
    if (isVictory()) {
        const auto characters =
            xmlparser::loadFile(kCharacterFolder + "characters.xml").child("characters").children("character");
        // pick() needs something to choose from, so an empty list means no character, which
        // didShow() allows for.
        if (characters.empty()) return;
        const Xml& character = rng().pick(characters);
        id = character.text("id");
        scale = character.number("scale", 1);
    }
    pCharacter = newSpineObject(view(), {kCharacterFolder + id + ".json"});
    if (!pCharacter) return;
    pCharacter->setScale(scale);
    // Half its own width left of zero keeps it off the content until didShow() slides it in: a
    // width of 400 puts it at -200.
    pCharacter->setPosition({-pCharacter->contentBounds().width() / 2, contentCentre().y + 380});
    pCharacter->setAnimation(0, "idle", true);
}

void GameCompleted::didShow() {
    if (pCharacter)
        pCharacter->to({.x = contentCentre().x - kSideOffset},
                       {.time = 300ms, .delay = 200ms, .ease = easing::outQuad});
    isVictory() ? startVictoryAnimation() : startDefeatAnimation();
}

void GameCompleted::startDefeatAnimation() {
    audio().play(loadSound(kCommonFolder + "sound/losefanfare.mp3"));
    showPlayAgainButtons(300ms);
}

void GameCompleted::startVictoryAnimation() {
    playMainMusic("endgame");
    audio().play(gSoundHandlers.crowd);
    pSticker ? giveSticker(100ms) : showScore();
}

// With a delay of 100 ms the sticker starts to grow at 600 ms, is full size at 1600, shrinks from
// 3100 and makes way for the score at 3600. The last wait includes kShrinkTime so that the two
// never overlap.
void GameCompleted::giveSticker(Millis delay) {
    pSticker->isVisible = true;
    // Tall pictures are scaled down and small ones are not enlarged: a height of 1000 gives 0.5, a
    // height of 400 gives 1.
    grow(*pSticker, std::min(1.f, kTallestSticker / pSticker->height), delay + 500ms,
         [] { gSoundManager->directPlayVoiceOff(rng().pick(kStickerVoices)); });
    shrinkAway(*pSticker, delay + 3000ms);
    after(delay + 3000ms + kShrinkTime, [this] { showScore(); });
}

void GameCompleted::showScore() {
    pConfetti->letFall();
    pScore->isVisible = !gConfig->isFreeOem();
    pPanel->setScale(kVanished);
    // Counting and tapping both wait for the full-sized panel, so a tap during the growth is
    // dropped rather than saved for later.
    const auto grown = [this] {
        pScore->startCounting();
        pContinueArmed = true;
    };
    pPanel->to({.scale = 1}, {.time = kGrowTime, .ease = easing::outElastic, .onComplete = grown});
    // The score stays hidden in this case, so the offer to play again comes without waiting for a
    // tap.
    if (gConfig->isFreeOem()) showPlayAgainButtons(100ms);
}

void GameCompleted::continueAction(Millis delay) {
    if (!pContinueArmed) return;
    // Disarming first lets only one caller through; a tap and a finished video would otherwise
    // both start the change of panels.
    pContinueArmed = false;
    showPlayAgainButtons(delay);
}

void GameCompleted::showPlayAgainButtons(Millis delay) {
    hideScore(delay);
    // The offer waits until the score has shrunk away: a delay of 10 ms starts this growth at 510
    // ms. After a loss the score was never visible, and the same wait simply passes.
    grow(*pPlayAgain, 1, delay + kShrinkTime, [this] {
        pPlayAgain->isVisible = true;
        gSoundManager->directPlayVoiceOff("g_2.mp3");
    });
}

void GameCompleted::hideScore(Millis delay) { shrinkAway(*pScore, delay); }

void GameCompleted::restartGame(int level, Playable& game) {
    // The callback captures the game and the level but not this, because it closes the overlay
    // before it starts the game and may not rely on the overlay's members.
    gAdsManager->show(AdType::Interstitial, "startgame", [&game, level] {
        scenes().hideOverlay();
        game.startGame(level);
    });
}

/// What the finished game still had under way must not run into the next one.
void GameCompleted::willHide() { tweens().cancelAllExcept(kAboveScenesTag); }

}  // namespace lumka
