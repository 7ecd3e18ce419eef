/*
 * Rocks an icon by a chain of tweens, each of which starts the next one towards the opposite angle
 * when it completes.
 */
#include "core/libs/instructions/accelerometer.h"

#include "platform/display/image.h"

namespace lumka {

AccelerometerHint::AccelerometerHint() {
    add<Image>(kFolder + "accelerometericon.png", Size{226, 168});
    alpha = 0.8f;
}

void AccelerometerHint::startAnimation() {
    isVisible = true;
    // Without this, a second start would leave two chains pulling at the rotation.
    pSwing.cancel();
    swingTo(30, 500ms, easing::outQuad);
}

void AccelerometerHint::swingTo(float angle, Millis time, Easing ease) {
    const auto swingBack = [this, angle] { swingTo(-angle, 1000ms, easing::inOutQuad); };
    pSwing = to({.rotation = angle}, {.time = time, .ease = ease, .onComplete = swingBack});
}

}  // namespace lumka
