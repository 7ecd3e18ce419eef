/*
 * Runs a book scene from its XML: it builds actions, pages and layers, announces the entrance, and
 * then moves the layers every frame. Finger movement is sampled once per frame; on release its
 * average speed picks a page and sets up an evenly braked scroll, which the frame handler steps
 * until it lands. A nonzero `acceleration` marks that scroll as running and keeps touches out
 * meanwhile. Tilt only changes the offsets, which the next `moveScene` applies. Hiding the scene
 * destroys the content that owns these parts.
 */
#include "core/booksystem/scenes/bookscene.h"

#include <numeric>
#include <utility>

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/config.h"
#include "core/booksystem/soundmanager.h"
#include "core/style.h"
#include "platform/display/image.h"
#include "platform/input/input.h"

namespace lumka {
namespace {

// The finger's speed, in units per frame, over its last frames; slower than this it only drags.
constexpr std::size_t kFingerFrames = 10;
constexpr float kSlowestFingerFling = 10;
// A fling's speed, in units per second, from the finger's.
constexpr float kFlingPerFingerSpeed = 20;
// At 20 per unit of finger speed, this floor decides until the finger passes 70 units per frame.
constexpr float kSlowestFling = 1400;

}  // namespace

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
    // Events go out last, after the sequences are added and actions enabled, so that entrance
    // actions find both ready.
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
    // With a padding of 40 the group starts at (-20, -10). At a `deep` of 1 the tilt adds -20 to
    // 20 across and 0 to 20 down, so together they range from -40 to 0 and from -10 to 10.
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
    onFrame([this] { onEveryFrame(); });
}

void BookScene::willHide() {
    pTouchListener.cancel();
    pContent.destroy();
}

void BookScene::moveScene(float delta) {
    scrollState.scroll += delta;
    for (const Ref<SceneLayer>& layer : pLayers) layer->move(delta, 0, tiltState);
}

bool BookScene::handleTouch(const Touch& touch) {
    // The page that is coming in has to settle first.
    if (scrollState.acceleration != 0) return false;
    if (touch.began()) {
        pFinger = Finger{.x = touch.position.x, .xAtLastFrame = touch.position.x};
        return true;
    }
    if (!pFinger) return false;
    if (touch.moved()) {
        pFinger->x = touch.position.x;
        return true;
    }
    // A phase that is neither a start nor a move forgets the finger, but only `Ended` flings.
    // Without moves no frame has passed since the finger came down, and the average would divide
    // by zero.
    const std::deque<float> moves = std::exchange(pFinger, std::nullopt)->moves;
    if (touch.phase == TouchPhase::Ended && !moves.empty())
        fling(std::accumulate(moves.begin(), moves.end(), 0.f) / static_cast<float>(moves.size()));
    return true;
}

void BookScene::onEveryFrame() {
    if (pFinger) {
        // From 100 at the last frame to 88 now gives -12. A finger held still adds zeros, which
        // pull the average down before it lets go.
        pFinger->moves.push_back(pFinger->x - std::exchange(pFinger->xAtLastFrame, pFinger->x));
        if (pFinger->moves.size() > kFingerFrames) pFinger->moves.pop_front();
    }
    if (scrollState.acceleration != 0) return stepFling();
    // Scrolls by nothing, yet puts the layers where the latest tilt takes them.
    moveScene(0);
}

void BookScene::fling(float fingerSpeed) {
    if (std::abs(fingerSpeed) <= kSlowestFingerFling || !pPagesManager) return;
    // A finger moving left brings the next page in.
    const bool forward = fingerSpeed < 0;
    PagesManager& pages = *pPagesManager;
    // Read before the page is turned, because `nextPage` and `previousPage` change which page is
    // current.
    const Ref<Page> from = pages.currentPage();
    const float distance = forward ? pages.nextPage() : pages.previousPage();
    const Ref<Page> to = pages.currentPage();
    if (to == from) {
        const bool pastTheEnd = !from || from->number == (forward ? static_cast<int>(pages.pageCount()) : 1);
        if (!pastTheEnd || !flingsLeaveAtTheEnds) return;
        forward ? gBookManager->gotoNextScene() : gBookManager->gotoPreviousScene();
        return;
    }

    // A page 980 units away at the lowest speed of 1400 brakes at 1400 * 1400 / (2 * 980) = 1000
    // units per second squared, and so takes 1.4 seconds.
    const float speed = std::max(kFlingPerFingerSpeed * std::abs(fingerSpeed), kSlowestFling);
    const float direction = distance < 0 ? -1.f : 1.f;
    scrollState.scroll = *from->leftbound;
    scrollState.target = *to->leftbound;
    scrollState.velocity = direction * speed;
    // Slowing down evenly, it comes to rest on the new page.
    scrollState.acceleration = distance == 0 ? 0 : -direction * speed * speed / (2 * std::abs(distance));
    pActionsManager->disableTouchActions();
    PagesManager::dispatchLeaveEvent(*from);
    PagesManager::dispatchEnterEvent(*to);
    // Without a distance no frame would step the fling, so it finishes here. The events just sent
    // may have ended the scene, hence `alive`.
    if (scrollState.acceleration == 0 && alive()) finishFling();
}

void BookScene::stepFling() {
    constexpr float frame = 1.f / kFramesPerSecond;
    const float velocity = scrollState.velocity + scrollState.acceleration * frame;
    // Under even braking, the mean of the old and the new velocity gives the exact distance.
    const float step = (scrollState.velocity + velocity) / 2 * frame;
    // Ends when the velocity would reach zero or turn round, or when the step would reach the
    // target, so that rounding cannot carry the scroll past the page.
    if (velocity * scrollState.velocity <= 0 || std::abs(step) >= std::abs(scrollState.target - scrollState.scroll))
        return finishFling();
    scrollState.velocity = velocity;
    moveScene(step);
}

void BookScene::finishFling() {
    moveScene(scrollState.target - scrollState.scroll);
    // Set exactly, so that rounding from the many small steps does not carry over.
    scrollState.scroll = scrollState.target;
    scrollState.acceleration = scrollState.velocity = 0;
    pActionsManager->enableTouchActions();
}

void BookScene::onTilt(const Tilt& tilt) {
    // Half a tilt already reaches the limit. The axes cross because the device is held in landscape.
    const auto share = [](float gravity) { return std::clamp(2 * gravity, -1.f, 1.f); };
    tiltState.xOffset = share(tilt.yGravity) * tiltState.padding / 2;
    tiltState.yOffset = (share(tilt.xGravity) + 1) * tiltState.padding / 4;
}

}  // namespace lumka
