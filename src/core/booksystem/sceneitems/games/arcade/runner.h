// The runner: the heroine rides her tricycle on and on, and a tap makes her jump for coins and over obstacles.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/runnerlandscape.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/libs/lifeicons.h"

namespace lumka {

class RunnerGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    Ref<RunnerLandscape> pLandscape;
    Ref<SpineObject> pPlayer;
    Ref<LifeIcons> pLives;
    Ref<SimpleText> pScore;
    Ref<SimpleText> pMessage;
    /// Under a level's message, for a child who cannot read it: as many stars as the level's number.
    Ref<Group> pLevelStars;
    /// The landscape scrolls and the heroine can jump.
    bool pActive = false;
    bool pJumping = false;
    bool pInmortal = false;
    /// Units a frame.
    float pSpeed = 10;

private:
    void customStartGame() override;
    void onTouchPlayButton(const Touch& touch) override;
    /// There are no rounds: the play button begins the one ride.
    void nextIteration() override;
    void onDestroy() override;

    void buildScore();
    void nextLevel();
    void showLevelStars();
    void ride();
    void makeImmortal();
    void onPlayerTouch(const Touch& touch);
    void leaveGround(float speedY);
    void onEnterFrame();
    void fly();
    void collectCoins();
    void meetObstacles();
    void landOn(RunnerLandscape::Thing& obstacle);
    void removeLive(const Ref<Node>& obstacle);
    void addScore();
    void endGame();

    Xml pCurrentLevelXML;
    /// The ground line.
    float pOriginalY = 0;
    float pSpeedY = 0;
    float pGravity = 0;
};

}  // namespace lumka
