/*
 * Lets the child pull copies of things out of invisible areas and drop them into a container until
 * every line of a list is used up. Each `Area` carries the number still wanted, which a new round
 * resets and `addLine` sets. A touch on an area makes a copy that lives for one errand: it either
 * shrinks into the container, ticking off one picture, or fades on its way back, and is then
 * removed. Each accepted copy leads to `checkResult`, which ends the round when no area wants
 * more.
 */
#include "core/booksystem/sceneitems/games/maths/fromlisttoonecontainer.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/libs/particledesigner.h"
#include "core/libs/tablehelper.h"
#include "core/style.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

/// The index of the thing at which the hint starts.
constexpr std::size_t kHintedThing = 2;
constexpr Size kTickSize{50, 53};

constexpr Millis kFlightTime = 200ms;
constexpr Millis kHalfPulse = 500ms;

}  // namespace

Ref<Group> FromListToOneContainer::build(const ItemSource& source) {
    beforeBuild(source);
    pGameFinished = true;
    pXMLList = pItemXML.child("list");
    buildAreas();
    buildContainer();
    // Built after the areas and the container, because the hint runs between their positions. It
    // is made only here, so once an accepted copy destroys it, later rounds go without it.
    if (pAreas.size() > kHintedThing) {
        pDragInstructions = pGameGroup->add<DragHint>(
            DragHintOptions{pAreas[kHintedThing].node->position(), pContainer->position(), 1000ms});
    }
    return pDisplayGroup;
}

// Numbers start at 1: with three areas, 1 gives the first, while 0 and 4 give null.
FromListToOneContainer::Area* FromListToOneContainer::getAreaById(int id) {
    if (id < 1 || id > std::ssize(pAreas)) return nullptr;
    return &pAreas[static_cast<std::size_t>(id - 1)];
}

void FromListToOneContainer::buildAreas() {
    for (const Xml& object : pItemXML.child("objects").children("object")) {
        // The size is read before the element goes in, so the first area gets number 1.
        pAreas.push_back({.node = newImageFromXML(object.child("creationarea"), pResourcePath, *pGameGroup),
                          .pId = static_cast<int>(pAreas.size()) + 1,
                          .pItemXML = object.child("image")});
    }
    // A second loop is needed because the handlers keep references to the elements, and those
    // would dangle if the vector grew afterwards.
    for (Area& thing : pAreas) {
        thing.node->alpha = 0;
        // At alpha 0 the area would otherwise receive no touches.
        thing.node->isHitTestable = true;
        thing.node->onTouch([this, &thing](const Touch& touch) {
            onTouchCreationArea(thing, touch);
            return true;
        });
    }
}

void FromListToOneContainer::buildContainer() {
    const Xml element = pItemXML.child("container");
    pContainer = pGameGroup->addAt<Group>(element.position());
    pBackImage = newImageFromXML(element.child("backimage"), pResourcePath, *pContainer);
    newImageFromXML(element.child("frontimage"), pResourcePath, *pContainer);
    pDropArea = newImageFromXML(element.child("droparea"), pResourcePath, *pContainer);
    // Invisible, and used only to test whether a dropped copy overlaps it and as the point where
    // accepted copies vanish.
    pDropArea->alpha = 0;
}

void FromListToOneContainer::customStartGame() {
    pList.destroy();
    GameAbstract::customStartGame();
}

void FromListToOneContainer::nextIteration() {
    beforeNextIteration();
    const int things = static_cast<int>(pAreas.size());
    const int lines = pCurrentPuzzle.integer("listitems", 0);
    const int most = pCurrentPuzzle.integer("maxnum", 0);
    // The hint and `dropCopy` both use the third area, so fewer than three are refused. Each line
    // names a different thing, so there can't be more lines than things.
    if (pAreas.size() <= kHintedThing || lines < 1 || lines > things || most < 1) {
        print("The fetching game needs three things or more, and a list that asks for some of them");
        return;
    }
    pGameFinished = false;

    pList.destroy();
    pList = pGameGroup->addAt<Group>(pXMLList.position());
    const Size frame = pXMLList.size().value_or(Size{});
    pList->addAt<Rect>(frame.centre(), frame)->isVisible = false;
    // Things left off the new list must stand at 0 too; that makes `dropCopy` refuse them and lets
    // `checkResult` pass over them.
    for (Area& thing : pAreas) {
        thing.pItemsInContainer = 0;
        thing.listPictures.clear();
    }
    // A shuffled table cut short gives different things: of five things and two lines, 4, 1, 5, 2,
    // 3 leaves 4 and 1, which `getAreaById` takes as they are.
    std::vector<int> order = unsortedTable(things);
    order.resize(static_cast<std::size_t>(lines));
    for (int line = 0; const int number : order) addLine(line++, *getAreaById(number), rng().between(1, most));

    if (pDragInstructions) {
        pDragInstructions->startAnimation();
        pDragInstructions->toFront();
    }
}

void FromListToOneContainer::addLine(int line, Area& thing, int count) {
    const float drop = pXMLList.number("yoffset", 0) * static_cast<float>(line);
    const auto numeral = buildItem<SimpleText>(*pList, {"", pXMLList.child("textstyle"), pResourcePath, pBasePath});
    numeral->changeText(std::to_string(count));
    numeral->pDisplayGroup->setPosition({pXMLList.number("textx", 0), pXMLList.number("texty", 0) + drop});

    Vec2 place{pXMLList.number("startx", 0), pXMLList.number("starty", 0) + drop};
    for (int index = 0; index < count; ++index) {
        const auto picture = newImageFromXML(thing.pItemXML, pResourcePath, *pList);
        picture->setPosition(place);
        picture->setScale(pXMLList.number("scale", 1));
        thing.listPictures.push_back(picture);
        place.x += pXMLList.number("xoffset", 0);
    }
    thing.pItemsInContainer = thing.listPictures.size();
}

void FromListToOneContainer::tickOff(Area& thing) {
    // Pictures are ticked from the left. With three pictures and three wanted the index is 0, and
    // after the decrement it is 3 - 2 = 1. At least one must still be wanted, or the index would
    // pass the end; `dropCopy` checks that first.
    Image& picture = *thing.listPictures[thing.listPictures.size() - thing.pItemsInContainer];
    --thing.pItemsInContainer;
    pList->addAt<Image>(picture.position(), resource("market/check.png"), kTickSize);
    const float scale = picture.xScale;
    picture.setScale(scale / 2);
    picture.to({.scale = scale}, {.time = 700ms, .ease = easing::outElastic});
}

void FromListToOneContainer::onTouchCreationArea(Area& thing, const Touch& touch) {
    if (!touch.began() || pGameFinished) return;
    // The reference stays good until `destroyItem` removes the copy, which happens only at the end
    // of its last flight.
    Image& copy = *newImageFromXML(thing.pItemXML, pResourcePath, *pGameGroup);
    copy.setPosition(pGameGroup->contentToLocal(touch.position));
    // Passing on the same touch lets the child drag the new copy without lifting the finger.
    onDragTouch(
        copy, [this, &copy, &thing](Drag& drag, const Touch& next) { return onObjectTouch(copy, drag, thing, next); },
        touch);
    liftCopy(copy);
}

bool FromListToOneContainer::onObjectTouch(Node& copy, Drag& drag, Area& thing, const Touch& touch) {
    const DragStep step = drag.carry(copy, touch, !pGameFinished);
    if (step == DragStep::Grabbed) liftCopy(copy);
    if (step == DragStep::Moved) startHintFrom(copy.position());
    if (step == DragStep::Dropped) dropCopy(copy, thing);
    return true;
}

void FromListToOneContainer::liftCopy(Node& copy) {
    // One that is caught on its way home has begun to fade.
    copy.to({.scale = 1, .alpha = 1}, {.time = 100ms});
    if (pDragInstructions) pDragInstructions->toFront();
    startContainerAnimation();
}

void FromListToOneContainer::dropCopy(Node& copy, Area& thing) {
    stopContainerAnimation();
    startHintFrom(pAreas[kHintedThing].node->position());
    // Ends the lift tween, which could still be changing scale and alpha when the next flight
    // begins.
    copy.cancelTweens();
    // A copy is refused even over the container when its thing isn't on the list or has been
    // fetched in full.
    if (thing.pItemsInContainer > 0 && objectsOverlap(&copy, pDropArea)) {
        acceptCopy(copy, thing);
    } else {
        rejectCopy(copy, thing);
    }
}

void FromListToOneContainer::rejectCopy(Node& copy, const Area& thing) {
    // The copy stays alive while it flies and removes itself on arrival, so nothing else has to
    // keep track of it.
    copy.to({.position = thing.node->position(), .scale = 1, .alpha = 0},
            {.time = kFlightTime, .ease = easing::outQuad, .onComplete = [&copy] { destroyItem(copy); }});
    playSound("wrong");
}

void FromListToOneContainer::acceptCopy(Node& copy, Area& thing) {
    playSound("gameok");
    burstStars(*pContainer, pDropArea->position());
    // From here on the copy can't be grabbed again, so it can't be counted twice.
    copy.removeAllListeners();
    // Converted while the copy is still in the game group, so it doesn't jump when it changes
    // parent. With an unscaled container at (600, 400), a copy at (650, 380) becomes (50, -20).
    copy.setPosition(pContainer->contentToLocal(copy.contentPosition()));
    pContainer->insert(copy);
    copy.to({.position = pDropArea->position(), .scale = kVanished},
            {.time = kFlightTime, .onComplete = [&copy] { destroyItem(copy); }});
    // Must come before `checkResult`, which reads the lowered count.
    tickOff(thing);
    pDragInstructions.destroy();
    checkResult();
}

bool FromListToOneContainer::checkResult() & {
    if (!std::ranges::all_of(pAreas, [](const Area& thing) { return thing.pItemsInContainer == 0; })) return false;
    goodAnswer();
    return true;
}

void FromListToOneContainer::startHintFrom(Vec2 point) {
    if (pDragInstructions) pDragInstructions->pFrom = point;
}

void FromListToOneContainer::startContainerAnimation() {
    // A beat may still be running when another copy is lifted; without this the tweens would pile
    // up.
    pContainer->cancelTweens();
    pContainer->to({.scale = 1.1f}, {.time = kHalfPulse});
    // Waits for the swelling to end, then shrinks and starts the next beat, which makes one beat a
    // second. The loop lives in this callback, so cancelling the tween is what stops it.
    pContainer->to({.scale = 1},
                   {.time = kHalfPulse, .delay = kHalfPulse, .onComplete = [this] { startContainerAnimation(); }});
}

void FromListToOneContainer::stopContainerAnimation() {
    pContainer->cancelTweens();
    pContainer->to({.scale = 1}, {.time = 200ms});
}

}  // namespace lumka
