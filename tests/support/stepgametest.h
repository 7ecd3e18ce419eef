// The base of the tests of a special game that goes through named states and is entered from its tile.
#pragma once

#include "core/display/designspace.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/navigation.h"
#include "support/apptest.h"

namespace lumka {

template <class Game>
class StepGameTest : public AppTest {
protected:
    using State = typename Game::State;

    static Ref<Game> game() { return current<Game>(); }
    static State state() { return game()->pCurrentState; }
    static Vec2 onScreen(Vec2 design) { return designOrigin() + design; }

    void enterByTile(const std::string& board, const std::string& tile) {
        awaitScene(scenes().sceneName());
        fadeToBoard(board);
        awaitScene(scenename::kActivities);
        wait(2s);
        tapItem(tile);
        awaitScene("specialgames." + tile + "." + tile);
    }

    void awaitState(State wanted) {
        require([=] { return state() == wanted; }, "state " + std::to_string(static_cast<int>(wanted)));
    }

    /// From the overlay: the game starts afresh, speaking `firstLine` again, and the history is no longer.
    void expectFreshReplay(State first, const std::string& firstLine) {
        const auto entries = gBackButton->pHistory.size();
        playAgain();
        EXPECT_EQ(state(), first);
        EXPECT_EQ(game()->pCoinsTotal, 0);
        EXPECT_TRUE(game()->pHint);
        EXPECT_EQ(timesPlayed(firstLine), 2);
        EXPECT_EQ(gBackButton->pHistory.size(), entries);
        leaveToBoard();
    }
};

}  // namespace lumka
