// Garden growing: dig five holes, sow them, water them and pull the carrots.
#pragma once

#include <array>

#include "core/display/drag.h"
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
    /// Until the first step: the tools, the plants and the watering wait.
    bool pLocked = true;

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
    Ref<SpineObject> newShovel(Vec2 place);
    bool onCreateShover(const Touch& touch);
    bool onShoverTouch(SpineObject& shovel, Drag& drag, const Placement& home, const Touch& touch);
    bool dropShovel(SpineObject& shovel);
    void onShoverWork(Spot& spot, SpineObject& shovel, Emitter& sand, const AnimationNotice& notice);
    void dig(Spot& spot, SpineObject& shovel, Emitter& sand);

    void offerEnvelope();
    Ref<Image> newEnvelope(Vec2 place);
    bool onCreateEnvelope(const Touch& touch);
    bool onEnvelopeTouch(Image& envelope, Drag& drag, const Placement& home, const Touch& touch);
    bool dropEnvelope(Image& envelope);
    void sow(Spot& spot, Image& envelope);

    void offerCan();
    bool onTouchWaterCan(const Touch& touch);
    void tipCan();
    void returnCan(Callback then = {});
    void onEnterFrame();
    void water(Spot& spot);

    void offerCarrots();
    bool onTouchPlant(Spot& spot, const Touch& touch);
    void pick(Spot& spot);
    void checkEndGame();

    /// A touch that begins on the step's tool makes a copy of it with `make`, which the touch then drags; the copy's
    /// later touches go to `onTouch`.
    template <class T>
    bool takeCopy(const Touch& touch, Ref<T> (GardenGrowing::*make)(Vec2),
                  bool (GardenGrowing::*onTouch)(T&, Drag&, const Placement&, const Touch&));
    /// Drags a copy of the step's tool, which fades back home unless `drop` finds it a use.
    template <class T>
    bool dragCopy(T& copy, Drag& drag, const Placement& home, bool (GardenGrowing::*drop)(T&), const Touch& touch);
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
    Drag pCanDrag;
    bool pGameFinished = false;
};

}  // namespace lumka
