// A microphone recording into a WAV or AIFF file, chosen by the ending of its name.
#pragma once

#include "platform/audio/devices.h"
#include "platform/base/owner.h"

namespace engine {

/// Records from `start` until it is destroyed, which writes the file.
class Recording : public Owner {
public:
    /// Empty when there is no microphone.
    static Ref<Recording> start(Owner& owner, const Path& file);

    Recording(Microphone& microphone, Path file);

private:
    void listen();
    void onDestroy() override;

    Microphone& microphone_;
    Path file_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
