// A node that owns other nodes and draws them in order, the first at the back.
#pragma once

#include "platform/display/node.h"

namespace engine {

class Group : public Node {
public:
    /// Applies `anchor` to the bounds of the children, and follows them as they change.
    bool anchorChildren = false;

    /// Makes a node in front of the other children.
    template <std::derived_from<Node> T, class... Args>
    Ref<T> add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> ref = child.get();
        place(children_.size(), std::move(child));
        return ref;
    }
    /// As `add`, and puts it at `position`.
    template <std::derived_from<Node> T, class... Args>
    Ref<T> addAt(Vec2 position, Args&&... args) {
        const Ref<T> child = add<T>(std::forward<Args>(args)...);
        child->setPosition(position);
        return child;
    }

    /// Takes a node from its group and puts it in front here. Its x and y keep their values.
    void insert(Node& node) { insertAt(children_.size(), node); }
    void insertAt(std::size_t index, Node& node);
    void removeChildren();

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// Where a child stands in the drawing order, from 0 at the back; the number of children for any other node.
    std::size_t indexOf(const Node& child) const;

    /// Covers every child, invisible and transparent ones too.
    std::optional<Bounds> localBounds() const override;

protected:
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool isHitAt(Vec2 point, std::vector<Ref<Node>>& hits) override;
    bool isAnchored() const override { return anchorChildren; }

private:
    friend class Node;
    void endChildren() override;
    void place(std::size_t index, std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
};

/// Every node of a type at or below `root`, in drawing order.
template <std::derived_from<Node> T>
std::vector<Ref<T>> findAll(Node& root) {
    std::vector<Ref<T>> found;
    if (auto* match = dynamic_cast<T*>(&root)) found.emplace_back(match);
    if (const auto* group = dynamic_cast<const Group*>(&root)) {
        for (const auto& child : group->children()) std::ranges::move(findAll<T>(*child), std::back_inserter(found));
    }
    return found;
}

}  // namespace engine
