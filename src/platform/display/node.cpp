/*
 * Places nodes by composing transforms, and draws and hit-tests them through the same two
 * mappings, so touches follow what is seen. Drawing runs from draw, which adds placement and alpha
 * to the parent's state, to drawInPlace, which adds looks and mask, and ends in the virtual paint.
 * Hit testing goes the other way: collectHits takes a point back through the inverse transform and
 * asks the mask, then isHitAt.
 */
#include "platform/display/node.h"

#include "platform/display/group.h"
#include "platform/input/input.h"
#include "platform/motion/tweens.h"
#include "platform/render/canvas.h"
#include "platform/render/texture.h"

namespace engine {
namespace {

// Stretches the whole texture over a box centred on the mask's (x, y) in the node's units: a 100
// by 50 texture with an xScale of 2 covers 200 by 50.
Affine uvToLocal(const Mask& mask) {
    const Size size = mask.texture->size();
    const Size scaled{size.width * mask.xScale, size.height * mask.yScale};
    return Affine::mapping(kWholeTexture, Bounds::around({mask.x, mask.y}, scaled));
}

}  // namespace

void Node::setMask(const Path& file) {
    mask = Mask{textures().load(file)};
    // uvToLocal and collectHits dereference the texture unchecked, so a mask must hold one even
    // when loading gave null.
    if (!mask->texture) mask->texture = std::make_shared<Texture>(Size{1, 1});
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insertAt(0, *this);
}

std::unique_ptr<Owner> Node::detach() { return parent_ ? parent_->release(*this) : nullptr; }

// The rightmost factor applies first: the anchor is shifted to the origin, then the node is
// scaled, turned and moved. With bounds from -50 to 50 and an anchor x of 0 the shift is +50,
// which puts the left edge at x.
Affine Node::localToParent() const {
    const Affine placed = Affine::placing(position(), rotation, {xScale, yScale});
    const auto bounds = isAnchored() ? localBounds() : std::nullopt;
    return bounds ? placed * Affine::translation(-bounds->at(anchor)) : placed;
}

Affine Node::localToContent() const { return parent_ ? parent_->localToContent() * localToParent() : localToParent(); }

Bounds Node::contentBounds() const { return localToContent() * localBounds().value_or(Bounds{}); }

// The position is already in the parent's coordinates, so the node's own transform must stay out
// of it.
Vec2 Node::contentPosition() const { return parent_ ? parent_->localToContent(position()) : position(); }

// A whole position or scale wins over the single axes: scale 2 with xScale 3 takes both axes to 2.
// The tracks point straight into this node's fields.
Handle Node::to(const Placement& target, Timing timing) {
    std::vector<Tweens::Track> tracks;
    const auto move = [&](float& value, std::optional<float> goal) {
        if (goal) tracks.push_back({&value, *goal});
    };
    move(x, target.position ? target.position->x : target.x);
    move(y, target.position ? target.position->y : target.y);
    move(xScale, target.scale ? target.scale : target.xScale);
    move(yScale, target.scale ? target.scale : target.yScale);
    move(rotation, target.rotation);
    move(alpha, target.alpha);
    return tweens().start(*this, std::move(tracks), std::move(timing));
}

Handle Node::onTap(Callback action) {
    return tapped.connect(*this, [action = std::move(action)](const Tap&) {
        action();
        return true;
    });
}

void Node::swallowInput() {
    onTouch([](const Touch&) { return true; });
    onTap([] {});
}

void Node::removeAllListeners() {
    touched.disconnectAll();
    tapped.disconnectAll();
}

void Node::takeFocus(const Touch& touch) { input().focus().setFocus(*this, touch.id); }
void Node::releaseFocus() { input().focus().releaseFocus(*this); }
bool Node::hasFocus() const { return input().focus().hasFocus(*this); }

void Node::draw(Canvas& canvas, const DrawState& outer) const {
    if (!isVisible || alpha <= 0) return;
    DrawState state = outer;
    state.transform = outer.transform * localToParent();
    // Capped, so an alpha of 1.5 cannot make a node more opaque than its parent.
    state.alpha *= std::min(alpha, 1.f);
    drawInPlace(canvas, state);
}

// The state is a copy, so changes reach paint but not the caller. Brightness adds to what came
// from outside, while a Normal blend mode leaves the outer one in force.
void Node::drawInPlace(Canvas& canvas, DrawState state) const {
    Material& material = state.material;
    if (blendMode != BlendMode::Normal) material.blend = blendMode;
    material.brightness += brightness;
    if (mask && material.maskCount < Material::kMostMasks) {
        const Affine uvToPixel = state.transform * uvToLocal(*mask);
        // A mask or node squashed to no area has no inverse and would show nothing, so painting is
        // skipped.
        if (uvToPixel.determinant() == 0) return;
        material.masks[material.maskCount++] = {mask->texture.get(), uvToPixel.inverse()};
    }
    paint(canvas, state);
}

bool Node::collectHits(Vec2 pointInParent, std::vector<Ref<Node>>& hits) {
    if (!isHitTestable && (!isVisible || alpha <= 0)) return false;
    const Affine transform = localToParent();
    if (transform.determinant() == 0) return false;
    const Vec2 point = transform.inverse() * pointInParent;
    if (mask && !mask->texture->isLightAt(uvToLocal(*mask).inverse() * point)) return false;
    // isHitAt runs before the node adds itself, which lets a group's children come first in the
    // list.
    if (!isHitAt(point, hits)) return false;
    hits.emplace_back(this);
    return true;
}

bool Node::isHitAt(Vec2 point, std::vector<Ref<Node>>&) {
    const auto bounds = localBounds();
    return bounds && bounds->contains(point);
}

}  // namespace engine
