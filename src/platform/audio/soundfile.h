// Encodes samples as the bytes of a sound file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The format follows the name's ending: ".wav", ".aif" or ".mp3". The samples are interleaved, at `kSampleRate`.
std::optional<std::string> encodeSound(std::string_view fileName, std::span<const std::int16_t> samples, int channels);

}  // namespace engine
