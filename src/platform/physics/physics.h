// The one physics world, with 30 units to the metre. Bodies leave it with their nodes.
#pragma once

#include "platform/physics/body.h"

class b2World;

namespace engine {

class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// Starts the world, or resumes it.
    void start() { running_ = true; }
    void pause() { running_ = false; }
    /// Pauses it, removes every body and restores the Earth's gravity.
    void stop();
    bool isRunning() const { return running_; }

    /// In metres a second squared.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    void step();

    /// Every collision, after the two bodies' own listeners.
    Signal<void(const Collision&)> collided;

private:
    friend class Body;
    class ContactLog;

    b2World& world() { return *world_; }
    std::vector<Body*> bodies() const;

    std::unique_ptr<ContactLog> contacts_;
    std::unique_ptr<b2World> world_;
    bool running_ = false;
};

inline Physics& physics() { return Physics::instance(); }

}  // namespace engine
