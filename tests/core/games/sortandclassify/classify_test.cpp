/*
 * Drives the card sorting game by dragging cards from a pile into the slots of columns and
 * pressing the check button, and checks that unusable data is refused. A card's slot pointer is
 * the state that ties it together: null means the card is still on the pile, otherwise it names
 * the slot the card stands in. The fixture's helpers read that pointer to find the next card and
 * to judge where a drop ended. A round is over once the pile is empty and the check finds each
 * card in its own column.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/classify.h"

#include "core/libs/xmlparser.h"
#include "drive/players/classify.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class ClassifyTest : public AppTest {
protected:
    using Card = ClassifyGame::Card;
    static Ref<ClassifyGame> game() { return current<ClassifyGame>(); }
    static auto cardsOnThePile() { return std::ranges::count(game()->pZIndex, nullptr, &Card::pPosition); }
    /// Whether that card is what a finger on the middle of the slot would touch: there, unhidden and uncovered.
    static bool showsIn(const Card& card, const ClassifyGame::Slot& slot) {
        // The first node at a point is the topmost one, so a card hidden behind another or behind
        // the background fails here even when its position is right.
        return stage().nodesAt(game()->pGameGroup->localToContent(slot.position)).front() == card.image;
    }

    /// Drags the top card to a free slot of its own column, or of another, lets it go `offSlot` from the slot's
    /// middle, and expects it to settle in that slot.
    void placeTopCard(bool right, Vec2 offSlot = {}) {
        // The first card in pZIndex without a slot is the top one of the pile. It is found before
        // the drag, because the drop gives it a slot and the same search would then return the
        // next card.
        const Card& top = *std::ranges::find(game()->pZIndex, nullptr, &Card::pPosition);
        const ClassifyGame::Slot* slot = drive::ClassifyPlayer::aimOf(*game(), right);
        ASSERT_TRUE(slot);
        ASSERT_TRUE(drive::ClassifyPlayer::dropTopCard(*this, *game(), slot->position + offSlot));
        // Lets the card glide into the slot before its position is compared exactly.
        wait(200ms);
        ASSERT_EQ(top.pPosition, slot) << "a card let go " << distance(offSlot, {}) << " units from a free slot's "
                                       << "middle does not settle in it";
        EXPECT_EQ(top.image->position(), slot->position);
        EXPECT_TRUE(showsIn(top, *slot)) << "a card that settles in a slot cannot be seen there";
        // The column is wrong exactly when the caller asked for that, which shows that the game
        // accepts a misplaced card until the check.
        EXPECT_EQ(slot->pGroupId == top.pGroupId, right);
    }

    void check() {
        tap(*game()->pCheckButton->pDisplayGroup);
        wait(900ms);
    }
};

TEST_F(ClassifyTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/classify");
    pressPlay();
    placeTopCard(true);
    placeTopCard(false);
    EXPECT_FALSE(game()->pInstructions);
    const Card& placed = *std::ranges::find_if(game()->pZIndex, &Card::pPosition);
    // The slot is taken, so the dragged card has to go back to the pile; the count of 5 further
    // down relies on that.
    ASSERT_TRUE(drive::ClassifyPlayer::dropTopCard(*this, *game(), placed.pPosition->position));
    wait(500ms);
    EXPECT_TRUE(showsIn(placed, *placed.pPosition)) << "a card let go on a taken slot covers the card in it";
    // Picked up from its slot, and let go where it was or a little beside it.
    const ClassifyGame::Slot* own = placed.pPosition;
    // First exactly on the slot, then 40 units to the right and 30 up, where the card has to be
    // pulled back to the middle.
    for (const Vec2 offSlot : {Vec2{}, Vec2{40, -30}}) {
        drag(centreOf(*placed.image), game()->pGameGroup->localToContent(own->position + offSlot));
        wait(500ms);
        ASSERT_EQ(placed.pPosition, own) << "a card picked up and let go on its own slot does not settle there";
        EXPECT_EQ(placed.image->position(), own->position) << "a card put back on its own slot stands beside it";
        EXPECT_TRUE(showsIn(placed, *own)) << "a card put back on its own slot cannot be seen there";
    }
    check();
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    // Of six cards one was placed rightly and stays, so five are on the pile again: four that were
    // never placed and the misplaced one.
    EXPECT_EQ(cardsOnThePile(), 5) << "only the misplaced card goes back";

    for (int round = 1; round <= 5; ++round) {
        // Round 1 goes on with the card that stayed in its slot, which is why the loop fills up
        // the pile's rest and does not count to six.
        ASSERT_TRUE(stepUntil([&] { return game()->pIteration == round; }));
        while (cardsOnThePile() > 0 && !HasFailure()) placeTopCard(true);
        // The instructions, gone after the first cards, are there again once the pile is empty and
        // the check is due.
        EXPECT_TRUE(game()->pInstructions);
        snap("classify-full");
        check();
    }
    // Five rounds at 20 coins; the failed check costs nothing.
    EXPECT_EQ(awaitGameOver(), 100);
    playAgain();
    pressPlay();
    EXPECT_EQ(cardsOnThePile(), 6);
    // In reach of that slot, and nearer to it than to any other.
    placeTopCard(true, {0, -250});
    leaveToBoard();
}

TEST_F(ClassifyTest, RefusesTooFewGroupsOrCardsAndAGameWithoutACheckButton) {
    openGame("day/classify");
    const std::string checkButton = R"(<checkbutton width="140" height="140">checkbutton.png</checkbutton>)";
    const std::string twoColumns =
        R"(<positions><group><position/><position/></group><group><position/><position/></group></positions>)";
    const std::string twoCards = "<item>a.png</item><item>b.png</item>";
    // In turn: a single group, a second group with one card where two are needed, and sound groups
    // without a check button.
    for (const std::string& data :
         {checkButton + twoColumns + "<groups><group>" + twoCards + "</group></groups>",
          checkButton + twoColumns + "<groups><group>" + twoCards +
              "</group><group><item>c.png</item></group></groups>",
          twoColumns + "<groups><group>" + twoCards + "</group><group>" + twoCards + "</group></groups>"}) {
        printed.clear();
        const Xml element = xmlparser::ParseXmlText("<item>" + data + "</item>").child("item");
        const auto refusing = buildItem<ClassifyGame>(stage(), {"refusing", element, "books/day/"});
        refusing->startGame(1);
        EXPECT_TRUE(wasPrinted("classify game needs")) << data;
        // The refused game must count as finished and hold no cards, so that it waits for no
        // input.
        EXPECT_TRUE(refusing->pZIndex.empty() && refusing->pGameFinished);
        refusing.destroy();
    }
}

}  // namespace
}  // namespace lumka
