// Handles that can tell when the object or the callback behind them is gone.
#pragma once

#include <concepts>
#include <memory>

namespace engine {

/// A view of one owner's life, which stays valid after that owner is gone.
class Lifetime {
public:
    bool alive() const {
        for (const State* state = state_.get(); state; state = state->outer.get()) {
            if (state->ended) return false;
        }
        return state_ != nullptr;
    }
    /// A destroyed owner stays in memory until the end of the frame.
    bool inMemory() const { return state_ && !state_->freed; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    struct State {
        bool ended = false;
        bool freed = false;
        std::shared_ptr<const State> outer;
    };
    std::shared_ptr<State> state_;
};

[[noreturn]] void failOnDanglingRef();

/// A handle to a node or any other owner. It turns false the moment that its object is destroyed.
/// Code that is in the middle of using the object may go on doing so until the end of that frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime{}) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other)
        : object_(other.lifetime_.inMemory() ? other.object_ : nullptr), lifetime_(other.lifetime_) {}

    explicit operator bool() const { return lifetime_.alive(); }
    /// The object, or null once it is destroyed.
    T* get() const { return *this ? object_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime_.inMemory()) failOnDanglingRef();
        return *object_;
    }
    /// The same object as a `Derived`; empty when it is none.
    template <class Derived>
    Ref<Derived> as() const {
        return dynamic_cast<Derived*>(get());
    }
    /// Destroys the object if it is still there.
    void destroy() const {
        if (T* object = get()) object->destroy();
    }
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return lifetime_ == other.lifetime_;
    }

private:
    template <class>
    friend class Ref;
    T* object_ = nullptr;
    Lifetime lifetime_;
};

/// What every timer, tween and listener has: an owner that it does not outlive.
struct Registration {
    Lifetime owner;
    bool finished = false;

    bool active() const { return !finished && owner.alive(); }
};

/// A handle to a timer, a tween or a listener. Dropping it cancels nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Registration>& registration) : registration_(registration) {}

    bool active() const {
        const auto registration = registration_.lock();
        return registration && registration->active();
    }
    void cancel() const {
        if (const auto registration = registration_.lock()) registration->finished = true;
    }

private:
    std::weak_ptr<Registration> registration_;
};

}  // namespace engine
