// Gives the device's back key its meaning on every screen.
#pragma once

#include "core/namespace.h"
#include "platform/base/owner.h"
#include "platform/input/events.h"

namespace lumka {

class DeviceNavigationManager : public Owner {
public:
    DeviceNavigationManager();

    /// Acts on the release of the back key, and consumes it; leaves every other key to the system.
    static bool onKeyEvent(const KeyEvent& event);
    static void navigationActions();
    /// A shake acts as the back key.
    static void testingKeys(const Tilt& event);
    void onCloseMoreApps() { pTouches = 0; }

    /// The key listener, on Android only.
    Handle pEventCallback;
    int pTouches = 0;
};

}  // namespace lumka
