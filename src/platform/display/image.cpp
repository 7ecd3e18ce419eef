#include "platform/display/image.h"

#include "platform/render/canvas.h"
#include "platform/render/texture.h"

namespace engine {

Image::Image(const Path& file, std::optional<Size> size) : Image(textures().load(file), size) { fileName_ = file.name; }

Image::Image(std::shared_ptr<Texture> texture, std::optional<Size> size) : texture_(std::move(texture)) {
    const Size drawn = size.value_or(texture_ ? texture_->size() : Size{});
    width = drawn.width;
    height = drawn.height;
}

void Image::setFile(const Path& file) {
    texture_ = textures().load(file);
    fileName_ = file.name;
}

void Image::paint(Canvas& canvas, const DrawState& state) const {
    if (texture_) canvas.image(*texture_, kWholeTexture, *localBounds(), tint, state);
}

}  // namespace engine
