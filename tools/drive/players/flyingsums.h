// Taps a bee in mid-screen, that no other covers, that does or does not carry the answer.
#pragma once

#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"
#include "drive/players/player.h"

namespace drive {

class FlyingSumsPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// Those that have not been tapped, oldest first.
    static std::vector<Ref<lumka::TapFlyingOperation::FlyingObject>> findBees(bool right);
    /// The oldest of them, or none.
    static Ref<lumka::TapFlyingOperation::FlyingObject> findBee(bool right);
};

}  // namespace drive
