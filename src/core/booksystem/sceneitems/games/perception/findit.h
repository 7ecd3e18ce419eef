// Find it: the child taps, in a big picture, the things that a panel shows.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace lumka {

class FindItGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    struct HiddenObject {
        /// In the panel.
        Ref<Image> picture;
        /// Where it is in the big picture.
        Ref<Node> place;
        float pOriginalScale = 1;
        bool pTouched = false;
    };

    Ref<Image> pBackgroundImage;
    std::vector<HiddenObject> pObjects;

private:
    void nextIteration() override;
    void checkResult() override;

    void addObject(const Xml& item, Vec2 slot);
    void onTapObject(HiddenObject& object);

    Ref<Image> pStatementBg;
};

}  // namespace lumka
