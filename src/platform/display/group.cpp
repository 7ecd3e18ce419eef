/*
 * Keeps a node's children as an ordered list that owns them. place() and release() change the
 * owner and the parent pointer together, so that a child's parent_ names the group whose list
 * holds it. Drawing walks the list from the back of the picture forwards, and hit testing walks it
 * the other way.
 */
#include "platform/display/group.h"

#include <algorithm>

namespace engine {

void Group::insertAt(std::size_t index, Node& node) {
    if (!node.alive() || !node.parent_) return;
    // A node moved into itself or its own descendant would form a ring that nothing outside owns.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) assert(ancestor != &node);
    // The index counts after the node has been taken out: with A, B, C in this group, moving A to
    // 2 gives B, C, A.
    place(index, node.parent_->release(node));
}

std::size_t Group::indexOf(const Node& child) const {
    return static_cast<std::size_t>(std::ranges::find(children_, &child, &std::unique_ptr<Node>::get) -
                                    children_.begin());
}

void Group::removeChildren() {
    while (alive() && !children_.empty()) children_.back()->destroy();
}

void Group::place(std::size_t index, std::unique_ptr<Node> child) {
    Node& placed = *child;
    placed.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    if (!alive()) placed.destroy();
}

std::unique_ptr<Node> Group::release(Node& child) {
    // The child must be one of this group's; insertAt makes sure by asking the node's own parent.
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    auto released = std::move(*found);
    children_.erase(found);
    child.parent_ = nullptr;
    return released;
}

void Group::endChildren() {
    std::vector<Owner*> children;
    for (const auto& child : children_) children.push_back(child.get());
    endAll(children);
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        const auto own = child->localBounds();
        if (!own) continue;
        const Bounds placed = child->localToParent() * *own;
        all = all ? all->united(placed) : placed;
    }
    return all;
}

void Group::paint(Canvas& canvas, const DrawState& state) const {
    for (const auto& child : children_) child->draw(canvas, state);
}

bool Group::isHitAt(Vec2 point, std::vector<Ref<Node>>& hits) {
    bool hit = false;
    // Asks every child without stopping at the first hit, so `hits` lists the front ones first and
    // those behind them too.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) hit |= (*child)->collectHits(point, hits);
    return hit;
}

}  // namespace engine
