// Ten penalty kicks: a press on the ball stops the sweeping arrow, holding builds up power, and letting go shoots.
#pragma once

#include "core/booksystem/sceneitems/games/direction/penaltyshot.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "platform/display/shapes.h"

namespace lumka {

class PenaltiesGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pArrow;
    Ref<Image> pBall;
    /// One mark for each kick.
    std::vector<Ref<Image>> pScorinhos;

private:
    void customStartGame() override;
    void nextIteration() override;

    Ref<Image> addPicture(Group& parent, const std::string& name, Size size, Vec2 position = {});
    void buildScore();
    void resetKeeper();
    void resetBall();
    void startArrowRotation();
    bool onTouchBall(const Touch& touch);
    void shootBall(float rotation, float power);
    void dive(const PenaltyShot& shot);
    void flyBall(const PenaltyShot& shot);
    void landInNet(const PenaltyShot& shot);
    void updateScore(PenaltyShot::Outcome outcome);

    Ref<SpineObject> pAnimatedGoal;
    Ref<Image> pGoalFront;
    /// Seen by no one: what the kick is judged by.
    Ref<Rect> pPosts;
    Ref<Rect> pGoal;
    Ref<Group> pGoalKeeper;
    Ref<Image> pStanding;
    Ref<Image> pParanding;
    Handle pBallListener;
};

}  // namespace lumka
