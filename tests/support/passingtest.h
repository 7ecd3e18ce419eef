// The base of the tests of the games in which players pass a ball.
#pragma once

#include "core/booksystem/sceneitems/games/passinggame.h"
#include "support/apptest.h"

namespace lumka {

template <std::derived_from<PassingGame> Game>
class PassingTest : public AppTest {
protected:
    static Ref<Game> game() { return current<Game>(); }
    static bool hasBall(int number) {
        return distance(game()->pBall->position(), game()->player(number).pBallSpot) < 1;
    }

    void tapPlayer(int number) { tap(*game()->player(number).node); }
    void awaitTurn() {
        require([] { return !game()->pGameFinished; }, "the child's turn", 30s);
    }
};

}  // namespace lumka
