// What the progress manager and the game-over overlay need of any game.
#pragma once

#include <optional>
#include <string>

#include "core/namespace.h"

namespace lumka {

class Playable {
public:
    virtual void startGame(int level) = 0;

    /// The name under which it is recorded; without one, the id of the book's current scene.
    std::optional<std::string> pName;
    int pLevel = 1;

protected:
    ~Playable() = default;
};

}  // namespace lumka
