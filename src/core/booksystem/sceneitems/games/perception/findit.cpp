/*
 * Shows pictures of the wanted objects in a panel and lays an invisible touch area over each
 * object's spot in the scene. nextIteration clears the old round, checks the puzzle and lets
 * addObject join each item to a panel slot. A tap on an area marks its object as touched and makes
 * the panel picture vanish, and the round is won when all are touched. Taps that miss fall to the
 * base picture.
 */
#include "core/booksystem/sceneitems/games/perception/findit.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/toucharea.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/particledesigner.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "platform/base/diagnostics.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

constexpr int kCoinsPerFind = 5;
// The longest side, in the panel, of a picture that has to be shrunk.
constexpr float kLargestInPanel = 130;
/// The hint stands below the object and reaches up to it.
constexpr Vec2 kHintOffset{0, 100};
constexpr Vec2 kFingertip{10, -75};

}  // namespace

Ref<Group> FindItGame::build(const ItemSource& source) {
    beforeBuild(source);
    pStatementBg = pGameGroup->addAt<Image>({1166, 530}, resource("findit/objecttofindbg.png"), Size{252, 620});
    pInstructions = pGameGroup->addAt<TapHint>({100, 100}, kFingertip);
    return pDisplayGroup;
}

void FindItGame::nextIteration() {
    beforeNextIteration();
    pBackgroundImage.destroy();
    for (const HiddenObject& object : pObjects) {
        object.picture.destroy();
        object.place.destroy();
    }
    pObjects.clear();
    pGameFinished = false;

    const std::vector<Xml> slots = pItemXML.child("initialpositions").children("position");
    // The shuffle varies which object goes to which slot, and also which ones are used when there
    // are more items than slots.
    const std::vector<Xml> items = unsortTable(pCurrentPuzzle.child("objects").children("item"));
    // Guarantees an item for each slot in the loop below, and at least one object for the hint.
    if (slots.empty() || items.size() < slots.size())
        return print("The find-it game needs slots, and an object for each of them");

    pBackgroundImage = newImageFromXML(pCurrentPuzzle.child("base"), pResourcePath, *pGameGroup);
    // A miss is reported, but the round stays open.
    pBackgroundImage->onTap([this] {
        playSound("snap");
        dispatchEvent({"gameKO"});
    });
    // The new base picture would cover the panel. The objects are added after this, so they stand
    // in front of both.
    pStatementBg->toFront();
    for (std::size_t i = 0; i < slots.size(); ++i)
        addObject(items[i], {slots[i].number("x", 0), slots[i].number("y", 0)});

    if (pInstructions) {
        pInstructions->setPosition(pObjects.front().place->position() + kHintOffset);
        pInstructions->startAnimation();
        pInstructions->toFront();
    }
}

void FindItGame::addObject(const Xml& item, Vec2 slot) {
    const auto picture = newImageFromXML(item, pResourcePath, *pGameGroup);
    // With the limit itself among the values, the scale never exceeds 1: a picture of 260 by 100
    // gets 0.5, and one of 80 by 60 stays at 1.
    const float scale = kLargestInPanel / std::max({picture->width, picture->height, kLargestInPanel});
    picture->setPosition(slot);
    picture->setScale(scale);

    // A small thing is hard to hit: its place takes taps a little beyond it.
    const Size size = picture->size();
    const auto place = pGameGroup->addAt<Rect>(
        item.position(), Size{std::max(size.width, kSmallestTouch), std::max(size.height, kSmallestTouch)});
    // Hidden, yet still able to take taps.
    place->isVisible = false;
    place->isHitTestable = true;
    // Captures an index and not a reference, because the list may move its elements as it grows.
    // The index is read before the object is added, so it is the new object's own.
    place->onTap([this, index = pObjects.size()] { onTapObject(pObjects[index]); });
    pObjects.push_back({picture, place, scale});
}

void FindItGame::onTapObject(HiddenObject& object) {
    // A second tap on a found object earns nothing.
    if (pGameFinished || object.pTouched) return;
    object.pTouched = true;
    destroyInstructions();

    // The picture springs back from 0.3 of its panel size within 700 ms, stands still, and shrinks
    // away from 1000 to 1300 ms.
    object.picture->setScale(0.3f * object.pOriginalScale);
    object.picture->to({.scale = object.pOriginalScale}, {.time = 700ms, .ease = easing::outElastic});
    object.picture->to({.scale = 0}, {.time = 300ms, .delay = 1000ms});
    burstStars(*pGameGroup, object.place->position());
    pCoins += kCoinsPerFind;
    gWallet->addCoins(kCoinsPerFind, object.place->contentPosition(), {.burst = true});
    checkResult();
}

void FindItGame::checkResult() {
    // The last find goes straight to goodAnswer. The sound and the event below are for finds that
    // leave others to look for.
    if (std::ranges::all_of(pObjects, &HiddenObject::pTouched)) return goodAnswer();
    playSound("gameok");
    dispatchEvent({"gameOK"});
    gSoundManager->stopVoiceOff();
}

}  // namespace lumka
