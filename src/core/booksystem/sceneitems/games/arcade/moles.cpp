/*
 * Runs a whack-a-mole game in which each mole follows its own chain of timed steps: wait, come up,
 * then either steal an egg or be hit, and move to another turn. Each step schedules the next, and
 * a hit replaces the pending theft. Hits raise the score and can start the next level, which may
 * add moles; thefts cost lives, and the last one ends the game. Once pGameFinished is set, pending
 * steps do nothing, so the chains die out.
 */
#include "core/booksystem/sceneitems/games/arcade/moles.h"

#include "core/booksystem/sceneitems/games/arcade/arcadetexts.h"
#include "core/booksystem/sceneitems/games/arcade/runnerlandscape.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"

namespace lumka {
namespace {

constexpr float kMoleScale = 0.25f;
constexpr Vec2 kLifeStep{70, 0};
constexpr Vec2 kHintOffset{0, 30};
constexpr Vec2 kCoinOffset{0, -40};

/// How long a whack or a theft plays before the mole moves on.
constexpr Millis kReactionTime = 1500ms;
constexpr Millis kLeastTimeAway = 2000ms;
constexpr Millis kMostTimeAway = 5000ms;
constexpr Millis kFadeInTime = 1000ms;
constexpr Millis kLevelMessageTime = 2000ms;
constexpr Millis kGameOverDelay = 2000ms;
constexpr Millis kGameOverTime = 5000ms;

// The lower bound itself is drawn only when there is no range: 2000 and 5000 give 2001 to 5000 ms,
// while 0 and 0 give 0.
Millis randomWait(Millis least, Millis most) {
    if (most <= least) return least;
    return least + Millis{rng().between(1, static_cast<int>((most - least).count()))};
}

}  // namespace

Ref<Group> MolesGame::build(const ItemSource& source) {
    beforeBuild(source);
    // Moles keep pointers to these holes, so the list must not grow or shrink while there are
    // moles.
    for (const Xml& hole : pItemXML.child("positions").children("position")) pPositions.push_back({hole.position()});

    const Xml score = pItemXML.child("score"), life = score.child("live");
    const auto layer = buildLayerAtOrigin(*pGameGroup, score, "score", *this);
    pScore = layer->getItemById<SimpleText>("score");
    pScore->pDisplayGroup->isVisible = false;
    const Vec2 firstLife = pScore->pDisplayGroup->position() + life.position();
    pLives = layer->pDisplayGroup->addAt<LifeIcons>(firstLife, resource(life.value()), life.size(), kLifeStep);

    const Xml message = pItemXML.child("message");
    pMessage = buildItem<SimpleText>(*pGameGroup, {"message", message, pResourcePath, pBasePath});
    pMessage->pDisplayGroup->setPosition(message.position());
    pMessage->pDisplayGroup->isVisible = false;
    pInstructions = pGameGroup->addAt<TapHint>({100, 100});
    return pDisplayGroup;
}

void MolesGame::customStartGame() {
    pGameFinished = false;
    for (const Mole& mole : pMoles) mole.node.destroy();
    pMoles.clear();
    // The moles were removed without giving back their holes, so all are freed here.
    for (Hole& hole : pPositions) hole.pFree = true;
    pLives->reset(pItemXML.child("levels").integer("lives", 1));
    pScore->changeText("0");
    pLevel = pMolesToComplete = 0;
    // The last game's message may not have faded yet, and its hint points at a mole that is gone.
    pMessage->pDisplayGroup->isVisible = false;
    if (pInstructions) pInstructions->hide();
}

void MolesGame::nextLevel() {
    if (pGameFinished) return;
    const std::vector<Xml> levels = pItemXML.child("levels").children("level");
    if (levels.empty()) {
        print("The moles game has no levels");
        return;
    }
    // Past the last level its settings are used again, while pLevel and the message go on
    // counting: with three levels, the fifth plays like the third.
    const Xml& level = levels[std::min(static_cast<std::size_t>(++pLevel), levels.size()) - 1];
    pMinExposedTime = Millis{level.integer("minexposedtime", 0)};
    pMaxExposedTime = Millis{level.integer("maxexposedtime", 0)};
    pMinAttackTime = Millis{level.integer("minattacktime", 0)};
    pMaxAttackTime = Millis{level.integer("maxattacktime", 0)};
    // Added up because the score is not reset between levels: levels of 5 and 8 moles end at
    // scores 5 and 13.
    pMolesToComplete += level.integer("molestocomplete", 0);
    pMaxMoles = std::min(level.integer("maxmoles", 1), static_cast<int>(pPositions.size()));
    // Moles from earlier levels stay, even if this level allows fewer. The count rises even when a
    // mole can't be made, so the loop ends.
    for (auto count = std::ssize(pMoles); count < pMaxMoles; ++count) addMole();
    popUpMessage(*pMessage, "LEVEL " + std::to_string(pLevel), kLevelMessageTime);
    playSound("levelup");
}

void MolesGame::addMole() {
    const auto node = newSpineObject(*pGameGroup, {pResourcePath + "moles/mole.json"});
    if (!node) return;
    // The size is read before the mole is added, so the first gets id 1.
    Mole& mole = pMoles.emplace_back(Mole{.node = node, .pId = static_cast<int>(pMoles.size()) + 1});
    node->setScale(kMoleScale);
    moveToFreeHole(mole);
    node->onTouch([this, &mole](const Touch& touch) {
        onMoleTouch(touch, mole);
        return false;
    });
    node->setAnimation(0, "init", true);
    activateMole(mole);
}

MolesGame::Hole& MolesGame::giveFreePosition() {
    std::vector<Hole*> holes;
    for (Hole& hole : pPositions) holes.push_back(&hole);
    holes = unsortTable(holes);
    // There are never more moles than holes, and the one that asks holds none.
    return **std::ranges::find_if(holes, &Hole::pFree);
}

// Gives up the old hole before asking for a new one, so there is a free one even with as many
// moles as holes. The mole may therefore come up in the same place again.
void MolesGame::moveToFreeHole(Mole& mole) {
    if (mole.pPosition) mole.pPosition->pFree = true;
    mole.pPosition = &giveFreePosition();
    mole.pPosition->pFree = false;
    mole.node->setPosition(mole.pPosition->place);
}

// Cancelling first is what lets a hit call off the theft that afterActivate has scheduled. The
// finished flag is checked when the timer fires, not when it is set.
void MolesGame::schedule(Mole& mole, Millis delay, Step step) {
    mole.pTimer.cancel();
    mole.pTimer = mole.node->after(delay, [this, &mole, step] {
        if (!pGameFinished) (this->*step)(mole);
    });
}

void MolesGame::activateMole(Mole& mole) {
    mole.node->alpha = 1;
    schedule(mole, randomWait(pMinAttackTime, pMaxAttackTime), &MolesGame::afterActivate);
}

void MolesGame::afterActivate(Mole& mole) {
    // Only the first mole carries the hint, and it does so whenever it comes up for as long as the
    // hint exists.
    if (mole.pId == 1 && pInstructions) {
        pInstructions->setPosition(mole.node->position() + kHintOffset);
        pInstructions->startAnimation();
        pInstructions->toFront();
    }
    mole.node->setAnimation(0, "show", false);
    mole.pExposed = true;
    schedule(mole, randomWait(pMinExposedTime, pMaxExposedTime), &MolesGame::takeEgg);
}

void MolesGame::takeEgg(Mole& mole) {
    // Closes the mole to taps at once, so one that comes during the theft scores nothing.
    mole.pExposed = false;
    mole.node->setAnimation(0, "takeegg", false);
    playSound("takeegg");
    // May end the game. The step scheduled below is then still set, but does nothing when it
    // fires.
    removeLive();
    dispatchEvent({"gameKO"});
    schedule(mole, kReactionTime, &MolesGame::moleWins);
}

void MolesGame::moleWins(Mole& mole) {
    mole.node->setAnimation(0, "init", false);
    moveToFreeHole(mole);
    // A mole that stole stays hidden for 2 to 5 s and fades in for 1 s before its next attack wait
    // begins; one that was hit starts that wait at once.
    mole.node->alpha = 0;
    schedule(mole, randomWait(kLeastTimeAway, kMostTimeAway), &MolesGame::fadeIn);
}

void MolesGame::fadeIn(Mole& mole) {
    mole.node->to({.alpha = 1}, {.time = kFadeInTime});
    schedule(mole, kFadeInTime, &MolesGame::activateMole);
}

void MolesGame::onMoleTouch(const Touch& touch, Mole& mole) {
    if (pGameFinished) return;
    gSoundManager->stopVoiceOff();
    // Moles also get touches while they are down or already hit; clearing pExposed below keeps a
    // second tap from scoring twice.
    if (!touch.began() || !mole.pExposed) return;
    mole.node->cancelTweens();
    destroyInstructions();
    mole.pExposed = false;
    mole.node->setAnimation(0, "hit", false);
    playSound("hit");
    addScore();
    gWallet->addCoins(1, mole.node->contentPosition() + kCoinOffset,
                      {.showText = false, .instant = true, .scale = 0.7f});
    schedule(mole, kReactionTime, &MolesGame::moleLose);
}

void MolesGame::moleLose(Mole& mole) {
    mole.node->setAnimation(0, "init", true);
    moveToFreeHole(mole);
    activateMole(mole);
}

void MolesGame::addScore() {
    // A whack is one point and one coin, so the coins are the score.
    showScore(*pScore, ++pCoins);
    // Testing for equality is enough because the score rises by one at a time. nextLevel then
    // raises the target.
    if (pCoins != pMolesToComplete) return;
    nextLevel();
    dispatchEvent({"gameOK"});
}

void MolesGame::removeLive() {
    pLives->loseOne();
    if (pLives->count() == 0) endGame();
}

void MolesGame::endGame() {
    // Set at once, so that taps and pending steps stop counting during the closing sequence: after
    // 2 s the music stops and the sound plays, after 5 s the coins are reported.
    pGameFinished = true;
    popUpMessage(*pMessage, "GAME OVER", kGameOverTime, kGameOverDelay);
    after(kGameOverDelay, [this] {
        gSoundManager->stopMusic();
        playSound("gameover");
    });
    pTimer = after(kGameOverTime, [this] { dispatchGameCompleted({pCoins}); });
}

}  // namespace lumka
