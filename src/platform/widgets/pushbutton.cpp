/*
 * Shows a pressed look while a finger holds the button, and emits `released` when that finger
 * lifts inside it. A touch that begins on the button starts a watch on all touches, which ends
 * with the release or as soon as the finger leaves. Both looks are switched in setPressed, which
 * also ends the watch.
 */
#include "platform/widgets/pushbutton.h"

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/input/input.h"

namespace engine {

PushButton::PushButton(const PushButtonLook& look)
    : labelColor_(look.labelStyle.color), pressedLabelColor_(look.pressedLabelColor) {
    add<Rect>(look.size, kTransparent);
    if (look.image) normalFace_ = add<Image>(*look.image, look.size);
    // A pressed face exists only beside a normal one; setPressed relies on this when it switches
    // the two.
    if (look.image && look.pressedImage) pressedFace_ = add<Image>(*look.pressedImage, look.size);
    TextStyle style = look.labelStyle;
    style.width = look.size.width;
    label_ = add<Text>(look.label, style);
    setPressed(false);

    onTouch([this](const Touch& touch) {
        if (!enabled_ || !touch.began()) return false;
        // This must come before the new watch is stored, because setPressed cancels the stored
        // one.
        setPressed(true);
        watchForRelease_ = input().touches.observed.connect(*this, [this, id = touch.id](const Touch& later) {
            const bool inside = localBounds()->contains(contentToLocal(later.position));
            // Other fingers are ignored, and so is this one while it stays down inside the button.
            if (later.id != id || (inside && !later.released())) return;
            setPressed(false);
            // A release in any other phase lifts the button without counting as a press.
            if (inside && later.phase == TouchPhase::Ended) released.emit();
        });
        return false;
    });
}

void PushButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setPressed(false);
}

void PushButton::setPressed(bool pressed) {
    pressed_ = pressed;
    watchForRelease_.cancel();
    label_->setColor(pressed ? pressedLabelColor_ : labelColor_);
    if (!pressedFace_) return;
    normalFace_->isVisible = !pressed;
    pressedFace_->isVisible = pressed;
}

}  // namespace engine
