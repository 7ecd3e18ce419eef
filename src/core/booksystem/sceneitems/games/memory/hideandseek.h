// Hide and seek: something hides behind one of several places, they are shuffled, and the child taps the right one.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace lumka {

class HideAndSeekGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pItem;
    /// This round's; the first hides the object.
    std::vector<Ref<Image>> pHidingPlaces;
    /// Taps wait while the hiding is shown and while one is being answered.
    bool pShowing = true;

private:
    void nextIteration() override;
    void nextIteration2();
    Ref<Image> fadeIn(const Xml& element, Vec2 position, Callback then = {});
    /// Where the object stands at its hiding place: behind it while it hides, in front once it is found.
    Vec2 peekingPlace() const;
    void startExposition();
    void expositionComplete();
    void onTapItem(bool isSolution);

    std::vector<Xml> pXMLItems;
    std::vector<Xml> pXMLHidingPlaces;
    std::vector<Vec2> pPositions;
    Millis pExpositionTime{};
};

}  // namespace lumka
