// Shows one scene of a book: its layers, pages, sounds, actions and sequences, with tilt parallax.
#pragma once

#include "core/booksystem/pagesmanager.h"
#include "core/booksystem/scenelayer.h"
#include "platform/scene/scene.h"

namespace lumka {

class BookScene : public Scene {
public:
    const std::vector<Ref<SceneLayer>>& layers() const { return pLayers; }

private:
    void create() override;
    void willShow() override;
    void didShow() override;
    void willHide() override { pContent.destroy(); }

    void buildScene();
    void preloadSounds(const Xml& preloading);
    void addEditButton();
    void dispatchFirstEvents();
    /// Puts every layer that has a `deep` where the tilt takes it.
    void moveScene();
    void onTilt(const Tilt& tilt);

    Xml pSceneXML;
    /// The scene as a source and a target of actions. It owns all the rest.
    Ref<EventSource> pContent;
    Ref<ActionsManager> pActionsManager;
    Ref<PagesManager> pPagesManager;
    std::vector<Ref<SceneLayer>> pLayers;
    float pPadding = 0;
    Vec2 pTiltOffset;
};

}  // namespace lumka
