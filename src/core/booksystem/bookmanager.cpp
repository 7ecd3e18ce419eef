/*
 * Loads a book from XML, keeps its scene elements and moves between them. Scene changes go through
 * gotoScene, which records the position, id and type and then passes a copy of the whole manager
 * to the loading scene. The position is an index into pScenes that outlives a new load, so it is
 * checked against the number of scenes before it is used.
 */
#include "core/booksystem/bookmanager.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/globals.h"
#include "core/libs/xmlparser.h"
#include "core/navigation.h"
#include "platform/audio/audio.h"
#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace lumka {
namespace {

/// The local time of day, as in "20260314_09h05m00s".
std::string dateStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    // The stamp takes 18 characters and the closing null, which fits the 32. It becomes part of a
    // file name, and its padded fields from year to second make the names sort by time.
    std::strftime(text.data(), text.size(), "%Y%m%d_%Hh%Mm%Ss", &local);
    return text.data();
}

}  // namespace

void BookManager::loadFromFile(const std::string& fileName, const std::string& resourcePath, Directory basePath) {
    pBasePath = basePath;
    pResourcesPath = resourcePath;
    pScenes.clear();
    // The path and the name are joined as they are, so resourcePath must end in a slash, as in
    // "books/" + bookId + "/".
    const Xml document = xmlparser::loadFile({resourcePath + fileName, basePath});
    if (!document.child("book")) return print("[Book Manager] - Error: Book file doesn't exist: " + fileName);
    parseBook(document);
}

void BookManager::parseBook(const Xml& document) {
    pBookXML = document.child("book");
    pId = pBookXML.text("id");
    pAuthor = pBookXML.child("author").value();
    pTitle = pBookXML.child("title");
    pDescription = pBookXML.child("description");
    pCollection = pBookXML.child("collection");
    pScenes = pBookXML.child("scenes").children("scene");
}

bool BookManager::saveBookToFile() const {
    if (!pBookXML) return false;
    const std::string& folder = pResourcesPath;
    // Renaming first keeps the old file from being overwritten. A failure is only printed and
    // saving goes on, since on a first save there is no file to move. Both paths lie in Documents,
    // wherever the book was loaded from.
    if (!files().rename({folder + "scenes.xml", Directory::Documents},
                        {folder + "backup_" + dateStamp() + ".xml", Directory::Documents}))
        print("Impossible to make backup ", std::strerror(errno));
    return xmlparser::saveXMLToFile(pBookXML, folder + "scenes.xml", Directory::Documents);
}

Xml BookManager::getSceneById(const std::string& id) const {
    // The attribute is compared as an optional, so a scene without an id never matches, not even
    // an empty id.
    const auto found = std::ranges::find_if(pScenes, [&](const Xml& scene) { return scene.attribute("id") == id; });
    return found == pScenes.end() ? Xml{} : *found;
}

Xml BookManager::getCurrentScene() const {
    // After a shorter book has been loaded the old position can lie past its end, which counts as
    // no current scene.
    return pCurrentScene && *pCurrentScene < pScenes.size() ? pScenes[*pCurrentScene] : Xml{};
}

std::optional<std::string> BookManager::getCurrentSceneName() const { return getCurrentScene().attribute("id"); }

std::vector<std::string> BookManager::getScenesId() const {
    std::vector<std::string> ids;
    for (const Xml& scene : pScenes) ids.push_back(scene.text("id"));
    return ids;
}

std::optional<std::string> BookManager::getTitle() const { return _->getTranslationFromXML(pTitle); }
std::optional<std::string> BookManager::getDescription() const { return _->getTranslationFromXML(pDescription); }
std::optional<std::string> BookManager::getCollection() const { return _->getTranslationFromXML(pCollection); }

bool BookManager::gotoScene(const std::string& id, bool forceNotEdition, const std::string& effect) {
    const Xml scene = getSceneById(id);
    if (!scene) {
        print("[Book Manager] - Error: Scene not found: " + id);
        return false;
    }
    pCurrentScene = static_cast<std::size_t>(std::ranges::find(pScenes, scene) - pScenes.begin());
    pSceneId = id;
    pSceneType = scene.text("type");
    auto params = std::make_shared<BookSceneParams>();
    params->sceneXML = scene;
    // Copied only after the position, id and type are set, so the book handed on already stands at
    // the new scene.
    params->book = *this;
    params->forceNotEdition = forceNotEdition;
    params->effect = effect;
    // The qualified name reaches the free function, which the member of the same name hides.
    lumka::gotoScene(scenename::kLoading, SceneOptions::fade(kRelayFade, std::move(params)));
    return true;
}

void BookManager::startReading() {
    // With no position, gotoNextScene begins at the first scene and gotoPreviousScene finds none.
    pCurrentScene.reset();
    pSceneType.clear();
    audio().stopAll();
    fadeToBoard(gBackTo.bookId, kRelayFade);
}

bool BookManager::gotoNextScene() {
    const std::size_t next = pCurrentScene ? *pCurrentScene + 1 : 0;
    // With five scenes and the last one current, next is 5 and the answer is true. The music is
    // stopped only after this check, so it plays on when there is nowhere to go.
    if (next >= pScenes.size()) return true;
    gSoundManager->stopMusic();
    gSoundManager->stopAmbience();
    return gotoSceneAt(next, "slideLeft");
}

bool BookManager::gotoPreviousScene() {
    // A position equal to the number of scenes is let through, because the one before it is valid:
    // with 3 scenes, 3 leads to index 2, while 4 gives true.
    if (!pCurrentScene || *pCurrentScene == 0 || *pCurrentScene > pScenes.size()) return true;
    return gotoSceneAt(*pCurrentScene - 1, "slideRight");
}

bool BookManager::gotoSceneAt(std::size_t index, const std::string& effect) {
    pCurrentScene = index;
    // gotoScene looks the id up again and sets the position from it. Its result is not passed on:
    // false from here tells the caller that there was a scene to go to.
    gotoScene(pScenes[index].text("id"), false, effect);
    return false;
}

}  // namespace lumka
