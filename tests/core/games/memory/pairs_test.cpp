/*
 * Turns cards over by index and checks which stay up, at a quick pace as well as a slow one. Cards
 * 0 and 1 form a pair and card 2 belongs to neither, which the tests below rely on.
 */
#include "support/pairsplayer.h"

namespace lumka {
namespace {

class PairsTest : public PairsPlayer {
protected:
    void deal() {
        openGame("day/pairs");
        pressPlay();
        awaitRound(1);
    }
};

TEST_F(PairsTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    deal();
    EXPECT_EQ(timesPlayed("speech/en/pairs.mp3"), 1);
    // The third tap falls on a card that is already up and must not count as another card.
    turn({0, 2, 0});
    wait(1000ms);
    // Two cards that differ stay visible for a second, so that the child can remember them, and
    // are turned back 600 ms later. That is no mistake and makes no sound.
    EXPECT_TRUE(card(0).pFront->isVisible && card(2).pFront->isVisible);
    wait(600ms);
    EXPECT_FALSE(card(0).pIsUp || card(2).pFront->isVisible);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 0);
    winEveryRound("pairs");
    EXPECT_EQ(awaitGameOver(), 0);

    playAgain();
    EXPECT_TRUE(game()->pCards.empty());
    pressPlay();
    awaitRound(1);
    EXPECT_NEAR(distance(centreOf(*game()->pCardsGroup), game()->pDisplayGroup->contentPosition()), 0, 0.1);
    turn({0, 2});
    leaveToBoard();
}

TEST_F(PairsTest, AQuickThirdCardSendsAMismatchBackButLeavesAPairItsStars) {
    deal();
    // The third card sends the first two back at once and stays up itself. A scale of 1 shows that
    // no card is stuck halfway through its turn.
    turn({0, 2, 1});
    wait(2s);
    for (const std::size_t index : {0u, 1u, 2u}) {
        EXPECT_EQ(card(index).pIsUp, index == 1);
        EXPECT_EQ(card(index).pFront->isVisible, index == 1);
        EXPECT_EQ(card(index).xScale, 1);
    }
    // Card 1 is still up, so card 0 completes the pair and card 2 opens the next turn. This is why
    // one card counts as up at the end.
    turn({0, 2});
    wait(300ms);
    EXPECT_TRUE(card(0).pIsOK && card(0).pFront->isVisible);
    EXPECT_EQ(timesPlayed("gameok.mp3"), 1);
    EXPECT_EQ(game()->pState, PairsGame::Turn::OneUp);
}

TEST_F(PairsTest, RefusesAGridThatItCannotFill) {
    openGame("day/pairs");
    // A grid of 1 by 1 has 1 cell and one of 9 by 9 has 81; both are odd, so pairs cannot fill
    // them.
    for (const char* side : {"1", "9"}) {
        const Xml puzzle{XmlNode{.name = "puzzle", .properties = {{"columns", side}, {"rows", side}}}};
        game()->pItemXML = Xml{XmlNode{.children = {Xml{XmlNode{.name = "puzzles", .children = {puzzle}}}}}};
        game()->startGame(1);
        // Cleared after the start, so the message must come from pressing play on this very grid.
        printed.clear();
        pressPlay();
        wait(1s);
        EXPECT_TRUE(wasPrinted("cannot fill its grid"));
        EXPECT_TRUE(game()->pCards.empty());
    }
}

}  // namespace
}  // namespace lumka
