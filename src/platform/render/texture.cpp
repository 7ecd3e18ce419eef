/*
 * Delivers a texture's pixels on demand, to the renderer for upload and to `isLightAt` for hit
 * tests. Both go through `fetch`, which also notes the visible part. `load` reads only the size of
 * an image up front and leaves decoding to the source.
 */
#include "platform/render/texture.h"

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"
#include "platform/storage/imagesize.h"

namespace engine {

std::optional<Bitmap> Texture::fetch() {
    auto bitmap = source_ ? source_() : std::nullopt;
    if (!bitmap) {
        // A source that failed is not asked again.
        source_ = nullptr;
        return bitmap;
    }
    // With a pixel more all round, which filtering blends into the edge.
    const Bounds whole{0, 0, static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
    const Bounds area = bitmap->visibleArea();
    // Visible pixels 10 to 20 of 100 become 9 to 21, thus 0.09 to 0.21. An empty area stays empty.
    const Bounds grown =
        area.width() > 0 ? Bounds{area.xMin - 1, area.yMin - 1, area.xMax + 1, area.yMax + 1}.intersected(whole) : area;
    shownPart_ = Affine::mapping(whole, {0, 0, 1, 1}) * grown;
    return bitmap;
}

bool Texture::isLightAt(Vec2 uv) {
    if (!hitPixels_) hitPixels_ = fetch();
    if (!hitPixels_ || !(uv.x >= 0 && uv.x < 1 && uv.y >= 0 && uv.y < 1)) return false;
    // In float, a share just below 1 could round up to `pixels`, one past the end.
    const auto along = [](float share, int pixels) { return static_cast<int>(double{share} * pixels); };
    return hitPixels_->at(along(uv.x, hitPixels_->width), along(uv.y, hitPixels_->height)).g >= 128;
}

TexturePtr Textures::load(const Path& path) {
    return cache_.get(path.key(), [&]() -> TexturePtr {
        const auto size = readImageSize(path);
        if (!size) return nullptr;
        return std::make_shared<Texture>(*size, [path] {
            auto bitmap = Bitmap::decode(files().read(path).value_or(""));
            if (!bitmap) diagnostics().reportBrokenFile(path.name, "the image is damaged");
            return bitmap;
        });
    });
}

}  // namespace engine
