// The computer's player at air hockey: it waits a moment, tracks the puck, strikes and goes back.
#pragma once

#include "core/libs/xmlnode.h"
#include "platform/physics/body.h"

namespace lumka {

class HockeyBrain : public Owner {
public:
    /// The pusher rests where it stands now.
    HockeyBrain(Node& pusher, Body& puck) : pPusher(pusher), pPuck(puck), pRest(pusher.position()) {}

    /// Takes its skill from a puzzle, and idles until it is alerted.
    void startMatch(const Xml& puzzle);
    /// Makes it react anew, whatever it was doing.
    void alert() { pStatus = Status::MustReact; }
    /// One frame of a point in play.
    void think();
    /// How hard it would hit the puck now.
    float hitForce() const;

private:
    enum class Status { Idle, MustReact, Reacting, FirstResponse, Shoot, Shooting, GoBack, GoingBack };

    struct Skill {
        int minReactionTime = 0;
        int maxReactionTime = 0;
        int minforce = 0;
        int maxforce = 0;
        float serveforce = 0;
        /// Units a frame, up and down.
        float speed = 0;
    };

    void hesitate();
    void track();
    void strike();
    void goBack();

    Node& pPusher;
    Body& pPuck;
    Vec2 pRest;
    Skill pSkill;
    Status pStatus = Status::Idle;
};

}  // namespace lumka
