// Gives the device's back key its meaning on every screen.
#pragma once

#include "core/namespace.h"
#include "platform/base/owner.h"
#include "platform/input/events.h"

namespace lumka {

class DeviceNavigationManager : public Owner {
public:
    DeviceNavigationManager();

private:
    static bool onKeyEvent(const KeyEvent& event);
    static void navigationActions();
};

}  // namespace lumka
