/*
 * Builds the services from the host's data, holds them in one struct, and advances them in a fixed
 * order once per step. The order of the members governs their lifetimes, and the order of the
 * calls in step decides which results a service sees within the same frame.
 */
#include "platform/engine.h"

#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/motion/clock.h"
#include "platform/motion/tweens.h"
#include "platform/net/http.h"
#include "platform/physics/physics.h"
#include "platform/render/texture.h"
#include "platform/scene/scenemanager.h"
#include "platform/skeleton/skeletondata.h"
#include "platform/text/fonts.h"

namespace engine {

/// Each may use those before it, to its last moment.
struct Engine::Services {
    // Members are built in the order declared here and destroyed in reverse, whatever the
    // initializer list says, so moving one changes what its neighbours may rely on.
    Diagnostics diagnostics;
    Files files;
    Device device;
    SharedRandom random;
    Audio audio;
    Textures textures{};
    Fonts fonts{};
    SkeletonLibrary skeletons{};
    Clock clock{};
    Tweens tweens{};
    Input input{};
    Physics physics{};
    Http http{};
    Graveyard graveyard{};
    Stage stage;
    SceneManager scenes{};

    explicit Services(Host& host)
        : diagnostics(std::move(host.print)),
          files(std::move(host.directories)),
          device(std::move(host.facts), std::move(host.native)),
          random(host.seed),
          audio(host.speaker, host.microphone),
          stage(host.screenPixels) {}
};

Engine::Engine(Host host) : services_(std::make_unique<Services>(host)) {}

// Scenes close while every service still exists, before the struct starts to come apart.
Engine::~Engine() { services_->scenes.closeAll(); }

void Engine::step() {
    Services& all = *services_;
    // Input belongs to the frame that the player saw, so what it starts gets this whole step.
    all.input.dispatchQueued();
    all.clock.advance();
    all.audio.step();
    all.http.step();
    all.input.accelerometer.step();
    all.tweens.step();
    all.clock.fireTimers();
    all.physics.step();
    // Frame listeners run after tweens, timers and physics, so they find this step's results.
    all.clock.frame.emit();
    all.graveyard.clear();
}

}  // namespace engine
