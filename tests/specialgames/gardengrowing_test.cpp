/*
 * Plays the carrot garden from digging and sowing through watering to the harvest, with mistakes
 * on the way. The fixture turns spot numbers into touch positions and uses the drive player to
 * reach a given state. Other tests lock the game, leave it in each state, and press the back key
 * while the can is held.
 */
#include "specialgames/gardengrowing/gardengrowing.h"

#include "core/booksystem/soundmanager.h"
#include "drive/players/gardengrowing.h"
#include "support/stepgametest.h"

namespace lumka {
namespace {

class GardenGrowingTest : public StepGameTest<GardenGrowing> {
protected:
    static Vec2 tool() { return centreOf(*game()->pTool); }
    static Vec2 hole(std::size_t spot) { return game()->pSpots[spot].pHole->contentPosition(); }
    static bool waterSounds() { return audio().isPlaying(SoundManager::kFXChannel); }

    void bringToolTo(std::size_t spot) { drag(tool(), hole(spot) + Vec2{20, -60}, 4); }
    void grabCan() { press(game()->pTool->contentPosition()); }
    // Only moves the finger, so grabCan() has to come first; the can stays held until release() is
    // called.
    void holdCanOver(std::size_t spot, Millis time) {
        moveTo(hole(spot) + Vec2{135, -200});
        wait(time);
    }

    /// Does what each state asks for, until `goal` is reached.
    void playUntil(State goal) {
        drive::GardenPlayer player;
        while (state() < goal) {
            const State now = state();
            player.move(*this, true);
            require([&] { return state() != now; }, "the next state");
        }
    }

    // Aims above the hole, where the plant stands.
    void pick(std::size_t spot) { tap(hole(spot) - Vec2{0, 100}); }
};

TEST_F(GardenGrowingTest, PlaysToTheEndWithMistakesAndThenAgain) {
    enterByTile("sunset", "gardengrowing");
    // Dropped away from the holes, the tool digs nothing and a hint must appear.
    drag(tool(), onScreen({700, 200}));
    wait(500ms);
    EXPECT_TRUE(game()->pHint);
    snap("garden-1");
    bringToolTo(0);
    // Repeats the dig at once, while the first is under way; the second must earn nothing.
    bringToolTo(0);
    wait(5s);
    EXPECT_EQ(coinsEarned(), 1) << "a spot is dug once";
    bringToolTo(2);
    wait(1700ms);
    snap("garden-2");

    playUntil(State::Seeds);
    bringToolTo(0);
    wait(1400ms);
    snap("garden-3");
    playUntil(State::Water);
    // One coin for each of five holes dug and five sown.
    EXPECT_EQ(coinsEarned(), 10);

    grabCan();
    wait(1s);
    EXPECT_TRUE(waterSounds());
    EXPECT_LT(game()->pSpots[4].pPlant->xScale, 0.01);
    // Three seconds are enough to finish a plant and earn a coin, one second is not, so the total
    // goes from 10 to 11.
    holdCanOver(3, 3s);
    holdCanOver(2, 1s);
    snap("garden-4");
    release(hole(2));
    EXPECT_FALSE(waterSounds());
    EXPECT_EQ(coinsEarned(), 11);
    wait(1s);

    playUntil(State::Pickup);
    EXPECT_FALSE(waterSounds());
    // Spot 1 is picked twice but pays once. Watering brought the total to 15, and three carrots at
    // 25 make it 90; the last two lead to 140.
    for (const std::size_t spot : {1u, 1u, 0u, 2u}) pick(spot);
    wait(2s);
    EXPECT_EQ(coinsEarned(), 90);
    snap("garden-5");
    pick(3);
    pick(4);
    EXPECT_EQ(awaitGameOver(), 140);
    EXPECT_EQ(coinsEarned(), 140);
    expectFreshReplay(State::Shoving, "plant_carrots.mp3");
}

TEST_F(GardenGrowingTest, WhileLockedTheToolsAndThePlantsTakeNoTouch) {
    openGame("sunset/gardengrowing");
    EXPECT_FALSE(game()->pLocked);
    game()->pLocked = true;
    bringToolTo(0);
    wait(3s);
    // The dot disappears when the spot is dug, so its presence shows that the locked tool did
    // nothing.
    EXPECT_TRUE(game()->pSpots[0].pDot) << "no shovel was made to dig it";
    game()->pLocked = false;
    bringToolTo(0);
    wait(3s);
    EXPECT_FALSE(game()->pSpots[0].pDot);

    playUntil(State::Pickup);
    const int before = coinsEarned();
    game()->pLocked = true;
    pick(0);
    EXPECT_FALSE(game()->pSpots[0].pPlaced);
    game()->pLocked = false;
    pick(0);
    EXPECT_EQ(coinsEarned(), before + 25);
    leaveToBoard();
}

TEST_F(GardenGrowingTest, CanBeLeftInEveryStateWithWorkUnderWay) {
    for (int last = static_cast<int>(State::Shoving); last <= static_cast<int>(State::Pickup); ++last) {
        SCOPED_TRACE(last);
        openGame("sunset/gardengrowing");
        playUntil(static_cast<State>(last));
        // Starts a dig or a sowing just before leaving, so that the scene is torn down with its
        // animation still running.
        if (state() == State::Shoving || state() == State::Seeds) bringToolTo(0);
        if (state() == State::Pickup) {
            for (std::size_t spot = 0; spot < 5; ++spot) pick(spot);
            wait(2s);
        }
        leaveToBoard();
    }
}

TEST_F(GardenGrowingTest, TheBackKeyStopsTheWaterOfACanThatIsStillHeld) {
    openGame("sunset/gardengrowing");
    playUntil(State::Water);
    // The finger is never lifted, so leaving the scene has to stop the sound without a release
    // event.
    grabCan();
    holdCanOver(0, 500ms);
    ASSERT_TRUE(waterSounds());
    pressKey(KeyEvent::kBack);
    awaitScene(scenename::kActivities);
    EXPECT_FALSE(waterSounds());
}

}  // namespace
}  // namespace lumka
