// Buttons that squash under the finger and spring back.
#pragma once

#include "core/namespace.h"
#include "platform/audio/sound.h"
#include "platform/display/group.h"

namespace lumka {

enum class Press { None, Down, Up };

inline const Timing kSpringBack{.time = 1000ms, .ease = easing::outElastic};

/// Gives any node the feel of a button: call it with each of its touches. A cancelled touch is a release too.
Press pressElastically(Node& button, const Touch& touch, const Timing& springBack = kSpringBack);

/// An image that acts when it has sprung back. A new press before then takes the last one's place.
class ElasticButton : public Group {
public:
    ElasticButton(const Path& image, Size size, Callback action);

    /// Null makes the release silent.
    void changeSoundFX(SoundPtr sound) { pSound = std::move(sound); }
    void enable() { pEnabled = true; }
    /// Its touches then go on to what lies below.
    void disable() { pEnabled = false; }

private:
    Callback pAction;
    SoundPtr pSound;
    Handle pTimer;
    bool pEnabled = true;
};

inline Ref<ElasticButton> newElasticButton(Group& parent, const Path& image, Size size, Callback action) {
    return parent.add<ElasticButton>(image, size, std::move(action));
}

}  // namespace lumka
