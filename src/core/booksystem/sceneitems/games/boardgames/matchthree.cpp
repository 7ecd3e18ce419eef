/*
 * Runs the match-three game, from dealing a board to reporting the coins. A touch selects a gem, a
 * second cell leads to trySwap, and a swap that makes a line starts a chain of explosions and
 * refills that ends in settle. pAnimating keeps touches out meanwhile. Points feed the level's
 * target, which restarts the clock when reached, and a clock at zero leads to endGame.
 */
#include "core/booksystem/sceneitems/games/boardgames/matchthree.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/wallet/wallet.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"

namespace lumka {
namespace {

constexpr int kFirstTarget = 10;
constexpr int kLevelSeconds = 45;
constexpr int kWarningSeconds = 10;
constexpr int kMaxHints = 3;
constexpr int kMaxDeals = 1000;

constexpr Vec2 kProgressBarPosition{80, 510};
constexpr Vec2 kHintStart{100, 100};
constexpr Color kSelectedTint{0, 0.7f, 0};

constexpr Millis kChainStepTime = 600ms;
constexpr Millis kGameOverFade = 5000ms;
constexpr Millis kReportDelay = 2000ms;

// Pads the seconds to two digits: 65 gives "1:05" and 45 gives "0:45".
std::string timeToString(int seconds) {
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60);
}

const char* comboText(int combo) { return combo == 2 ? "Combo!" : combo == 3 ? "Super Combo!" : "Perfect Combo!"; }

}  // namespace

Ref<Group> MatchThreeGame::build(const ItemSource& source) {
    beforeBuild(source);
    pScoreText = addPanel(pItemXML.child("score"), "scorebg", false);
    pTimeText = addPanel(pItemXML.child("time"), "timebg", true);
    pProgressBar = buildItem<ProgressBar>(*pDisplayGroup, {"progressbar"});
    pProgressBar->pDisplayGroup->setPosition(kProgressBarPosition);
    pProgressBar->reset();
    pMessage = addText(pItemXML.child("message"), *pDisplayGroup, pItemXML.child("message").position());
    pMessage->pDisplayGroup->isVisible = false;
    // Both ends start at the same point; aimHint moves them to the two cells of a real move.
    pInstructions = pDisplayGroup->add<DragHint>(DragHintOptions{kHintStart, kHintStart});
    return pDisplayGroup;
}

Ref<SimpleText> MatchThreeGame::addText(const Xml& element, Group& parent, Vec2 position) {
    const auto text = buildItem<SimpleText>(parent, {element.name(), element, pResourcePath, pBasePath});
    text->pDisplayGroup->setPosition(position);
    return text;
}

Ref<SimpleText> MatchThreeGame::addPanel(const Xml& panel, const std::string& picture, bool visible) {
    Group& group = *pDisplayGroup->addAt<Group>(panel.position());
    group.isVisible = visible;
    group.add<Image>(resource(panel.child(picture).value()), panel.child(picture).size());
    return addText(panel.child("text"), group, panel.child("text").position());
}

void MatchThreeGame::showMessage(const std::string& text, Millis duration) {
    Group& banner = *pMessage->pDisplayGroup;
    // The banner is shared by all messages, so the tweens of an earlier one must stop before its
    // place, size and alpha are set anew.
    banner.cancelTweens();
    banner.y = pItemXML.child("message").position().y;
    pMessage->changeText(text);
    banner.setScale(kVanished);
    banner.alpha = 0;
    banner.isVisible = true;
    banner.to({.scale = 1, .alpha = 1}, {.ease = easing::outElastic});
    // The height to rise to is worked out from banner.y here, so y must be back at its starting
    // value first; otherwise each message would begin where the last one ended.
    banner.to({.y = banner.y - 300, .alpha = 0},
              {.time = duration, .delay = 300ms, .ease = easing::outQuad, .onComplete = [&banner] {
                   banner.isVisible = false;
               }});
    banner.toFront();
}

void MatchThreeGame::showCombo(int combo, Vec2 position) {
    // The text is a child of the board, so the position is in the board's coordinates.
    const auto text = addText(pItemXML.child("score").child("floatingmessage"), *pBoardGroup, position);
    text->changeText(comboText(combo));
    Group& message = *pFloatingMessages.emplace_back(text->pDisplayGroup);
    message.alpha = 0;
    message.setScale(0.2f);
    message.to({.y = position.y - 50, .scale = 1, .alpha = 1}, {.time = 300ms});
    message.to({.y = position.y - 100}, {.time = 2000ms});
    message.to({.alpha = 0}, {.delay = 1500ms});
}

void MatchThreeGame::customStartGame() {
    const int rows = pItemXML.child("board").integer("rows", 0);
    const int columns = pItemXML.child("board").integer("columns", 0);
    if (!admitsGemPuzzle(rows, columns, gemKindsOf(pItemXML))) {
        print("Match-three needs three kinds of gem and a board of at least 2 by 3");
        return;
    }
    // While the target is 0, updateScore stops after the text. Without this, resetting the score
    // could reach an old target and start a level.
    pMaxScore = pLevelScore = 0;
    updateScore(0, true);
    for (int deal = 0; deal < kMaxDeals; ++deal) {
        // Deals again until the listed moves number at least half the rows: 8 rows need 4, and so
        // do 7. After kMaxDeals the last board is kept, however few it has.
        if (2 * std::ssize(dealPuzzle(rows, columns)) >= rows) break;
    }
    // A timer left from an earlier start would count the seconds twice.
    pWatchTimer.cancel();
    pWatchTimer = every(1000ms, [this] { updateTime(); });
    nextIteration();
}

std::vector<GemMove> MatchThreeGame::dealPuzzle(int rows, int columns) {
    destroyPuzzle();
    pBoardGroup = pDisplayGroup->add<GemBoard>(*this, generatePuzzle(rows, columns, gemKindsOf(pItemXML)));
    pBoardGroup->gemTouched.connect(*this, [this](GemCell cell, const Touch& touch) { onGemTouch(cell, touch); });
    const std::vector<GemMove> solutions = getPuzzleSolutions(pBoardGroup->puzzle());
    aimHint(solutions);
    return solutions;
}

// Drops what belongs to the old board. The selection must go too, or the first touch on the next
// board would be taken as the second half of a swap.
void MatchThreeGame::destroyPuzzle() {
    pTimer.cancel();
    pFloatingMessages.clear();
    pBoardGroup.destroy();
    pSelectedSquare.reset();
    pAnimating = false;
}

void MatchThreeGame::aimHint(const std::vector<GemMove>& solutions) {
    if (!pInstructions || solutions.empty()) return;
    const GemMove move = rng().pick(solutions);
    // The hint is a sibling of the board, so the board's position is added to the cell's point.
    const auto place = [this](GemCell cell) { return pBoardGroup->position() + pBoardGroup->pointOf(cell); };
    pInstructions.as<DragHint>()->changePositions(place(move.from), place(move.to));
    // The board was added after the hint and would cover it.
    pInstructions->toFront();
    pInstructions->startAnimation();
    ++pShowed;
}

// Starts a level on the board as it stands, also in the middle of a chain. With pIteration at 1
// the target is 10, at 2 it is 11. Points beyond the old target are not carried over: 9 and then 3
// more leave pLevelScore at 0, while pScore keeps them.
void MatchThreeGame::nextIteration() {
    ++pIteration;
    pLevelScore = 0;
    pMaxScore = kFirstTarget + pIteration - 1;
    pGameFinished = false;
    pProgressBar->reset();
    pTime = kLevelSeconds;
    playSound("levelup");
    showMessage("Level " + std::to_string(pIteration));
}

void MatchThreeGame::onGemTouch(GemCell cell, const Touch& touch) {
    if (pGameFinished || pAnimating || touch.released()) return;
    if (pSelectedSquare) {
        // The second cell may come from a new tap or from a drag that reaches another gem. Further
        // movement on the selected gem itself is ignored, but a new tap on it goes to trySwap,
        // which drops the selection.
        if (touch.began() || cell != *pSelectedSquare) trySwap(*pSelectedSquare, cell);
    } else if (touch.began()) {
        pSelectedSquare = cell;
        pBoardGroup->tintSquare(cell, kSelectedTint);
    }
}

void MatchThreeGame::trySwap(GemCell first, GemCell second) {
    for (const GemCell cell : {first, second}) pBoardGroup->tintSquare(cell, kBlack);
    pSelectedSquare.reset();
    // The selection is gone by now, so a distant gem, or the same one again, merely cancels it.
    if (!areNeighbours(first, second)) return;
    pAnimating = true;
    pBoardGroup->swap(first, second, [this, first, second] {
        // The grid was exchanged when the swap began, so it can be searched here. Without a line
        // the gems go back, and touches stay shut until they have arrived.
        if (const auto groups = getExplosionGroups(pBoardGroup->puzzle()); !groups.empty()) {
            startExplosionCicle(groups, 0);
        } else {
            pBoardGroup->swap(second, first, [this] { pAnimating = false; });
        }
    });
}

// The combo grows through the whole chain, and each line pays its value at that moment. A line of
// three makes it 1 and pays 1 coin; if the fall then makes a line of four, it rises by 2 to 3 and
// pays 3 more.
void MatchThreeGame::startExplosionCicle(const std::vector<GemLine>& groups, int combo) {
    if (pShowed > kMaxHints) destroyInstructions();
    if (pInstructions) pInstructions->hide();
    for (const GemLine& line : groups) {
        pBoardGroup->explode(line);
        combo += comboGain(line);
        scoreLine(line, combo);
    }
    // This must wait until all the lines have exploded, because their cells refer to the grid
    // before the fall.
    pBoardGroup->refill();
    if (const auto next = getExplosionGroups(pBoardGroup->puzzle()); !next.empty()) {
        // The step is shorter than the fall, so gems may explode or move on while still bouncing.
        // The lines are captured by value, as the local list is gone when the timer fires.
        pChainTimer = pBoardGroup->after(kChainStepTime, [this, next, combo] { startExplosionCicle(next, combo); });
    } else {
        settle();
    }
    // The falling gems were brought to the front of the same group and would hide the messages.
    for (const Ref<Group>& message : pFloatingMessages) message->toFront();
}

void MatchThreeGame::scoreLine(const GemLine& line, int combo) {
    const Vec2 centre = pBoardGroup->centreOf(line);
    // This may start the next level, in which case the remaining lines of the chain count towards
    // the new target.
    updateScore(combo);
    if (combo > 1) showCombo(combo, centre);
    // The wallet is paid the same amount at once, so both must change together for the reported
    // result to match.
    pCoins += combo;
    gWallet->addCoins(combo, pBoardGroup->localToContent(centre), {.burst = true});
    playSound("gameok");
}

void MatchThreeGame::settle() {
    const std::optional<GemMove> anySolution = findAnySolution(pBoardGroup->puzzle());
    // pAnimating stays true here, so no touch gets through, while the clock runs on to endGame.
    if (!anySolution) {
        print("No More Solutions");
        return;
    }
    const std::vector<GemMove> solutions = getPuzzleSolutions(pBoardGroup->puzzle());
    // getPuzzleSolutions finds just the moves from the side. In a row of 1 1 2 1 the last gem can
    // slide along the row into a line, which findAnySolution alone discovers.
    aimHint(solutions.empty() ? std::vector{*anySolution} : solutions);
    pAnimating = false;
}

void MatchThreeGame::updateScore(int points, bool reset) {
    pScore = reset ? points : pScore + points;
    pScoreText->changeText(std::to_string(pScore));
    pLevelScore += points;
    if (pMaxScore == 0) return;
    pProgressBar->update(static_cast<float>(pLevelScore), static_cast<float>(pMaxScore));
    // A chain that outlasts the clock still scores, but it must not start a level after the end.
    if (pLevelScore >= pMaxScore && !pGameFinished) nextIteration();
}

void MatchThreeGame::updateTime() {
    pTimeText->changeText(timeToString(--pTime));
    if (pTime <= kWarningSeconds) {
        pTimeText->pDisplayGroup->cancelTweens();
        pTimeText->pDisplayGroup->setScale(0.1f);
        pTimeText->pDisplayGroup->to({.scale = 1}, {.time = 1000ms, .ease = easing::outElastic});
        playSound("beep");
    }
    // endGame cancels the timer behind this method, so the count does not go below zero.
    if (pTime == 0) endGame();
}

void MatchThreeGame::endGame() {
    pGameFinished = true;
    pWatchTimer.cancel();
    showMessage("Game Over", kGameOverFade);
    gSoundManager->stopMusic();
    playSound("gameover");
    pTimer = after(kReportDelay, [this] {
        // No coin may be paid that the result does not count.
        pChainTimer.cancel();
        dispatchGameCompleted({pCoins});
    });
}

}  // namespace lumka
