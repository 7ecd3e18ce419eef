// The base of everything on screen: its placement, its looks, its tweens and its touches.
#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/signal.h"
#include "platform/input/events.h"
#include "platform/storage/path.h"

namespace engine {

class Canvas;
class Group;
class Texture;
struct DrawState;

/// Lets a node show, and be touched, only where a picture is light. It is centred on the node's own origin.
struct Mask {
    std::shared_ptr<Texture> texture;
    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
};

/// Where a tween takes a node; what is left out stays as it is.
struct Placement {
    std::optional<Vec2> position;
    std::optional<float> x;
    std::optional<float> y;
    /// Both axes.
    std::optional<float> scale;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
};

class Node : public Owner {
public:
    using TouchSignal = Signal<bool(const Touch&)>;
    using TapSignal = Signal<bool(const Tap&)>;

    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;
    float alpha = 1;
    /// The point of its bounds, as fractions, that stands at (x, y) and about which it turns.
    Vec2 anchor{0.5f, 0.5f};
    bool isVisible = true;
    /// Takes touches even while invisible or fully transparent.
    bool isHitTestable = false;
    BlendMode blendMode = BlendMode::Normal;
    /// The brightness filter's intensity; 0 is none.
    float brightness = 0;
    std::optional<Mask> mask;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 to) { x = to.x, y = to.y; }
    void setScale(float scale) { xScale = yScale = scale; }
    /// One pixel of the file covers one unit.
    void setMask(const Path& file);

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    void removeSelf() { destroy(); }

    /// In its own coordinates. Nothing for a node without extent, such as an empty group.
    virtual std::optional<Bounds> localBounds() const = 0;
    /// Its size before it is scaled and turned.
    Size size() const { return localBounds().value_or(Bounds{}).size(); }
    Bounds contentBounds() const;
    Affine localToParent() const;
    Affine localToContent() const;
    Vec2 localToContent(Vec2 point) const { return localToContent() * point; }
    Vec2 contentToLocal(Vec2 point) const { return localToContent().inverse() * point; }
    /// Where (x, y) lies on screen.
    Vec2 contentPosition() const;

    Handle to(const Placement& target, Timing timing = {});

    /// All of a node's listeners hear an event; if one returns true it goes no further.
    TouchSignal touched;
    TapSignal tapped;
    Handle onTouch(TouchSignal::Listener listener) { return touched.connect(*this, std::move(listener)); }
    /// Runs `action` at every tap, which goes no further.
    Handle onTap(Callback action);
    /// Keeps touches and taps from whatever lies below.
    void swallowInput();
    void removeAllListeners();

    /// The rest of this touch comes here, wherever the finger goes.
    void takeFocus(const Touch& touch);
    void releaseFocus();
    bool hasFocus() const;

    /// Draws it within a parent whose state is `outer`.
    void draw(Canvas& canvas, const DrawState& outer) const;
    /// Draws it, visible or not, with `state` already in its own coordinates.
    void drawInPlace(Canvas& canvas, DrawState state) const;
    /// Appends the nodes under a point of its parent, topmost first and each group after its children.
    bool collectHits(Vec2 pointInParent, std::vector<Ref<Node>>& hits);

protected:
    virtual void paint(Canvas& canvas, const DrawState& state) const = 0;
    virtual bool isHitAt(Vec2 point, std::vector<Ref<Node>>& hits);
    /// Whether `anchor` counts. If not, the node's own origin stands at (x, y).
    virtual bool isAnchored() const { return true; }

private:
    friend class Group;
    std::unique_ptr<Owner> detach() override;

    Group* parent_ = nullptr;
};

}  // namespace engine
