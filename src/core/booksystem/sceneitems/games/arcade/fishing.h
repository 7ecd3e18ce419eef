// The fishing game: the child drops each line just as a fish of its buoy's kind swims under it.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/pond.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace lumka {

class FishingGame : public GameAbstract {
public:
    struct Buoy {
        Ref<Image> node;
        int pId = 0;
        float pOriginalY = 0;
        bool pActive = true;
        Handle sway;
    };
    struct Fish {
        Ref<SpineObject> node;
        int pId = 0;
    };

    Ref<Group> build(const ItemSource& source) override;

    /// How fast the fish come, by level from 1.
    struct LevelData {
        /// The time a fish takes to cross.
        Millis fishSpeed;
        /// Between two fish, in milliseconds.
        int minCreationTime;
        int maxCreationTime;
    };

    std::vector<LevelData> pLevelData{{.fishSpeed = 10000ms, .minCreationTime = 2000, .maxCreationTime = 5000}};
    std::array<Buoy, 3> pBuoys;
    /// The oldest first.
    std::vector<Fish> pFishes;

private:
    void customStartGame() override;
    void nextIteration() override;

    void hangBuoy(Buoy& buoy, int id);
    void buoyRotation(Buoy& buoy);
    Ref<SpineObject> newFish(Group& parent, int kind, Vec2 position, const std::string& animation);
    void generateFish();
    void enterFrame();
    bool onTouchBuoy(Buoy& buoy, const Touch& touch);
    void checkBuoyTry(Buoy& buoy);
    void pullOut(const Buoy& buoy);

    Ref<Pond> pPond;
    Handle pFishCreationTimer;
};

}  // namespace lumka
