/*
 * Opens an SDL window with an OpenGL ES 2 context and translates between the window's coordinates
 * and its pixels. The constructor works in the order SDL needs: hints before the video subsystem
 * starts, GL attributes before the window is made, the context after it. A failure at a step that
 * require() guards becomes an exception with SDL's own message.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace engine {

Window::Window(const std::string& title, Size size, Mode mode) {
    const auto require = [](bool succeeded) {
        if (!succeeded) throw std::runtime_error(std::string{"cannot open a window: "} + SDL_GetError());
    };
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this, SDL would also report a touch as a mouse event and one finger would arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // SDL falls back on drawing for nobody, which would look like a hang.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view{"offscreen"}) {
        throw std::runtime_error("cannot open a window: there is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Full screen takes the desktop's size and ignores the given one, unless the desktop's
        // mode cannot be read.
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0)
            size = {static_cast<float>(desktop.w), static_cast<float>(desktop.h)};
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    require(window_ != nullptr);
    context_ = SDL_GL_CreateContext(window_);
    require(context_ != nullptr);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // The context goes before its window, and both before the video subsystem.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // At least 1 each way, so that a caller can divide by either side.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Window::toPixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    // A window 1280 wide with 2560 pixels has a factor of 2, so (100, 50) becomes (200, 100).
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * (pixelSize().width / static_cast<float>(width));
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
