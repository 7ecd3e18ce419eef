// Pixels in main memory, and their PNG and JPEG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

struct SDL_Surface;

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Rows from the top down, with alpha premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    /// The smallest box of whole pixels that holds every pixel that is not wholly clear; empty when none is.
    Bounds visibleArea() const;

    /// Copies a surface, which may be null, and frees it.
    static std::optional<Bitmap> consume(SDL_Surface* surface);
    static std::optional<Bitmap> decode(std::string_view file);
    std::string encodePng() const;
    std::string encodeJpeg() const;
};

}  // namespace engine
