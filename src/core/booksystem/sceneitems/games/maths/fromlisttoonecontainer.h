// The fetching game: a list asks for so many of each thing, and the child drags them from the shop into a basket.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"
#include "core/libs/instructions/drag.h"

namespace lumka {

class FromListToOneContainer : public GameAbstract {
public:
    /// A thing of the shop, and what the list says about it.
    struct Area {
        /// Where its copies are taken.
        Ref<Image> node;
        /// The thing's number, from 1.
        int pId = 0;
        /// Its picture.
        Xml pItemXML;
        /// How many more the list asks for.
        std::size_t pItemsInContainer = 0;
        /// The pictures on its line, if it has one.
        std::vector<Ref<Image>> listPictures;
    };

    Ref<Group> build(const ItemSource& source) override;
    /// Null when no thing has that number.
    Area* getAreaById(int id);
    /// True, having called `goodAnswer`, when no line asks for more. The game has no check button, so this is not
    /// the base's check, which gives nothing; the qualifier keeps the two apart.
    bool checkResult() &;

    /// Made at build and never resized, since the touch handlers refer to its elements.
    std::vector<Area> pAreas;
    Ref<Group> pContainer;
    Ref<Image> pBackImage;
    Ref<Image> pDropArea;
    Ref<Group> pList;
    Ref<DragHint> pDragInstructions;

private:
    void customStartGame() override;
    void nextIteration() override;

    void buildAreas();
    void buildContainer();
    void addLine(int line, Area& thing, int count);
    void tickOff(Area& thing);

    void onTouchCreationArea(Area& thing, const Touch& touch);
    bool onObjectTouch(Node& copy, Drag& drag, Area& thing, const Touch& touch);
    void liftCopy(Node& copy);
    void dropCopy(Node& copy, Area& thing);
    void rejectCopy(Node& copy, const Area& thing);
    void acceptCopy(Node& copy, Area& thing);
    static void destroyItem(Node& copy) { copy.removeSelf(); }
    void startHintFrom(Vec2 point);

    void startContainerAnimation();
    void stopContainerAnimation();

    Xml pXMLList;
};

}  // namespace lumka
