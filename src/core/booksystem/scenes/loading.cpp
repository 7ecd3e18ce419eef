/*
 * Waits a millisecond once shown, then hands its own params on to the scene that the element's
 * `type` names, or to the editor scene; without params or an element it stays put.
 */
#include "core/booksystem/scenes/loading.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/config.h"
#include "core/navigation.h"

namespace lumka {

void LoadingScene::didShow() {
    after(1ms, [this] { loadScene(); });
}

void LoadingScene::loadScene() {
    const auto target = params<BookSceneParams>();
    if (!target || !target->sceneXML) return;
    const bool editing = gConfig->pEditingMode && !target->forceNotEdition;
    const std::string type = editing ? "editorscene" : target->sceneXML.text("type");
    gotoScene("core.booksystem.scenes." + type, SceneOptions::fade(kRelayFade, target));
}

}  // namespace lumka
