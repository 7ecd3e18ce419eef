/*
 * Emits, ages and draws particles by a description loaded from a file. Each frame moves the living
 * ones, drops those past their lifespan and then adds new ones, which stay where they were born
 * until the next frame. Time advances in fixed steps of one frame. Without a description nothing
 * is emitted or drawn.
 */
#include "platform/particles/emitter.h"

#include "platform/motion/clock.h"
#include "platform/render/canvas.h"
#include "platform/render/texture.h"

namespace engine {
namespace {

constexpr float kStep = 1.f / kFramesPerSecond;

}  // namespace

Emitter::Emitter(const Path& file)
    : description_(EmitterDescription::load(file)), random_(static_cast<std::uint64_t>(gameClock().now().count())) {
    if (description_ && description_->additive) blendMode = BlendMode::Add;
    onFrame([this] { advance(); });
}

void Emitter::start() {
    // After a pause the duration goes on where it was; otherwise it starts anew.
    if (state_ != State::Paused) elapsed_ = 0;
    state_ = State::Playing;
}

void Emitter::advance() {
    if (state_ == State::Paused) return;
    for (Particle& particle : particles_) {
        particle.age += kStep;
        // The exponential shrinks the speed without reversing it, however large the drag.
        particle.velocity = particle.velocity * std::exp(-description_->drag * kStep) + description_->gravity * kStep;
        particle.position += particle.velocity * kStep;
        particle.rotation += particle.spin * kStep;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (!description_) stop();
    if (state_ == State::Playing) emitDue();
    if (removeWhenSpent_ && state_ == State::Stopped && particles_.empty()) removeSelf();
}

void Emitter::emitDue() {
    const bool endless = description_->duration < 0;
    // An endless emitter spreads maxParticles over the longest lifespan; otherwise they are the
    // total for the duration. The lower limit lets a duration of 0 release them all in one frame.
    const float period = std::max(kStep, endless ? description_->lifespan.most : description_->duration);
    // Fractions carry over: 30 particles in 1 s at 60 frames a second add 0.5 a frame, so one
    // appears every second frame.
    owed_ += static_cast<float>(description_->maxParticles) * kStep / period;
    for (; owed_ >= 1; --owed_) particles_.push_back(newParticle());
    elapsed_ += kStep;
    // Half a step of tolerance, since a sum of floats may fall just short.
    if (!endless && elapsed_ + kStep / 2 >= description_->duration) stop();
}

Emitter::Particle Emitter::newParticle() {
    const EmitterDescription& d = *description_;
    const auto draw = [this](EmitterDescription::Range range) { return random_.real(range.least, range.most); };
    const Vec2 position{draw({-d.spread.x, d.spread.x}), draw({-d.spread.y, d.spread.y})};
    const Vec2 direction = Vec2::fromAngle(draw(d.angle));
    // One draw for both sizes, so that a particle that is born large also dies large.
    const float bulk = random_.real();
    return {.position = position,
            .velocity = direction * draw(d.speed),
            .lifespan = draw(d.lifespan),
            .startSize = std::lerp(d.startSize.least, d.startSize.most, bulk),
            .finishSize = std::lerp(d.finishSize.least, d.finishSize.most, bulk),
            .rotation = draw(d.rotation),
            .spin = draw(d.spin),
            .color = random_.pick(d.colors)};
}

void Emitter::paint(Canvas& canvas, const DrawState& state) const {
    if (!description_ || !description_->texture) return;
    Texture& texture = *description_->texture;
    // One unit wide, so size becomes the drawn width: a 64 by 32 texture at size 40 covers 40 by
    // 20.
    const Bounds area = Bounds::around({}, {1, texture.size().height / texture.size().width});
    DrawState placed = state;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifespan;
        const float size = std::lerp(particle.startSize, particle.finishSize, life);
        // With a fadeOut of 0.25 and life at 0.9, opacity is 0.1 / 0.25 = 0.4. A fadeOut of 0
        // never reaches the division.
        const float opacity = 1 - life < description_->fadeOut ? (1 - life) / description_->fadeOut : 1;
        placed.transform = state.transform * Affine::placing(particle.position, particle.rotation, {size, size});
        canvas.image(texture, kWholeTexture, area, particle.color.withAlpha(opacity), placed);
    }
}

}  // namespace engine
