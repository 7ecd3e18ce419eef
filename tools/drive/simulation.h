// The engine on a simulated clock, without window or sound, with a finger, tilt and keys to play it by.
#pragma once

#include <functional>
#include <optional>

#include "drive/sandbox.h"
#include "platform/display/stage.h"
#include "platform/engine.h"

namespace drive {

using namespace engine;

class Simulation {
public:
    Simulation();
    virtual ~Simulation();

    /// What the next engine is started with. Its files lie in `sandbox` and outlast the engine.
    Host host;
    Sandbox sandbox;
    /// Every line printed, and the file name of every sound started, oldest first.
    std::vector<std::string> printed;
    std::vector<std::string> played;

    /// Starts an engine, in place of any that is running.
    void startEngine();
    void stopEngine();
    /// Adds a file to the resources, or hides the shipped one of that name.
    void addResource(const std::string& name, std::string_view bytes) const {
        sandbox.write("resources/" + name, bytes);
    }

    void step(int frames = 1);
    void wait(Millis time);
    /// Steps until `done`, for at most `limit`; gives whether it came about.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, Millis limit = 20s);

    // Each of these takes one frame. Positions are in content coordinates.
    void press(Vec2 at, int finger = 0) { touch({TouchPhase::Began, at, finger}); }
    void moveTo(Vec2 at, int finger = 0) { touch({TouchPhase::Moved, at, finger}); }
    void release(Vec2 at, int finger = 0) { touch({TouchPhase::Ended, at, finger}); }
    void touch(const Touch& event);
    void pressKey(const std::string& name);
    void type(const std::string& text);
    void suspendAndResume();

    void tap(Vec2 at);
    /// Where the node's middle is on screen; whatever covers it gets the tap.
    void tap(const Node& node) { tap(centreOf(node)); }
    /// Moves a finger that is down, in even steps of one frame each.
    void slide(Vec2 from, Vec2 to, int frames = 10);
    void drag(Vec2 from, Vec2 to, int frames = 10);
    /// The way that a marble on the screen would roll, each axis from -1 to 1. It holds until changed.
    void lean(Vec2 direction);

    static Vec2 centreOf(const Node& node) { return node.contentBounds().centre(); }
    /// How many of the sounds started so far have `part` in their file name.
    int timesPlayed(std::string_view part) const;
    bool wasPrinted(std::string_view part) const;

    /// Makes captures real from now on; without it nothing is drawn at all.
    void startRendering();
    Bitmap screenshot();

protected:
    /// Lets go of whatever runs on the engine, before the engine goes.
    virtual void willStopEngine() {}

private:
    std::optional<Engine> engine_;
};

}  // namespace drive
