// What the player and the system can do to the app.
#pragma once

#include <string>

#include "platform/base/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// In content coordinates.
    Vec2 position;
    /// Tells one finger from another.
    int id = 0;
    /// Where this touch began.
    Vec2 start;

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    /// Ended or cancelled.
    bool released() const { return !began() && !moved(); }
};

struct Tap {
    /// In content coordinates.
    Vec2 position;
};

/// An accelerometer reading along the device's axes, in g. In landscape-right, tilting to the right gives a
/// negative `yGravity` and tilting towards the bottom edge a negative `xGravity`.
struct Tilt {
    float xGravity = 0;
    float yGravity = 0;
    float zGravity = -1;
    float xInstant = 0;
    float yInstant = 0;
    float zInstant = 0;
    bool isShake = false;
};

enum class KeyPhase { Down, Up };

struct KeyEvent {
    static constexpr const char* kBack = "back";
    static constexpr const char* kEnter = "enter";
    static constexpr const char* kBackspace = "deleteBack";

    std::string name;
    KeyPhase phase = KeyPhase::Down;
};

/// Characters that were typed, as UTF-8.
struct TypedText {
    std::string text;
};

enum class SystemEvent { Suspend, Resume, Resize, Orientation, Exit };

}  // namespace engine
