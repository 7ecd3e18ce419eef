// Traces the shape on show along its paths, or runs off it from its first point, in either tracing game.
#pragma once

#include "core/booksystem/sceneitems/games/language/traceshapes.h"
#include "drive/players/player.h"

namespace drive {

class TracePlayer : public Player {
public:
    /// In units a frame: quick, as a child who knows the shape.
    static constexpr float kQuickPace = 25;

    bool move(AppSimulation& app, bool rightly) override;

    /// Each path from its first point to its last, with the finger down, then up.
    static void trace(AppSimulation& app, Ref<lumka::TraceableShape> traced, float pace);
};

}  // namespace drive
