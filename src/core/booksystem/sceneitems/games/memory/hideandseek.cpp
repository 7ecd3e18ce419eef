#include "core/booksystem/sceneitems/games/memory/hideandseek.h"

#include <utility>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/designspace.h"
#include "core/libs/tablehelper.h"
#include "core/style.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"

namespace lumka {
namespace {

constexpr Millis kRoundFadeTime = 500ms;
constexpr Millis kWalkDelay = 500ms;
constexpr Millis kWalkTime = 700ms;
constexpr Millis kVanishTime = 300ms;
constexpr Millis kDuckTime = 300ms;
constexpr Millis kPauseBeforeShuffle = 400ms;
constexpr Millis kSlideTime = 500ms;

/// How far above the centre of its hiding place the object stands, as a share of its height: far enough that its
/// head shows over the top while the rest of it is behind.
constexpr float kPeekShare = 0.55f;

/// Puts `node` just below `other`, in the group of `other`.
void putBehind(Node& node, const Node& other) {
    Group& group = *other.parent();
    // Taking the node out first moves the other down by one when the node lies below it.
    const std::size_t at = group.indexOf(other);
    group.insertAt(group.indexOf(node) < at ? at - 1 : at, node);
}

}  // namespace

Ref<Group> HideAndSeekGame::build(const ItemSource& source) {
    beforeBuild(source);
    pXMLItems = pItemXML.child("items").children("item");
    pXMLHidingPlaces = pItemXML.child("hidingplaces").children("item");
    for (const Xml& spot : pItemXML.child("positions").children("position")) pPositions.push_back(spot.position());
    return pDisplayGroup;
}

void HideAndSeekGame::nextIteration() {
    if (!pItem) {
        nextIteration2();
        return;
    }
    for (const Ref<Image>& place : pHidingPlaces) place->to({.alpha = 0}, {.time = kRoundFadeTime});
    pItem->to({.alpha = 0}, {.time = kRoundFadeTime, .onComplete = [this] { nextIteration2(); }});
}

void HideAndSeekGame::nextIteration2() {
    beforeNextIteration();
    pItem.destroy();
    resetDisplayObjectsTable(pHidingPlaces);
    const int count = pCurrentPuzzle.integer("numplaces", 0);
    if (pXMLItems.empty() || count < 1 || count > std::ssize(pXMLHidingPlaces) || count > std::ssize(pPositions)) {
        print("Too few objects, hiding places or positions for a round of", pGameModule);
        pGameFinished = true;
        return;
    }
    pGameFinished = false;
    pShowing = true;
    pExpositionTime = Millis{pCurrentPuzzle.number("expositiontime", 0)};

    const std::vector<Xml> looks = unsortTable(pXMLHidingPlaces);
    const std::vector<Vec2> spots = unsortTable(pPositions);
    for (std::size_t i = 0; std::cmp_less(i, count); ++i) {
        pHidingPlaces.push_back(fadeIn(looks[i], spots[i]));
        pHidingPlaces.back()->onTap([this, isSolution = i == 0] { onTapItem(isSolution); });
    }
    pItem = fadeIn(rng().pick(pXMLItems), pItemXML.child("itemorigin").position(), [this] { startExposition(); });
}

Ref<Image> HideAndSeekGame::fadeIn(const Xml& element, Vec2 position, Callback then) {
    const auto image = pGameGroup->addAt<Image>(position, resource(element.value()), element.size());
    image->alpha = 0;
    image->to({.alpha = 1}, {.time = kRoundFadeTime, .onComplete = std::move(then)});
    return image;
}

Vec2 HideAndSeekGame::peekingPlace() const {
    return pHidingPlaces.front()->position() - Vec2{0, kPeekShare * pItem->size().height};
}

void HideAndSeekGame::startExposition() {
    const Millis vanishAt = kWalkDelay + kWalkTime + pExpositionTime;
    const Millis gatherAt = vanishAt + kVanishTime + kPauseBeforeShuffle;
    // It walks up in front of everything to just above its hiding place, where it touches nothing, then steps behind
    // it and sinks until only its head shows over the top.
    const Image& place = *pHidingPlaces.front();
    const Vec2 above = place.position() - Vec2{0, (place.size().height + pItem->size().height) / 2};
    pItem->to({.position = above},
              {.time = kWalkTime, .delay = kWalkDelay, .ease = easing::outQuad, .onComplete = [this] {
                   putBehind(*pItem, *pHidingPlaces.front());
                   pItem->to({.position = peekingPlace()}, {.time = kDuckTime, .ease = easing::outQuad});
               }});
    // It ducks down out of sight.
    pItem->to({.position = pHidingPlaces.front()->position(), .alpha = 0}, {.time = kVanishTime, .delay = vanishAt});

    const std::vector<Vec2> spots = unsortTable(pPositions);
    for (std::size_t i = 0; i < pHidingPlaces.size(); ++i) {
        Timing slide{.time = kSlideTime, .delay = gatherAt, .ease = easing::outQuad};
        pHidingPlaces[i]->to({.position = kDesignCentre}, slide);
        slide.delay += kSlideTime;
        if (i + 1 == pHidingPlaces.size()) slide.onComplete = [this] { expositionComplete(); };
        pHidingPlaces[i]->to({.position = spots[i]}, slide);
    }
}

void HideAndSeekGame::expositionComplete() {
    pShowing = false;
    // Found, it pops up in front of its hiding place.
    pItem->toFront();
    pItem->setPosition(peekingPlace());
}

void HideAndSeekGame::onTapItem(bool isSolution) {
    if (pShowing || pGameFinished) return;
    pShowing = true;
    if (!isSolution) {
        badAnswer([this] { nextIteration(); });
        return;
    }
    pItem->alpha = 1;
    pItem->setScale(kVanished);
    pItem->to({.scale = 1}, {.time = 700ms, .ease = easing::outElastic});
    goodAnswer();
}

}  // namespace lumka
