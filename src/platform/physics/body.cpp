/*
 * Ties a Box2D body to a node and converts between units and degrees on one side and metres and
 * radians on the other. In a step, `followNode` first pushes changes that the app made to the node
 * into the body, and `moveNode` afterwards writes the simulated place back. Both keep the last
 * position and rotation up to date, which tells the app's changes from the simulation's own. After
 * `onDestroy` the body pointer is null, which the public methods check for.
 */
#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include "platform/physics/physics.h"
#include "platform/physics/units.h"

namespace engine {
namespace {

/// Box2D leaves a body of density 0 without mass, and no force would move it.
constexpr float kLeastDensity = 0.01f;
/// Box2D refuses shapes without area.
constexpr float kLeastExtent = 0.5f;

// The enums are cast straight into each other, so their values must agree; Kinematic lies between
// these two in both.
static_assert(static_cast<int>(BodyType::Static) == b2_staticBody &&
              static_cast<int>(BodyType::Dynamic) == b2_dynamicBody);

void addShape(b2Body& body, const Node& node, const BodyOptions& options) {
    const Bounds bounds = node.localBounds().value_or(Bounds{});
    // The body's origin is the node's (x, y), which an anchor moves away from the middle of its bounds.
    const Vec2 origin = node.localToParent().inverse() * node.position();
    // A fixture's place counts from the body's origin: a centre 60 units to the right of it
    // becomes 2 metres.
    const b2Vec2 centre = toMetres(bounds.centre() - origin + options.offset);

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (options.radius) {
        circle.m_p = centre;
        circle.m_radius = std::max(*options.radius, kLeastExtent) / kUnitsPerMetre;
        fixture.shape = &circle;
    } else {
        // SetAsBox takes half the width and height, so 60 by 30 units becomes 1 by 0.5 metres.
        const Vec2 half = options.box.value_or(bounds.size()).centre();
        const b2Vec2 extent = toMetres({std::max(half.x, kLeastExtent), std::max(half.y, kLeastExtent)});
        box.SetAsBox(extent.x, extent.y, centre, 0);
        fixture.shape = &box;
    }
    fixture.density = std::max(options.density, kLeastDensity);
    fixture.friction = options.friction;
    fixture.restitution = options.bounce;
    fixture.isSensor = options.isSensor;
    // Box2D copies the shape, so the local ones may go out of scope.
    body.CreateFixture(&fixture);
}

}  // namespace

Body::Body(Node& node, const BodyOptions& options)
    : node_(node), lastPosition_(node.position()), lastRotation_(node.rotation) {
    b2BodyDef definition;
    definition.type = static_cast<b2BodyType>(options.type);
    definition.position = toMetres(lastPosition_);
    definition.angle = toRadians(lastRotation_);
    definition.bullet = options.isBullet;
    definition.allowSleep = options.isSleepingAllowed;
    definition.fixedRotation = options.isFixedRotation;
    definition.linearDamping = options.linearDamping;
    definition.angularDamping = options.angularDamping;
    // Lets a contact callback get from the b2Body back to this object.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics().world().CreateBody(&definition);
    addShape(*body_, node, options);
}

void Body::onDestroy() {
    physics().world().DestroyBody(body_);
    body_ = nullptr;
}

void Body::followNode() {
    if (node_.position() == lastPosition_ && node_.rotation == lastRotation_) return;
    lastPosition_ = node_.position();
    lastRotation_ = node_.rotation;
    body_->SetTransform(toMetres(lastPosition_), toRadians(lastRotation_));
    // Placing a body does not wake it, and asleep it would hang where it was put.
    body_->SetAwake(true);
    // What was resting on it must notice that it has gone.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void Body::moveNode() {
    // A destroyed body counts as Static, so the type must be tested before the pointer is used.
    if (type() == BodyType::Static || !body_->IsEnabled()) return;
    node_.setPosition(lastPosition_ = toUnits(body_->GetPosition()));
    node_.rotation = lastRotation_ = toDegrees(body_->GetAngle());
}

BodyType Body::type() const { return body_ ? static_cast<BodyType>(body_->GetType()) : BodyType::Static; }

void Body::setType(BodyType type) {
    if (body_) body_->SetType(static_cast<b2BodyType>(type));
}

void Body::setActive(bool active) {
    if (body_) body_->SetEnabled(active);
}

Vec2 Body::linearVelocity() const { return body_ ? toUnits(body_->GetLinearVelocity()) : Vec2{}; }

void Body::setLinearVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(toMetres(velocity));
}

float Body::angularVelocity() const { return body_ ? toDegrees(body_->GetAngularVelocity()) : 0; }

void Body::setAngularVelocity(float velocity) {
    if (body_) body_->SetAngularVelocity(toRadians(velocity));
}

void Body::applyForce(Vec2 force, std::optional<Vec2> at) {
    if (!body_) return;
    // The body must be where the node is now, or the force would act with the wrong lever about
    // the centre of mass.
    followNode();
    body_->ApplyForce({force.x, force.y}, at ? toMetres(*at) : body_->GetWorldCenter(), true);
}

void Body::applyLinearImpulse(Vec2 impulse, std::optional<Vec2> at) {
    if (!body_) return;
    followNode();
    body_->ApplyLinearImpulse({impulse.x, impulse.y}, at ? toMetres(*at) : body_->GetWorldCenter(), true);
}

void Body::applyAngularImpulse(float impulse) {
    if (body_) body_->ApplyAngularImpulse(impulse, true);
}

}  // namespace engine
