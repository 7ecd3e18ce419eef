/*
 * Runs one scene and at most one current overlay, and the transitions between them. `make` builds
 * a scene with its view in a layer, `prepare` lets it fill itself, and `didShow` follows at once
 * or when the curtain's time is up. A change of scene animates a picture of the old one, so the
 * old scene itself is gone before the new one is made.
 */
#include "platform/scene/scenemanager.h"

#include <utility>

#include "platform/base/diagnostics.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/motion/clock.h"

namespace engine {
namespace {

// An effect without time, or time without an effect, counts as a plain cut.
bool isAnimated(const SceneOptions& options) { return options.effect != SceneEffect::None && options.time > 0ms; }

}  // namespace

SceneManager::SceneManager() {
    const auto root = stage().add<Group>();
    shareFateWith(*root);
    sceneLayer_ = root->add<Group>();
    overlayLayer_ = root->add<Group>();
    // The curtains come last, because the picture of the old scene has to lie over the new one.
    curtains_ = root->add<Group>();
}

bool SceneManager::isDefined(const std::string& name) const {
    if (!factories_.contains(name)) diagnostics().reportBrokenFile(name, "no such scene");
    return factories_.contains(name);
}

// Expects a name that `isDefined` has accepted, since `at` throws on others. The fields are filled
// after construction but before `create`, so a scene can use its view and parameters there, though
// not in its constructor.
Ref<Scene> SceneManager::make(const std::string& name, const SceneOptions& options, Group& layer) {
    const Ref<Scene> scene = adopt(factories_.at(name)());
    scene->name_ = name;
    scene->madeAt_ = gameClock().now();
    scene->params_ = options.params;
    scene->view_ = layer.add<Group>();
    scene->shareFateWith(scene->view());
    return scene;
}

// False when the scene did not survive its own hooks, for example because `create` went to another
// scene. The caller must then leave it alone.
bool SceneManager::prepare(Scene& scene) {
    scene.create();
    if (scene.alive()) scene.willShow();
    return scene.alive();
}

// Holds back input for the length of a transition, then calls `done`. The scene owns the curtain,
// so leaving the scene early also cancels `done`.
Ref<Group> SceneManager::drawCurtain(Scene& scene, Millis time, Callback done) {
    const auto curtain = scene.own<Owner>();
    const auto group = curtains_->addAt<Group>(stage().contentCentre());
    curtain->shareFateWith(*group);
    group->add<Rect>(stage().contentSize(), kTransparent)->swallowInput();
    curtain->after(time, [curtain, done = std::move(done)] {
        curtain.destroy();
        done();
    });
    return group;
}

TexturePtr SceneManager::pictureOfScreen(const Ref<Scene>& leaving) {
    if (!leaving) return nullptr;
    // A scene that is left in the frame that made it was never seen: the screen still shows the picture that
    // it was to fade in over, and drawing it would only load its pictures for nothing.
    if (leaving->madeAt_ == gameClock().now()) {
        if (TexturePtr shown = lastPicture_.lock()) return shown;
    }
    // Takes the scene layer alone, so overlays and curtains are not in the picture.
    return stage().capture(*sceneLayer_, stage().contentArea(), kBlack);
}

// False only for an unknown name, and then the current scene stays. True does not promise that the
// new scene is still there.
bool SceneManager::gotoScene(const std::string& name, const SceneOptions& options) {
    if (!isDefined(name)) return false;
    hideOverlay();
    // Emptied before `willHide` runs, so the manager no longer counts the old scene as current
    // while that hook is at work.
    const Ref<Scene> leaving = std::exchange(scene_, {});
    if (leaving) leaving->willHide();
    // Must come before the old scene is destroyed, while there is still something to capture.
    const TexturePtr picture = isAnimated(options) ? pictureOfScreen(leaving) : nullptr;
    lastPicture_ = picture;
    leaving.destroy();
    // Clears away overlays that are still fading out.
    overlayLayer_->removeChildren();

    // The local reference matters: the hooks may replace `scene_`, and the steps below must keep
    // to this scene.
    const Ref<Scene> scene = scene_ = make(name, options, *sceneLayer_);
    if (!prepare(*scene)) return true;
    if (!isAnimated(options)) {
        scene->didShow();
        return true;
    }

    const auto curtain = drawCurtain(*scene, options.time, [scene] { scene->didShow(); });
    // Without a scene before it, it comes out of the dark.
    const Ref<Node> outgoing = picture ? Ref<Node>{curtain->add<Image>(picture)}
                                       : Ref<Node>{curtain->add<Rect>(stage().contentSize(), kBlack)};
    if (options.effect == SceneEffect::Fade) {
        outgoing->to({.alpha = 0}, {.time = options.time});
    } else {
        // With a width of 800, SlideLeft moves the new view from 800 to 0 and the picture from 0
        // to -800. Equal time and easing keep their edges together.
        scene->view().x = stage().contentSize().width * (options.effect == SceneEffect::SlideLeft ? 1.f : -1.f);
        outgoing->to({.x = -scene->view().x}, {.time = options.time, .ease = easing::outQuad});
        scene->view().to({.x = 0}, {.time = options.time, .ease = easing::outQuad});
    }
    return true;
}

void SceneManager::showOverlay(const std::string& name, const SceneOptions& options) {
    if (!isDefined(name)) return;
    hideOverlay();
    const Ref<Scene> overlay = overlay_ = make(name, options, *overlayLayer_);
    if (!prepare(*overlay)) return;
    if (!isAnimated(options)) return overlay->didShow();
    // Overlays fade in whichever effect was asked for.
    overlay->view().alpha = 0;
    overlay->view().to({.alpha = 1}, {.time = options.time});
    drawCurtain(*overlay, options.time, [overlay] { overlay->didShow(); });
}

// The overlay stops being the current one at once, so a second call finds nothing to hide and a
// new overlay can open while this one fades.
void SceneManager::hideOverlay(Millis time) {
    const Ref<Scene> overlay = std::exchange(overlay_, {});
    if (!overlay) return;
    overlay->willHide();
    if (time <= 0ms) return overlay.destroy();
    overlay->view().to({.alpha = 0}, {.time = time});
    drawCurtain(*overlay, time, [overlay] { overlay.destroy(); });
}

void SceneManager::closeAll() {
    hideOverlay();
    // An overlay that is fading out is no longer in `overlay_`, so only emptying the layer reaches
    // it.
    overlayLayer_->removeChildren();
    if (scene_) scene_->willHide();
    scene_.destroy();
}

std::optional<std::string> SceneManager::getVariable(const std::string& name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace engine
