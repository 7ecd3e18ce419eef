// Tooth brushing: take brush and paste, squeeze, scrub, drink and rinse.
#pragma once

#include "core/display/drag.h"
#include "core/display/spineobject.h"
#include "specialgames/brushteeth/rinse.h"
#include "specialgames/specialgame.h"

namespace lumka {

class BrushTeeth : public SpecialGame {
public:
    enum class State { Start, TakeItems, ToStep2, Step2, ToStep3, Step3, ToStep4, Step4, ToDrink, ToRinse, Finish };

    BrushTeeth() : SpecialGame("brushteeth", "brushteeth") {}

    /// The things of the first step, each of which comes in numbered variants.
    enum class ItemKind { Brush = 1, Tube = 2 };

    State pCurrentState = State::Start;
    /// The numbers of the brush and the tube that the child has put in their places; none before.
    int pSelectedBrush = 0;
    int pSelectedTube = 0;
    Rinse pRinse;

private:
    void create() override;
    void willShow() override;
    void didShow() override { nextState(); }

    void nextState();
    void enter(State state);
    /// Sets the state now, and does its work after `delay`.
    void enterAfter(State state, Millis delay);
    void changeView(const std::string& from, const std::string& to, State then);

    void offerItems();
    void offerItem(ItemKind kind, int number);
    bool onStep1ItemTouch(const Touch& touch, Drag& drag, ItemKind kind, int number, const Placement& home);
    void placeItem(Group& item, Group& placeholder, ItemKind kind, int number);
    void offerTube();
    bool onStep2ItemTouch(const Touch& touch, Drag& drag, float height);
    void squeeze(Group& tube);
    void offerBrush();
    bool onStep3ItemTouch(const Touch& touch, Drag& drag);
    void scrub(Group& brush, float stroke);
    /// Ends a step whose tool is still in the child's hand.
    void putAway(Group& tool, const Placement& place, State then);
    void offerGlass();
    bool onStep4ItemTouch(const Touch& touch, Drag& drag);
    void drink();
    void startRinsing();
    void onAccelerometer(float yGravity);
    void finish();

    Group& part(const std::string& id) const { return *pLayer->groupOf(id); }
    Group& step1Item(ItemKind kind, int number) const;
    /// Those that the child chose in the first step; the first of each before a choice.
    Group& tube() const;
    Group& brush() const;
    void showDragHint(Vec2 from, Vec2 to);
    void showCheeks(RinseSide waterAt);

    Ref<SpineObject> pHeroine;
    int pItemsPlaced = 0;
    int pStrokes = 0;
    Vec2 pGlassHome;
};

}  // namespace lumka
