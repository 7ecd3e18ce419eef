// The OpenGL objects behind the renderer, each freed with its holder.
#pragma once

#include <GLES2/gl2.h>

#include <array>

#include "platform/render/canvas.h"

namespace engine {

struct GpuTexture {
    /// A picture, with smaller copies of itself when `mipmapped`.
    GpuTexture(const Bitmap& bitmap, bool mipmapped);
    /// A target to draw into.
    GpuTexture(int columns, int rows);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    int width;
    int height;
    GLuint name = 0;
    GLuint framebuffer = 0;
    GLint shrinkFilter = GL_LINEAR;
    bool opaque = false;
};

/// The shader for one number of masks, with or without the brightness filter.
class Program {
public:
    enum Attribute : GLuint { kPosition, kUv, kColor };

    Program(std::size_t maskCount, bool brightened);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The picture is expected in texture unit 0 and the masks in the units after it.
    void use(const Material& material, const Affine& pixelToClip) const;

private:
    GLuint name_;
    GLint projection_;
    GLint wash_;
    std::array<GLint, Material::kMostMasks> masks_{};
};

}  // namespace engine
