// The base of tests that run the whole app on its shipped data.
#pragma once

#include <gtest/gtest.h>

#include "drive/appsimulation.h"
#include "support/brokenfiles.h"

namespace lumka {

class AppTest : public testing::Test, public drive::AppSimulation {
protected:
    void SetUp() override;
    void TearDown() override { expectNoBrokenFiles(); }

    /// Taps an item of the scene or overlay that is showing.
    void tapItem(const std::string& id) { tap(*item(id)->pDisplayGroup); }

    /// Starts the open game anew with this as its only puzzle, the rest of its element as it was, and presses play.
    /// Clears what was printed.
    void restartWithOnlyPuzzle(std::vector<Xml::Property> puzzle);
    /// Steps until the game-over overlay opens, and gives the coins of its result.
    int awaitGameOver(Millis limit = 20s);
    /// From that overlay: steps until "play again" is offered.
    void awaitPlayAgainOffer();
    /// From that overlay: taps "play again" once it is offered, and steps until the game is back.
    void playAgain();
    /// Taps the back button, steps until the board is there, and expects nothing of the game to go on.
    void leaveToBoard();

    /// What the player has earned since the first start.
    static int coinsEarned();

    /// Writes the screen to NAME.png in the folder that the environment variable SNAPS names, if it does.
    void snap(const std::string& name);
};

}  // namespace lumka
