/*
 * Holds events in order until dispatchQueued hands each to the touch router or to the signal for
 * its type.
 */
#include "platform/input/input.h"

#include <utility>

namespace engine {

void Input::post(Event event) {
    if (const auto* touch = std::get_if<Touch>(&event); touch && touch->moved()) {
        // The finger's newest event decides: a move takes the new position, but a began or a
        // release stops the search, so that no move slips in ahead of it.
        for (auto earlier = queue_.rbegin(); earlier != queue_.rend(); ++earlier) {
            auto* same = std::get_if<Touch>(&*earlier);
            if (!same || same->id != touch->id) continue;
            if (!same->moved()) break;
            same->position = touch->position;
            return;
        }
    }
    queue_.push_back(std::move(event));
}

void Input::dispatchQueued() {
    struct Dispatcher {
        Input& input;
        void operator()(const Touch& touch) const { input.touches.dispatch(touch); }
        void operator()(const KeyEvent& event) const { input.key.emit(event); }
        void operator()(const TypedText& text) const { input.typed.emit(text); }
        void operator()(SystemEvent event) const {
            if (event == SystemEvent::Suspend) input.touches.cancelAll();
            input.system.emit(event);
        }
    };
    // Emptied first, so what a listener posts waits for the next call.
    for (const Event& event : std::exchange(queue_, {})) std::visit(Dispatcher{*this}, event);
}

}  // namespace engine
