#include "core/booksystem/sceneitems/games/direction/shortestpath.h"

#include <set>

#include "drive/players/shortestpath.h"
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
        for (int row = 1; const auto& lane : game()->pMazes) {
            EXPECT_EQ(lane.pMaze.pPath[1], (MazePlace{row++, 2})) << "each path leaves its own row eastwards";
            dealt.push_back(lane.pObject->fileName());
        }
        auto lanes = game()->pMazes;
        std::ranges::sort(lanes, {}, [](const auto& lane) { return lane.pMaze.pathCellsNumber(); });
        const int detour = lanes[0].pMaze.pathCellsNumber() - lanes[0].pMaze.size().columns;
        EXPECT_TRUE(detour >= 1 && detour <= 3) << detour;
        EXPECT_GE(lanes[1].pMaze.pathCellsNumber(), lanes[0].pMaze.pathCellsNumber() + 2);
        EXPECT_EQ(lanes[0].pPathCoordinates.back().x, lanes[1].pPathCoordinates.back().x);
        const Vec2 origin = game()->pMazeRepresentation->localToContent({});

        ASSERT_TRUE(drive::ShortestPathPlayer().move(*this, shortest));
        // A second bet counts for nothing.
        tap(*(shortest ? lanes.back() : lanes.front()).pObject);
        require([] { return game()->pGameFinished; }, "the finish");
        wait(1500ms);
        snap("shortestpath-finish");
        EXPECT_EQ(lanes[0].pObject->position(), lanes[0].pPathCoordinates.back());
        EXPECT_NE(lanes[1].pObject->position(), lanes[1].pPathCoordinates.back());
        EXPECT_EQ(game()->pMazeRepresentation->localToContent({}), origin);
    }

    /// The runners' pictures, round after round, from the top.
    std::vector<std::string> dealt;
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

    // The scene's seven runners take their turns in one shuffled order, which goes on across rounds and games.
    constexpr std::size_t kRunners = 7;
    ASSERT_GT(dealt.size(), 2 * kRunners);
    EXPECT_EQ(std::set(dealt.begin(), dealt.begin() + kRunners).size(), kRunners);
    for (std::size_t i = kRunners; i < dealt.size(); ++i) EXPECT_EQ(dealt[i], dealt[i - kRunners]) << i;
}

}  // namespace
}  // namespace lumka
