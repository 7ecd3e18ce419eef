// A rigid body that moves a node. It lives in the coordinates of the node's parent and goes with the node.
#pragma once

#include "platform/display/node.h"

class b2Body;

namespace engine {

class Body;

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    float density = 0;
    float friction = 0.3f;
    float bounce = 0.2f;
    /// A circle of this radius, or else a box of `box`, or else a box over the node's unscaled bounds.
    std::optional<float> radius;
    std::optional<Size> box;
    /// Of the shape's centre from the centre of the node's bounds.
    Vec2 offset;
    /// Reports contacts and stops nothing.
    bool isSensor = false;
    /// Fast enough to pass through other moving bodies unless it is watched closely.
    bool isBullet = false;
    bool isSleepingAllowed = true;
    bool isFixedRotation = false;
    float linearDamping = 0;
    float angularDamping = 0;
};

enum class CollisionPhase {
    Began,
    Ended,
    /// The contact has been solved, once in each step that it lasts; `force` is set.
    Resolved,
};

/// Delivered after the step, so a listener may change or remove anything.
struct Collision {
    CollisionPhase phase;
    /// For a body's own listener, that body.
    Ref<Body> self;
    Ref<Body> other;
    /// The largest impulse across the contact, in Box2D's units.
    float force = 0;
};

class Body : public Owner {
public:
    /// Use `addBody`.
    Body(Node& node, const BodyOptions& options);

    Node& node() const { return node_; }

    BodyType type() const;
    void setType(BodyType type);
    /// An inactive body neither moves nor collides.
    void setActive(bool active);

    /// In units a second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    /// In degrees a second.
    float angularVelocity() const;
    void setAngularVelocity(float velocity);

    // Forces and impulses reach Box2D unscaled. `at` is a point of the node's parent; without it, the centre of mass.
    void applyForce(Vec2 force, std::optional<Vec2> at = {});
    void applyLinearImpulse(Vec2 impulse, std::optional<Vec2> at = {});
    void applyAngularImpulse(float impulse);

    Signal<void(const Collision&)> collided;

private:
    friend class Physics;
    /// Takes over a position or rotation that the app has given the node.
    void followNode();
    void moveNode();
    void onDestroy() override;

    Node& node_;
    /// Null once destroyed.
    b2Body* body_;
    Vec2 lastPosition_;
    float lastRotation_ = 0;
};

inline Ref<Body> addBody(Node& node, const BodyOptions& options) { return node.own<Body>(node, options); }

}  // namespace engine
