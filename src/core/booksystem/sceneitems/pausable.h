// An item that the action "pauseEmitter" can pause.
#pragma once

namespace lumka {

class Pausable {
public:
    virtual ~Pausable() = default;
    virtual void pause() = 0;
};

}  // namespace lumka
