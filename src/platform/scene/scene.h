// A screen or an overlay. Each visit gets a fresh one.
#pragma once

#include "platform/display/group.h"

namespace engine {

/// The base of the records with which scenes are entered.
struct SceneParams {
    virtual ~SceneParams() = default;
};

using SceneParamsPtr = std::shared_ptr<const SceneParams>;

enum class SceneEffect { None, Fade, SlideLeft, SlideRight };

struct SceneOptions {
    SceneEffect effect = SceneEffect::None;
    Millis time = 0ms;
    SceneParamsPtr params;

    static SceneOptions fade(Millis time, SceneParamsPtr params = nullptr) {
        return {SceneEffect::Fade, time, std::move(params)};
    }
};

class Scene : public Owner {
public:
    Group& view() const { return *view_; }
    const std::string& name() const { return name_; }

protected:
    /// The record that it was entered with; null when there is none of this type.
    template <class T>
    std::shared_ptr<const T> params() const {
        return std::dynamic_pointer_cast<const T>(params_);
    }

private:
    friend class SceneManager;

    virtual void create() {}
    /// Before the transition in.
    virtual void willShow() {}
    /// After the transition in. A scene that is left before then never hears this.
    virtual void didShow() {}
    /// Before the transition out; `onDestroy` follows.
    virtual void willHide() {}

    std::string name_;
    Millis madeAt_{};
    SceneParamsPtr params_;
    Ref<Group> view_;
};

}  // namespace engine
