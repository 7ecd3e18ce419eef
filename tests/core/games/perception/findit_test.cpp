#include "core/booksystem/sceneitems/games/perception/findit.h"

#include "core/libs/xmlparser.h"
#include "drive/players/findit.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class FindItTest : public AppTest {};

TEST_F(FindItTest, EachObjectPaysOnceAndAMissCostsNothing) {
    openGame("dawn/findit");
    pressPlay();
    const auto game = current<FindItGame>();
    drive::FindItPlayer player;
    ASSERT_TRUE(player.move(*this, false));
    EXPECT_EQ(timesPlayed("findit/miss"), 1);

    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
        snap("findit-" + std::to_string(round));
        for (const auto& object : game->pObjects) {
            ASSERT_TRUE(player.move(*this, true));
            tap(*object.place);
        }
    }
    EXPECT_EQ(timesPlayed("findit/miss"), 1);
    EXPECT_EQ(awaitGameOver(), 60);
    EXPECT_EQ(coinsEarned(), 60);

    playAgain();
    pressPlay();
    EXPECT_FALSE(game->pInstructions);
    tap(*game->pObjects.front().place);
    EXPECT_EQ(game->pCoins, 5);
    leaveToBoard();
}

TEST_F(FindItTest, RefusesARoundWithFewerObjectsThanSlots) {
    openGame("dawn/findit");
    const std::string twoObjects = R"(<puzzles><puzzle><base>b.png</base><objects>
        <item left="100" top="100">c.png</item><item left="300" top="100">d.png</item></objects></puzzle></puzzles>)";
    for (const std::string slots : {"", R"(<position x="1166" y="300"/><position x="1166" y="450"/>
                                        <position x="1166" y="600"/>)"}) {
        printed.clear();
        const Xml element =
            xmlparser::ParseXmlText("<item><initialpositions>" + slots + "</initialpositions>" + twoObjects + "</item>")
                .child("item");
        const auto refusing = buildItem<FindItGame>(stage(), {"refusing", element, "books/dawn/"});
        refusing->startGame(1);
        EXPECT_TRUE(wasPrinted("needs slots, and an object for each")) << slots;
        EXPECT_TRUE(refusing->pObjects.empty() && !refusing->pBackgroundImage);
        refusing.destroy();
    }
}

}  // namespace
}  // namespace lumka
