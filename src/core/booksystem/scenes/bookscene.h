// Shows one scene of a book: its layers, pages, sounds, actions and sequences, with tilt parallax.
#pragma once

#include "core/booksystem/pagesmanager.h"
#include "core/booksystem/scenelayer.h"
#include "platform/scene/scene.h"

namespace lumka {

/// How far the scene has scrolled from its first page, in design units, and how fast a page fling slows down.
struct ScrollState {
    float scroll = 0;
    float acceleration = 0;
};

class BookScene : public Scene {
public:
    const std::vector<Ref<SceneLayer>>& layers() const { return pLayers; }
    Ref<ActionsManager> getActionsManager() const { return pActionsManager; }
    const Ref<PagesManager>& pagesManager() const { return pPagesManager; }

    /// Scrolls every layer sideways by `delta` times its `deep`, and puts it where the tilt takes it.
    void moveScene(float delta);

    ScrollState scrollState;
    TiltState tiltState;

private:
    void create() override;
    void willShow() override;
    void didShow() override;
    void willHide() override { pContent.destroy(); }

    void buildScene();
    void preloadSounds(const Xml& preloading);
    void addEditButton();
    void dispatchFirstEvents();
    void onTilt(const Tilt& tilt);

    Xml pSceneXML;
    /// The scene as a source and a target of actions. It owns all the rest.
    Ref<EventSource> pContent;
    Ref<ActionsManager> pActionsManager;
    Ref<PagesManager> pPagesManager;
    std::vector<Ref<SceneLayer>> pLayers;
};

}  // namespace lumka
