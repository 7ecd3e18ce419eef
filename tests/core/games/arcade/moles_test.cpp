/*
 * Plays the egg-stealing moles from the first level to the last egg and then once more. Whacks go
 * through a player and wait for a mole to be exposed, while direct taps at the wrong moments check
 * that nothing is earned.
 */
#include "core/booksystem/sceneitems/games/arcade/moles.h"

#include "drive/players/moles.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class MolesTest : public AppTest {
protected:
    static Ref<MolesGame> game() { return current<MolesGame>(); }

    // Gives an empty reference when no mole is exposed, which lets it serve as a condition to wait
    // on.
    static Ref<SpineObject> exposedMole() {
        const auto found = std::ranges::find_if(game()->pMoles, &MolesGame::Mole::pExposed);
        return found == game()->pMoles.end() ? Ref<SpineObject>{} : found->node;
    }

    // Takes the total to reach, not a number of whacks: going from 4 to 52 makes 48 whacks. The
    // closing check fails if a whack brings anything but one coin.
    void whackUntil(int coins) {
        for (int left = coins - game()->pCoins; left > 0; --left) {
            require([] { return static_cast<bool>(exposedMole()); }, "a mole");
            ASSERT_TRUE(drive::MolesPlayer().move(*this, true));
        }
        EXPECT_EQ(game()->pCoins, coins);
    }
};

TEST_F(MolesTest, ClimbsTheLevelsLosesEveryEggAndPlaysAgain) {
    openGame("dawn/moles");
    pressPlay();
    step(3);
    ASSERT_EQ(game()->pMoles.size(), 1u);
    tap(*game()->pMoles.front().node);
    EXPECT_EQ(game()->pCoins, 0) << "it is still in its hole";
    require([] { return game()->pLives->count() == 4; }, "a theft");
    wait(600ms);
    snap("moles-theft");
    tap(*game()->pMoles.front().node);
    EXPECT_EQ(game()->pCoins, 0);
    EXPECT_TRUE(game()->pInstructions->isVisible);

    whackUntil(4);
    EXPECT_FALSE(game()->pInstructions);
    EXPECT_EQ(game()->pMessage->text(), "LEVEL 2");
    EXPECT_EQ(game()->pMoles.size(), 2u);
    whackUntil(52);
    EXPECT_EQ(game()->pLevel, 7) << "the last level repeats";
    wait(500ms);
    snap("moles-busy");
    // No two moles may share a position, so each position is counted exactly once.
    for (const auto& mole : game()->pMoles)
        EXPECT_EQ(std::ranges::count(game()->pMoles, mole.pPosition, &MolesGame::Mole::pPosition), 1);

    require([] { return game()->pGameFinished; }, "the last egg", 60s);
    // Taps after the last egg must earn nothing, hence the same 52 below.
    for (const auto& mole : game()->pMoles) tap(mole.node->contentPosition());
    EXPECT_EQ(awaitGameOver(), 52);
    EXPECT_EQ(coinsEarned(), 52);
    EXPECT_EQ(timesPlayed("takeegg.mp3"), 5);

    playAgain();
    EXPECT_TRUE(game()->pMoles.empty());
    EXPECT_FALSE(game()->pMessage->pDisplayGroup->isVisible);
    EXPECT_EQ(game()->pLives->count(), 5);
    pressPlay();
    whackUntil(4);
    EXPECT_EQ(game()->pLevel, 2);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
