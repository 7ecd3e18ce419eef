// A picture that nodes share. Its pixels are fetched when first needed and go with its last user.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/base/geometry.h"
#include "platform/base/service.h"
#include "platform/base/sharedcache.h"
#include "platform/render/bitmap.h"
#include "platform/storage/path.h"

namespace engine {

struct GpuTexture;

class Texture {
public:
    using Source = std::function<std::optional<Bitmap>()>;

    /// Without a source, or when it gives nothing, the texture draws nothing.
    explicit Texture(Size size, Source source = {}) : size_(size), source_(std::move(source)) {}

    /// Its natural size in units: for a file, its size in pixels.
    Size size() const { return size_; }
    /// Whether the picture is light at `uv`, which runs from 0 to 1 across it.
    bool isLightAt(Vec2 uv);
    /// Where it is not wholly clear, in the same terms as `uv`, once its pixels have been read.
    const std::optional<Bounds>& shownPart() const { return shownPart_; }

private:
    friend class Renderer;
    std::optional<Bitmap> fetch();

    Size size_;
    Source source_;
    std::optional<Bitmap> hitPixels_;
    std::optional<Bounds> shownPart_;
    std::shared_ptr<GpuTexture> gpu_;
};

using TexturePtr = std::shared_ptr<Texture>;

class Textures : public Service<Textures> {
public:
    /// Null when the file is missing or is no image.
    TexturePtr load(const Path& path);
    const TexturePtr& white() const { return white_; }

private:
    SharedCache<Texture> cache_;
    TexturePtr white_ = std::make_shared<Texture>(Size{1, 1}, [] { return Bitmap(1, 1, {255, 255, 255, 255}); });
};

inline Textures& textures() { return Textures::instance(); }

}  // namespace engine
