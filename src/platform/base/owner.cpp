#include "platform/base/owner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/motion/clock.h"
#include "platform/motion/tweens.h"

namespace engine {

void failOnDanglingRef() {
    std::fputs("A Ref was used that is empty or whose object was destroyed in an earlier frame.\n", stderr);
    std::abort();
}

Owner::Owner() { beginLife({}); }

Owner::~Owner() {
    end();
    lifetime_.state_->freed = true;
}

void Owner::beginLife(const Lifetime& outer) {
    if (lifetime_.state_) lifetime_.state_->freed = true;
    for (auto& part : std::exchange(parts_, {})) Graveyard::instance().bury(std::move(part));
    lifetime_.state_ = std::make_shared<Lifetime::State>();
    lifetime_.state_->outer = outer.state_;
}

void Owner::destroy() {
    if (lifetime_.state_->ended) return;
    end();
    if (auto self = detach()) Graveyard::instance().bury(std::move(self));
}

void Owner::end() {
    if (std::exchange(lifetime_.state_->ended, true)) return;
    onDestroy();
    std::vector<Owner*> parts;
    for (const auto& part : parts_) parts.push_back(part.get());
    endAll(parts);
    endChildren();
    for (const auto& companion : std::exchange(companions_, {})) companion.destroy();
}

void Owner::endAll(const std::vector<Owner*>& oldestFirst) {
    std::for_each(oldestFirst.rbegin(), oldestFirst.rend(), [](Owner* owner) { owner->end(); });
}

std::unique_ptr<Owner> Owner::detach() {
    if (!holder_) return nullptr;
    auto& siblings = std::exchange(holder_, nullptr)->parts_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Owner>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Owner::hold(std::unique_ptr<Owner> part) {
    Owner& held = *parts_.emplace_back(std::move(part));
    held.holder_ = this;
    if (!alive()) held.destroy();
}

void Owner::shareFateWith(Owner& other) {
    companions_.emplace_back(&other);
    other.companions_.emplace_back(this);
    if (!alive()) other.destroy();
    if (!other.alive()) destroy();
}

Handle Owner::after(Millis delay, Callback action) { return every(delay, std::move(action), 1); }

Handle Owner::every(Millis period, Callback action, int times) {
    return gameClock().schedule(*this, period, times, std::move(action));
}

Handle Owner::onFrame(Callback action) { return gameClock().frame.connect(*this, std::move(action)); }

Handle Owner::tween(float& value, float target, Timing timing) {
    return tweens().start(*this, {{&value, target}}, std::move(timing));
}

void Owner::cancelTweens() { tweens().cancel(*this); }

void Graveyard::clear() {
    // A destructor may bury more.
    while (!buried_.empty()) std::exchange(buried_, {}).clear();
}

}  // namespace engine
