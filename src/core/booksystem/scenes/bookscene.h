// Shows one scene of a book: its layers, pages, sounds, actions and sequences, with tilt parallax.
#pragma once

#include <deque>

#include "core/booksystem/pagesmanager.h"
#include "core/booksystem/scenelayer.h"
#include "platform/scene/scene.h"

namespace lumka {

/// How far the scene has scrolled from its first page, in design units, and how a page fling runs.
struct ScrollState {
    float scroll = 0;
    /// Against the fling, in units per second squared; 0 when no fling is under way.
    float acceleration = 0;
    /// In units per second.
    float velocity = 0;
    /// Where the fling comes to rest: the new page's scroll position.
    float target = 0;
};

class BookScene : public Scene {
public:
    const std::vector<Ref<SceneLayer>>& layers() const { return pLayers; }
    Ref<ActionsManager> getActionsManager() const { return pActionsManager; }
    const Ref<PagesManager>& pagesManager() const { return pPagesManager; }

    /// Scrolls every layer sideways by `delta` times its `deep`, and puts it where the tilt takes it.
    void moveScene(float delta);

    /// Follows a finger across the scene and, when it lets go quickly enough, flings the next or the previous
    /// page in. Nothing attaches it to the scene's touches.
    bool handleTouch(const Touch& touch);
    /// A fling past the first or the last page goes on to the book's scene before or after this one,
    /// where it would otherwise do nothing.
    bool flingsLeaveAtTheEnds = false;

    ScrollState scrollState;
    TiltState tiltState;

private:
    void create() override;
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void buildScene();
    void preloadSounds(const Xml& preloading);
    void addEditButton();
    void dispatchFirstEvents();
    void onTilt(const Tilt& tilt);
    void onEveryFrame();
    /// `fingerSpeed` is in units per frame.
    void fling(float fingerSpeed);
    void stepFling();
    void finishFling();

    /// A finger that is down: where it is, where it was at the last frame, and how far it went in each
    /// of the last frames.
    struct Finger {
        float x = 0;
        float xAtLastFrame = 0;
        std::deque<float> moves;
    };
    std::optional<Finger> pFinger;
    /// Empty, since nothing attaches `handleTouch` to the scene group; hiding lets go of it all the same.
    Handle pTouchListener;

    Xml pSceneXML;
    /// The scene as a source and a target of actions. It owns all the rest.
    Ref<EventSource> pContent;
    Ref<ActionsManager> pActionsManager;
    Ref<PagesManager> pPagesManager;
    std::vector<Ref<SceneLayer>> pLayers;
};

}  // namespace lumka
