// Garden growing: dig five holes, sow them, water them and pull the carrots.
#pragma once

#include <array>

#include "core/display/spineobject.h"
#include "platform/particles/emitter.h"
#include "specialgames/specialgame.h"

namespace lumka {

class GardenGrowing : public SpecialGame {
public:
    enum class State { Init, Shoving, ToSeeds, Seeds, ToWater, Water, ToPickup, Pickup };

    /// One place in the bed, and how far its carrot has come.
    struct Spot {
        /// Gone once a shovel has taken the spot.
        Ref<Image> pDot;
        Ref<Image> pHole;
        /// There from the moment that an envelope is dropped on the hole.
        Ref<Image> pBuriedSeeds;
        Ref<SpineObject> pArrow;
        Ref<Image> pPlant;
        bool pFinished = false;
        bool pSeedsBuried = false;
        bool pAllGrownUp = false;
        bool pPlaced = false;
    };

    GardenGrowing() : SpecialGame("gardengrowing", "gardengrowing") {}

    State pCurrentState = State::Init;
    Ref<Group> pGardenGroup;
    /// From right to left.
    std::array<Spot, 5> pSpots;
    /// The shovel, the envelope or the can.
    Ref<Node> pTool;

private:
    /// What a seed becomes is named after its kind.
    static inline const std::string kSeedKind = "carrot";
    static constexpr int kCoinsPerChore = 1;
    /// The scale of what has yet to be dug or to grow.
    static constexpr float kSpeck = 0.0001f;

    void create() override;
    void willShow() override;
    void didShow() override { nextState(); }
    void onDestroy() override;

    void nextState();
    void enter(State state);
    void putToolAway(State then);
    void markSpots();

    void offerShovel();
    bool dropShovel(SpineObject& shovel);
    void dig(Spot& spot, SpineObject& shovel, Emitter& sand);

    void offerEnvelope();
    bool dropEnvelope(Image& envelope);
    void sow(Spot& spot, Image& envelope);

    void offerCan();
    void tipCan();
    void returnCan(Callback then = {});
    void water(Spot& spot);

    void offerCarrots();
    void pick(Spot& spot);
    void checkEndGame();

    /// Makes the step's tool. A touch on it drags a copy, which fades back unless `drop` finds it a use.
    template <class T>
    void offerCopies(std::function<Ref<T>()> make, bool (GardenGrowing::*drop)(T&));
    /// Of the spots where `node` lies over what `target` gives, the one furthest left; null when there is none.
    Spot* spotUnder(Node& node, const std::function<Ref<Node>(const Spot&)>& target);
    bool everySpot(bool Spot::*done) const;
    Ref<Image> addImage(const std::string& file, Size size, Vec2 position, float anchorY = 0.5f);
    Ref<Emitter> addStoppedEmitter(Group& parent, const std::string& file);
    void showDragHint(Vec2 from, Vec2 to);
    void cheer();

    Ref<SpineObject> pGardener;
    Ref<Emitter> pWaterJet;
    Ref<Node> pOverlapArea;
    Ref<Image> pBarrowFront;
    bool pGameFinished = false;
};

}  // namespace lumka
