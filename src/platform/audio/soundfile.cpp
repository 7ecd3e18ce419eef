#include "platform/audio/soundfile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/devices.h"

namespace engine {
namespace {

/// The file that the sound library writes into.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* handle) { return *static_cast<MemoryFile*>(handle); }
    static sf_count_t length(void* handle) { return std::ssize(of(handle).bytes); }
    static sf_count_t tell(void* handle) { return of(handle).position; }
    static sf_count_t read(void*, sf_count_t, void*) { return 0; }
    static sf_count_t seek(sf_count_t offset, int whence, void* handle) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(handle) : length(handle);
        return of(handle).position = origin + offset;
    }
    static sf_count_t write(const void* data, sf_count_t count, void* handle) {
        MemoryFile& file = of(handle);
        file.bytes.resize(static_cast<std::size_t>(std::max(length(handle), file.position + count)));
        std::copy_n(static_cast<const char*>(data), count, file.bytes.begin() + file.position);
        file.position += count;
        return count;
    }
};

int formatFor(std::string_view fileName) {
    if (fileName.ends_with(".wav")) return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (fileName.ends_with(".aif")) return SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    return fileName.ends_with(".mp3") ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : 0;
}

}  // namespace

std::optional<std::string> encodeSound(std::string_view fileName, std::span<const std::int16_t> samples, int channels) {
    SF_VIRTUAL_IO access{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write, MemoryFile::tell};
    SF_INFO format{.samplerate = kSampleRate, .channels = channels, .format = formatFor(fileName)};
    MemoryFile file;
    SNDFILE* sound = sf_open_virtual(&access, SFM_WRITE, &format, &file);
    if (!sound) return std::nullopt;
    const bool whole = sf_write_short(sound, samples.data(), std::ssize(samples)) == std::ssize(samples);
    if (sf_close(sound) != 0 || !whole) return std::nullopt;
    return std::move(file.bytes);
}

}  // namespace engine
