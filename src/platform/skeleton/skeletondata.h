// All that a skeleton's JSON file and atlas say, shared by every skeleton made from them.
#pragma once

#include "platform/base/service.h"
#include "platform/base/sharedcache.h"
#include "platform/skeleton/animation.h"
#include "platform/skeleton/atlas.h"

namespace engine {

struct SkeletonData {
    static constexpr const char* kDefaultSkin = "default";

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
    };
    struct Slot {
        std::string name;
        std::size_t bone;
        BlendMode blend;
    };
    struct Attachment {
        AtlasRegion region;
        Size size;
        /// From the picture, centred and with y down, to its bone.
        Affine placement;
    };
    /// For each slot, its attachments by name.
    using Skin = std::vector<std::map<std::string, Attachment>>;

    std::vector<Bone> bones;
    /// In drawing order.
    std::vector<Slot> slots;
    Pose setup;
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;

    const Animation* findAnimation(const std::string& name) const;
    /// Looks in `skin`, then in the default skin.
    const Attachment* findAttachment(const std::string& skin, std::size_t slot, const std::string& name) const;
};

class SkeletonLibrary : public Service<SkeletonLibrary> {
public:
    /// Null, and a broken file reported, when either file cannot be read.
    std::shared_ptr<const SkeletonData> load(const Path& skeletonFile, const Path& atlasFile,
                                             const std::string& imagesPath);

private:
    SharedCache<const SkeletonData> cache_;
};

inline SkeletonLibrary& skeletons() { return SkeletonLibrary::instance(); }

}  // namespace engine
