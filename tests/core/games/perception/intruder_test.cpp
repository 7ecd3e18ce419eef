#include "core/booksystem/sceneitems/games/perception/intruder.h"

#include "core/libs/xmlparser.h"
#include "platform/base/strings.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class IntruderTest : public AppTest {
protected:
    static Ref<IntruderGame> game() { return current<IntruderGame>(); }

    /// A picture's file is named "KIND_NUMBER.png".
    static std::string kindOf(const Ref<ElasticButtonItem>& button) {
        return split(button->pItemXML.value(), "_").front();
    }

    void answer(bool right) {
        const auto& buttons = game()->pObjects;
        const auto chosen = std::ranges::find_if(buttons, [&](const auto& button) {
            return std::ranges::count(buttons, kindOf(button), kindOf) == (right ? 1 : 3);
        });
        ASSERT_NE(chosen, buttons.end());
        tap(*(*chosen)->pDisplayGroup);
        wait(right ? 2900ms : 900ms);
    }
};

TEST_F(IntruderTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/intruder");
    pressPlay();
    answer(false);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    for (int round = 1; round <= 5; ++round) {
        ASSERT_EQ(game()->pIteration, round);
        answer(true);
    }
    EXPECT_EQ(awaitGameOver(), 0);
    playAgain();
    pressPlay();
    answer(true);
    EXPECT_EQ(game()->pIteration, 2);
    leaveToBoard();
}

TEST_F(IntruderTest, RefusesFewerThanTwoGroupsOrAnEmptyOne) {
    openGame("day/intruder");
    for (const std::string groups :
         {"<group><item>a.png</item><item>b.png</item></group>", "<group><item>a.png</item></group><group/>"}) {
        printed.clear();
        const Xml element = xmlparser::ParseXmlText("<item><groups>" + groups + "</groups></item>").child("item");
        const auto refusing = buildItem<IntruderGame>(stage(), {"refusing", element});
        refusing->startGame(1);
        EXPECT_TRUE(wasPrinted("needs two or more groups")) << groups;
        EXPECT_TRUE(refusing->pObjects.empty());
        refusing.destroy();
    }
}

}  // namespace
}  // namespace lumka
