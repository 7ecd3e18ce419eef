#include "core/booksystem/bookmanager.h"

#include "core/globals.h"
#include "core/libs/xmlparser.h"
#include "core/navigation.h"
#include "platform/audio/audio.h"
#include "platform/base/diagnostics.h"

namespace lumka {

void BookManager::loadFromFile(const std::string& fileName, const std::string& resourcePath, Directory basePath) {
    pBasePath = basePath;
    pResourcesPath = resourcePath;
    const Xml book = xmlparser::loadFile({resourcePath + fileName, basePath}).child("book");
    pScenes = book.child("scenes").children("scene");
    if (!book) return print("[Book Manager] - Error: Book file doesn't exist: " + fileName);
    pId = book.text("id");
}

Xml BookManager::getSceneById(const std::string& id) const {
    const auto found = std::ranges::find_if(pScenes, [&](const Xml& scene) { return scene.attribute("id") == id; });
    return found == pScenes.end() ? Xml{} : *found;
}

std::optional<std::string> BookManager::getCurrentSceneName() const {
    return pCurrentScene && *pCurrentScene < pScenes.size() ? pScenes[*pCurrentScene].attribute("id") : std::nullopt;
}

bool BookManager::gotoScene(const std::string& id) {
    const Xml scene = getSceneById(id);
    if (!scene) {
        print("[Book Manager] - Error: Scene not found: " + id);
        return false;
    }
    pCurrentScene = static_cast<std::size_t>(std::ranges::find(pScenes, scene) - pScenes.begin());
    auto params = std::make_shared<BookSceneParams>();
    params->sceneXML = scene;
    params->book = *this;
    lumka::gotoScene(scenename::kLoading, SceneOptions::fade(kRelayFade, std::move(params)));
    return true;
}

void BookManager::startReading() {
    pCurrentScene.reset();
    audio().stopAll();
    fadeToBoard(gBackTo.bookId, kRelayFade);
}

}  // namespace lumka
