// The numbered passes game: a strip shows players' numbers, and the child taps the players in that order.
#pragma once

#include "core/booksystem/sceneitems/games/passinggame.h"

namespace lumka {

class NumberedPassesGame : public PassingGame {
public:
    struct Strip {
        Ref<Group> node;
        /// One for each player of the sequence after the first.
        std::vector<Ref<Image>> pNumbers;
        /// Stands above the number that is awaited.
        Ref<Image> pIndicatorBall;
    };

    Strip pSequenceRepresentation;

private:
    void customStartGame() override;
    void nextIteration() override;
    void onPlayerTap(int number) override;

    Strip buildStrip();
    /// Gives the ball to the player who is due, and awaits the next one or ends the round.
    void nextShot();
    void highlight(Image& number) const;
};

}  // namespace lumka
