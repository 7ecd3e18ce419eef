// How hard a finger is swiping, judged by its last few positions.
#pragma once

#include <deque>

#include "platform/base/geometry.h"
#include "platform/base/time.h"

namespace lumka {

class VelocityTracker {
public:
    void addVelocityPoint(engine::Millis time, engine::Vec2 position) {
        if (pSamples.size() == kMostSamples) pSamples.pop_front();
        pSamples.push_back({time, position});
    }

    void clear() { pSamples.clear(); }

    /// The sum of the recent steps' speeds in units a millisecond, so that a longer swing counts for more.
    float getVelocity(engine::Millis now) const {
        float sum = 0;
        for (std::size_t i = 1; i < pSamples.size(); ++i) {
            const Sample &from = pSamples[i - 1], &to = pSamples[i];
            if (now - to.time < kMemory && to.time > from.time)
                sum += distance(from.position, to.position) / static_cast<float>((to.time - from.time).count());
        }
        return sum;
    }

private:
    static constexpr std::size_t kMostSamples = 10;
    static constexpr engine::Millis kMemory{200};

    struct Sample {
        engine::Millis time;
        engine::Vec2 position;
    };

    std::deque<Sample> pSamples;
};

}  // namespace lumka
