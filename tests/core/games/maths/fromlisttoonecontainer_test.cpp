/*
 * Fetches things from the market into the basket as the list asks, with one thing too many, wrong
 * things and a copy caught on its way back. A scripted player makes the ordinary moves, while
 * direct drags make the unusual ones. Progress is read from each area's count, which falls with
 * every delivery, and from the ticks added to the list.
 */
#include "core/booksystem/sceneitems/games/maths/fromlisttoonecontainer.h"

#include "drive/players/nightmarket.h"
#include "platform/display/image.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class NightMarketTest : public AppTest {
protected:
    using Area = FromListToOneContainer::Area;

    static Ref<FromListToOneContainer> game() { return current<FromListToOneContainer>(); }
    static const Area& thing(bool wanted) {
        // The count is what the list still asks of this thing, so above 0 means wanted. The result
        // is dereferenced at once, so a matching area must exist.
        return *std::ranges::find(game()->pAreas, wanted, [](const Area& area) { return area.pItemsInContainer > 0; });
    }

    void awaitList(int round) {
        require([&] { return game()->pIteration == round; }, "the next list");
    }
    void fetch(const Area& area) { drag(centreOf(*area.node), centreOf(*game()->pDropArea)); }

    /// Fetches what the list still asks for, and expects each line to be ticked from its first picture on and the
    /// check to fail until the last.
    void fetchTheRest() {
        for (const Area& area : game()->pAreas) {
            const std::size_t count = area.listPictures.size();
            // Starts at the first picture without a tick: with 3 pictures and 2 still to bring, at
            // index 1. A line already complete is skipped, as count - 0 is past the last index.
            for (std::size_t index = count - area.pItemsInContainer; index < count; ++index) {
                EXPECT_FALSE(game()->pGameFinished);
                EXPECT_FALSE(game()->checkResult()) << "the list asks for more";
                ASSERT_TRUE(drive::NightMarketPlayer().move(*this, true));
                // The newest child of the list is the tick, which must lie exactly on the picture
                // just delivered.
                EXPECT_EQ(game()->pList->children().back()->position(), area.listPictures[index]->position());
            }
        }
        EXPECT_TRUE(game()->pGameFinished);
    }
};

TEST_F(NightMarketTest, PlaysToTheEndWithMistakesAndThenAgain) {
    openGame("night/nightmarket");
    const int things = static_cast<int>(game()->pAreas.size());
    // Ids run from 1 to the number of things; the values just outside give nothing.
    for (const int id : {0, things + 1}) EXPECT_FALSE(game()->getAreaById(id));
    EXPECT_EQ(game()->getAreaById(things)->pId, things);
    EXPECT_EQ(game()->pContainer->children().front().get(), game()->pBackImage.get()) << "at the back of the basket";
    pressPlay();
    awaitList(1);
    ASSERT_TRUE(drive::NightMarketPlayer().move(*this, false));
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_TRUE(game()->pDragInstructions->isVisible);
    fetchTheRest();
    EXPECT_FALSE(game()->pDragInstructions);

    awaitList(2);
    const Area& first = thing(true);
    // The bound is inclusive, so with 2 pictures this fetches 3 times and only the last is wrong.
    for (std::size_t brought = 0; brought <= first.listPictures.size(); ++brought) fetch(first);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 2) << "one too many";

    for (int round = 2; round <= 5; ++round) {
        awaitList(round);
        fetchTheRest();
    }
    wait(400ms);
    snap("nightmarket-won");
    EXPECT_EQ(awaitGameOver(), 0);

    playAgain();
    pressPlay();
    awaitList(1);
    // The dragging hint belongs to the first play and does not return in the second.
    EXPECT_FALSE(game()->pDragInstructions);
    fetchTheRest();
    leaveToBoard();
}

TEST_F(NightMarketTest, ACopyCaughtOnItsWayHomeIsWholeAgainAndCanBeDelivered) {
    openGame("night/nightmarket");
    pressPlay();
    awaitList(1);
    const Area& wanted = thing(true);
    // Dropped on the list and not in the basket, so the copy sets off home.
    drag(centreOf(*wanted.node), centreOf(*game()->pList));
    step(2);
    const auto images = findAll<Image>(*game()->pGameGroup);
    // Only the returning copy is partly transparent, which picks it out among the images. Two
    // steps after the drop it is still on its way.
    const Ref<Image> copy =
        *std::ranges::find_if(images, [](const Ref<Image>& image) { return image->alpha > 0 && image->alpha < 1; });
    const Vec2 caught = centreOf(*copy);
    press(caught);
    const Vec2 basket = centreOf(*game()->pDropArea);
    slide(caught, basket, 15);
    // The reference turns false once its image is destroyed, so this shows that the copy survived
    // being caught; after the delivery the same test shows it gone.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->alpha, 1);
    EXPECT_EQ(game()->pDragInstructions->pFrom, copy->position());
    // The basket swells while a thing is held over it and is back at 1 after the drop.
    EXPECT_GT(game()->pContainer->xScale, 1.05f);
    snap("nightmarket-held");
    release(basket);
    wait(300ms);
    EXPECT_FALSE(copy);
    EXPECT_EQ(wanted.pItemsInContainer, wanted.listPictures.size() - 1);
    EXPECT_EQ(game()->pContainer->xScale, 1);
}

}  // namespace
}  // namespace lumka
