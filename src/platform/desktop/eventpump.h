// Turns the desktop's events into a device's: the mouse is a finger, the arrow keys tilt, Escape is the back key.
#pragma once

#include "platform/desktop/window.h"

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class EventPump {
public:
    explicit EventPump(Window& window);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    ~EventPump();

    /// Posts all that has happened to the engine's input.
    void poll();
    /// Sleeps until something happens, and polls.
    void wait();
    bool isMinimised() const { return minimised_; }

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);

    Window& window_;
    _SDL_Sensor* accelerometer_ = nullptr;
    bool minimised_ = false;
};

}  // namespace engine
