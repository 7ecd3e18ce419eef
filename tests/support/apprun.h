// Starts the built app as a program of its own.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/time.h"

namespace engine {

/// What the app said, and its exit status; nothing when it was still running at the bound, and was stopped.
struct AppRun {
    std::string said;
    std::optional<int> status;
};

struct AppRunOptions {
    /// Set after the defaults, a window without a screen and a sound device that plays to nobody.
    std::vector<std::pair<std::string, std::string>> environment;
    /// Even root may write only where the permissions let it.
    bool keepingToPermissions = false;
};

AppRun runApp(const std::vector<std::string>& arguments, Millis bound, const AppRunOptions& options = {});

}  // namespace engine
