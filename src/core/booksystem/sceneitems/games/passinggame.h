// The base of the games in which a ball goes from player to player, and the child taps them in the right order.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace lumka {

class PassingGame : public GameAbstract {
public:
    struct Player {
        Ref<Image> node;
        /// Where the ball lies when this player has it.
        Vec2 pBallSpot;
        std::string pAudio;
    };

    Ref<Group> build(const ItemSource& source) override;

    /// Players are numbered from 1.
    const Player& player(int number) const { return pCharacters[static_cast<std::size_t>(number - 1)]; }

    std::vector<Player> pCharacters;
    Ref<Image> pBall;
    /// The players' numbers, beginning with the one who has the ball first.
    std::vector<int> pSequence;
    /// The place in the sequence, from 0, of the player who is due.
    std::size_t pIndex = 0;

protected:
    static inline const Timing kQuickPass{.time = 300ms, .ease = easing::outQuad};

    void customStartGame() override;
    /// The child tapped that player while the input was open.
    virtual void onPlayerTap(int number) = 0;

    /// Draws the current puzzle's sequence. False, and printed, when there is none of at least `shortest` players.
    bool drawSequence(int shortest);
    int playerDue() const { return pSequence[pIndex]; }
    /// Shows the ball with the sequence's first player, who is then due.
    void kickOff();
    void passTo(int number, const Timing& timing = kQuickPass);
    void pulse(int number) const;
    void speak(const std::string& file) const;
};

}  // namespace lumka
