/*
 * Plays the batches of a canvas back through OpenGL. Both ways of drawing clear a framebuffer,
 * which leaves it bound, set the viewport and hand `draw` a matrix from pixels to clip space.
 * `draw` then binds each batch's textures, uploading them on first use, and picks a program by
 * mask count and brightness. Capture targets are shared between `targets_` and the textures that
 * show them, and the reference count tells which are free.
 */
#include "platform/render/renderer.h"

#include <cstring>

#include "platform/render/gl.h"

namespace engine {
namespace {

/// Anything wider is scenery, which is never drawn small.
constexpr int kWidestMipmapped = 1100;

// With premultiplied colours, Multiply gives source * below + below * (1 - alpha): opaque white
// and full transparency both leave what is below as it was. Add sums the two.
void setBlend(BlendMode mode) {
    const GLenum source = mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum destination = mode == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Only normal drawing covers what lies below; light and shade leave a capture's alpha alone.
    const bool covers = mode == BlendMode::Normal;
    glBlendFuncSeparate(source, destination, covers ? GL_ONE : GL_ZERO, covers ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

void clear(GLuint framebuffer, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

int whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

// A count of one means that only `targets_` still holds it.
bool isUnused(const std::shared_ptr<GpuTexture>& target) { return target.use_count() == 1; }

}  // namespace

// OpenGL ES 2 by itself makes mipmaps only for sizes that are powers of two.
Renderer::Renderer()
    : canMipmap_(std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot")) {}

// Defined here because destroying `programs_` needs the whole of `Program`, which the header only
// declares.
Renderer::~Renderer() = default;

void Renderer::drawToWindow(const Canvas& canvas, Size window, const Bounds& viewport) {
    clear(0, kBlack);
    // OpenGL counts rows from the bottom: in a window 600 high, a viewport from 20 to 520 starts
    // at 80.
    glViewport(whole(viewport.xMin), whole(window.height - viewport.yMax), whole(viewport.width()),
               whole(viewport.height()));
    draw(canvas, Affine::mapping({0, 0, viewport.width(), viewport.height()}, {-1, 1, 1, -1}));

    // Spare targets are only worth their memory while captures are in use.
    if (std::ranges::all_of(targets_, isUnused)) targets_.clear();
}

void Renderer::drawToTexture(const Canvas& canvas, Size pixels, Color background, Texture& texture) {
    // The texture still holds its previous target during the search, so repeated captures into one
    // texture alternate between two targets.
    texture.gpu_ = freeTarget(whole(pixels.width), whole(pixels.height));
    clear(texture.gpu_->framebuffer, background);
    glViewport(0, 0, texture.gpu_->width, texture.gpu_->height);
    // Upside down, so that its first row is the top one, as in every other texture.
    draw(canvas, Affine::mapping({0, 0, pixels.width, pixels.height}, {-1, -1, 1, 1}));
}

// Needs a texture with a framebuffer of its own, because number 0 would read the window. Row 0
// comes first and is the top one, since captures are drawn upside down.
Bitmap Renderer::readBack(const Texture& texture) const {
    Bitmap bitmap(texture.gpu_->width, texture.gpu_->height);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.gpu_->framebuffer);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

std::shared_ptr<GpuTexture> Renderer::freeTarget(int width, int height) {
    for (const auto& target : targets_) {
        if (isUnused(target) && target->width == width && target->height == height) return target;
    }
    // No free target has the right size at this point, so those left over from other sizes are
    // dropped before one more is made.
    std::erase_if(targets_, isUnused);
    return targets_.emplace_back(std::make_shared<GpuTexture>(width, height));
}

// False when the texture has no pixels to give. The upload happens once, so the use that comes
// first settles whether there are mipmaps.
bool Renderer::bind(Texture& texture, std::size_t unit, bool pixelExact) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!texture.gpu_) {
        const auto bitmap = texture.fetch();
        if (!bitmap) return false;
        // A mask only decides where its node shows, so it is not worth the time that mipmaps take to make.
        const bool isMask = unit > 0;
        texture.gpu_ =
            std::make_shared<GpuTexture>(*bitmap, canMipmap_ && !isMask && bitmap->width <= kWidestMipmapped);
    }
    glBindTexture(GL_TEXTURE_2D, texture.gpu_->name);
    // Filters belong to the texture and not to the batch, so they are set at each bind: the same
    // picture may be pixel exact in one batch and scaled in the next.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, pixelExact ? GL_NEAREST : texture.gpu_->shrinkFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, pixelExact ? GL_NEAREST : GL_LINEAR);
    return true;
}

void Renderer::draw(const Canvas& canvas, const Affine& pixelToClip) {
    if (canvas.vertices().empty()) return;
    const Canvas::Vertex& start = canvas.vertices().front();
    // The pointers lead straight into the canvas's memory, which is read at each draw call, so the
    // canvas must not change before the loop ends.
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof start, &start.position);
    glVertexAttribPointer(Program::kUv, 2, GL_FLOAT, GL_FALSE, sizeof start, &start.uv);
    // Normalized: a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof start, &start.color);
    for (const GLuint attribute : {Program::kPosition, Program::kUv, Program::kColor}) {
        glEnableVertexAttribArray(attribute);
    }

    int first = 0;
    for (const auto& [material, vertexCount] : canvas.batches()) {
        bool complete = bind(*material.texture, 0, material.pixelExact);
        for (std::size_t i = 0; i < material.maskCount; ++i) complete &= bind(*material.masks[i].texture, i + 1);
        if (complete) {
            const bool brightened = material.brightness > 0;
            auto& program = programs_[{material.maskCount, brightened}];
            // An entry stays null if the constructor throws, so the next draw tries again.
            if (!program) program = std::make_unique<Program>(material.maskCount, brightened);
            program->use(material, pixelToClip);
            // Blending is skipped only if neither the material nor any texel lets something show
            // through.
            material.solid&& material.texture->gpu_->opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
            setBlend(material.blend);
            glDrawArrays(GL_TRIANGLES, first, vertexCount);
        }
        // Counts skipped batches too: after one of 6 vertices the next starts at 6, drawn or not.
        first += vertexCount;
    }
}

}  // namespace engine
