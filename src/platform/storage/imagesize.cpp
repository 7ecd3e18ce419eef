/*
 * Finds width and height from the first bytes of an image without decoding it. `readImageSize`
 * fetches a bounded header, `imageSizeOf` tells the format by its signature, and both formats pass
 * their numbers through `checked`.
 */
#include "platform/storage/imagesize.h"

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

constexpr unsigned kLargestSide = 8192;

// The bytes 0x01 0x02 give 258. `at` must not lie past the end, or `substr` throws, and more than
// four bytes would overflow.
unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned number = 0;
    for (const char byte : bytes.substr(at, count)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

std::optional<Size> checked(unsigned width, unsigned height) {
    // A side of 8192 passes, and 8193 does not.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> jpegSize(std::string_view bytes) {
    // Segments: 0xFF, a marker, a 16-bit length. A start-of-frame goes on with precision, height and width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const unsigned marker = bigEndian(bytes, at + 1, 1);
        // 0xC4, 0xC8 and 0xCC lie in the same range but carry no frame size.
        const bool startOfFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) return checked(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        // A second 0xFF is padding, so one byte is skipped. A length counts its own two bytes but
        // not the marker's: a segment at 2 with length 16 is followed by one at 20.
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> imageSizeOf(std::string_view bytes) {
    if (bytes.starts_with("\xff\xd8")) return jpegSize(bytes);
    // The first chunk's length and type follow the eight signature bytes, which puts the width at
    // 16 and the height at 20, ending at 24.
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < 24) return std::nullopt;
    return checked(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

std::optional<Size> readImageSize(const Path& path) {
    // A camera puts up to a few segments of 64 KiB before the size.
    constexpr std::size_t kLongestHeader = 256 * 1024;
    const auto header = files().readRequired(path, kLongestHeader);
    if (!header) return std::nullopt;
    const auto size = imageSizeOf(*header);
    if (!size) diagnostics().reportBrokenFile(path.name, "not a PNG or JPEG image of a usable size");
    return size;
}

}  // namespace engine
