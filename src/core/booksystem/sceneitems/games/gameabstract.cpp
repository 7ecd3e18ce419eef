/*
 * Runs the cycle that the games share: build the box, buttons, sounds and character from XML,
 * start at a level, go through the rounds and announce the end. startGame picks the puzzles and
 * resets the counters; by default the first round then begins at once or, with a play button,
 * after its release. A round takes its puzzle through beforeNextIteration and is answered through
 * goodAnswer or badAnswer, which normally lock the input with pGameFinished and leave the next
 * step to pTimer. Starts, answers and the end go out as events.
 */
#include "core/booksystem/sceneitems/games/gameabstract.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/itemplacement.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/display/elasticbutton.h"
#include "core/globals.h"
#include "core/libs/analytics/analyticsmanager.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "core/style.h"
#include "platform/base/random.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

constexpr Color kGoodFlash{0.95f, 0.9f, 0.1f};
constexpr Color kBadFlash{1, 0, 0};
constexpr Millis kFlashTime = 100ms;
constexpr Seconds kReactionMix = 0.2s;

}  // namespace

void GameAbstract::beforeBuild(const ItemSource& source) {
    remember(source);
    pGameModule = pItemXML.text("gamemodule");
    pIterations = pItemXML.integer("iterations", pIterations);
    const Size box{pItemXML.number("width", kDesignSize.width), pItemXML.number("height", kDesignSize.height)};
    // Half the box up and left puts the box's middle on the display group's origin: in a box of
    // 800 by 600, the point 400, 300 of pGameGroup lies there.
    pGameGroup = setDisplayGroup(stage().add<Group>())->addAt<Group>(-box.centre());
    pGameGroup->addAt<Rect>(box.centre(), box)->isVisible = false;

    if (const Xml element = pItemXML.child("checkbutton")) buildCheckButton(element);
    if (const Xml element = pItemXML.child("playbutton")) buildPlayButton(element, box);
    loadSoundHandlers();
    if (const Xml element = pItemXML.child("character"); element.text("type") == "spineobject") buildCharacter(element);
}

void GameAbstract::buildCheckButton(const Xml& element) {
    pCheckButton = buildItem<ElasticButtonItem>(*pGameGroup, {"checkbutton", element, kCommonFolder});
    pCheckButton->setCallback([this] { checkResult(); });
    Group& button = *pCheckButton->pDisplayGroup;
    button.setPosition(element.position());
    if (const auto distance = element.number("fromdeviceright")) fromDeviceRight(button, *distance);
    if (const auto distance = element.number("fromdevicebottom")) fromDeviceBottom(button, *distance);
}

void GameAbstract::buildPlayButton(const Xml& element, Size box) {
    pBlackBg = pDisplayGroup->add<Group>();
    pBlackBg->add<Rect>(box, kBlack.withAlpha(0.85f))->swallowInput();
    // The veil's origin is the middle of the box, not its corner, so the XML position is shifted
    // by half the box.
    pPlayButton =
        pBlackBg->addAt<Image>(element.position() - box.centre(), kCommonFolder + element.value(), element.size());
    pPlayButton->swallowInput();
    pPlayButton->onTouch([this](const Touch& touch) {
        onTouchPlayButton(touch);
        return true;
    });
}

void GameAbstract::buildCharacter(const Xml& element) {
    pCharacter = newObjectFromXML(element, pResourcePath, *pGameGroup).object.as<SpineObject>();
    if (!pCharacter) return;
    for (const char* reaction : {"ok", "wrong"}) pCharacter->setMixBothWays("idle", reaction, kReactionMix);
}

void GameAbstract::loadSoundHandlers() {
    for (const Xml& file : pItemXML.child("sound").children("file")) {
        // A file's own path wins over the common folder, which wins over the item's folder. If two
        // files share an id, the later one replaces the earlier.
        const std::string folder =
            file.text("path", file.text("iscommonresource") == "1" ? kCommonFolder : pResourcePath);
        pSoundHandlers[file.text("id")] = loadSound({folder + file.value(), pBasePath});
    }
}

void GameAbstract::startGame(int level, bool noAnalytics) {
    // The level comes first because getXMLPuzzles filters by it, and the counters are reset before
    // customStartGame, which may begin round 1 at once.
    setLevel(level);
    getXMLPuzzles();
    dispatchStartGameEvent();
    pCoins = 0;
    if (!noAnalytics) gAnalytics->logEvent("Games", "start_game", gBookManager->getCurrentSceneName().value_or(""));
    playMainMusic(pItemXML.text("music", "activitymusic"));
    pIteration = 0;
    if (pPlayButton) {
        pBlackBg->isVisible = true;
        pPlayButton->setScale(kVanished);
        pPlayButton->to({.scale = 1}, {.time = 700ms, .delay = 500ms, .ease = easing::outElastic});
    }
    customStartGame();
    if (pInstructions) pInstructions->toFront();
}

void GameAbstract::customStartGame() {
    if (!pPlayButton) nextIteration();
}

void GameAbstract::dispatchStartGameEvent() {
    const GameStart start{pLevel, gBookManager->getCurrentSceneName().value_or(""), pGameModule, gBookManager->pId};
    dispatchEvent({.name = "startgame", .start = start});
}

void GameAbstract::getXMLPuzzles() {
    pXMLPuzzles = pItemXML.child("puzzles").children("puzzle");
    // A lone puzzle serves every level. Of several, those without a level count as level 1, and if
    // none matches, the rounds run with an empty puzzle.
    if (pXMLPuzzles.size() > 1)
        std::erase_if(pXMLPuzzles, [this](const Xml& puzzle) { return puzzle.integer("level", 1) != pLevel; });
    if (pItemXML.text("random") == "1") pXMLPuzzles = unsortTable(pXMLPuzzles);
    pIndex = 0;
}

void GameAbstract::onTouchPlayButton(const Touch& touch) {
    const Press press = pressElastically(*pPlayButton, touch);
    if (press == Press::Down) pTimer.cancel();
    if (press != Press::Up) return;
    pBlackBg->isVisible = false;
    gSoundManager->stopVoiceOff();
    pTimer = after(1000ms, [this] { nextIteration(); });
}

void GameAbstract::beforeNextIteration() {
    ++pIteration;
    // Three puzzles are dealt as 0, 1, 2, 0 and so on. The empty case is kept apart, as a
    // remainder by zero is undefined.
    pCurrentPuzzle = pXMLPuzzles.empty() ? Xml{} : pXMLPuzzles[pIndex++ % pXMLPuzzles.size()];
}

void GameAbstract::goodAnswer(Millis delay) {
    pGameFinished = true;
    dispatchIterationOK();
    flash(kGoodFlash, 0.5f);
    react("ok");
    // The count starts at 1, so with 5 iterations rounds 1 to 4 lead to another round and round 5
    // ends the game.
    if (pIteration < pIterations) {
        playSound("gameok");
        pTimer = after(delay, [this] { nextIteration(); });
    } else {
        playSound("gamecompleted");
        pTimer = after(delay, [this] { dispatchGameCompleted({pCoins}); });
    }
}

// pIteration is left alone, so a game that repeats a round must take it back itself. Without a
// callback pTimer is not touched, and nothing here lifts the lock.
void GameAbstract::badAnswer(Callback callback, Millis delay, bool keepPlaying) {
    if (!keepPlaying) pGameFinished = true;
    playSound("wrong");
    dispatchEvent({"gameKO"});
    flash(kBadFlash, 0.7f);
    gSoundManager->stopVoiceOff();
    react("wrong");
    // Kept out of pTimer, so that it does not displace the pending step.
    after(500ms, [] { gSoundManager->directPlayVoiceOff(rng().pick(gGameWrongAudios)); });
    if (callback) pTimer = after(delay, std::move(callback));
}

void GameAbstract::flash(Color color, float peakAlpha) {
    const auto light = pDisplayGroup->addAt<Rect>(pDisplayGroup->contentToLocal(contentCentre()), contentSize(), color);
    light->blendMode = BlendMode::Add;
    light->alpha = 0;
    light->to({.alpha = peakAlpha}, {.time = kFlashTime});
    // The delay waits out the first tween, so the light rises for 100 ms, fades for 100 ms and
    // then removes itself.
    light->to({.alpha = 0}, {.time = kFlashTime, .delay = kFlashTime, .onComplete = [light] { light.destroy(); }});
}

void GameAbstract::react(const std::string& animation) {
    if (!pCharacter) return;
    pCharacter->setAnimation(0, animation, false);
    pCharacter->addAnimation(0, "idle", false);
}

void GameAbstract::reward(int coins, Vec2 contentPosition) {
    pCoins += coins;
    gWallet->addCoins(coins, contentPosition);
}

void GameAbstract::afterDestroy() {
    destroyInstructions();
    // A step left pending would work on nodes that are about to go.
    pTimer.cancel();
    pSoundHandlers.clear();
    pDisplayGroup.destroy();
}

SoundPtr GameAbstract::sound(const std::string& id) const {
    const auto found = pSoundHandlers.find(id);
    return found == pSoundHandlers.end() ? nullptr : found->second;
}

int GameAbstract::playSound(const std::string& id) const { return audio().play(sound(id)); }

}  // namespace lumka
