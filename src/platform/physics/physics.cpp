/*
 * Runs the Box2D world in fixed steps and reports its contacts. A step brings the bodies to their
 * nodes, simulates, moves the nodes, and then delivers the collisions that the ContactLog gathered
 * meanwhile. Delivery comes last, so listeners find the nodes already in their new places.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <utility>

namespace engine {
namespace {

constexpr Vec2 kEarthGravity{0, 9.8f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Body* bodyOf(b2Body& body) { return reinterpret_cast<Body*>(body.GetUserData().pointer); }

}  // namespace

/// Notes the contacts of a step, during which the world must not be changed.
class Physics::ContactLog : public b2ContactListener {
public:
    // Leaves an empty log, so contacts that end because a listener destroys a body go there and
    // not into the list being walked.
    std::vector<Collision> take() { return std::exchange(collisions_, {}); }

private:
    void BeginContact(b2Contact* contact) override { note(CollisionPhase::Began, *contact); }
    void EndContact(b2Contact* contact) override { note(CollisionPhase::Ended, *contact); }
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        const float* impulses = impulse->normalImpulses;
        // With impulses of 3 and 5 at two points, the force is 5.
        if (impulse->count > 0)
            note(CollisionPhase::Resolved, *contact, *std::max_element(impulses, impulses + impulse->count));
    }

    void note(CollisionPhase phase, b2Contact& contact, float force = 0) {
        collisions_.push_back(
            {phase, bodyOf(*contact.GetFixtureA()->GetBody()), bodyOf(*contact.GetFixtureB()->GetBody()), force});
    }

    std::vector<Collision> collisions_;
};

Physics::Physics()
    : contacts_(std::make_unique<ContactLog>()),
      world_(std::make_unique<b2World>(b2Vec2{kEarthGravity.x, kEarthGravity.y})) {
    world_->SetContactListener(contacts_.get());
}

// Defined here, where the types behind the two unique_ptrs are complete.
Physics::~Physics() = default;

// A copy, since destroying a body takes it out of the list that Box2D links.
std::vector<Body*> Physics::bodies() const {
    std::vector<Body*> all;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) all.push_back(bodyOf(*body));
    return all;
}

void Physics::stop() {
    pause();
    for (Body* body : bodies()) body->destroy();
    setGravity(kEarthGravity);
}

Vec2 Physics::gravity() const { return {world_->GetGravity().x, world_->GetGravity().y}; }

void Physics::setGravity(Vec2 to) {
    // Setting the same gravity again wakes no sleeping body.
    if (to == gravity()) return;
    world_->SetGravity({to.x, to.y});
    for (Body* body : bodies()) body->body_->SetAwake(true);
}

void Physics::step() {
    if (!running_) return;
    const std::vector<Body*> all = bodies();
    for (Body* body : all) body->followNode();
    world_->Step(1.f / kFramesPerSecond, kVelocityIterations, kPositionIterations);
    for (Body* body : all) body->moveNode();

    for (const Collision& collision : contacts_->take()) {
        // Asked again before each signal, because the listeners before it may have destroyed
        // either body.
        const auto bothRemain = [&] { return collision.self && collision.other; };
        if (bothRemain()) collision.self->collided.emit(collision);
        if (bothRemain())
            collision.other->collided.emit({collision.phase, collision.other, collision.self, collision.force});
        if (bothRemain()) collided.emit(collision);
    }
}

}  // namespace engine
