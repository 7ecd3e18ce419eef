// Delivers the device's tilt at the rate that the app asks for.
#pragma once

#include "platform/input/events.h"
#include "platform/input/sensorsignal.h"

namespace engine {

/// A lean is the way that a marble on the screen would roll: x to the right and y down, each from -1 to 1.
class Accelerometer {
public:
    void setInterval(int readingsPerSecond) { readingsPerSecond_ = readingsPerSecond; }

    /// A sensor's reading, which holds at once.
    void setLean(Vec2 lean) { lean_ = target_ = lean; }
    /// Keys' direction, which the lean eases towards.
    void steerTowards(Vec2 lean) { target_ = lean; }

    void step();

    SensorSignal<Tilt> tilted;

private:
    int readingsPerSecond_ = 10;
    /// Readings that are due, times the frame rate.
    int owed_ = 0;
    Vec2 target_;
    Vec2 lean_;
    Vec2 reported_;
};

}  // namespace engine
