/*
 * Plays the shopping game through the screen: goods are dragged from the shelf to the basket, the
 * check button is tapped, and the verdict, tallies and coins are compared with the drawn list. The
 * helpers build on one another. The shelf has to be open before goods can be carried, and a basket
 * is filled before it is checked. Two further tests call the rules directly, without opening the
 * game, and one reads pixels of the rendered list.
 */
#include "core/booksystem/sceneitems/games/memory/shoplist.h"

#include <limits>
#include <set>

#include "core/libs/instructions/drag.h"
#include "core/libs/instructions/tap.h"
#include "drive/players/shoplist.h"
#include "support/apptest.h"
#include "support/screenshapes.h"

namespace lumka {
namespace {

class ShopListTest : public AppTest {
protected:
    static Ref<ShopListGame> game() { return current<ShopListGame>(); }

    // Both flags are needed. Between a verdict and the next list pGameFinished is still set, so a
    // wait on pShowingList alone could end in the old round.
    void awaitShelf() {
        require([] { return !game()->pGameFinished && !game()->pShowingList; }, "the shelf to open");
    }

    // Kinds count from 1 and the shelf's objects from 0, so kind 4 is the object at index 3. A
    // positive besideBasket moves the drop to the right of the basket's position.
    void carry(int kind, float besideBasket = 0) {
        drag(centreOf(*game()->pDraggableObjects.at(static_cast<std::size_t>(kind - 1))),
             game()->pBasket->contentPosition() + Vec2{besideBasket, 0});
    }

    // Makes one move per unit, not per entry: a list of {3, 2} and {1, 1} takes three moves. A
    // failed assertion leaves only this helper, and the calling test goes on.
    void buyTheList() {
        drive::ShopListPlayer player;
        for (const ShoppingEntry& entry : game()->pSolution) {
            for (int i = 0; i < entry.pNumber; ++i) ASSERT_TRUE(player.move(*this, true));
        }
    }

    /// The list that was shown last has a row for each entry, in order and each below the one before, with its
    /// quantity after two blanks.
    static void expectListShown() {
        std::vector<std::string> rows, wanted;
        // Minus infinity lets the first row pass, as it has none above it.
        float bottomOfRowAbove = -std::numeric_limits<float>::infinity();
        for (const Ref<Text>& text : findAll<Text>(*game()->pGameGroup)) {
            // The two blanks tell the list's rows from the basket's tallies, which read "x 0" with
            // one blank.
            if (!text->text().starts_with("x  ")) continue;
            rows.push_back(text->text());
            EXPECT_GE(text->contentBounds().yMin, bottomOfRowAbove) << "the list's rows overlap";
            bottomOfRowAbove = text->contentBounds().yMax;
        }
        for (const ShoppingEntry& entry : game()->pSolution) wanted.push_back("x  " + std::to_string(entry.pNumber));
        EXPECT_EQ(rows, wanted);
    }

    void check() {
        tap(*game()->pCheckButton->pDisplayGroup);
        require([] { return game()->pGameFinished; }, "the verdict");
    }
};

TEST_F(ShopListTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("sunset/shoplist");
    const int taps = timesPlayed("tap.mp3");
    pressPlay();
    EXPECT_EQ(timesPlayed("tap.mp3"), taps + 1);
    // Carried while the list is still on show, this must do nothing: the snap count below is still
    // 0 once the shelf has opened.
    carry(1);
    awaitShelf();
    EXPECT_EQ(timesPlayed("snap.mp3"), 0);
    EXPECT_EQ(timesPlayed("eu_memorizelist0"), 2);
    EXPECT_TRUE(game()->pInstructions.as<DragHint>());
    buyTheList();
    EXPECT_TRUE(game()->pInstructions.as<TapHint>());
    wait(1s);
    snap("shoplist-basket");
    // The basket already holds the whole list, so one more item spoils it. The formula picks
    // another kind than the list's first: 1 gives 2, and 4 wraps round to 1.
    carry(game()->pSolution.front().pId % 4 + 1);
    check();
    EXPECT_TRUE(game()->pKO->isVisible);

    // The number of kinds on each of the five lists that are won after the mistake.
    for (const std::size_t kinds : {1u, 2u, 2u, 3u, 3u}) {
        wait(4s);
        snap("shoplist-list");
        awaitShelf();
        EXPECT_EQ(game()->pSolution.size(), kinds);
        expectListShown();
        buyTheList();
        check();
        EXPECT_TRUE(game()->pOK->isVisible);
    }
    EXPECT_EQ(awaitGameOver(), 150);
    EXPECT_EQ(coinsEarned(), 150);

    playAgain();
    pressPlay();
    awaitShelf();
    EXPECT_TRUE(game()->pInstructions.as<DragHint>());
    const ShopListGame::Tally& tally = game()->pTotalList.back();
    // The basket's reach ends between these two drops: 301 to the right of it counts nothing, 300
    // still counts.
    carry(4, 301);
    EXPECT_EQ(tally.pText->text(), "x 0");
    wait(1s);
    carry(4, 300);
    // Caught on its way in, it does not count again.
    tap(game()->pBasket->contentPosition() + Vec2{240, 0});
    EXPECT_EQ(tally.pText->text(), "x 1");
    leaveToBoard();
}

TEST_F(ShopListTest, TheListsPadEndsAboveTheBottomOfEveryShapeOfScreen) {
    constexpr float kClearing = 12;
    // A pixel is veiled when even its brightest channel is below 70, so a strong tint in a single
    // channel is enough to fail it.
    const auto veiled = [](Pixel pixel) { return std::max({pixel.r, pixel.g, pixel.b}) < 70; };
    for (const auto& [shape, screen] : kScreenShapes) {
        SCOPED_TRACE(shape);
        // The screen and the rendering flag are set before the boot, so that the app starts with
        // them.
        host.screenPixels = screen;
        rendersFromBoot = true;
        boot();
        openGame("sunset/shoplist");
        pressPlay();
        wait(1s);
        ASSERT_TRUE(game()->pShowingList);
        const auto images = findAll<Image>(*game()->pGameGroup);
        const auto pad = std::ranges::find_if(
            images, [](const Ref<Image>& image) { return image->fileName().ends_with("userlistbackground.png"); });
        ASSERT_NE(pad, images.end());
        const Bounds column = (*pad)->contentBounds();
        const float bottom = contentSize().height;
        const Bitmap shown = screenshot();
        // Looks at a strip 12 units high along the bottom edge, as wide as the pad. A pad that
        // reached into it would bring in brighter pixels than the veil's.
        EXPECT_TRUE(showsOnly(shown, {column.xMin, bottom - kClearing, column.xMax, bottom}, veiled));
    }
}

TEST_F(ShopListTest, LateListsAskForFourDifferentKindsOrAllThatTheShelfHas) {
    for (const int onShelf : {2, 4, 6}) {
        // A set, so that a kind listed twice counts once and leaves the total short. The totals
        // wanted are 2, 4 and 4 for shelves of 2, 4 and 6.
        std::set<int> kinds;
        for (const ShoppingEntry& entry : drawShoppingList(shoppingRound(9), onShelf)) {
            kinds.insert(entry.pId);
            EXPECT_TRUE(entry.pNumber == 1 || entry.pNumber == 2);
        }
        EXPECT_EQ(std::ssize(kinds), std::min(onShelf, 4));
    }
}

TEST(ShoppingLists, ABasketMustHoldTheListedKindsInTheirQuantitiesAndNothingElse) {
    const ShoppingList list{{3, 2}, {1, 1}};
    EXPECT_EQ(getSolutionFromId(list, 3)->pNumber, 2);
    EXPECT_FALSE(getSolutionFromId(list, 2));
    // Index 0 counts kind 1, so {1, 0, 2, 0} is one of kind 1 and two of kind 3, as listed. The
    // others fail for an unlisted kind 2, for one too few of kind 3, and for an empty basket.
    const std::pair<std::vector<int>, bool> baskets[] = {
        {{1, 0, 2, 0}, true}, {{1, 1, 2, 0}, false}, {{1, 0, 1, 0}, false}, {{0, 0, 0, 0}, false}};
    for (const auto& [counts, holds] : baskets) EXPECT_EQ(holdsExactly(counts, list), holds);
}

}  // namespace
}  // namespace lumka
