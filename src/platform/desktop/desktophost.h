// Runs the engine in a window, on the real clock, with the user's directories and sound devices.
#pragma once

#include "platform/desktop/commandline.h"
#include "platform/desktop/sdlaudio.h"
#include "platform/desktop/window.h"
#include "platform/engine.h"

namespace engine {

/// The folder "data" beside the running program, whatever the working directory.
std::string shippedDataDirectory();

/// A host without window or sound. `name` is the app's folder in the user's directories.
Host describeDesktop(const std::string& name, const CommandLine& options);

class DesktopHost {
public:
    /// Throws when no window can be opened.
    DesktopHost(const std::string& title, Host host, const CommandLine& options);

    /// Returns when the window is closed or the app asks to leave.
    void run();
    /// False when no sound device could be opened; the app then plays in silence.
    bool hasSound() const { return speaker_ != nullptr; }

private:
    Host withDevices(Host host);

    Window window_;
    std::unique_ptr<SdlSpeaker> speaker_ = SdlSpeaker::open();
    SdlMicrophone microphone_;
    Engine engine_;
};

}  // namespace engine
