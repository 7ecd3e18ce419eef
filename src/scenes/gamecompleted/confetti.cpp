/*
 * Keeps a list of circles and moves them by hand each frame, with a steady fall, a sideways sine
 * sway and a spin. Flakes outside kAir leave the list, and at most one new flake a frame refills
 * it.
 */
#include "scenes/gamecompleted/confetti.h"

#include <array>

#include "core/display/designspace.h"
#include "core/style.h"
#include "platform/base/random.h"

namespace lumka {
namespace {

constexpr std::size_t kFirstFlakes = 25;
constexpr std::size_t kMostFlakes = 200;
constexpr Bounds kAir{-100, -100, 1500, 1500};
constexpr std::array kColors{
    kMagenta, Color::hex(0xac1164), kPink, kYellow, kYellow, Color::hex(0xd9ebfa), Color::hex(0xc9e4f7)};

float roll(int least, int most) { return static_cast<float>(rng().between(least, most)); }

}  // namespace

Confetti::Confetti() {
    while (pFlakes.size() < kFirstFlakes) createConfetti();
}

void Confetti::letFall() {
    onFrame([this] { advance(); });
}

void Confetti::createConfetti() {
    const float x = roll(1, static_cast<int>(contentSize().width));
    const float radius = roll(5, 10);
    const auto node = addAt<Circle>({x, -40}, radius, rng().pick(kColors));
    Flake& flake =
        pFlakes.emplace_back(Flake{node, x, roll(10, 15), roll(5, 10), roll(1, 360), roll(10, 20), roll(6, 15)});
    if (roll(1, 100) < 50) flake.spin = -flake.spin;
    // Only the width is tweened, so the circle seems to turn over while it falls.
    node->to({.xScale = kVanished},
             {.time = Millis{roll(500, 1000)}, .ease = easing::continuousLoop, .iterations = kForever});
}

void Confetti::advance() {
    for (Flake& flake : pFlakes) {
        if (!kAir.contains(flake.node->position())) flake.node.destroy();
        // The phase wraps in degrees: 355 with a sway speed of 8 goes on from 3.
        flake.phase = std::fmod(flake.phase + flake.swaySpeed, 360.f);
        flake.node->x = flake.startX + flake.amplitude * std::sin(toRadians(flake.phase));
        flake.node->y += flake.fallSpeed;
        flake.node->rotation += flake.spin;
    }
    std::erase_if(pFlakes, [](const Flake& flake) { return !flake.node; });
    // One flake a frame means that growing from 25 to 200 takes at least 175 frames.
    if (pFlakes.size() < kMostFlakes) createConfetti();
}

}  // namespace lumka
