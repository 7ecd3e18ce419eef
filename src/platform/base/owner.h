// The lifetime rule: every callback and every helper object belongs to an owner and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/base/service.h"
#include "platform/base/time.h"
#include "platform/motion/timing.h"

namespace engine {

class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    bool alive() const { return lifetime_.alive(); }
    const Lifetime& lifetime() const { return lifetime_; }

    /// Ends this owner with its callbacks and parts at once. Its memory goes at the end of the frame.
    void destroy();

    /// Makes a part, which lives until it or this owner is destroyed.
    template <std::derived_from<Owner> T, class... Args>
    Ref<T> own(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <std::derived_from<Owner> T>
    Ref<T> adopt(std::unique_ptr<T> part) {
        const Ref<T> ref = part.get();
        hold(std::move(part));
        return ref;
    }
    /// From now on, destroying either of the two destroys the other as well.
    void shareFateWith(Owner& other);

    Handle after(Millis delay, Callback action);
    Handle every(Millis period, Callback action, int times = kForever);
    Handle onFrame(Callback action);

    /// Moves a number that lives at least as long as this owner.
    Handle tween(float& value, float target, Timing timing);
    void cancelTweens();

protected:
    /// Runs once, as the owner is destroyed and before its parts are.
    virtual void onDestroy() {}

    /// Ends this owner but leaves its memory with whoever holds it.
    void end();
    /// Starts a new life, which also ends with `outer`.
    void beginLife(const Lifetime& outer);
    static void endAll(const std::vector<Owner*>& oldestFirst);

private:
    virtual void endChildren() {}
    /// Takes this owner away from its holder.
    virtual std::unique_ptr<Owner> detach();
    void hold(std::unique_ptr<Owner> part);

    Lifetime lifetime_;
    Owner* holder_ = nullptr;
    std::vector<std::unique_ptr<Owner>> parts_;
    std::vector<Ref<Owner>> companions_;
};

/// An owner held by value, for work that ends sooner than its holder: `Scope pRound{*this};`
class Scope final : public Owner {
public:
    explicit Scope(const Owner& outer) : outer_(outer.lifetime()) { beginLife(outer_); }

    /// Cancels everything registered so far.
    void reset() {
        end();
        beginLife(outer_);
    }

private:
    Lifetime outer_;
};

/// Keeps destroyed owners in memory until the frame is over, since their code may still be running.
class Graveyard : public Service<Graveyard> {
public:
    ~Graveyard() { clear(); }

    void bury(std::unique_ptr<Owner> owner) { buried_.push_back(std::move(owner)); }
    void clear();

private:
    std::vector<std::unique_ptr<Owner>> buried_;
};

}  // namespace engine
