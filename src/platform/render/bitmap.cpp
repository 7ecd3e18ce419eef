/*
 * Converts between encoded picture files, SDL surfaces and bitmaps, and finds the visible part of
 * a bitmap. Decoding ends in `consume`, which brings a surface to RGBA and multiplies the colours
 * by alpha; both encoders share `encode`, which undoes that on a copy. Failure shows as nullopt
 * when reading and as an empty string when writing.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "platform/storage/imagesize.h"

namespace engine {

Bounds Bitmap::visibleArea() const {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        const auto first = std::find_if(row, row + width, [](Pixel pixel) { return pixel.a > 0; });
        if (first == row + width) continue;
        // Searching backwards, `base()` lands one past the pixel found: with pixels 2 and 5
        // visible, left is 2 and right is 6.
        const auto last = std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first),
                                       [](Pixel pixel) { return pixel.a > 0; });
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last.base() - row));
        top = std::min(top, y);
        bottom = y + 1;
    }
    // With no visible pixel, left is still the width and right still 0.
    return left < right ? Bounds{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                                 static_cast<float>(bottom)}
                        : Bounds{};
}

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 92;

/// The image library loads its codecs on first use, which must not happen on two threads at once.
void loadCodecs() { [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

/// The JPEG decoder fills a cut-off picture with grey instead of failing.
bool isCutOffJpeg(std::string_view file) {
    if (!file.starts_with("\xff\xd8")) return false;
    // ff d9 ends a picture and ff da starts a scan. An end mark before the last scan belongs to
    // something earlier, such as an embedded thumbnail.
    const std::size_t end = file.rfind("\xff\xd9");
    return end == file.npos || end < file.rfind("\xff\xda");
}

template <class Save>
std::string encode(Bitmap bitmap, Save save) {
    loadCodecs();
    for (Pixel& pixel : bitmap.pixels) {
        // Alpha 0 would divide by zero, and 255 changes nothing. At alpha 128, a stored 64 becomes
        // 128.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* part : {&pixel.r, &pixel.g, &pixel.b}) {
            *part = static_cast<std::uint8_t>(std::min(255, (*part * 255 + pixel.a / 2) / pixel.a));
        }
    }
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    constexpr std::size_t kRoomForHeaders = 64 * 1024;
    // The memory stream cannot grow, so it gets five bytes a pixel, one more than the raw data,
    // and room for headers.
    std::string file(bitmap.pixels.size() * 5 + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The stream's position is the length written, so the savers must leave it open until here.
    file.resize(save(surface.get(), stream) == 0 ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return file;
}

}  // namespace

std::optional<Bitmap> Bitmap::consume(SDL_Surface* surface) {
    Surface source{surface, SDL_FreeSurface};
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before `reset` frees the old surface; if it fails, null remains.
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source) return std::nullopt;
    Bitmap bitmap(source->w, source->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Row by row, since a surface's rows may be padded to its pitch.
        std::memcpy(&bitmap.at(0, y), static_cast<const char*>(source->pixels) + y * source->pitch,
                    static_cast<std::size_t>(bitmap.width) * sizeof(Pixel));
    }
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Rounds to the nearest: 128 at alpha 128 gives 64.
        const auto weigh = [&](int part) { return static_cast<std::uint8_t>((part * pixel.a + 127) / 255); };
        pixel = {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::decode(std::string_view file) {
    if (!imageSizeOf(file) || isCutOffJpeg(file)) return std::nullopt;
    loadCodecs();
    return consume(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
}

std::string Bitmap::encodePng() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, SDL_FALSE); });
}

std::string Bitmap::encodeJpeg() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* to) {
        return IMG_SaveJPG_RW(surface, to, SDL_FALSE, kJpegQuality);
    });
}

}  // namespace engine
