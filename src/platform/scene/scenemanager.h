// Shows one scene, with at most one overlay above it, and changes between them.
#pragma once

#include <map>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace engine {

/// No hidden scene is kept. A scene that is left is destroyed at once, so none of its timers can interfere
/// with the next one; what the transition moves out is a picture of it.
class SceneManager : public Owner, public Service<SceneManager> {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager();

    void define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    template <std::derived_from<Scene> T>
    void define(const std::string& name) {
        define(name, [] { return std::make_unique<T>(); });
    }

    /// Also closes the overlay. An unknown name is reported, changes nothing and gives false.
    bool gotoScene(const std::string& name, const SceneOptions& options = {});
    /// Replaces the overlay that is showing.
    void showOverlay(const std::string& name, const SceneOptions& options = {});
    /// Fades it out over `time`.
    void hideOverlay(Millis time = 0ms);
    /// Leaves no scene at all.
    void closeAll();

    Ref<Scene> scene() const { return scene_; }
    Ref<Scene> overlay() const { return overlay_; }
    /// During a transition, the scene that is coming in. Empty when there is none.
    std::string sceneName() const { return scene_ ? scene_->name() : ""; }
    std::string overlayName() const { return overlay_ ? overlay_->name() : ""; }
    bool inTransition() const { return !curtains_->children().empty(); }

    void setVariable(const std::string& name, std::string value) { variables_[name] = std::move(value); }
    std::optional<std::string> getVariable(const std::string& name) const;

private:
    bool isDefined(const std::string& name) const;
    Ref<Scene> make(const std::string& name, const SceneOptions& options, Group& layer);
    /// Creates it and, if it is still wanted after that, tells it that it will show.
    static bool prepare(Scene& scene);
    /// Keeps touches away for `time` while the transition runs, and then calls `done` if `scene` is still there.
    Ref<Group> drawCurtain(Scene& scene, Millis time, Callback done);
    /// What the transition away from `leaving` moves out; null for the dark.
    TexturePtr pictureOfScreen(const Ref<Scene>& leaving);

    std::map<std::string, Factory> factories_;
    std::map<std::string, std::string> variables_;
    Ref<Group> sceneLayer_;
    Ref<Group> overlayLayer_;
    Ref<Group> curtains_;
    Ref<Scene> scene_;
    Ref<Scene> overlay_;
    /// What the transition into the current scene moves out, while that is under way.
    std::weak_ptr<Texture> lastPicture_;
};

inline SceneManager& scenes() { return SceneManager::instance(); }

}  // namespace engine
