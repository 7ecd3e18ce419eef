// Makes the engine's services from what a host hands over, and steps them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/devices.h"
#include "platform/base/diagnostics.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"

namespace engine {

/// All that differs between a window, a phone and a test.
struct Host {
    Size screenPixels{1280, 800};
    Directories directories;
    std::uint64_t seed = 1;
    DeviceFacts facts;
    NativeServices native;
    /// Optional; they must outlive the engine.
    Speaker* speaker = nullptr;
    Microphone* microphone = nullptr;
    Diagnostics::Sink print;
};

/// While it exists, `stage()`, `audio()`, `scenes()` and the other services can be called.
class Engine {
public:
    explicit Engine(Host host);
    ~Engine();

    /// Lets a thirtieth of a second pass. Drawing is a separate call, on the stage.
    void step();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace engine
