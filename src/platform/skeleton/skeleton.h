// A posed skeleton on screen, with its root at (x, y).
#pragma once

#include "platform/display/node.h"
#include "platform/skeleton/animationstate.h"
#include "platform/skeleton/skeletondata.h"

namespace engine {

class Skeleton : public Node {
public:
    /// Shows the setup pose.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    Color tint = kWhite;

    void setSkin(std::string name) { skin_ = std::move(name); }
    void setPose(const AnimationState& state);
    /// Where a bone stands now, in the skeleton's own coordinates.
    std::optional<Vec2> bonePosition(const std::string& name) const;

    std::optional<Bounds> localBounds() const override;

private:
    void placeBones();
    /// Calls `visit(slot, attachment, transform)` for each picture that shows, in drawing order.
    template <class Visit>
    void forEachPicture(Visit visit) const;
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool isHitAt(Vec2 point, std::vector<Ref<Node>>&) override;
    bool isAnchored() const override { return false; }

    std::shared_ptr<const SkeletonData> data_;
    std::string skin_ = SkeletonData::kDefaultSkin;
    Pose pose_;
    std::vector<Affine> boneToLocal_;
};

}  // namespace engine
