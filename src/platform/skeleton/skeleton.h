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

    /// Attachments that the skin lacks come from the default skin.
    void setSkin(std::string name) { skin_ = std::move(name); }
    const std::string& skin() const { return skin_; }
    /// Lays the animations over the rest pose, which is the setup pose but for the attachments set since.
    void setPose(const AnimationState& state);

    /// The bone's or slot's part of the pose now shown. A change shows from `updateWorldTransform`, until the
    /// animations pose the skeleton again.
    BonePose* findBone(const std::string& name);
    SlotPose* findSlot(const std::string& name);
    /// The attachment of that name for the slot, in the skin or else in the default skin.
    const SkeletonData::Attachment* getAttachment(const std::string& slot, const std::string& name) const;
    /// Shows that attachment in the slot, empty for none, until an animation or the setup pose changes it. False,
    /// and nothing changed, when the slot or its attachment does not exist.
    bool setAttachment(const std::string& slot, const std::string& name);
    void setToSetupPose();
    /// Gives every slot its setup attachment and colour again.
    void setSlotsToSetupPose();
    /// Places the bones from the pose as it stands.
    void updateWorldTransform();
    /// Where a bone stands now, in the skeleton's own coordinates.
    std::optional<Vec2> bonePosition(const std::string& name) const;

    std::optional<Bounds> localBounds() const override;

private:
    std::optional<std::size_t> slotIndex(const std::string& name) const;
    /// Calls `visit(slot, attachment, transform)` for each picture that shows, in drawing order.
    template <class Visit>
    void forEachPicture(Visit visit) const;
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool isHitAt(Vec2 point, std::vector<Ref<Node>>&) override;
    bool isAnchored() const override { return false; }

    std::shared_ptr<const SkeletonData> data_;
    std::string skin_ = SkeletonData::kDefaultSkin;
    Pose rest_;
    Pose pose_;
    std::vector<Affine> boneToLocal_;
};

}  // namespace engine
