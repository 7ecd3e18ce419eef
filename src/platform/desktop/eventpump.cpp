/*
 * Translates SDL events into touches, keys, typed text, system events and a lean, and passes them
 * to the engine's input. poll() hands each waiting event to handle(), which sorts it by type,
 * mostly to a method for mouse, finger, key or window. Both mouse and fingers end in postTouch,
 * which takes window pixels and converts them to the stage's content. The minimised state kept
 * here lets the caller stop its work and sleep in wait().
 */
#include "platform/desktop/eventpump.h"

#include <SDL.h>

#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

void postTouch(TouchPhase phase, Vec2 pixel, int id) { input().post(Touch{phase, stage().windowToContent(pixel), id}); }

const char* deviceKeyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyEvent::kBack;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return KeyEvent::kEnter;
    return key == SDLK_BACKSPACE ? KeyEvent::kBackspace : nullptr;
}

// A held key reads as 1 and a free one as 0, so Right alone gives x = 1 and Right with Left gives
// 0.
Vec2 arrowKeysLean() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return {static_cast<float>(held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT]),
            static_cast<float>(held[SDL_SCANCODE_DOWN] - held[SDL_SCANCODE_UP])};
}

}  // namespace

EventPump::EventPump(Window& window) : window_(window) {
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    }
}

EventPump::~EventPump() { SDL_QuitSubSystem(SDL_INIT_SENSOR); }

void EventPump::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Runs after the queue is emptied, because SDL updates its keyboard state as it takes in
    // events, and on every poll, so a held key keeps steering.
    if (!accelerometer_) input().accelerometer.steerTowards(arrowKeysLean());
}

void EventPump::wait() {
    // With a null argument SDL leaves the event in its queue, where poll() finds it.
    SDL_WaitEvent(nullptr);
    poll();
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return device().requestExit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return handleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        case SDL_TEXTINPUT: return input().post(TypedText{event.text.text});
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_DISPLAYEVENT:
            if (event.display.event != SDL_DISPLAYEVENT_ORIENTATION) return;
            // Any orientation but flipped landscape, portrait included, counts as LandscapeRight.
            device().facts.orientation = event.display.data1 == SDL_ORIENTATION_LANDSCAPE_FLIPPED
                                             ? Orientation::LandscapeLeft
                                             : Orientation::LandscapeRight;
            return input().post(SystemEvent::Orientation);
        case SDL_SENSORUPDATE:
            // The sensor feels the push that holds the device up, with y towards its top edge.
            return input().accelerometer.setLean(Vec2{-event.sensor.data[0], event.sensor.data[1]} /
                                                 SDL_STANDARD_GRAVITY);
        default: return;
    }
}

void EventPump::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
        postTouch(TouchPhase::Moved, window_.toPixels(event.motion.x, event.motion.y), kMouseFinger);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
        postTouch(phase, window_.toPixels(event.button.x, event.button.y), kMouseFinger);
    }
}

void EventPump::handleFinger(const SDL_Event& event) {
    // Touchpads are left out, since their fingers are not places on the window.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    const Size pixels = window_.pixelSize();
    // Ids start at 1, above the mouse's 0, and the mask keeps them within an int: finger 5 becomes
    // 6.
    const int id = kMouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
    // SDL gives finger positions from 0 to 1, so 0.5 across 1280 pixels is 640.
    postTouch(phase, {event.tfinger.x * pixels.width, event.tfinger.y * pixels.height}, id);
}

void EventPump::handleKey(const SDL_Event& event) {
    if (const char* name = deviceKeyName(event.key.keysym.sym)) {
        input().post(KeyEvent{name, event.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up});
    }
}

void EventPump::handleWindow(const SDL_Event& event) {
    const auto what = event.window.event;
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED) {
        stage().setWindowSize(window_.pixelSize());
        input().post(SystemEvent::Resize);
    }
    const bool shown = what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED;
    // Flips only on a change of state, so Suspend and Resume alternate. A minimised window may
    // come back maximised, which therefore counts as shown.
    if (minimised_ ? shown : what == SDL_WINDOWEVENT_MINIMIZED) {
        minimised_ = !minimised_;
        input().post(minimised_ ? SystemEvent::Suspend : SystemEvent::Resume);
    }
}

}  // namespace engine
