/*
 * Turns a sound file, or an effect chain that makes its own sound, into a finished asset. Sox
 * resamples it to raw floats; the peak of the whole then decides what counts as silence, and the
 * loudness is measured only on what is left after trimming. A single level is applied to all
 * samples, with a fade at the end, before encoding.
 */
#include "bake/mastering.h"

#include <cstring>

#include "platform/audio/devices.h"
#include "platform/audio/soundfile.h"
#include "platform/storage/disk.h"

namespace bake {
namespace {

constexpr float kQuietestPeak = 1e-3f;
/// Below this share of the peak, a sound has not begun or is over.
constexpr float kSilence = 0.008f;
// The root mean square that a sound of gain 1 is brought to, unless its peak would then pass
// `kHighestPeak`.
constexpr float kLoudness = 0.13f;
constexpr float kHighestPeak = 0.85f;
/// The ending fades over this many frames, so that it never clicks.
constexpr std::size_t kFadeFrames = engine::kSampleRate / 100;

std::vector<float> decode(Workshop& workshop, const std::string& input, const Mastering& how) {
    const std::string raw = workshop.scratch("sound.f32");
    // With -R, sox's random numbers repeat, so the same source gives the same samples. Its effects
    // must follow the output's name.
    Words command{
        "sox", "-R", "-V1", input, "-r", std::to_string(engine::kSampleRate), "-c", std::to_string(how.channels), raw};
    command.insert(command.end(), how.effects.begin(), how.effects.end());
    workshop.run(command);
    const std::string bytes = engine::disk::read(raw).value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace

void master(Workshop& workshop, const std::string& input, const std::string& output, const Mastering& how) {
    const std::vector<float> samples = decode(workshop, input, how);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // This also keeps the divisions by peak and loudness below away from zero.
    if (peak < kQuietestPeak) throw Error(output + " came out silent");

    const auto audible = [&](float sample) { return std::abs(sample) > peak * kSilence; };
    const auto channels = static_cast<std::size_t>(how.channels);
    // Channels are interleaved, so the start is rounded down to a whole frame: in stereo, sample 5
    // becomes 4.
    const auto first =
        static_cast<std::size_t>(std::ranges::find_if(samples, audible) - samples.begin()) / channels * channels;
    const auto last =
        static_cast<std::size_t>(samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible));
    // `last` is one past the last audible sample. The length is rounded up to whole frames: from 4
    // to 9 in stereo is 5 samples, taken as 6.
    const std::span<const float> sound{samples.data() + first, (last - first + channels - 1) / channels * channels};

    double energy = 0;
    for (const float sample : sound) energy += sample * sample;
    const auto loudness = static_cast<float>(std::sqrt(energy / static_cast<double>(sound.size())));
    // At gain 1 and loudness 0.1, the first term is 1.3. A peak of 0.5 allows 1.7, so 1.3 holds; a
    // peak of 0.8 allows only 1.0625, which wins. A gain above 1 does not raise the peak's limit.
    const float level = std::min(how.gain * kLoudness / loudness, std::min(how.gain, 1.f) * kHighestPeak / peak);

    std::vector<std::int16_t> finished;
    for (std::size_t left = sound.size(); const float sample : sound) {
        // Whole frames left after this one, so the channels of a frame fade alike and the last
        // frame is zero.
        const float fade = std::min(1.f, static_cast<float>(--left / channels) / kFadeFrames);
        finished.push_back(static_cast<std::int16_t>(sample * level * fade * INT16_MAX));
    }
    workshop.write(output, engine::encodeSound(output, finished, how.channels).value_or(""));
}

}  // namespace bake
