/*
 * Plays the addition game through all seven rounds with one mistake, then begins it again. The sum
 * is read from the file names of the digit pictures on the board, so what the child sees is
 * checked, while a scripted player gives the answers.
 */
#include "core/booksystem/sceneitems/games/maths/additionanditemscount.h"

#include <set>

#include "drive/players/additions.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class AdditionsTest : public AppTest {
protected:
    /// Adds up the digits on the board.
    int sumShown() const {
        const auto pictures = findAll<Image>(*game->pTextItem);
        // The character before the last dot is the digit: a name ending in "7.png" gives 7. This
        // holds for single digits only.
        const auto digit = [](const std::string& file) { return file[file.rfind('.') - 1] - '0'; };
        return digit(pictures.front()->fileName()) + digit(pictures.back()->fileName());
    }

    void answer(bool rightly) { ASSERT_TRUE(drive::AdditionsPlayer().move(*this, rightly)); }

    Ref<AdditionAndItemsCount> game;
};

TEST_F(AdditionsTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/additions");
    game = current<AdditionAndItemsCount>();
    pressPlay();
    wait(200ms);
    answer(false);
    wait(400ms);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    std::set<int> sums;
    for (int round = 1; round <= 7; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
        snap("additions-round" + std::to_string(round));
        EXPECT_TRUE(sums.insert(sumShown()).second);
        // The sums grow with the rounds: up to 5 in rounds 1 to 3, up to 7 in 4 to 6, and up to 10
        // in the last.
        EXPECT_LE(sumShown(), round <= 3 ? 5 : round <= 6 ? 7 : 10);
        answer(true);
    }
    // Seven rounds at 15 coins each.
    EXPECT_EQ(awaitGameOver(), 105);
    EXPECT_EQ(coinsEarned(), 105);

    playAgain();
    pressPlay();
    wait(200ms);
    EXPECT_EQ(game->pSolutionItems.size(), 4u);
    answer(true);
    EXPECT_EQ(game->pCoins, 15);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
