// Starts the built app as a program of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/time.h"

namespace engine {

/// What the app said, and its exit status; nothing when it was still running at the bound, or when it was stopped.
struct AppRun {
    std::string said;
    std::optional<int> status;
};

struct AppRunOptions {
    /// Set after the defaults, a window without a screen and a sound device that plays to nobody.
    std::vector<std::pair<std::string, std::string>> environment;
    /// Even root may write only where the permissions let it.
    bool keepingToPermissions = false;
    /// Asked as the app speaks and every few milliseconds: once it holds, the app is stopped as if still running at
    /// the bound, which then only limits how long it may take to come about.
    std::function<bool(const std::string& said)> stopWhen;
};

AppRun runApp(const std::vector<std::string>& arguments, Millis bound, const AppRunOptions& options = {});

}  // namespace engine
