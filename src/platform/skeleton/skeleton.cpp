/*
 * Poses a skeleton from shared, read-only data and draws it. `setPose` lays the animations over
 * `rest_` into `pose_`, and `updateWorldTransform` turns that into one matrix per bone. Painting,
 * bounds and hit tests all go through `forEachPicture`, which reads those matrices, so a bone
 * changed by hand shows only after they are built again.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/render/canvas.h"

namespace engine {
namespace {

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), rest_(data_->setup), pose_(rest_), boneToLocal_(data_->bones.size()) {
    updateWorldTransform();
}

void Skeleton::setPose(const AnimationState& state) {
    // `pose_` is overwritten from `rest_` first, so changes made through `findBone` and `findSlot`
    // end here.
    state.apply(rest_, pose_);
    updateWorldTransform();
}

std::optional<std::size_t> Skeleton::slotIndex(const std::string& name) const { return indexOf(data_->slots, name); }

BonePose* Skeleton::findBone(const std::string& name) {
    const auto index = indexOf(data_->bones, name);
    return index ? &pose_.bones[*index] : nullptr;
}

SlotPose* Skeleton::findSlot(const std::string& name) {
    const auto index = slotIndex(name);
    return index ? &pose_.slots[*index] : nullptr;
}

const SkeletonData::Attachment* Skeleton::getAttachment(const std::string& slot, const std::string& name) const {
    const auto index = slotIndex(slot);
    return index ? data_->findAttachment(skin_, *index, name) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slot, const std::string& name) {
    const auto index = slotIndex(slot);
    // An empty name needs no attachment to exist, as it clears the slot.
    if (!index || (!name.empty() && !getAttachment(slot, name))) return false;
    // `pose_` shows the change at once; `rest_` keeps it when `setPose` next starts from the rest
    // pose. No bone moves, so the matrices stay valid.
    rest_.slots[*index].attachment = pose_.slots[*index].attachment = name;
    return true;
}

void Skeleton::setToSetupPose() {
    // Resetting `rest_` as well forgets what `setAttachment` chose.
    rest_ = pose_ = data_->setup;
    updateWorldTransform();
}

void Skeleton::setSlotsToSetupPose() { rest_.slots = pose_.slots = data_->setup.slots; }

void Skeleton::updateWorldTransform() {
    // Bones without a parent get the flip from y up to y down, and the others inherit it: a root
    // bone at (0, 10) lands at (0, -10).
    constexpr Affine kFileToDisplay = Affine::scaling({1, -1});
    for (std::size_t i = 0; i < boneToLocal_.size(); ++i) {
        const auto parent = data_->bones[i].parent;
        const BonePose& bone = pose_.bones[i];
        // One pass is enough because a parent stands before its children in the list, so its
        // matrix is already new here.
        boneToLocal_[i] = (parent ? boneToLocal_[*parent] : kFileToDisplay) *
                          Affine::placing(bone.position, bone.rotation, bone.scale);
    }
}

std::optional<Vec2> Skeleton::bonePosition(const std::string& name) const {
    const auto index = indexOf(data_->bones, name);
    if (!index) return std::nullopt;
    return boneToLocal_[*index] * Vec2{};
}

template <class Visit>
void Skeleton::forEachPicture(Visit visit) const {
    for (std::size_t slot = 0; slot < data_->slots.size(); ++slot) {
        // Looked up by name on each visit, so a new skin shows without posing again. A slot whose
        // name is in neither the skin nor the default skin is skipped.
        if (const auto* attachment = data_->findAttachment(skin_, slot, pose_.slots[slot].attachment)) {
            visit(slot, *attachment, boneToLocal_[data_->slots[slot].bone] * attachment->placement);
        }
    }
}

// Joins the upright boxes around the placed pictures; empty when no picture shows.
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
        // A slot with normal blending keeps the mode that came with `state`.
        if (const BlendMode blend = data_->slots[slot].blend; blend != BlendMode::Normal) placed.material.blend = blend;
        canvas.image(*attachment.region.page, attachment.region.uv, Bounds::around({}, attachment.size),
                     pose_.slots[slot].color * tint, placed);
    });
}

bool Skeleton::isHitAt(Vec2 point, std::vector<Ref<Node>>&) {
    bool hit = false;
    forEachPicture([&](std::size_t, const SkeletonData::Attachment& attachment, const Affine& transform) {
        // The point is taken back into the picture's own coordinates and tested against its whole
        // rectangle, transparent parts included. A picture scaled to 0 has no inverse and cannot
        // be hit.
        hit |=
            transform.determinant() != 0 && Bounds::around({}, attachment.size).contains(transform.inverse() * point);
    });
    return hit;
}

}  // namespace engine
