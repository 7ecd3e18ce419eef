/*
 * Shows a sum and sends characters across the screen, each bearing a value, for the child to tap
 * the one that matches. `nextIteration` draws the sum, stores its answer as text in `pSolution`
 * and starts a chain in which each new character schedules the next. The chain stops by itself
 * when a timer fires while `pGameFinished` is set. `pProb` raises the chance of the answer with
 * each decoy, so that it is bound to turn up. Characters that finish crossing destroy themselves;
 * a tap cancels the crossing and judges the value.
 */
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"

#include "core/booksystem/soundmanager.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "core/style.h"
#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"

namespace lumka {
namespace {

constexpr int kCoinsPerRound = 10;

constexpr int kChanceStep = 5;
constexpr int kFullChance = 100;

// Smaller y is higher up, so the highest lane has the lower number.
constexpr int kHighestLane = 350;
constexpr int kLowestLane = 850;
constexpr float kCharacterScale = 0.2f;
constexpr Vec2 kHintOffset{0, 50};

constexpr Millis kFirstCharacterDelay = 1000ms;
const Timing kPop{.time = 700ms, .ease = easing::outElastic};

// `typesNamed` skips words that aren't keys here, so the keys must match the puzzle's words letter
// for letter.
const std::map<std::string, OperationType> kOperationTypes{{"addition", OperationType::Addition},
                                                           {"substraction", OperationType::Subtraction}};
const std::map<std::string, ResultType> kResultTypes{{"value", ResultType::Value},
                                                     {"operation", ResultType::Operation}};

/// What the known words of a comma-separated list stand for.
template <class Type>
std::vector<Type> typesNamed(const std::string& list, const std::map<std::string, Type>& known) {
    // Repeated words are kept: "value,value,operation" gives three entries, two of them the same.
    // A list with no known word gives an empty result, which `nextIteration` refuses.
    std::vector<Type> types;
    for (const std::string& word : split(list, ",")) {
        if (known.contains(word)) types.push_back(known.at(word));
    }
    return types;
}

Millis timeBetween(const Xml& puzzle, std::string_view least, std::string_view most) {
    return Millis{rng().between(puzzle.integer(least, 0), puzzle.integer(most, 0))};
}

}  // namespace

Ref<Group> TapFlyingOperation::build(const ItemSource& source) {
    beforeBuild(source);
    const Xml statement = pItemXML.child("operation");
    pOperation = buildItem<SimpleText>(*pGameGroup, {"operation", statement, pResourcePath, pBasePath});
    pOperation->pDisplayGroup->setPosition(statement.position());
    pOperation->changeText(" ");
    pInstructions = pGameGroup->addAt<TapHint>({100, 100});
    return pDisplayGroup;
}

void TapFlyingOperation::customStartGame() {
    pOldOperations.clear();
    // The game-over overlay cancels every tween, so whoever was still crossing would hang in the air.
    for (const Ref<FlyingObject>& character : std::vector(pFlyingObjects)) {
        if (!character->pTouched) destroyFlyingObject(character);
    }
    GameAbstract::customStartGame();
}

void TapFlyingOperation::onDestroy() { gSoundManager->stopAmbience(); }

void TapFlyingOperation::nextIteration() {
    beforeNextIteration();
    // A character still pending from the last round would carry that round's solution.
    pCreationTimer.cancel();
    const auto kinds = typesNamed(pCurrentPuzzle.text("operations"), kOperationTypes);
    const auto forms = typesNamed(pCurrentPuzzle.text("resulttype"), kResultTypes);
    const int max = pCurrentPuzzle.integer("max", 0);
    // `createComplexOperation` picks from both lists, so neither may be empty.
    if (kinds.empty() || forms.empty() || max < kSmallestMax) {
        print("The flying sums game needs an operation, a result type and a max of 2 or more in each puzzle");
        pGameFinished = true;
        return;
    }
    pGameFinished = false;
    const Operation operation = createComplexOperation(kinds, forms, max, pOldOperations, rng());
    // Text rather than a number, because the answer may be an expression such as "1+3".
    pSolution = operation.equation.value_or(std::to_string(operation.c));
    pProb = 0;

    pOperation->changeText(operation.text());
    pOperation->pDisplayGroup->setScale(kVanished);
    pOperation->pDisplayGroup->to({.scale = 1}, kPop);
    scheduleFlyingObject(kFirstCharacterDelay, max, pCurrentPuzzle);
}

void TapFlyingOperation::scheduleFlyingObject(Millis delay, int max, const Xml& puzzle) {
    // Keeps at most one character pending, so there is never a second chain.
    pCreationTimer.cancel();
    pCreationTimer =
        after(delay, [this, max, solution = pSolution, puzzle] { createFlyingObject(max, solution, puzzle); });
}

void TapFlyingOperation::createFlyingObject(int max, const std::string& solution, const Xml& puzzle) {
    // Returning before the next one is scheduled is what ends the chain.
    if (pGameFinished) return;
    const Xml objects = pItemXML.child("objects");
    const auto character = buildCharacter(objects.child("item"), drawValue(max, solution));
    character->x = objects.number("leftbound", 0);
    character->y = static_cast<float>(rng().between(kHighestLane, kLowestLane));

    const float exit = objects.number("rightbound", 0);
    // The values serve as the length of the crossing in milliseconds, so a larger "speed" means a
    // slower character.
    const Millis time = timeBetween(puzzle, "minspeed", "maxspeed");
    character->to({.x = exit}, {.time = time, .onComplete = [this, character] { destroyFlyingObject(character); }});
    if (isHintFree()) followWithHint(character->position(), exit, time);
    character->onTouch([this, character](const Touch& touch) {
        if (touch.began()) onTouchObject(*character);
        // The touch isn't claimed, so it can go on to other listeners.
        return false;
    });
    pFlyingObjects.push_back(character);
    scheduleFlyingObject(timeBetween(puzzle, "mincreationtime", "maxcreationtime"), max, puzzle);
}

std::string TapFlyingOperation::drawValue(int max, const std::string& solution) {
    // May happen to equal a numeric solution; the character then counts as right, though `pProb`
    // isn't reset.
    const int decoy = rng().between(1, max);
    pProb = isHintFree() ? kFullChance : pProb + kChanceStep;
    // The roll must be below `pProb`. The first draw has 5, so rolls 1 to 4 give the solution; the
    // twentieth in a row has 100, and only a roll of 100 still gives a decoy; the next has 105 and
    // can't miss.
    if (rng().between(1, kFullChance) >= pProb) return std::to_string(decoy);
    pProb = 0;
    return solution;
}

Ref<TapFlyingOperation::FlyingObject> TapFlyingOperation::buildCharacter(const Xml& look, const std::string& value) {
    const auto character = pGameGroup->add<FlyingObject>();
    character->pValue = value;
    character->pSpine = newSpineObject(*character, {.skeletonFile = pResourcePath + look.text("skeletonfile"),
                                                    .imagesPath = pResourcePath + look.text("imagespath")});
    // Without a skeleton the character still flies and shows its value, so later uses of `pSpine`
    // test it too.
    if (character->pSpine) {
        // The negative x scale mirrors the figure.
        character->pSpine->xScale = -kCharacterScale;
        character->pSpine->yScale = kCharacterScale;
        character->pSpine->setAnimation(0, "idle", true);
    }
    character->pText = character->addAt<Text>({look.number("textleft", 0), look.number("texttop", 0)}, value,
                                              textStyleOf(look, {.width = look.number("fontwidth", 0)}));
    return character;
}

void TapFlyingOperation::followWithHint(Vec2 from, float toX, Millis time) {
    pInstructions->setPosition(from + kHintOffset);
    pInstructions->startAnimation();
    pInstructions->toFront();
    // Same exit and duration as the character's own tween, so the hint keeps pace below it.
    pHintCrossing = pInstructions->to({.x = toX}, {.time = time});
}

void TapFlyingOperation::destroyFlyingObject(const Ref<FlyingObject>& character) {
    // `character` must not refer to an element of `pFlyingObjects` itself, since that element is
    // removed before `destroy` is called. Callers pass a copy of their own.
    removeItem(pFlyingObjects, character);
    character.destroy();
}

void TapFlyingOperation::onTouchObject(FlyingObject& character) {
    // Each character is judged once, so tapping it again neither pays coins twice nor counts as
    // another mistake.
    if (pGameFinished || character.pTouched) return;
    character.pTouched = true;
    gSoundManager->stopVoiceOff();
    // Also drops the callback that would destroy the character at the far side, so it stays where
    // it was tapped.
    character.cancelTweens();
    character.setScale(0.5f);
    character.to({.scale = 1}, kPop);
    character.pText->isVisible = false;

    const bool right = character.pValue == pSolution;
    if (character.pSpine) character.pSpine->setAnimation(0, right ? "gameok" : "gamewrong", false);
    if (!right) {
        // The input stays open. A callback that opened it later could undo the lock of a right answer.
        badAnswer({}, {}, true);
        return;
    }
    pCoins += kCoinsPerRound;
    gWallet->addCoins(kCoinsPerRound, character.contentPosition(), {.burst = true});
    goodAnswer();
    destroyInstructions();
}

}  // namespace lumka
