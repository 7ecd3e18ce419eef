/*
 * Draws a dial whose filled sector grows with the game clock. start empties the dial and installs
 * a frame step that adds up the time passed, redraws through fillTo and cancels itself once the
 * total has come. The sector has its own group between the back and front images, so a redraw
 * leaves both alone.
 */
#include "core/libs/instructions/countdown.h"

#include "platform/display/image.h"
#include "platform/motion/clock.h"

namespace lumka {
namespace {

constexpr Size kDialSize{261, 263};
constexpr float kRadius = 100;
constexpr int kFullTurn = 360;

}  // namespace

Countdown::Countdown() {
    add<Image>("resource/common/instructions/cowntdownback.png", kDialSize);
    pColorCircle = add<Group>();
    pFrontImage = add<Image>("resource/common/instructions/cowntdownfront.png", kDialSize);
}

void Countdown::start(Millis time) {
    reset(time);
    pDegreesPerMillisecond = static_cast<float>(kFullTurn / time.count());
    pLastTime = gameClock().now();
    pActive = true;
    pStep = onFrame([this] {
        pCurrentTime += gameClock().now() - pLastTime;
        pLastTime = gameClock().now();
        const bool full = hasCome(pTotalTime, pCurrentTime);
        // The last step sets the full turn outright, so that rounding down cannot leave the dial a
        // degree short.
        fillTo(full ? kFullTurn : static_cast<int>(pDegreesPerMillisecond * pCurrentTime.count()));
        if (!full) return;
        pStep.cancel();
        pActive = false;
    });
}

void Countdown::reset(Millis time) {
    pStep.cancel();
    pActive = false;
    pCurrentTime = {};
    pTotalTime = time;
    fillTo(0);
}

void Countdown::fillTo(int degrees) {
    constexpr Color kFill = Color::hex(0xc31e8d);
    pDegrees = degrees;
    pColorCircle->removeChildren();
    // A polygon for 360 would have its points from -90 to 269 degrees and leave a gap of one
    // degree, hence the circle.
    if (degrees == kFullTurn) {
        pColorCircle->add<Circle>(kRadius, kFill);
    } else if (degrees >= 1) {
        std::vector<Vec2> outline{{0, 0}};
        // The arc starts at -90, the top of the dial: with 90 degrees filled, its points run from
        // -90 to -1.
        for (int i = 1; i <= degrees; ++i) outline.push_back(Vec2::fromAngle(static_cast<float>(i - 91)) * kRadius);
        pColorCircle->add<Polygon>(std::move(outline), kFill);
    }
}

}  // namespace lumka
