/*
 * Switches scenes and keeps what lives outside them in step: tracked skeletons are destroyed
 * first, then the back button records the new scene and returns to the front. The fade helpers
 * only prepare options for gotoScene.
 */
#include "core/navigation.h"

#include <utility>

#include "core/libs/navigationbuttons/backbutton.h"

namespace lumka {

void gotoScene(const std::string& name, const SceneOptions& options, History history) {
    // Empties the shared list before the new scene is entered, so that skeletons tracked from then
    // on are left for the next change.
    const auto skeletons = std::exchange(trackedSkeletonObjects, {});
    std::for_each(skeletons.rbegin(), skeletons.rend(), [](const Ref<Node>& skeleton) { skeleton.destroy(); });
    if (!scenes().gotoScene(name, options) || !gBackButton) return;
    if (history == History::Record) gBackButton->addHistory(name, options);
    gBackButton->pDisplayGroup->toFront();
}

void fadeToScreen(const std::string& name) { gotoScene(name, SceneOptions::fade(kScreenFade)); }

void fadeToBoard(const std::string& bookId, Millis time) {
    gotoScene(scenename::kActivities, SceneOptions::fade(time, std::make_shared<BoardParams>(bookId)));
}

}  // namespace lumka
