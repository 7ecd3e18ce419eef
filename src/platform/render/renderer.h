// Draws a canvas with OpenGL ES 2, into the window or into a texture. It needs a current context all its life.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/render/texture.h"

namespace engine {

class Program;

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into `viewport`, in pixels, of a window of the size `window`; the rest of it turns black.
    void drawToWindow(const Canvas& canvas, Size window, const Bounds& viewport);
    /// Makes the canvas the picture of `texture`, without leaving the graphics card.
    void drawToTexture(const Canvas& canvas, Size pixels, Color background, Texture& texture);
    /// Fetches a texture that `drawToTexture` made.
    Bitmap readBack(const Texture& texture) const;

private:
    void draw(const Canvas& canvas, const Affine& pixelToClip);
    /// Unit 0 takes the picture, and the others its masks.
    bool bind(Texture& texture, std::size_t unit, bool pixelExact = false);
    std::shared_ptr<GpuTexture> freeTarget(int width, int height);

    std::map<std::pair<std::size_t, bool>, std::unique_ptr<Program>> programs_;
    /// Kept so that a capture made every frame reuses the last frame's target.
    std::vector<std::shared_ptr<GpuTexture>> targets_;
    bool canMipmap_;
};

}  // namespace engine
