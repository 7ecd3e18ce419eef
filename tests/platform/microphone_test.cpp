/*
 * Records through SDL's disk driver, which reads a file in place of a real microphone, and looks
 * for the same signal in the finished WAV and AIFF files. Unlike the simulated engine, the capture
 * device runs in real time.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <thread>

#include "drive/simulation.h"
#include "platform/audio/recording.h"
#include "platform/desktop/sdlaudio.h"
#include "platform/display/stage.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

/// A rising ramp as 16-bit samples.
std::string rampBytes(std::endian order) {
    std::string bytes;
    // Makes 2000 samples, or 4000 bytes. Sample 300 is 0x012C, written as 2C 01 in little-endian
    // order and 01 2C in big-endian.
    for (int sample = 0; sample < 20000; sample += 10) {
        const auto low = static_cast<char>(sample), high = static_cast<char>(sample >> 8);
        bytes += order == std::endian::little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

TEST(DesktopMicrophone, ASignalFedToTheCaptureDeviceComesBackAsWavAndAsAiff) {
    // Declared before the simulation, and so destroyed after it, because the host keeps a pointer
    // to it.
    SdlMicrophone microphone;
    drive::Simulation simulation;
    simulation.host.microphone = &microphone;
    simulation.startEngine();
    const Path signal{"signal.raw", Directory::Temporary};
    files().write(signal, rampBytes(std::endian::native));
    // SDL reads these variables as it opens its audio, so they have to be set before the first
    // recording.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", files().locate(signal)->c_str(), 1);

    for (const auto& [name, format, order] :
         {std::tuple{"take.wav", "WAVE", std::endian::little}, std::tuple{"take.aif", "AIFF", std::endian::big}}) {
        const Path file{name, Directory::Temporary};
        const auto recording = Recording::start(stage(), file);
        ASSERT_TRUE(recording);
        // The device runs on the real clock.
        std::this_thread::sleep_for(700ms);
        recording.destroy();
        const std::string bytes = files().read(file).value();
        // Both containers start with a four-byte tag and a four-byte size, which puts the format
        // name at offset 8.
        EXPECT_EQ(bytes.substr(8, 4), format);
        // The whole ramp must appear unbroken, so a lost or byte-swapped sample makes the search
        // fail.
        EXPECT_NE(bytes.find(rampBytes(order)), bytes.npos) << name;
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILEIN");
}

}  // namespace
}  // namespace engine
