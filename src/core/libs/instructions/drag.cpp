/*
 * Moves a finger icon to and fro between two points. goThere and goBack each start the other when
 * their slide completes, so the loop lives in the tweens and lasts until they are cancelled.
 */
#include "core/libs/instructions/drag.h"

#include "platform/display/image.h"

namespace lumka {
namespace {

constexpr Millis kRest = 300ms;

}  // namespace

DragHint::DragHint(const DragHintOptions& options)
    : pFrom(options.from), pTo(options.to), pDuration(options.duration), pBackVisible(options.backvisible) {
    add<Image>(kFolder + "dragicon.png", Size{109, 96})->anchor = {0, 0};
    setPosition(pFrom);
    alpha = 0;
}

void DragHint::startAnimation() {
    // Breaks off the running loop first; otherwise its completion callback would carry on beside
    // the new one.
    cancelTweens();
    alpha = 0;
    isVisible = true;
    goThere();
}

void DragHint::hide() {
    cancelTweens();
    to({.alpha = 0}, {.time = kFadeOutTime, .onComplete = [this] { isVisible = false; }});
}

void DragHint::changePositions(std::optional<Vec2> from, std::optional<Vec2> to) {
    pFrom = from.value_or(pFrom);
    pTo = to.value_or(pTo);
}

void DragHint::goThere() {
    setPosition(pFrom);
    to({.alpha = 1}, {.time = kRest});
    slideTo(pTo, [this] { goBack(); });
}

void DragHint::goBack() {
    if (!pBackVisible) to({.alpha = 0}, {.time = kRest});
    slideTo(pFrom, [this] { goThere(); });
}

void DragHint::slideTo(Vec2 point, Callback then) {
    // The delay leaves time for the fade that starts with the leg: at the default 500 ms, the icon
    // rests for 300 ms and then slides for 800 ms.
    to({.position = point},
       {.time = pDuration + kRest, .delay = kRest, .ease = easing::inOutQuad, .onComplete = std::move(then)});
}

}  // namespace lumka
