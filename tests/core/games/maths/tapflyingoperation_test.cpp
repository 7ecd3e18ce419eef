#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"

#include "drive/players/flyingsums.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class TapFlyingOperationTest : public AppTest {
protected:
    using Bee = Ref<TapFlyingOperation::FlyingObject>;

    static Ref<TapFlyingOperation> game() { return current<TapFlyingOperation>(); }

    static Bee findBee(bool right) { return drive::FlyingSumsPlayer::findBee(right); }

    /// Right or not, every bee on screen carries a number from 1 to `max`.
    static void expectNumbersUpTo(int max) {
        for (const Bee& bee : game()->pFlyingObjects) {
            const int value = std::stoi(bee->pValue);
            EXPECT_TRUE(value >= 1 && value <= max) << bee->pValue;
        }
    }

    Bee awaitBee(bool right) {
        require([&] { return !game()->pGameFinished && findBee(right); }, "a bee", 200s);
        return findBee(right);
    }
};

TEST_F(TapFlyingOperationTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/flyingsums");
    wait(6s);
    const Bee first = game()->pFlyingObjects.front();
    EXPECT_NEAR(distance(game()->pInstructions->position(), first->position() + Vec2{0, 50}), 0, 0.1);
    EXPECT_EQ(first->pText->text(), game()->pSolution) << "the hand shows a bee that carries a wrong number";
    snap("flyingsums-hint");

    const Bee wrong = awaitBee(false);
    tap(wrong->contentPosition());
    const Vec2 stoppedAt = wrong->position();
    tap(wrong->contentPosition());
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_FALSE(game()->pGameFinished);

    // The largest number of each round's puzzle.
    const int largest[] = {4, 5, 6, 6, 8};
    // The last answer is given as a bee comes in, which is still crossing when "play again" is offered.
    const auto comingIn = [] {
        return findBee(true) &&
               std::ranges::any_of(game()->pFlyingObjects, [](const Bee& bee) { return bee->x < -250; });
    };
    for (int round = 1; round <= 5; ++round) {
        if (round == 5) require(comingIn, "the answer as a bee comes in", 200s);
        const Bee right = awaitBee(true);
        expectNumbersUpTo(largest[round - 1]);
        snap("flyingsums-round");
        tap(right->contentPosition());
        EXPECT_EQ(coinsEarned(), 10 * round);
    }
    EXPECT_EQ(wrong->position(), stoppedAt);
    EXPECT_EQ(awaitGameOver(), 50);
    awaitPlayAgainOffer();
    // Wherever they are, on screen or beside it, and whoever else is near.
    std::vector<Bee> stillFlying;
    std::ranges::copy_if(game()->pFlyingObjects, std::back_inserter(stillFlying),
                         [](const Bee& bee) { return !bee->pTouched; });
    ASSERT_FALSE(stillFlying.empty()) << "no bee is still crossing as \"play again\" is offered";

    playAgain();
    EXPECT_FALSE(game()->pInstructions);
    for (const Bee& bee : stillFlying)
        EXPECT_FALSE(bee) << "a bee of the last game hangs in the air at " << bee->x << ", " << bee->y << ", carrying "
                          << bee->pValue;
    tap(awaitBee(true)->contentPosition());
    EXPECT_EQ(game()->pCoins, 10);
    leaveToBoard();
}

TEST_F(TapFlyingOperationTest, AMistakeJustBeforeTheRightAnswerLeavesTheRoundClosed) {
    openGame("day/flyingsums");
    require([] { return findBee(true) && findBee(false); }, "two bees", 200s);
    const Bee right = findBee(true);
    tap(findBee(false)->contentPosition());
    tap(right->contentPosition());
    wait(1s);
    EXPECT_TRUE(game()->pGameFinished);
}

}  // namespace
}  // namespace lumka
