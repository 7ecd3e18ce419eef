// The back button, which stays above every scene, and the history of scenes behind it.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"
#include "platform/scene/scene.h"

namespace lumka {

class BackButton : public Owner {
public:
    struct Entry {
        std::string scene;
        SceneOptions params;
    };

    explicit BackButton(Vec2 position);

    /// Loading scenes and a repeat of the newest entry are not recorded.
    void addHistory(const std::string& sceneName, const SceneOptions& options);
    /// One step back, with the options that first led there.
    void doAction();

    /// Its picture, and an invisible margin around it that a finger may hit too.
    Ref<Group> pDisplayGroup;
    /// The newest first. It keeps the four newest entries and the oldest.
    std::vector<Entry> pHistory;
};

inline BackButton* gBackButton = nullptr;

}  // namespace lumka
