/*
 * Repeats a tune on singing buttons that grows by one note each time it is repeated correctly. The
 * game sings the first notes of a fixed sequence, then waits for taps in the same order; a mistake
 * makes it sing the same part again. The tests tap by looking up the button of each note, and
 * count sounds to tell singing from silence. Puzzles without a possible sequence are refused on
 * items built by hand.
 */
#include "core/booksystem/sceneitems/games/memory/notesequence.h"

#include "core/booksystem/sceneitems/progressbar.h"
#include "core/libs/xmlparser.h"
#include "drive/players/notesequence.h"
#include "platform/display/stage.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class NoteSequenceTest : public AppTest {
protected:
    static Ref<NoteSequenceGame> game() { return current<NoteSequenceGame>(); }
    static NoteButton& buttonOfNote(std::size_t index) { return *game()->pButtons[game()->pSequence[index]]; }

    int notesHeard() const { return timesPlayed("notesequence/note"); }
    void awaitTurn() {
        // The buttons are checked first, because before the first round there are none and the
        // game is not playing either.
        require([] { return !game()->pButtons.empty() && !game()->pPlaying; }, "the child's turn");
    }
    void repeat(std::size_t notes) {
        for (std::size_t index = 0; index < notes; ++index) tap(buttonOfNote(index));
    }
};

TEST_F(NoteSequenceTest, GrowsToTheEndRepeatsAPartAfterAMistakeAndPlaysAgain) {
    openGame("night/notesequence");
    std::optional<GameResult> result;
    // Not every event carries a result, so only one that does is kept. It is examined after the
    // game is over.
    game()->events.connect(*game(), [&](const ItemEvent& event) {
        if (event.params) result = event.params;
    });
    pressPlay();
    awaitTurn();
    const auto sequence = game()->pSequence;
    ASSERT_EQ(sequence.size(), 5u);
    // No note follows itself, which also makes the second tap on the first note below a certain
    // mistake.
    EXPECT_EQ(std::ranges::adjacent_find(sequence), sequence.end());
    EXPECT_TRUE(buttonOfNote(0).isLit());
    snap("notesequence-singing");
    wait(1s);
    EXPECT_FALSE(buttonOfNote(0).isLit());
    repeat(1);
    awaitTurn();

    // The part has two notes. The first tap is right; the next taps the same button again where
    // the second note is due.
    repeat(1);
    repeat(1);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    // The two taps during the wait make no sound, so the difference is just the two notes that the
    // game sings again.
    const int heard = notesHeard();
    repeat(2);
    awaitTurn();
    EXPECT_EQ(notesHeard() - heard, 2) << "the same part again, and nothing for the taps during the wait";

    // Starts at 2 because the mistake has not shortened the part; the last turn covers all five
    // notes.
    for (std::size_t part = 2; part <= sequence.size(); ++part) {
        awaitTurn();
        ASSERT_EQ(game()->pIndex, part);
        ASSERT_TRUE(drive::NoteSequencePlayer().move(*this, true));
    }
    EXPECT_EQ(timesPlayed("gamecompleted.mp3"), 1);
    EXPECT_EQ(awaitGameOver(), 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->hasSticker, false);
    EXPECT_EQ(item("progress").as<ProgressBar>()->level(), 1);

    playAgain();
    pressPlay();
    awaitTurn();
    // Four in the whole group, so the buttons of the last game have been removed and not just
    // hidden.
    EXPECT_EQ(findAll<NoteButton>(*game()->pGameGroup).size(), 4u);
    repeat(1);
    EXPECT_EQ(game()->pIndex, 2u);
    leaveToBoard();
}

TEST_F(NoteSequenceTest, RefusesPuzzlesThatAdmitNoSequence) {
    openGame("night/notesequence");
    // In turn: two notes with one place, which would have to repeat it; two places but a single
    // button to put there; and a sequence of no notes.
    for (const std::string puzzle : {R"(<puzzle numiterations="2"><buttonpos/></puzzle>)",
                                     R"(<puzzle numiterations="2"><buttonpos/><buttonpos/></puzzle>)",
                                     R"(<puzzle numiterations="0"><buttonpos/></puzzle>)"}) {
        // Cleared for each puzzle, or the message of an earlier refusal would satisfy the check.
        printed.clear();
        const Xml element =
            xmlparser::ParseXmlText("<item><buttons><button/></buttons><puzzles>" + puzzle + "</puzzles></item>")
                .child("item");
        const auto refusing = buildItem<NoteSequenceGame>(stage(), {"refusing", element});
        refusing->startGame(1);
        EXPECT_TRUE(wasPrinted("too few")) << puzzle;
        EXPECT_TRUE(refusing->pButtons.empty());
        // Built here and not by a page, so the test itself has to remove it.
        refusing.destroy();
    }
}

}  // namespace
}  // namespace lumka
