#include "core/booksystem/sceneitems/games/direction/shortestpath.h"

#include <set>

#include "core/booksystem/libs/globalfunctions.h"
#include "drive/players/shortestpath.h"
#include "platform/display/shapes.h"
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
            const Color runner = colorOfRunner(lane.pObject->fileName());
            EXPECT_EQ(discAt(lane.pPathCoordinates.front()), runner) << "the start dot is its runner's colour";
            EXPECT_EQ(discAt(lane.pPathCoordinates.back()), runner) << "and so is the finish";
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

    /// The colour that the scene gives the runner of a picture.
    static Color colorOfRunner(const std::string& picture) {
        for (const Xml& runner : game()->pItemXML.child("objects").children("object"))
            if (picture.ends_with(runner.value())) return hex2rgb(runner.attribute("color"));
        ADD_FAILURE() << picture << " is no runner of the scene";
        return kTransparent;
    }
    /// The colour of the large dot that begins or ends a path there.
    static Color discAt(Vec2 point) {
        for (const Ref<Circle>& disc : findAll<Circle>(*game()->pMazeRepresentation))
            if (disc->radius > 20 && disc->position() == point) return disc->fill;
        return kTransparent;
    }

    /// The runners' pictures, round after round, from the top.
    std::vector<std::string> dealt;
};

TEST_F(ShortestPathTest, NeedsFiveWinsWhateverIsLostAndPlaysAgain) {
    openGame("dawn/shortestpath");
    pressPlay();
    std::set<std::string> colors;
    for (const Xml& runner : game()->pItemXML.child("objects").children("object")) colors.insert(runner.text("color"));
    EXPECT_EQ(colors.size(), 6u) << "no two runners share a colour";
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

    // The scene's six runners take their turns in one shuffled order, which goes on across rounds and games.
    constexpr std::size_t kRunners = 6;
    ASSERT_GT(dealt.size(), 2 * kRunners);
    EXPECT_EQ(std::set(dealt.begin(), dealt.begin() + kRunners).size(), kRunners);
    for (std::size_t i = kRunners; i < dealt.size(); ++i) EXPECT_EQ(dealt[i], dealt[i - kRunners]) << i;
}

}  // namespace
}  // namespace lumka
