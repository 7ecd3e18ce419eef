#include "core/booksystem/sceneitems/games/direction/shortestpath.h"

#include "support/apptest.h"

namespace lumka {
namespace {

class ShortestPathTest : public AppTest {
protected:
    static Ref<ShortestPathGame> game() { return current<ShortestPathGame>(); }

    /// Backs the runner with the shortest or the longest way, and steps until the race is decided.
    void race(bool shortest) {
        require([] { return !game()->pAnimating && !game()->pMazes.empty(); }, "a round");
        snap("shortestpath-" + std::to_string(game()->pIteration));
        auto lanes = game()->pMazes;
        std::ranges::sort(lanes, {}, [](const auto& lane) { return lane.pMaze.pathCellsNumber(); });
        EXPECT_GE(lanes[1].pMaze.pathCellsNumber(), lanes[0].pMaze.pathCellsNumber() + 2);
        EXPECT_EQ(lanes[0].pPathCoordinates.back().x, lanes[1].pPathCoordinates.back().x);
        const Vec2 origin = game()->pMazeRepresentation->localToContent({});

        tap(*(shortest ? lanes.front() : lanes.back()).pObject);
        // A second bet counts for nothing.
        tap(*(shortest ? lanes.back() : lanes.front()).pObject);
        require([] { return game()->pGameFinished; }, "the finish");
        wait(1500ms);
        snap("shortestpath-finish");
        EXPECT_EQ(lanes[0].pObject->position(), lanes[0].pPathCoordinates.back());
        EXPECT_NE(lanes[1].pObject->position(), lanes[1].pPathCoordinates.back());
        EXPECT_EQ(game()->pMazeRepresentation->localToContent({}), origin);
    }
};

TEST_F(ShortestPathTest, NeedsFiveWinsWhateverIsLostAndPlaysAgain) {
    openGame("dawn/shortestpath");
    pressPlay();
    race(false);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    for (int round = 1; round <= 5; ++round) {
        race(true);
        EXPECT_EQ(game()->pIteration, round);
    }
    EXPECT_EQ(awaitGameOver(), 0);
    EXPECT_FALSE(wasPrinted("No maze"));

    playAgain();
    pressPlay();
    race(true);
    EXPECT_EQ(game()->pIteration, 1);
    race(false);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
