// Air hockey: the child's pusher on the right plays the computer's on the left, until one has enough goals.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/hockeybrain.h"
#include "core/booksystem/sceneitems/games/arcade/velocitytracker.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"
#include "platform/text/text.h"

namespace lumka {

class AirHockeyGame : public GameAbstract {
public:
    struct Piece {
        Ref<Image> node;
        Ref<Body> body;
        Vec2 rest;
    };

    struct Player {
        Piece pusher;
        Ref<Text> score;
        int pNumber = 0;
        /// While its hit is being applied, so that one contact is one hit.
        bool pPaused = false;
    };

    Ref<Group> build(const ItemSource& source) override;

    Player pUser;
    Player pComputer;
    Piece pPuck;
    Ref<Group> pDefeatScreen;
    /// A point is in play.
    bool pActive = false;

private:
    enum class Side { User, Computer };

    void customStartGame() override;

    void buildTable();
    Piece buildPiece(const Xml& element, const BodyOptions& options);
    Ref<Text> buildScore(const Xml& element);
    void buildDefeatScreen();
    void whenPuckMeets(Body& body, Callback action);

    void resetScore();
    /// The puck goes to the side that did not score.
    void nextPoint(Side scorer);
    /// Brings the pieces back, the puck to that side.
    void resetGame(Side scorer);
    void onEnterFrame();
    void onPusherTouch(const Touch& touch);
    /// The puck met the child's pusher, or the computer's.
    void onPuckCollision();
    void onComputerCollision();
    void hit(Player& player, float force);
    void scoreGoal(Side scorer);
    /// Shows the defeat screen, and starts a new match after it.
    void defeatAnimation1();

    Ref<HockeyBrain> pBrain;
    /// Let go of once it has been told to fade.
    Ref<Hint> pDragInstructions;
    Drag pDrag;
    VelocityTracker pVelocityTracker;
    int pScoreToWin = 0;
};

}  // namespace lumka
