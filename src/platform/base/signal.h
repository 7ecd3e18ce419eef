// A list of listeners, any of which may remove any other, or the signal itself, while it is being told.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/owner.h"

namespace engine {

template <class Signature>
class Signal;

/// `Result` is void, or bool for events that a listener can consume.
template <class Result, class... Args>
class Signal<Result(Args...)> {
public:
    using Listener = std::function<Result(Args...)>;

    Handle connect(const Owner& owner, Listener listener) {
        prune();
        return Handle{slots_.emplace_back(std::make_shared<Slot>(Slot{{owner.lifetime()}, std::move(listener)}))};
    }

    /// Tells every listener that was connected before the call; gives whether any of them returned true.
    bool emit(Args... args) {
        prune();
        bool consumed = false;
        for (const auto slots = slots_; const auto& slot : slots) {
            if (!slot->active()) continue;
            if constexpr (std::is_void_v<Result>) {
                slot->listener(args...);
            } else {
                consumed |= slot->listener(args...);
            }
        }
        return consumed;
    }

    void disconnectAll() {
        for (const auto& slot : slots_) slot->finished = true;
    }

private:
    struct Slot : Registration {
        Listener listener;
    };

    void prune() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->active(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
