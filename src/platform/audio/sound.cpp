#include "platform/audio/sound.h"

#include <sndfile.h>

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {

SoundPtr loadSound(const Path& file) {
    if (!files().readRequired(file, 0)) return nullptr;
    const std::string location = *files().locate(file);
    SF_INFO format{};
    SNDFILE* opened = sf_open(location.c_str(), SFM_READ, &format);
    if (opened) sf_close(opened);
    if (!opened || format.frames <= 0 || format.frames == SF_COUNT_MAX || format.samplerate <= 0) {
        diagnostics().reportBrokenFile(file.name, "not a sound");
        return nullptr;
    }
    const Seconds duration{static_cast<double>(format.frames) / format.samplerate};
    return std::make_shared<const Sound>(Sound{file.name, location, duration});
}

}  // namespace engine
