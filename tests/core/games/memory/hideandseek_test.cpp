/*
 * Follows an object that peeks out from behind one of several places, hides, and must be found
 * with one tap. Each round has a showing, during which taps are ignored, and an open part that
 * takes a single tap; the object's alpha and its drawing order against its place tell which stage
 * it is in. A mistake adds a round, and impossible numbers of places are refused.
 */
#include "core/booksystem/sceneitems/games/memory/hideandseek.h"

#include "core/booksystem/sceneitems/progressbar.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class HideAndSeekTest : public AppTest {
protected:
    static Ref<HideAndSeekGame> game() { return current<HideAndSeekGame>(); }

    void awaitOpenRound(int round) {
        require([round] { return game()->pIteration == round && !game()->pShowing; }, "an open round");
    }
    // The first hiding place is the right one in each round, wherever it stands on screen, so
    // index 0 finds the object and index 1 misses it.
    void seek(bool right) { tap(*game()->pHidingPlaces[right ? 0 : 1]); }

    // Among nodes with the same parent a higher index is drawn later, and so on top. The
    // comparison below holds only while object and place share a parent.
    static std::size_t drawingIndex(const Node& node) { return node.parent()->indexOf(node); }
    static bool isBehindItsPlace() {
        return game()->pItem->alpha == 1 && drawingIndex(*game()->pItem) < drawingIndex(*game()->pHidingPlaces[0]);
    }

    /// Waits until the object stands behind its hiding place, and sees that its head shows over the top.
    void awaitPeeking(int round) {
        require(isBehindItsPlace, "the object behind its hiding place");
        // Checked again after 400 ms, because an object that merely flashed past would leave the
        // child no time to see it.
        wait(400ms);
        snap("hideandseek-peek-" + std::to_string(round));
        ASSERT_TRUE(isBehindItsPlace()) << "it stays there a while";
        const Bounds object = game()->pItem->contentBounds(), place = game()->pHidingPlaces[0]->contentBounds();
        EXPECT_EQ(object.centre().x, place.centre().x);
        // y grows downwards: a smaller yMin means that the object reaches higher, here by more
        // than 30 units.
        EXPECT_LT(object.yMin, place.yMin - 30) << "its head shows";
        EXPECT_LT(object.yMax, place.yMax - 60) << "its feet are hidden";
    }
};

TEST_F(HideAndSeekTest, AMistakeInTheLastRoundAddsAnotherAndTheGamePlaysAgain) {
    openGame("dawn/hideandseek");
    pressPlay();
    wait(800ms);
    snap("hideandseek-start");
    seek(true);
    EXPECT_EQ(timesPlayed("gameok.mp3"), 0) << "taps wait while the object hides";

    for (int round = 1; round <= 4; ++round) {
        // The peek has to be awaited before the open round, because by then the object has already
        // vanished.
        awaitPeeking(round);
        awaitOpenRound(round);
        EXPECT_FALSE(isBehindItsPlace());
        EXPECT_EQ(game()->pItem->alpha, 0);
        seek(true);
        EXPECT_EQ(game()->pItem->alpha, 1);
        const Image &found = *game()->pItem, &place = *game()->pHidingPlaces.front();
        EXPECT_EQ(found.x, place.x);
        EXPECT_LT(found.y, place.y) << "it pops up";
        // It rises by less than half the height of the place, so it stays clear which place it
        // came from.
        EXPECT_LT(place.y - found.y, place.size().height / 2) << "out of its own place";
        EXPECT_GT(drawingIndex(found), drawingIndex(place)) << "in front of it";
    }
    awaitOpenRound(5);
    snap("hideandseek-shuffled");
    // The wrong tap uses up the round. The right one straight after it must not reveal the object.
    seek(false);
    seek(true);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_EQ(game()->pItem->alpha, 0) << "only the first tap counts";

    // Five rounds would have been enough; the sixth makes up for the mistake, and the progress bar
    // still ends exactly full.
    awaitOpenRound(6);
    seek(true);
    wait(1s);
    snap("hideandseek-found");
    EXPECT_EQ(awaitGameOver(), 0);
    EXPECT_EQ(item("progress").as<ProgressBar>()->level(), 1);

    playAgain();
    pressPlay();
    awaitOpenRound(1);
    // The new game is back to two places, with none left over from the last.
    EXPECT_EQ(game()->pHidingPlaces.size(), 2u);
    seek(false);
    leaveToBoard();
}

TEST_F(HideAndSeekTest, RefusesMorePlacesThanItHasSpotsOrPictures) {
    openGame("dawn/hideandseek");
    pressPlay();
    // Zero places leave nowhere to hide, and the other two ask for more than the game can set out.
    // A refusal must come before a place or the object is made.
    for (const char* places : {"0", "6", "7"}) {
        restartWithOnlyPuzzle({{"numplaces", places}, {"expositiontime", "1000"}});
        wait(1s);
        EXPECT_TRUE(wasPrinted("Too few")) << places;
        EXPECT_TRUE(game()->pHidingPlaces.empty());
        EXPECT_FALSE(game()->pItem);
    }
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
