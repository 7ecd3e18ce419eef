// Memorise positions: pictures stand on their spots for a while and line up, and the child puts each back.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"
#include "core/libs/instructions/countdown.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class MemorizePositionsGame : public GameAbstract {
public:
    struct Picture {
        Ref<Image> node;
        /// The placeholder of its own spot.
        Ref<Image> pSolution;
        /// The placeholder that it sits on, if any.
        Ref<Image> pReference;
        /// Its slot and size in the row.
        Placement pOriginal;
        Drag drag;
    };

    Ref<Group> build(const ItemSource& source) override;

    /// The pictures to place.
    std::vector<Picture> pItems;
    std::vector<Ref<Image>> pDecorationItems;
    /// The placeholders of the pictures to place. One that shows is free.
    std::vector<Ref<Image>> pReferences;
    Ref<Countdown> pCountDown;
    /// The pictures are on show, or on their way to the row.
    bool pShowing = true;

private:
    void nextIteration() override;
    void checkResult() override;

    /// Lays out the current puzzle with new pictures and spots, also after a wrong check.
    void dealPictures();
    Ref<Image> newPicture(const Xml& element, Vec2 spot);
    void addPictureToPlace(Vec2 spot, int count);
    void startExposition();
    void expositionComplete();
    bool onTouchItem(Picture& picture, const Touch& touch);
    void lift(Picture& picture);
    void drop(Picture& picture);
    void manageInstructions();
    void raiseControls();
    /// The same puzzle and round again, after a wrong check.
    void badAnswerCallback() { dealPictures(); }

    ShuffledCycle<Xml> pXMLItems;
    std::vector<Vec2> pPositions;
    bool pIsFirst = true;
};

}  // namespace lumka
