// An author's tool: it shows each animal beside the bear, and a slider tries other sizes for it. It never ends.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"
#include "core/libs/assetsdata.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class AnimalScaleTool : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    Ref<SpineObject> pReference;
    /// The animal being scaled.
    Ref<SpineObject> pAnimal;
    /// The knob.
    Ref<Node> pSlider;

private:
    void nextIteration() override;

    /// In the game box, standing at `feet`.
    Ref<SpineObject> paintAnimal(const AssetsData::Spine& record, Vec2 feet);
    void buildSlider();
    bool onTouchSlider(const Touch& touch);
    /// From 0 at the left end of the track to 2 at the right.
    float factor() const;

    ShuffledCycle<AssetsData::Spine> pDiccionary;
    /// The name and the original scale of `pAnimal`.
    AssetsData::Spine pShown;
    Drag pSliderDrag;
};

}  // namespace lumka
