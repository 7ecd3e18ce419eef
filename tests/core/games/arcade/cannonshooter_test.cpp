/*
 * Plays the cannon game through its real screen, reading the running game's state instead of
 * keeping a copy. A round waits for a construction, checks that it stays put, then alternates
 * between waiting for the aim and shooting until no enemy is left. The fixture's set of
 * constructions grows from round to round, and its size ends the first test's replays.
 */
#include "core/booksystem/sceneitems/games/arcade/cannonshooter.h"

#include <set>

#include "drive/players/cannonshooter.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class CannonShooterTest : public AppTest {
protected:
    using State = CannonShooterGame::State;

    static Ref<CannonShooterGame> game() { return current<CannonShooterGame>(); }

    // Waits for the state and for the scenery to rest at exactly 666. A shot taken on the state
    // alone could start while the scenery is still elsewhere.
    void awaitAim() {
        require([] { return game()->pState == State::Shooting && game()->pScenery->pScenarioOffset == 666; },
                "the cannon");
    }

    /// Pulls back from the ball and gives where the finger is.
    Vec2 pullBack(Vec2 pull) {
        const Vec2 from = centreOf(*game()->pFrontCannon), to = game()->pBullet->contentPosition() + pull;
        press(from);
        slide(from, to, 3);
        return to;
    }

    // Ends either with the next shot ready or with no enemies left, so the caller must look at
    // which of the two it was.
    void shootAtEnemy() {
        ASSERT_TRUE(drive::CannonShooterPlayer().move(*this, true));
        require([] { return game()->pState == State::Shooting || game()->pEnemiesItems.empty(); }, "the shot's end");
    }

    void clearConstruction() {
        require([] { return !game()->pEnemiesItems.empty(); }, "a construction");
        const Vec2 built = game()->pEnemiesItems.front()->position();
        wait(1s);
        snap("cannon-construction" + std::to_string(game()->pIteration));
        awaitAim();
        // The position was noted as soon as the construction appeared, so one that sags or topples
        // before the first shot shows up here as a shift of 4 or more.
        EXPECT_LT(distance(game()->pEnemiesItems.front()->position(), built), 4);
        seen.insert({game()->pTargetPosition, game()->pConstructionItems.size()});
        for (int shot = 0; shot < 8 && !game()->pEnemiesItems.empty(); ++shot) {
            awaitAim();
            shootAtEnemy();
        }
        ASSERT_TRUE(game()->pEnemiesItems.empty());
    }

    /// Constructions, told apart by their position and their number of pieces.
    std::set<std::pair<float, std::size_t>> seen;
};

TEST_F(CannonShooterTest, EveryConstructionStandsStillAndCanBeClearedOverSeveralGames) {
    openGame("day/cannonshooter");
    awaitAim();
    const Vec2 finger = pullBack({-62, 190});
    EXPECT_EQ(game()->pArrows.size(), 6u);
    snap("cannon-aim");
    release(finger);
    awaitAim();
    EXPECT_GT(timesPlayed("laugh"), 0);

    const std::size_t layers = game()->pDisplayGroup->children().size();
    std::optional<GameResult> result;
    game()->events.connect(*game(), [&](const ItemEvent& event) {
        if (event.name == "gameCompleted") result = event.params;
    });
    for (int play = 0; play < 5 && seen.size() < 7; ++play) {
        // A failed ASSERT leaves just the helper it stands in, so without this wrapper the test
        // would go on after a failed round.
        for (int round = 0; round < 5; ++round) ASSERT_NO_FATAL_FAILURE(clearConstruction());
        EXPECT_EQ(awaitGameOver(), 0);
        EXPECT_EQ(result.value_or(GameResult{}).hasLevels, false);
        playAgain();
        // An unchanged number of layers shows that a replay leaves no layer of the previous game
        // behind.
        EXPECT_EQ(game()->pDisplayGroup->children().size(), layers);
    }
    EXPECT_EQ(seen.size(), 7u);
    leaveToBoard();
}

TEST_F(CannonShooterTest, TheSceneryCanBeDraggedAndRestartCancelsTheAdvance) {
    openGame("day/cannonshooter");
    awaitAim();
    drag({900, 300}, {600, 300});
    wait(1s);
    EXPECT_GT(game()->pScenery->pScenarioOffset, 1200);
    clearConstruction();
    tap(*game()->pRestartButton);
    wait(6s);
    EXPECT_EQ(game()->pIteration, 1);
    EXPECT_FALSE(game()->pEnemiesItems.empty());
    pullBack({-2000, 0});
    EXPECT_GT(game()->pArrows.back()->radius, 0);
}

}  // namespace
}  // namespace lumka
