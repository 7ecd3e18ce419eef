// How the arcade games with levels and lives show their score and their messages.
#pragma once

#include "core/booksystem/sceneitems/simpletext.h"
#include "core/style.h"

namespace lumka {

/// The new number springs up.
inline void showScore(SimpleText& item, int points) {
    item.changeText(std::to_string(points));
    Group& score = *item.pDisplayGroup;
    score.cancelTweens();
    score.setScale(0.5f);
    score.to({.scale = 1}, {.time = 700ms, .ease = easing::outElastic});
}

/// After `delay` the node grows in front of everything, and `shownTime` later it fades.
inline void popUp(Node& node, Millis shownTime, Millis delay = 0ms) {
    node.cancelTweens();
    node.setScale(kVanished);
    node.alpha = 0;
    node.isVisible = true;
    node.toFront();
    node.to({.scale = 1, .alpha = 1}, {.delay = delay, .ease = easing::outQuad});
    const auto hide = [&node] { node.isVisible = false; };
    node.to({.alpha = 0}, {.time = 200ms, .delay = delay + shownTime, .ease = easing::outQuad, .onComplete = hide});
}

/// The text pops up as `popUp` has it.
inline void popUpMessage(SimpleText& item, const std::string& text, Millis shownTime, Millis delay = 0ms) {
    item.changeText(text);
    popUp(*item.pDisplayGroup, shownTime, delay);
}

}  // namespace lumka
