#include "platform/skeleton/skeleton.h"

#include "platform/render/canvas.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), pose_(data_->setup), boneToLocal_(data_->bones.size()) {
    placeBones();
}

void Skeleton::setPose(const AnimationState& state) {
    state.apply(data_->setup, pose_);
    placeBones();
}

void Skeleton::placeBones() {
    constexpr Affine kFileToDisplay = Affine::scaling({1, -1});
    for (std::size_t i = 0; i < boneToLocal_.size(); ++i) {
        const auto parent = data_->bones[i].parent;
        const BonePose& bone = pose_.bones[i];
        boneToLocal_[i] = (parent ? boneToLocal_[*parent] : kFileToDisplay) *
                          Affine::placing(bone.position, bone.rotation, bone.scale);
    }
}

std::optional<Vec2> Skeleton::bonePosition(const std::string& name) const {
    const auto found = std::ranges::find(data_->bones, name, &SkeletonData::Bone::name);
    if (found == data_->bones.end()) return std::nullopt;
    return boneToLocal_[static_cast<std::size_t>(found - data_->bones.begin())] * Vec2{};
}

template <class Visit>
void Skeleton::forEachPicture(Visit visit) const {
    for (std::size_t slot = 0; slot < data_->slots.size(); ++slot) {
        if (const auto* attachment = data_->findAttachment(skin_, slot, pose_.slots[slot].attachment)) {
            visit(slot, *attachment, boneToLocal_[data_->slots[slot].bone] * attachment->placement);
        }
    }
}

std::optional<Bounds> Skeleton::localBounds() const {
    std::optional<Bounds> all;
    forEachPicture([&](std::size_t, const SkeletonData::Attachment& attachment, const Affine& transform) {
        const Bounds bounds = transform * Bounds::around({}, attachment.size);
        all = all ? all->united(bounds) : bounds;
    });
    return all;
}

void Skeleton::paint(Canvas& canvas, const DrawState& state) const {
    forEachPicture([&](std::size_t slot, const SkeletonData::Attachment& attachment, const Affine& transform) {
        DrawState placed = state;
        placed.transform = state.transform * transform;
        if (const BlendMode blend = data_->slots[slot].blend; blend != BlendMode::Normal) placed.material.blend = blend;
        canvas.image(*attachment.region.page, attachment.region.uv, Bounds::around({}, attachment.size),
                     pose_.slots[slot].color * tint, placed);
    });
}

bool Skeleton::isHitAt(Vec2 point, std::vector<Ref<Node>>&) {
    bool hit = false;
    forEachPicture([&](std::size_t, const SkeletonData::Attachment& attachment, const Affine& transform) {
        hit |=
            transform.determinant() != 0 && Bounds::around({}, attachment.size).contains(transform.inverse() * point);
    });
    return hit;
}

}  // namespace engine
