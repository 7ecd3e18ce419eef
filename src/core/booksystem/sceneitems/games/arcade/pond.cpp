/*
 * Builds the pond from layered pictures and makes its water shimmer. On each call of ripple(), the
 * water group, with whatever swims in it, is captured into one picture shown in two masked copies.
 * These copies, the texture and the reflection then move around their original places, one copy
 * against the other.
 */
#include "core/booksystem/sceneitems/games/arcade/pond.h"

#include "platform/display/stage.h"

namespace lumka {
namespace {

constexpr Vec2 kWaterPosition{666, 699};
constexpr Size kWaterSize{1339, 522};
constexpr Vec2 kSwayReach{3, 2};
// A full turn takes 60 frames.
constexpr int kDegreesPerFrame = 6;
/// The masks are soft gradients, so they are baked at a quarter of their size, which is quicker to load.
constexpr float kMaskShrink = 4;

void setShrunkMask(Node& node, const Path& file) {
    node.setMask(file);
    // Undoes the quarter-size baking; the mask exists only once it has been set.
    node.mask->xScale = node.mask->yScale = kMaskShrink;
}

}  // namespace

Pond::Pond(const SceneItem& item) {
    const auto file = [&](const std::string& name) { return item.resource("fishing/" + name); };
    const auto addSwaying = [this](Group& parent, Vec2 position, float direction = 1) {
        return pFloatingObjectsData.emplace_back(Sway{parent.addAt<Group>(position), position, direction}).pImage;
    };
    pWaterBackground = addAt<Group>(kWaterPosition);
    pWaterBackground->add<Image>(file("underthewater.jpg"), kWaterSize);
    pCopies = {addSwaying(*this, kWaterPosition), addSwaying(*this, kWaterPosition, -1)};
    setShrunkMask(*pCopies[0], file("mask1b.png"));
    setShrunkMask(*pCopies[1], file("mask2b.png"));

    const auto texture = addSwaying(*this, {666, 808})->add<Image>(file("watertexture.png"), Size{1339, 304});
    texture->blendMode = BlendMode::Multiply;
    addAt<Image>({666, 121}, file("background.png"), Size{1339, 698});
    // The mask sits on this still group and the reflection sways inside it, so the soft edge stays
    // in place.
    Group& surface = *addAt<Group>({666, 418});
    addSwaying(surface, {})->add<Image>(file("waterreflex.jpg"), Size{1339, 106})->alpha = 0.5f;
    setShrunkMask(surface, file("reflexmask.png"));
}

void Pond::ripple() {
    // Both copies show the same moment, so one capture serves them.
    for (const Ref<Group>& copy : pCopies) copy->removeChildren();
    // The copies lie outside the captured group, so a picture never contains earlier ones.
    const auto picture = stage().capture(*pWaterBackground, Bounds::around({}, kWaterSize));
    for (const Ref<Group>& copy : pCopies) copy->add<Image>(picture, kWaterSize);
    makeItemsFloat();
}

void Pond::makeItemsFloat() {
    pAngle = (pAngle + kDegreesPerFrame) % 360;
    const Vec2 phase = Vec2::fromAngle(static_cast<float>(pAngle));
    // Traces a small ellipse: angle 0 gives (3, 0), angle 90 gives (0, -2). It is added to the
    // original place, so nothing drifts.
    const Vec2 offset{kSwayReach.x * phase.x, -kSwayReach.y * phase.y};
    for (const Sway& sway : pFloatingObjectsData) sway.pImage->setPosition(sway.pOriginal + offset * sway.pDirection);
}

}  // namespace lumka
