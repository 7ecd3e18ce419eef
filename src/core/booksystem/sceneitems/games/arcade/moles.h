// Whack-a-mole: the child taps the moles that come up before they can take an egg, until the lives run out.
#pragma once

#include <deque>

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/libs/lifeicons.h"

namespace lumka {

class MolesGame : public GameAbstract {
public:
    struct Hole {
        Vec2 place;
        bool pFree = true;
    };

    struct Mole {
        Ref<SpineObject> node;
        /// From 1, in the order made.
        int pId = 0;
        Hole* pPosition = nullptr;
        /// Up, and open to a whack.
        bool pExposed = false;
        Handle pTimer;
    };

    Ref<Group> build(const ItemSource& source) override;

    /// A deque, because callbacks hold on to a mole while new levels add others.
    std::deque<Mole> pMoles;
    Ref<LifeIcons> pLives;
    Ref<SimpleText> pMessage;

private:
    using Step = void (MolesGame::*)(Mole&);

    void customStartGame() override;
    void nextIteration() override { nextLevel(); }

    void nextLevel();
    void addMole();
    Hole& giveFreePosition();
    void moveToFreeHole(Mole& mole);
    /// Replaces the mole's one pending step.
    void schedule(Mole& mole, Millis delay, Step step);

    void activateMole(Mole& mole);
    void afterActivate(Mole& mole);
    void takeEgg(Mole& mole);
    void moleWins(Mole& mole);
    void fadeIn(Mole& mole);
    void onMoleTouch(const Touch& touch, Mole& mole);
    void moleLose(Mole& mole);

    void addScore();
    void removeLive();
    void endGame();

    std::vector<Hole> pPositions;
    Ref<SimpleText> pScore;
    Millis pMinExposedTime{}, pMaxExposedTime{}, pMinAttackTime{}, pMaxAttackTime{};
    /// No more moles than holes.
    int pMaxMoles = 0;
    /// The score that ends the level, counted from the start of the game.
    int pMolesToComplete = 0;
};

}  // namespace lumka
