/*
 * Sails a boat along a route that the game has just shown by a moving dot with a line behind it.
 * Stations are counted from 1 and the boat starts at the first, so a round consists of drags to
 * the second and onwards. The tests wait for the boat to become visible, which marks the child's
 * turn, and cover a skipped station, the added round, a replay and a route that is too short.
 */
#include "core/booksystem/sceneitems/games/memory/memorizepath.h"

#include "drive/players/memorizepath.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class MemorizePathTest : public AppTest {
protected:
    static Ref<MemorizePathGame> game() { return current<MemorizePathGame>(); }

    void awaitTurn(int round) {
        require([round] { return game()->pIteration == round && game()->pFigure->isVisible; }, "the child's turn");
    }
    // Drags from where the boat is now, in 20 steps. Stations are given in the coordinates of the
    // game's group and must be converted to those of the screen.
    void sailTo(std::size_t place) {
        drag(centreOf(*game()->pFigure), game()->pGameGroup->localToContent(game()->stationAt(place)), 20);
    }
    void sailTheRoute() {
        drive::MemorizePathPlayer player;
        for (std::size_t place = 2; place <= game()->pSequence.size(); ++place) ASSERT_TRUE(player.move(*this, true));
    }
    /// A line over an island would cross out its picture.
    static bool linesLieBeneathTheStations() {
        const auto drawn = findAll<Node>(*game()->pGameGroup);
        const auto isPicture = [](const Ref<Node>& node) { return dynamic_cast<Image*>(node.get()) != nullptr; };
        const auto isLine = [](const Ref<Node>& node) { return dynamic_cast<Line*>(node.get()) != nullptr; };
        // Looks from the first picture to the end of the list and expects no line there. This
        // relies on the nodes being listed in the order in which they are drawn.
        return std::none_of(std::ranges::find_if(drawn, isPicture), drawn.end(), isLine);
    }
};

TEST_F(MemorizePathTest, AMistakeInTheLastRoundProlongsTheGameWhichThenPlaysAgain) {
    openGame("sunset/memorizepath");
    pressPlay();
    for (int round = 1; round <= 4; ++round) {
        awaitTurn(round);
        // The line of the demonstration is gone by the child's turn; it would give the route away.
        EXPECT_FALSE(game()->pLine);
        const int snaps = timesPlayed("snap.mp3");
        sailTheRoute();
        // One snap for each station reached. The first is where the boat starts, so a route of
        // four stations gives three.
        EXPECT_EQ(timesPlayed("snap.mp3") - snaps, std::ssize(game()->pSequence) - 1);
    }
    snap("memorizepath-sailed");
    require([] { return game()->pIteration == 5; }, "the last round");
    // At the fourth station the dot has finished, so the line can be checked from end to end.
    require([] { return game()->pDummyObject->position() == game()->stationAt(4); }, "the dot's arrival");
    EXPECT_EQ(game()->pLine->points().front(), game()->stationAt(1));
    EXPECT_EQ(game()->pLine->points().back(), game()->stationAt(4));
    snap("memorizepath-shown");

    awaitTurn(5);
    snap("memorizepath-turn");
    // Only the rotation may change while the boat waits: a drag starts from its position.
    const Vec2 berth = game()->pFigure->position();
    const float tilt = game()->pFigure->rotation;
    wait(400ms);
    EXPECT_NE(game()->pFigure->rotation, tilt) << "the boat rocks while it waits";
    EXPECT_EQ(game()->pFigure->position(), berth) << "and stays where a finger aims";
    sailTo(2);
    EXPECT_TRUE(linesLieBeneathTheStations());
    // Back from the second station to the first, which is allowed. The drag to the fourth then
    // skips the third, and that is the mistake.
    sailTo(1);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 0) << "a station already passed stops nothing";
    sailTo(4);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    // The failed fifth round is followed by a sixth, and completing that ends the game.
    awaitTurn(6);
    sailTheRoute();
    EXPECT_EQ(awaitGameOver(), 0);

    playAgain();
    EXPECT_TRUE(game()->pOldLines.empty());
    pressPlay();
    awaitTurn(1);
    sailTheRoute();
    require([] { return game()->pIteration == 2; }, "the next demonstration");
    leaveToBoard();
}

TEST_F(MemorizePathTest, RefusesASingleStation) {
    openGame("sunset/memorizepath");
    // The boat would already be at the only station, with nowhere to sail.
    game()->pPositions.resize(1);
    pressPlay();
    wait(5s);
    EXPECT_TRUE(wasPrinted("at least two stations"));
    EXPECT_FALSE(game()->pFigure->isVisible);
}

}  // namespace
}  // namespace lumka
