// The remembered passes game: the ball goes from player to player, and the child repeats the passes from memory.
#pragma once

#include "core/booksystem/sceneitems/games/passinggame.h"

namespace lumka {

class RememberedPassesGame : public PassingGame {
private:
    /// After a failed turn it shows the same sequence again, which counts as a round too.
    void nextIteration() override;
    void onPlayerTap(int number) override;

    /// One step of the showing.
    void nextShot();
    void playerTurn();
};

}  // namespace lumka
