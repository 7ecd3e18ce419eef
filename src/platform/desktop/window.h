// An SDL window with a current OpenGL ES 2 context.
#pragma once

#include <string>

#include "platform/base/geometry.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        /// No screen is needed: for drawing into textures only.
        Offscreen,
    };

    /// Throws when there is no display or no context.
    Window(const std::string& title, Size size, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Size pixelSize() const;
    /// From the mouse's coordinates, which are coarser on a dense screen.
    Vec2 toPixels(int x, int y) const;
    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
