// A source of particles, which move in its own coordinates. It has no extent and takes no touches.
#pragma once

#include "platform/base/random.h"
#include "platform/display/node.h"
#include "platform/particles/emitterdescription.h"

namespace engine {

class Emitter : public Node {
public:
    enum class State { Playing, Paused, Stopped };

    /// Emits at once. A file that cannot be read gives an emitter that never does.
    explicit Emitter(const Path& file);

    /// Goes on after a pause; otherwise emits for its whole duration again.
    void start();
    /// Freezes the particles too.
    void pause() { state_ = State::Paused; }
    /// Emits no more; the particles live out their lives.
    void stop() { state_ = State::Stopped; }
    /// It removes itself once it has stopped and its last particle is gone.
    void removeWhenSpent() { removeWhenSpent_ = true; }

    State state() const { return state_; }
    std::size_t particleCount() const { return particles_.size(); }

    std::optional<Bounds> localBounds() const override { return std::nullopt; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float lifespan;
        float startSize;
        float finishSize;
        float rotation;
        float spin;
        Color color;
        float age = 0;
    };

    void advance();
    void emitDue();
    Particle newParticle();
    void paint(Canvas& canvas, const DrawState& state) const override;

    std::optional<EmitterDescription> description_;
    /// Its own, so that an effect never changes what the rules draw next.
    Random random_;
    std::vector<Particle> particles_;
    State state_ = State::Playing;
    float elapsed_ = 0;
    float owed_ = 0;
    bool removeWhenSpent_ = false;
};

}  // namespace engine
