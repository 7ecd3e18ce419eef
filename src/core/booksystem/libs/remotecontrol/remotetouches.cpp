#include "core/booksystem/libs/remotecontrol/remotetouches.h"

#include <typeinfo>

#include "platform/base/diagnostics.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"

namespace lumka {
namespace {

/// What the app sees as the id of any forwarded touch; the platform's own ids are never negative.
constexpr int kForwardedId = -1;

std::optional<Touch> touchOf(const Command& command) {
    static const std::map<std::string, TouchPhase> kPhases{{"began", TouchPhase::Began},
                                                           {"moved", TouchPhase::Moved},
                                                           {"ended", TouchPhase::Ended},
                                                           {"cancelled", TouchPhase::Cancelled}};
    const auto x = command.number("x"), y = command.number("y");
    const auto phase = kPhases.find(command.text("phase"));
    if (!x || !y || phase == kPhases.end() || command.text("name") != "touch") return std::nullopt;
    return Touch{phase->second,
                 {*x, *y},
                 kForwardedId,
                 {command.number("xStart").value_or(*x), command.number("yStart").value_or(*y)}};
}

void mark(Vec2 point) {
    const auto circle = stage().addAt<Circle>(point, 30, Color{0, 1, 0, 128.f / 255});
    circle->to({.alpha = 0.2f}, {.onComplete = [circle] { circle.destroy(); }});
}

bool canBeHit(const Node& node) { return node.isVisible || node.isHitTestable; }

/// Appends the candidates in the order in which they are offered, and gives whether the group counts as hit.
bool collect(const Group& group, Vec2 pointInParent, std::vector<Ref<Node>>& candidates) {
    if (!canBeHit(group)) return false;
    const Vec2 point = group.localToParent().inverse() * pointInParent;
    bool hit = false;
    for (auto child = group.children().rbegin(); child != group.children().rend(); ++child) {
        const bool inner = isGroup(**child);
        const bool childHit =
            inner ? collect(static_cast<const Group&>(**child), point, candidates) : isPointInObj(**child, point);
        if (childHit) candidates.emplace_back(child->get());
        hit = childHit || (hit && !inner);
    }
    return hit;
}

}  // namespace

bool isPointInObj(const Node& node, Vec2 pointInParent) {
    const auto bounds = node.localBounds();
    if (!bounds || !canBeHit(node)) return false;
    const Vec2 offset = pointInParent - node.localToParent() * bounds->centre();
    return std::abs(offset.x) < bounds->width() / 2 && std::abs(offset.y) < bounds->height() / 2;
}

bool isGroup(const Node& node) { return dynamic_cast<const Group*>(&node) != nullptr; }

Vec2 vect_rotate_by_xy(Vec2 vector, float degrees) { return Affine::placing({}, degrees, {1, 1}) * vector; }

bool getObjByPos(Vec2 point, const std::function<bool(Node&)>& visitor) {
    std::vector<Ref<Node>> candidates;
    collect(stage(), point, candidates);
    return std::ranges::any_of(candidates, [&](const Ref<Node>& node) { return node && visitor(*node); });
}

void RemoteTouches::route(const Command& command) {
    const auto touch = touchOf(command);
    if (!touch) return;
    pCurrentId = command.text("id");
    std::erase_if(g_focus_r, [](const auto& entry) { return !entry.second; });
    const auto offer = [&](Node& node) {
        auto* method = dynamic_cast<TouchMethod*>(&node);
        return method && !hasFocus(node) && method->touch(*touch);
    };
    if (const Ref<Node> focus = g_focus_r.contains(pCurrentId) ? g_focus_r[pCurrentId] : g_allfocus) {
        focus->touched.emit(*touch);
    } else if (!getObjByPos(touch->position, offer)) {
        stage().touched.emit(*touch);
    }
    if (touch->released()) g_focus_r.erase(pCurrentId);
    if (g_bShowTouchPoint) mark(touch->position);
}

bool RemoteTouches::setFocus(Node& node, std::optional<int> touchId) {
    if (touchId && hasFocus(node)) return false;
    if (touchId == kForwardedId) {
        g_focus_r[pCurrentId] = &node;
        return true;
    }
    if (!touchId) g_allfocus = &node;
    return input().touches.setFocus(node, touchId);
}

void RemoteTouches::releaseFocus(const Node& node) {
    std::erase_if(g_focus_r, [&](const auto& entry) { return entry.second.get() == &node; });
    if (g_allfocus.get() == &node) g_allfocus = {};
    input().touches.releaseFocus(node);
}

bool RemoteTouches::hasFocus(const Node& node) const {
    return input().touches.hasFocus(node) ||
           std::ranges::any_of(g_focus_r, [&](const auto& entry) { return entry.second.get() == &node; });
}

void RemoteTouches::clearAllFakeFocus() {
    if (Node* node = g_allfocus.get()) {
        print("**** clear fake global foucs:", typeid(*node).name());
        releaseFocus(*node);
    }
    for (const auto& [id, focus] : g_focus_r) {
        if (const Node* node = focus.get()) print("**** clear fake foucs:", typeid(*node).name(), id);
    }
    g_focus_r.clear();
}

}  // namespace lumka
