/*
 * Plays the hidden object game to its end, checks that the touch areas of the shipped puzzles are
 * large enough and apart, and checks that unusable data is refused. The tests look straight into
 * the list of things that the running game built from its XML, and tap the node of each. To
 * examine one puzzle alone, the fixture rewrites the game's XML and starts it again, which
 * rebuilds that list. The refusal test builds games of its own from small texts instead.
 */
#include "core/booksystem/sceneitems/games/perception/findit.h"

#include "core/display/toucharea.h"
#include "core/libs/xmlparser.h"
#include "drive/players/findit.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class FindItTest : public AppTest {
protected:
    /// Starts the open game anew on that puzzle alone, with a slot in the panel for each of its things, so that
    /// every one of them is to be found.
    void playOnly(const Xml& puzzle) {
        const auto game = current<FindItGame>();
        const Xml& old = game->pItemXML;
        // Built as a new element from the old one's name, value, properties and remaining
        // children, so that the game keeps its other settings while its puzzles and slots are
        // replaced.
        XmlNode element{.name = old.name(), .value = old.value(), .properties = old.properties()};
        std::ranges::copy_if(old.children(), std::back_inserter(element.children), [](const Xml& child) {
            return child.name() != "puzzles" && child.name() != "initialpositions";
        });
        XmlNode slots{.name = "initialpositions"};
        // The x and y are the same for all the slots, since the tests ask for their number and not
        // for where they stand.
        for (std::size_t thing = 0; thing < puzzle.child("objects").children("item").size(); ++thing)
            slots.addChild({.name = "position", .properties = {{"x", "1166"}, {"y", "500"}}});
        element.addChild(std::move(slots));
        element.addChild({.name = "puzzles", .children = {puzzle}});
        // `old` refers to this very member, so whatever is needed from it has to be copied into
        // `element` before this assignment, and `old` must not be read after it.
        game->pItemXML = Xml(std::move(element));
        game->startGame(1);
        pressPlay();
    }
};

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
        // Two touches a pass make 2n in a round of n things, so at least n of them fall on things
        // already found. These must neither pay nor count as a miss: at 5 coins a thing, the 60 at
        // the end are 12 things over three rounds.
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
    // After a replay the things can be found again, and the first one pays its 5 coins from a
    // count that starts at zero.
    tap(*game->pObjects.front().place);
    EXPECT_EQ(game->pCoins, 5);
    leaveToBoard();
}

TEST_F(FindItTest, EachThingOfEachPuzzleTakesTapsOverAFingertipOfItsOwn) {
    openGame("dawn/findit");
    const auto game = current<FindItGame>();
    // Taken out before the loop, because playOnly replaces the XML that the puzzles are read from.
    const std::vector<Xml> shipped = game->pItemXML.child("puzzles").children("puzzle");
    ASSERT_EQ(shipped.size(), 3);
    for (const Xml& puzzle : shipped) {
        playOnly(puzzle);
        const auto& things = game->pObjects;
        ASSERT_EQ(things.size(), puzzle.child("objects").children("item").size());
        for (std::size_t one = 0; one < things.size(); ++one) {
            const Bounds area = things[one].place->contentBounds();
            // The shorter side counts: an area that is wide but flat would still be hard to hit.
            EXPECT_GE(std::min(area.width(), area.height()), kSmallestTouch) << things[one].picture->fileName();
            // Starting after `one` compares each pair once and no area with itself.
            for (std::size_t other = one + 1; other < things.size(); ++other) {
                // An intersection without width means that the two areas share no ground, so a tap
                // cannot belong to both.
                EXPECT_EQ(area.intersected(things[other].place->contentBounds()).width(), 0)
                    << things[one].picture->fileName() << " and " << things[other].picture->fileName();
            }
        }
    }

    // A thing drawn smaller than a fingertip is found by a tap just beside it, and only there.
    playOnly(
        xmlparser::ParseXmlText(R"(<puzzle><base left="630" top="476" width="760" height="612">findit/farm.png</base>
        <objects><item left="400" top="300" width="60" height="60">findit/owl.png</item>
                 <item left="800" top="300" width="60" height="60">findit/kite.png</item></objects></puzzle>)")
            .child("puzzle"));
    const auto& small = game->pObjects.front();
    // The middle is read once, before the taps, and both offsets are measured from it.
    const Vec2 smallAt = small.place->contentPosition();
    // The touch area reaches half of kSmallestTouch from the middle, so 5 units beyond that is a
    // miss and 5 units short of it is a find. The miss count then stays at 1.
    tap(smallAt + Vec2{kSmallestTouch / 2 + 5, 0});
    EXPECT_FALSE(small.pTouched);
    EXPECT_EQ(timesPlayed("findit/miss"), 1);
    tap(smallAt + Vec2{kSmallestTouch / 2 - 5, 0});
    EXPECT_TRUE(small.pTouched);
    EXPECT_EQ(timesPlayed("findit/miss"), 1);
}

TEST_F(FindItTest, RefusesARoundWithFewerObjectsThanSlots) {
    openGame("dawn/findit");
    const std::string twoObjects = R"(<puzzles><puzzle><base>b.png</base><objects>
        <item left="100" top="100">c.png</item><item left="300" top="100">d.png</item></objects></puzzle></puzzles>)";
    // No slots at all, and three slots for a puzzle of two objects.
    for (const std::string slots : {"", R"(<position x="1166" y="300"/><position x="1166" y="450"/>
                                        <position x="1166" y="600"/>)"}) {
        // Without this, the message from the first pass would satisfy the check in the second.
        printed.clear();
        const Xml element =
            xmlparser::ParseXmlText("<item><initialpositions>" + slots + "</initialpositions>" + twoObjects + "</item>")
                .child("item");
        const auto refusing = buildItem<FindItGame>(stage(), {"refusing", element, "books/dawn/"});
        refusing->startGame(1);
        EXPECT_TRUE(wasPrinted("needs slots, and an object for each")) << slots;
        // The refusal has to come before anything is built, so neither things nor a background may
        // be there.
        EXPECT_TRUE(refusing->pObjects.empty() && !refusing->pBackgroundImage);
        refusing.destroy();
    }
}

}  // namespace
}  // namespace lumka
