/*
 * Follows each finger from press to release and offers its touches to one focused node or else to
 * the nodes beneath it. A finger gets its record at the press and loses it at the release; a touch
 * without a record is dropped. A short, steady touch also ends in a tap.
 */
#include "platform/input/touchrouter.h"

#include "platform/display/stage.h"
#include "platform/motion/clock.h"

namespace engine {
namespace {

// Generous, since a small child's tap is neither quick nor steady.
constexpr float kTapReach = 24;
constexpr Millis kLongestTap = 800ms;

// Touches and taps share this walk. An empty ref is skipped, and the first node whose listeners
// return true ends it.
template <class Event>
void offer(const std::vector<Ref<Node>>& nodes, Signal<bool(const Event&)> Node::*signal, const Event& event) {
    for (const Ref<Node>& node : nodes) {
        if (node && ((*node).*signal).emit(event)) return;
    }
}

}  // namespace

void TouchRouter::dispatch(Touch touch) {
    if (touch.began() && (multitouch_ || fingers_.empty())) {
        fingers_[touch.id] = {touch.position, touch.position, gameClock().now()};
    }
    const auto found = fingers_.find(touch.id);
    if (found == fingers_.end()) return;
    Finger& finger = found->second;
    touch.start = finger.start;
    finger.position = touch.position;
    // Stays set once the finger has strayed: 30 away and back again is no tap.
    finger.strayed |= distance(finger.start, touch.position) > kTapReach;
    const bool isTap =
        touch.phase == TouchPhase::Ended && !finger.strayed && gameClock().now() - finger.downAt <= kLongestTap;

    // Found before any listener runs, so that the tap goes to what the child saw and not to what the release uncovers.
    const Ref<Node> focus = finger.focus ? finger.focus : focusOfAll_;
    // A tap goes to these nodes even when a focus took the touch.
    const auto underFinger = isTap || !focus ? stage().nodesAt(touch.position) : std::vector<Ref<Node>>{};
    observed.emit(touch);
    offer(focus ? std::vector{focus} : underFinger, &Node::touched, touch);
    if (touch.released()) fingers_.erase(touch.id);
    if (isTap) offer(underFinger, &Node::tapped, Tap{touch.position});
}

void TouchRouter::cancelAll() {
    // Each dispatch erases the finger it cancels, so the loop takes the first one left.
    while (!fingers_.empty()) {
        const auto& [id, finger] = *fingers_.begin();
        dispatch({TouchPhase::Cancelled, finger.position, id});
    }
}

bool TouchRouter::setFocus(Node& node, std::optional<int> touchId) {
    if (touchId && !fingers_.contains(*touchId)) return false;
    (touchId ? fingers_[*touchId].focus : focusOfAll_) = &node;
    return true;
}

void TouchRouter::releaseFocus(const Node& node) {
    if (focusOfAll_.get() == &node) focusOfAll_ = {};
    for (auto& [id, finger] : fingers_) {
        if (finger.focus.get() == &node) finger.focus = {};
    }
}

bool TouchRouter::hasFocus(const Node& node) const {
    return focusOfAll_.get() == &node ||
           std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second.focus.get() == &node; });
}

}  // namespace engine
