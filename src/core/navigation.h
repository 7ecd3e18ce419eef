// The names of the app's scenes, what they are entered with, and the one way to change between them.
#pragma once

#include <string>
#include <vector>

#include "core/namespace.h"
#include "platform/scene/scenemanager.h"

namespace lumka {

namespace scenename {

constexpr const char* kMakerSplash = "scenes.fnksplash";
constexpr const char* kTitle = "scenes.licensesplash";
constexpr const char* kMainMenu = "scenes.mainmenu";
constexpr const char* kActivities = "scenes.activities";
constexpr const char* kAlbum = "scenes.album";
constexpr const char* kGameCompleted = "scenes.gamecompleted";
constexpr const char* kCopyrightPopup = "scenes.copyrightpopup";
constexpr const char* kGenericPopup = "scenes.genericpopup";
constexpr const char* kCameraPopup = "core.libs.camera.camerapopup";
constexpr const char* kSingleBannerPopup = "core.libs.crossselling.singlebannerpopup";
constexpr const char* kMoreAppsPopup = "core.libs.crossselling.moreappspopup";
constexpr const char* kChooseLanguage = "core.libs.navigationbuttons.chooselanguage";
constexpr const char* kLanguageReload = "core.libs.navigationbuttons.languagereload";
constexpr const char* kLoading = "core.booksystem.scenes.loading";
constexpr const char* kBookScene = "core.booksystem.scenes.bookscene";
constexpr const char* kReloadScene = "specialgames.reloadscene";

}  // namespace scenename

/// The fade between two screens, and the shorter one on either side of a scene that only leads on.
constexpr Millis kScreenFade = 300ms;
constexpr Millis kRelayFade = 200ms;

/// For an activity board.
struct BoardParams : SceneParams {
    explicit BoardParams(std::string book) : bookId(std::move(book)) {}
    std::string bookId;
};

/// For a scene that leads on to another.
struct TargetParams : SceneParams {
    explicit TargetParams(std::string name) : scene(std::move(name)) {}
    std::string scene;
};

enum class History { Record, Skip };

/// The skeletons that `newObjectFromXML` made, which the next scene change removes.
inline std::vector<Ref<Node>> trackedSkeletonObjects;

/// Every scene change of the app goes through here, so that the back button learns of it and stays on top.
void gotoScene(const std::string& name, const SceneOptions& options = {}, History history = History::Record);

void fadeToScreen(const std::string& name);
void fadeToBoard(const std::string& bookId, Millis time = kScreenFade);

}  // namespace lumka
