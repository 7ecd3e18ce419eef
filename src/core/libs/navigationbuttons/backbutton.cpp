/*
 * Draws the back button on the stage and keeps the list of visited scenes that it steps through. A
 * release plays the tap sound at once, while doAction is left to the end of the 500 ms
 * spring-back. The list starts with the current scene, so the one to return to is the second
 * entry.
 */
#include "core/libs/navigationbuttons/backbutton.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/elasticbutton.h"
#include "core/display/toucharea.h"
#include "core/navigation.h"
#include "core/style.h"
#include "platform/base/strings.h"
#include "platform/display/image.h"
#include "platform/display/stage.h"

namespace lumka {
namespace {

constexpr std::size_t kLongestHistory = 5;

}  // namespace

BackButton::BackButton(Vec2 position) : pDisplayGroup(stage().addAt<Group>(position)) {
    shareFateWith(*pDisplayGroup);
    pDisplayGroup->add<Image>(kCommonFolder + "backbutton.png", Size{111, 110});
    widenTouchArea(*pDisplayGroup, kCornerTouch);
    pDisplayGroup->swallowInput();
    pDisplayGroup->onTouch([this](const Touch& touch) {
        // A screen that has hidden the button since the press has no way back.
        const auto act = [this] {
            if (pDisplayGroup->isVisible) doAction();
        };
        const Timing springBack{.time = 500ms, .ease = easing::outElastic, .tag = kAboveScenesTag, .onComplete = act};
        if (pressElastically(*pDisplayGroup, touch, springBack) == Press::Up) playTapSound();
        return true;
    });
}

void BackButton::addHistory(const std::string& sceneName, const SceneOptions& options) {
    if (contains(sceneName, "loading") || (!pHistory.empty() && pHistory.front().scene == sceneName)) return;
    pHistory.insert(pHistory.begin(), {sceneName, options});
    // With six entries, index 4 goes: the second oldest is lost, and the oldest, at index 5,
    // stays.
    if (pHistory.size() > kLongestHistory) pHistory.erase(pHistory.begin() + kLongestHistory - 1);
}

void BackButton::doAction() {
    if (pHistory.size() < 2) return;
    const Entry previous = pHistory[1];
    // Takes out the current scene and the one returned to: C, B, A becomes A. The copy above is
    // needed because this destroys the entry.
    pHistory.erase(pHistory.begin(), pHistory.begin() + 2);
    gotoScene(previous.scene, previous.params);
}

}  // namespace lumka
