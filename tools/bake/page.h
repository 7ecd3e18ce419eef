// Packs small pictures onto one page, for atlases and sprite sheets.
#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/render/bitmap.h"

namespace bake {

struct Cutting {
    engine::Bitmap bitmap;
    /// Where it lay in the picture that it was cut from, in pixels.
    engine::Bounds area;
};

/// The part of a picture that is not transparent, with a clear border; nothing when there is none.
std::optional<Cutting> trimmed(const engine::Bitmap& picture);

struct Page {
    engine::Bitmap bitmap;
    /// In the order of the pictures.
    std::vector<engine::Bounds> places;
};

Page pack(const std::vector<engine::Bitmap>& pictures);

}  // namespace bake
