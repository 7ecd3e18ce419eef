// Every screen, and every game in mid-play, with the way to get there.
#pragma once

#include "drive/appsimulation.h"

namespace drive {

struct Place {
    std::string name;
    /// Brings a running app there.
    std::function<void(AppSimulation&)> enter;
    /// How long it then takes to look its usual self.
    Millis settle = 1500ms;
    /// A game's "BOOK/ID"; empty for a screen.
    std::string game;
};

/// Those whose names contain `filter`. No engine may be running.
std::vector<Place> placesMatching(const std::string& filter);

inline void requireNoBrokenFiles() {
    if (!diagnostics().brokenFiles().empty()) throw std::runtime_error(diagnostics().brokenFiles().front());
}

}  // namespace drive
