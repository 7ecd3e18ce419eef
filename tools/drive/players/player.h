// A child who knows how a game is won: the tests play games to their end through one, and the soak mixes its moves
// with random touches.
#pragma once

#include "drive/appsimulation.h"

namespace drive {

/// It keeps nothing between moves but reads the live scene each time, so that it can take over from any other hand.
class Player {
public:
    virtual ~Player() = default;

    /// Makes the next real touches or tilt: a right move, or else a mistake. It steps through the move's own frames
    /// and waits for nothing else. Gives false, having done nothing, while the game is not waiting for the child.
    virtual bool move(AppSimulation& app, bool rightly) = 0;

protected:
    /// The game of that kind on screen, while a round is on and open to the child.
    template <class Game>
    static Ref<Game> awaiting() {
        const auto game = AppSimulation::current<Game>();
        return game && game->pIteration > 0 && !game->pGameFinished ? game : Ref<Game>{};
    }
};

/// The player of the game "BOOK/ID", or null for one that random touches bring to its end.
std::unique_ptr<Player> playerOf(const std::string& game);

}  // namespace drive
