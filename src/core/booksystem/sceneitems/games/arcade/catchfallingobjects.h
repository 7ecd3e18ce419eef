// Tilt-and-catch: the child tilts the device to slide a bucket under the balls that bounce down through pegs.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/pausable.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/display/drag.h"
#include "platform/physics/body.h"

namespace lumka {

class CatchFallingObjects : public GameAbstract, public Pausable {
public:
    struct Ball {
        Ref<Group> node;
        int pPoints = 0;
    };

    Ref<Group> build(const ItemSource& source) override;
    /// Stops the tilt and the timers for good; balls that are falling can still be caught.
    void pause() override;

    Ref<Image> pBucket;
    std::vector<Ball> pBalls;
    std::vector<Ref<Image>> pConstructionItems;
    Ref<SimpleText> pTimeLabel;
    /// Both end with a pause.
    Handle pAccelerometerCallback;
    Handle pStopWatchTimer;

private:
    struct BucketBox {
        Ref<Node> node;
        Vec2 offset;
    };

    void customStartGame() override;
    void nextIteration() override;

    void buildWalls();
    void onFloorCollision(const Collision& collision);
    void onAccelerometer(const Tilt& tilt);
    /// The tilt hint goes once the bucket, before it moves again, stands far enough from its start.
    void dismissHintBeyondReach(float bucketX);
    void buildBucket();
    void resetBucket();
    /// The time bonus of the start of play.
    void clearLevel();
    void buildScore();
    void buildPegs();
    void createBall();
    /// Gives its value; nothing for a node that is no ball in play.
    std::optional<int> destroyBall(const Node* node);
    /// The newest first.
    void destroyBalls();
    void onBallInBucket(const Node& ball);
    void moveBucket(float x);
    void onBucketTouch(const Touch& touch);
    void updateTime();
    void updateScoreDisplay();
    void endGame();

    /// Keeps the balls behind the bucket's front face, the hint and the clock.
    Ref<Group> pField;
    Ref<Image> pBucketFront;
    std::vector<BucketBox> pBucketPhysics;
    Drag pDrag;
    Ref<Group> pTimeGroup;
    int pTime = 0;
    int pMinCreationTime = 0;
    int pMaxCreationTime = 0;
    /// True before play begins and after its end.
    bool pAnimating = true;
    Handle pBallCreatorTimer;
    /// What a pause stops.
    Scope pRunning{*this};
};

}  // namespace lumka
