// Pseudo-random numbers that come out the same from a seed on every machine.
#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>

#include "platform/base/service.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` to `high`, both included; `low` when there is no such range.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
    }
    /// A number from `low` up to `high`.
    float real(float low = 0, float high = 1) {
        constexpr int kBits = 24;
        return low + (high - low) * static_cast<float>(next() >> (64 - kBits)) / (1 << kBits);
    }
    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        assert(!std::empty(list));
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

/// The generator that the app's rules draw from.
class SharedRandom : public Random, public Service<SharedRandom> {
public:
    using Random::Random;
};

inline Random& rng() { return SharedRandom::instance(); }

}  // namespace engine
