/*
 * Shows a level as a striped fill behind a mask, between a background and a frame. update only
 * sets pDesiredScale; enterFrame moves the stripes and brings the mask towards that level step by
 * step, while reset jumps there at once.
 */
#include "core/booksystem/sceneitems/progressbar.h"

#include "core/libs/particledesigner.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"

namespace lumka {
namespace {

const std::string kFolder = "resource/common/progressbar/";
constexpr Size kFillSize{62, 503};
constexpr float kFillBottom = 260;

constexpr int kStripeCount = 11;
constexpr float kStripeSpacing = 60;
constexpr float kStripeReach = 300;
constexpr float kStripeSpeed = 2;

constexpr float kLevelStep = 0.02f;
constexpr float kAsGoodAsFull = 0.97f;

}  // namespace

Ref<Group> ProgressBar::build(const ItemSource& source) {
    remember(source);
    Group& group = *setDisplayGroup(stage().add<Group>());
    const Size size{pItemXML.number("width", 92), pItemXML.number("height", 537)};
    group.add<Image>(kFolder + "background.png", size);

    pBar = group.addAt<Group>({-3, -1.5f});
    pBar->add<Rect>(kFillSize, kPink);
    for (int i = 0; i < kStripeCount; ++i) {
        const Vec2 position{0, kStripeReach - kStripeSpacing * static_cast<float>(i)};
        pMiniRects.emplace_back(pBar->addAt<Image>(position, kFolder + "minirect.png", Size{92, 27}))->rotation = 30;
    }
    pBar->setMask(kFolder + "mask.png");

    group.add<Image>(kFolder + "overlay.png", size)->blendMode = BlendMode::Add;
    group.add<Image>(kFolder + "frame.png", size);
    onFrame([this] { enterFrame(); });
    return pDisplayGroup;
}

void ProgressBar::enterFrame() {
    for (const Ref<Image>& stripe : pMiniRects) {
        stripe->y -= kStripeSpeed;
        // A stripe that has moved to -302 comes back at 298, so the stripes run on without end.
        if (stripe->y < -kStripeReach) stripe->y += 2 * kStripeReach;
    }
    const float gap = pDesiredScale - level();
    // Within one step of the goal the bar rests; otherwise it would keep swinging past it.
    if (std::abs(gap) < kLevelStep) return;
    const float next = level() + std::copysign(kLevelStep, gap);
    setLevel(next > kAsGoodAsFull ? 1 : next);
}

void ProgressBar::setLevel(float level) {
    pBar->mask->yScale = level;
    // The mask shrinks about its middle, so it is moved down by half the lost height to keep the
    // bottom in place: 125.75 at level 0.5.
    pBar->mask->y = kFillSize.height / 2 * (1 - level);
}

void ProgressBar::update(float value, float maximum) {
    pBar->cancelTweens();
    // A maximum of zero counts as full and avoids the division.
    pDesiredScale = maximum == 0 ? 1 : std::clamp(value / maximum, kVanished, 1.f);
    // The stars burst at the top of the level still shown, as the bar has not moved yet.
    if (pShowParticles) burstStars(*pDisplayGroup, {pBar->x, kFillBottom - kFillSize.height * level()});
}

void ProgressBar::reset() {
    pBar->cancelTweens();
    setLevel(pDesiredScale = kVanished);
}

}  // namespace lumka
