// An animated character: a skeleton that plays named animations on numbered tracks and advances by itself.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"
#include "platform/skeleton/skeleton.h"

namespace lumka {

struct SpineOptions {
    std::string skeletonFile;
    /// By default the skeleton file's name with ".atlas" for its ".json".
    std::optional<std::string> atlasFile;
    /// By default the skeleton file's folder.
    std::optional<std::string> imagesPath;
    std::optional<std::string> skin;
    Vec2 position;
};

class SpineObject : public Group {
public:
    explicit SpineObject(std::shared_ptr<const SkeletonData> data);

    /// A name that the skeleton lacks is printed and changes nothing.
    void setAnimation(int track, const std::string& name, bool loop);
    /// Queues it `delay` after the start of the one before; 0 is at that one's end.
    void addAnimation(int track, const std::string& name, bool loop, Seconds delay = 0s);
    void setMix(const std::string& from, const std::string& to, Seconds duration);
    /// The same cross-fade in both directions.
    void setMixBothWays(const std::string& one, const std::string& other, Seconds duration);
    std::optional<std::string> getCurrentAnimation(int track = 0) const;
    std::optional<Seconds> getAnimationDuration(const std::string& name) const;
    /// Gives the slots their setup attachments, then dresses it in that skin.
    void setSkin(std::string name);

    Skeleton& getSkeleton() const { return *pSkeleton; }
    BonePose* findBone(const std::string& name) const { return pSkeleton->findBone(name); }
    SlotPose* findSlot(const std::string& name) const { return pSkeleton->findSlot(name); }
    const SkeletonData::Attachment* getAttachment(const std::string& slot, const std::string& name) const {
        return pSkeleton->getAttachment(slot, name);
    }
    bool setAttachment(const std::string& slot, const std::string& name) const {
        return pSkeleton->setAttachment(slot, name);
    }
    void setToSetupPose() const { pSkeleton->setToSetupPose(); }
    void updateWorldTransform() const { pSkeleton->updateWorldTransform(); }
    /// Of the skeleton's pictures, in the object's coordinates.
    std::optional<Bounds> getBounds() const { return pSkeleton->localBounds(); }

    void pause() { pPaused = true; }
    /// Goes on from where it stopped.
    void resume() { pPaused = false; }

    Signal<void(const AnimationNotice&)> spine;

private:
    const Animation* findOrPrint(const std::string& name) const;
    void advance();
    void announce();

    Ref<Skeleton> pSkeleton;
    AnimationState pState;
    bool pPaused = false;
    /// False on the first frame after it is made or resumed, which advances it by nothing.
    bool pRunning = false;
};

/// In its setup pose; empty when its files cannot be read.
Ref<SpineObject> newSpineObject(Group& parent, const SpineOptions& options);

}  // namespace lumka
