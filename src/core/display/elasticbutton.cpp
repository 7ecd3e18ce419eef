/*
 * Squashes a node under the finger, then springs it back and runs its action when the spring time
 * is over. The touch listener turns each touch into a Press; Down drops a waiting action and Up
 * starts the wait.
 */
#include "core/display/elasticbutton.h"

#include "core/globals.h"
#include "platform/audio/audio.h"
#include "platform/display/image.h"

namespace lumka {

Press pressElastically(Node& button, const Touch& touch, const Timing& springBack) {
    if (touch.began()) {
        button.takeFocus(touch);
        button.cancelTweens();
        button.xScale = 0.8f;
        button.yScale = 0.7f;
        return Press::Down;
    }
    if (!touch.released() || !button.hasFocus()) return Press::None;
    button.releaseFocus();
    button.to({.scale = 1}, springBack);
    return Press::Up;
}

ElasticButton::ElasticButton(const Path& image, Size size, Callback action)
    : pAction(std::move(action)), pSound(gSoundHandlers.tap) {
    add<Image>(image, size);
    onTouch([this](const Touch& touch) {
        if (!pEnabled) return false;
        const Press press = pressElastically(*this, touch);
        // Two quick taps run the action once, a full spring time after the second release.
        if (press == Press::Down) pTimer.cancel();
        if (press == Press::Up) {
            audio().play(pSound);
            pTimer = after(kSpringBack.time, pAction);
        }
        return true;
    });
}

}  // namespace lumka
