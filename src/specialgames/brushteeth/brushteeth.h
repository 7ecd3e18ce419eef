// Tooth brushing: take brush and paste, squeeze, scrub, drink and rinse.
#pragma once

#include "core/display/spineobject.h"
#include "specialgames/brushteeth/rinse.h"
#include "specialgames/specialgame.h"

namespace lumka {

class BrushTeeth : public SpecialGame {
public:
    enum class State { Start, TakeItems, ToStep2, Step2, ToStep3, Step3, ToStep4, Step4, ToDrink, ToRinse, Finish };

    BrushTeeth() : SpecialGame("brushteeth", "brushteeth") {}

    State pCurrentState = State::Start;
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
    void offerItem(Group& item, Group& placeholder, float heldRotation);
    void placeItem(Group& item, Group& placeholder);
    void offerTube();
    void squeeze(Group& tube);
    void offerBrush();
    void scrub(Group& brush, float stroke);
    /// Ends a step whose tool is still in the child's hand.
    void putAway(Group& tool, const Placement& place, State then);
    void offerGlass();
    void drink();
    void startRinsing();
    void onAccelerometer(float yGravity);
    void finish();

    Group& part(const std::string& id) const { return *pLayer->groupOf(id); }
    void showDragHint(Vec2 from, Vec2 to);
    void showCheeks(RinseSide waterAt);

    Ref<SpineObject> pHeroine;
    int pItemsPlaced = 0;
    int pStrokes = 0;
    Vec2 pGlassHome;
};

}  // namespace lumka
