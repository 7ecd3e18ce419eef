// The basketball game: the child pulls the ball back like a catapult and shoots at a hoop that changes its height.
#pragma once

#include <array>

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "platform/physics/body.h"

namespace lumka {

class BasketballGame : public GameAbstract {
public:
    /// The marks of one turn on the score panel.
    struct ScoreSlot {
        Ref<Image> good;
        Ref<Image> wrong;
    };

    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pBall;
    Ref<Group> pBasket;
    std::vector<Ref<Image>> pArrows;
    std::array<ScoreSlot, 3> pScoreBalls;
    Ref<Body> pBallBody;
    /// From the moment the hoop is in place until the ball is released.
    bool pUserCanPlay = false;

private:
    /// Something that goes up and down with the hoop, `pOriginalTop` below it.
    struct HoopPart {
        Ref<Node> node;
        float pOriginalTop = 0;
    };

    void nextIteration() override { nextIteration(false); }
    void nextIteration(bool retry);

    void buildFloor();
    void buildBall();
    void buildBasket();
    void buildHoopBody(const Xml& element, Vec2 hoop);
    void buildScore();

    void moveBasket(float y);
    void endMoveAnimation();
    bool onTouchBall(const Touch& touch);
    void drawAim(Vec2 pull);
    void shoot(Vec2 pull);
    void shotFailed() { nextIteration(true); }
    void basketItemCollision(const Xml& element);
    void scoreGoal();
    void clearMarks();

    Ref<Image> pBasketFront;
    std::vector<HoopPart> pHoopParts;
};

}  // namespace lumka
