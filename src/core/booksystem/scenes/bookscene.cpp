#include "core/booksystem/scenes/bookscene.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/config.h"
#include "core/booksystem/soundmanager.h"
#include "core/style.h"
#include "platform/display/image.h"
#include "platform/input/input.h"

namespace lumka {

void BookScene::create() {
    const auto entry = params<BookSceneParams>();
    if (!entry) return;
    *gBookManager = entry->book;
    pSceneXML = entry->sceneXML;
    pContent = own<EventSource>();
    pContent->pId = pSceneXML.text("id");
    pContent->setDisplayGroup(view().add<Group>());
    pActionsManager = pContent->own<ActionsManager>(this);
    pActionsManager->addItem(*pContent);

    buildScene();
    pActionsManager->addSequences(pSceneXML.child("sequences"));
    if (entry->lastpage) moveScene(pPagesManager->lastPage());
    if (gConfig->pEditingMode) addEditButton();
    pActionsManager->enableActions();
    dispatchFirstEvents();
}

void BookScene::buildScene() {
    pActionsManager->addActionsOf(*pContent, pSceneXML);
    pPagesManager = pContent->own<PagesManager>();
    pPagesManager->build(pSceneXML.child("pages"), *pActionsManager, this);
    preloadSounds(pSceneXML.child("preloading"));

    Group& group = *pContent->pDisplayGroup;
    for (const Xml& element : pSceneXML.child("layers").children("layer")) {
        SceneLayer& layer = *pLayers.emplace_back(pContent->own<SceneLayer>(group, this));
        layer.build(element, pContent->pId, pActionsManager.get(), gBookManager->pResourcesPath,
                    gBookManager->pBasePath);
        if (element.flag("istext")) layer.pDisplayGroup->isVisible = gConfig->getTextOn();
    }
    tiltState.enabled = pSceneXML.flag("accelerometer");
    tiltState.padding = pSceneXML.number("padding", 0);
    group.setPosition({-tiltState.padding / 2, -tiltState.padding / 4});
}

void BookScene::preloadSounds(const Xml& preloading) {
    const std::string& book = gBookManager->pResourcesPath;
    const auto preload = [](const Xml& entry, const std::string& folder) {
        gSoundManager->preload(entry.text("id"), {folder + entry.value(), gBookManager->pBasePath});
    };
    for (const Xml& sound : preloading.children("sound"))
        preload(sound, sound.flag("iscommonresource") ? kCommonFolder : book);
    for (const Xml& speech : preloading.children("speech"))
        preload(speech, book + "speech/" + gConfig->getLanguage() + "/");
}

void BookScene::addEditButton() {
    view().addAt<Image>({46, 700}, "resource/editor/editbutton.png", Size{38, 32})->onTap([id = pContent->pId] {
        gBookManager->gotoScene(id);
    });
}

void BookScene::dispatchFirstEvents() {
    pContent->dispatchEvent({"enterScene"});
    if (const auto page = pPagesManager->currentPage()) PagesManager::dispatchEnterEvent(*page);
    for (const Ref<SceneLayer>& layer : pLayers) layer->dispatchOnLoadEvent();
}

void BookScene::willShow() {
    if (!tiltState.enabled) return;
    input().accelerometer.tilted.connect(*this, [this](const Tilt& tilt) { onTilt(tilt); });
}

void BookScene::didShow() {
    onFrame([this] { moveScene(0); });
}

void BookScene::moveScene(float delta) {
    scrollState.scroll += delta;
    for (const Ref<SceneLayer>& layer : pLayers) layer->move(delta, 0, tiltState);
}

void BookScene::onTilt(const Tilt& tilt) {
    // Half a tilt already reaches the limit. The axes cross because the device is held in landscape.
    const auto share = [](float gravity) { return std::clamp(2 * gravity, -1.f, 1.f); };
    tiltState.xOffset = share(tilt.yGravity) * tiltState.padding / 2;
    tiltState.yOffset = (share(tilt.xGravity) + 1) * tiltState.padding / 4;
}

}  // namespace lumka
