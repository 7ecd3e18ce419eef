#include "platform/audio/recording.h"

#include "platform/audio/audio.h"
#include "platform/audio/soundfile.h"
#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

/// Ten minutes: a recording that was left running must not fill the memory.
constexpr std::size_t kMostSamples = std::size_t{kSampleRate} * 600;

}  // namespace

Ref<Recording> Recording::start(Owner& owner, const Path& file) {
    Microphone* microphone = audio().microphone();
    if (!microphone || !microphone->start()) return {};
    return owner.own<Recording>(*microphone, file);
}

Recording::Recording(Microphone& microphone, Path file) : microphone_(microphone), file_(std::move(file)) {
    onFrame([this] { listen(); });
}

void Recording::listen() {
    microphone_.read(samples_);
    if (samples_.size() > kMostSamples) samples_.resize(kMostSamples);
}

void Recording::onDestroy() {
    listen();
    microphone_.stop();
    if (const auto bytes = encodeSound(file_.name, samples_, 1)) {
        files().write(file_, *bytes);
    } else {
        print(file_.name + ": cannot record in this format");
    }
}

}  // namespace engine
