// The cannon shooter: the child pulls back from a cannon and fires a ball at the enemies on a pile of blocks.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/cannonscenery.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "platform/display/shapes.h"
#include "platform/physics/body.h"

namespace lumka {

class CannonShooterGame : public GameAbstract {
public:
    enum class State { Init, Shooting, Shoot, Crashing, Restarting, Paused, GameFinished };

    /// A block or an enemy. Its body is gone once it has burst.
    struct Piece {
        Ref<Body> body;
        bool pEnemy = false;
        std::string pAudio;
        int pAudioChannel = 0;
    };

    Ref<Group> build(const ItemSource& source) override;

    State pState = State::Init;
    Ref<CannonScenery> pScenery;
    Ref<Image> pFrontCannon;
    Ref<Image> pRestartButton;
    Ref<Image> pBullet;
    std::vector<Piece> pConstructionItems;
    /// Those that are still alive.
    std::vector<Ref<Node>> pEnemiesItems;
    std::vector<Ref<Circle>> pArrows;
    float pTargetPosition = 0;
    /// How many takes there are of each of the enemies' cries.
    int pDeathAudios = 2;
    int pLaughAudios = 2;
    int pFearAudios = 2;

private:
    void customStartGame() override;
    void nextIteration() override { nextIteration(false); }
    /// The next construction, or the same again.
    void nextIteration(bool retry);

    // Setting up, in cannonshooterbuild.cpp.
    void buildSceneryItem(const Xml& element);
    void buildRestartButton(const Xml& element);
    void buildWorld();
    void buildConstruction();

    void restartLevel();
    void resetBullet();
    void onTouchCannon(const Touch& touch);
    void aim(Vec2 pull);
    void fire(Vec2 pull);
    void enterFrame();
    void restartIn(Millis time);
    void pauseBeforeNextShot();
    void onBulletCollision(const Collision& collision);
    void onGlobalCollision(const Collision& collision);
    void checkEnemyOutOfBounds();
    /// Does nothing to a block, or to an enemy that is already dying.
    void kill(Ref<Node> enemy);
    /// Its burst, once its death has been heard.
    void destroyEnemy(Node& enemy);
    /// Keeps the ball in front of the world, and the front scenery in front of all.
    void updateRubbers();
    void updateZIndex();
    void checkGameEnd();
    /// One of the sounds `id` followed by 1 up to `variants`.
    void playVariant(const std::string& id, int variants) const;

    Ref<Image> pBackCannon;
    std::vector<Ref<Image>> pFrontGroup;
    /// The world layer, in which the ball and the construction lie.
    Ref<Group> pBulletGroup;
    Ref<Body> pBulletBody;
    Vec2 pBulletRest;
    /// From the cannon's pivot to the ball.
    float pBulletDiff = 0;
    bool pIsStrongCrash = false;
};

}  // namespace lumka
