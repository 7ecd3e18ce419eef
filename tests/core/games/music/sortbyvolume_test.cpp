/*
 * Drags pieces that play sounds into slots, has the order checked and follows the game through
 * five rounds and a replay. A slot is named by the index of the piece that belongs there, so
 * putting a piece into the slot of its own index is right and any other is wrong. Drags and checks
 * are followed by fixed waits, which let movements end before positions are compared.
 */
#include "core/booksystem/sceneitems/games/music/sortbyvolume.h"

#include "drive/players/sortbyvolume.h"
#include "platform/audio/audio.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class SortByVolumeTest : public AppTest {
protected:
    static Ref<SortByVolumeGame> game() { return current<SortByVolumeGame>(); }

    void put(std::size_t piece, std::size_t slot) {
        const auto& pieces = game()->pPuzzlePieces;
        // Solutions are kept in the game group's own coordinates, while a drag needs content
        // coordinates.
        drag(centreOf(*pieces[piece].group), game()->pGameGroup->localToContent(pieces[slot].solution));
        wait(500ms);
    }

    void check() {
        tap(*game()->pCheckButton->pDisplayGroup);
        wait(1500ms);
    }

    /// Its picture rocks, as an invitation to play it, while the spot that a finger aims at stays.
    void expectRocksInPlace(const SortByVolumeGame::Piece& piece) {
        const Ref<Image> picture = findAll<Image>(*piece.group).front();
        const float tilt = picture->rotation;
        const Vec2 aim = centreOf(*piece.group);
        wait(300ms);
        EXPECT_NE(picture->rotation, tilt) << "the piece rocks";
        EXPECT_LT(distance(centreOf(*piece.group), aim), 0.5f) << "and stays where a finger aims";
    }
};

TEST_F(SortByVolumeTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("sunset/sortbyvolume");
    pressPlay();
    // Refers to the game's own list, so it shows the pieces of whichever round is being played.
    const auto& pieces = game()->pPuzzlePieces;
    expectRocksInPlace(pieces[0]);
    put(0, 0);
    put(1, 0);
    EXPECT_FALSE(pieces[1].pPlacedInto) << "that slot is taken";
    // Piece 2 belongs in slot 2, so this is the mistake that the check must find.
    put(2, 1);
    EXPECT_NEAR(audio().volume(SortByVolumeGame::kChannel), 0.14, 0.001);
    snap("sortbyvolume");
    check();
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    // Only the misplaced piece goes back to where it started and rocks again. The right one keeps
    // its slot, so round 1 goes on with fewer pieces to place.
    EXPECT_TRUE(pieces[0].pPlacedInto);
    EXPECT_EQ(pieces[2].group->position(), pieces[2].original);
    expectRocksInPlace(pieces[2]);

    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game()->pIteration == round; }));
        ASSERT_EQ(game()->pEndPositions.size(), pieces.size());
        for (std::size_t piece = 0; piece < pieces.size(); ++piece)
            EXPECT_EQ(game()->pEndPositions[piece]->position(), pieces[piece].solution) << "the marker of its slot";
        drive::SortByVolumePlayer player;
        // Those pieces that do not sit yet, and the check.
        for (std::size_t move = 0; move <= pieces.size() && player.move(*this, true); ++move) wait(500ms);
        EXPECT_TRUE(game()->pGameFinished);
        wait(1000ms);
    }
    EXPECT_EQ(awaitGameOver(), 0);
    playAgain();
    pressPlay();
    put(2, 2);
    leaveToBoard();
    // Placing a piece turns the channel down, so leaving must set it back to full or later sounds
    // there would stay quiet.
    EXPECT_EQ(audio().volume(SortByVolumeGame::kChannel), 1);
}

}  // namespace
}  // namespace lumka
