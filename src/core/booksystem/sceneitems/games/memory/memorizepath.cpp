/*
 * Draws a random route with a moving dot, wipes it, and has the child redraw it by dragging a
 * figure. nextIteration picks the route, and startTransitions calls itself once per leg while a
 * frame callback lengthens the line. endTransitions then brings in the figure with its touch
 * handler, and followFigure judges each move until the round ends in a good or a bad answer. Both
 * halves read pSequence through stationAt, and places and station numbers count from 1.
 */
#include "core/booksystem/sceneitems/games/memory/memorizepath.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/sway.h"
#include "core/libs/tablehelper.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

constexpr float kLineWidth = 20;
constexpr Color kLineColor = Color::hex(0xa61227);
constexpr float kDotRadius = 30;
/// The dot is a ring, through which the picture of the station that it stands on stays in sight.
constexpr float kDotRimWidth = 12;
constexpr float kDotFillAlpha = 0.3f;
/// The boat rocks on the water while it waits to be sailed.
constexpr float kRockDegrees = 5;
constexpr Millis kRockPeriod = 1800ms;
constexpr float kReach = 100;
constexpr int kShortestRoute = 2;

// The dot keeps the same speed on each leg: stations 400 units apart take 400 ms.
constexpr Millis kTimePerUnit = 1ms;
constexpr Millis kMemorizingTime = 2000ms;

/// An animated `character` is the base's companion; the plain picture is the figure.
Xml figureOf(const Xml& item) {
    for (const Xml& character : item.children("character")) {
        if (character.text("type") != "spineobject") return character;
    }
    return {};
}

}  // namespace

Ref<Group> MemorizePathGame::build(const ItemSource& source) {
    beforeBuild(source);
    // Under the stations, so that a line runs from beach to beach and hides no picture.
    pRoutes = pGameGroup->add<Group>();
    for (const Xml& station : pItemXML.child("items").children("item"))
        pPositions.push_back(newImageFromXML(station, pResourcePath, *pGameGroup)->position());
    pDummyObject = pGameGroup->add<Circle>(kDotRadius, kLineColor.withAlpha(kDotFillAlpha));
    pDummyObject->strokeColor = kLineColor;
    pDummyObject->strokeWidth = kDotRimWidth;
    pFigure = newImageFromXML(figureOf(pItemXML), pResourcePath, *pGameGroup);
    pFigure->isVisible = false;
    return pDisplayGroup;
}

// Both lookups shift from 1 to 0: with pSequence {3, 1, 2}, place 1 reads 3 and gives
// pPositions[2]. `place` must lie from 1 to pSequence.size().
Vec2 MemorizePathGame::stationAt(std::size_t place) const {
    return pPositions[static_cast<std::size_t>(pSequence[place - 1] - 1)];
}

void MemorizePathGame::customStartGame() {
    clearRound();
    GameAbstract::customStartGame();
}

void MemorizePathGame::clearRound() {
    resetDisplayObjectsTable(pOldLines);
    pFigure->isVisible = false;
    pRocking.cancel();
    lockFigure();
}

void MemorizePathGame::nextIteration() {
    beforeNextIteration();
    clearRound();
    const int stations = static_cast<int>(pPositions.size());
    // The route takes no station twice, so a puzzle that asks for 6 with 4 stations gets 4.
    const int length = std::min(pCurrentPuzzle.integer("sequencelength", 0), stations);
    if (length < kShortestRoute) {
        print("memorizepath: a route needs at least two stations");
        return;
    }
    pSequence = unsortedTable(stations);
    pSequence.resize(static_cast<std::size_t>(length));
    // The dot must stand on the first station before startTransitions runs, as the line begins
    // wherever the dot is.
    pDummyObject->setPosition(stationAt(1));
    pEnterFrameCallback.cancel();
    pEnterFrameCallback = onFrame([this] { onEnterFrame(); });
    startTransitions(2);
    pGameFinished = false;
}

void MemorizePathGame::startTransitions(std::size_t place) {
    // The line touches every station, whether the dot or the line moves first in a frame.
    onEnterFrame();
    if (place > pSequence.size()) {
        pEnterFrameCallback.cancel();
        pTimer = after(kMemorizingTime, [this] { endTransitions(); });
        return;
    }
    const Vec2 station = stationAt(place);
    pDummyObject->to({.position = station}, {.time = kTimePerUnit * distance(pDummyObject->position(), station),
                                             .onComplete = [this, place] { startTransitions(place + 1); }});
}

// Starts the line with a stub one unit long when there is none. Later a point is added only if the
// dot has moved, so calls from startTransitions and from the frame callback at the same spot add
// it once.
void MemorizePathGame::onEnterFrame() {
    const Vec2 point = pDummyObject->position();
    if (!pLine) {
        pLine = drawLine(point, point + Vec2{1, 0});
    } else if (point != pLastPoint) {
        pLine->append(point);
    }
    pLastPoint = point;
}

void MemorizePathGame::endTransitions() {
    pLine.destroy();
    pSequenceIndex = 1;
    pFigure->setPosition(stationAt(1));
    pFigure->isVisible = true;
    pRocking = sway(*pFigure, kRockDegrees, kRockPeriod);
    // The handler comes only now, so the figure can't be dragged while the dot is still showing
    // the route.
    pFigure->onTouch([this](const Touch& touch) {
        onTouchCharacter(touch);
        return true;
    });
}

void MemorizePathGame::onTouchCharacter(const Touch& touch) {
    if (!pGameFinished && pDrag.follow(*pFigure, touch) == DragStep::Moved) followFigure();
}

void MemorizePathGame::followFigure() {
    if (!pOldLines.empty()) {
        pOldLines.back().destroy();
        pOldLines.pop_back();
    }
    const std::optional<std::size_t> reached = placeReached();
    const Vec2 from = stationAt(pSequenceIndex);
    const Vec2 to = reached ? stationAt(*reached) : pFigure->position();
    if (reached == pSequenceIndex + 1) {
        ++pSequenceIndex;
        playSound("snap");
        // This copy stays. The same line drawn again below is the loose one, which the next move
        // removes; without the copy, that move would erase the finished leg.
        pOldLines.push_back(drawLine(from, to));
    } else if (reached) {
        lockFigure();
        badAnswer([this] { nextIteration(); });
    }
    pOldLines.push_back(drawLine(from, to));
    if (pSequenceIndex == pSequence.size()) {
        lockFigure();
        goodAnswer();
    }
}

// With 5 stations and place 2 reached, it tests 5, 4 and 3. Places already reached are left out,
// so the figure may cross them again, while followFigure takes a result beyond the next place as a
// mistake.
std::optional<std::size_t> MemorizePathGame::placeReached() const {
    for (std::size_t place = pSequence.size(); place > pSequenceIndex; --place) {
        if (distance(pFigure->position(), stationAt(place)) < kReach) return place;
    }
    return std::nullopt;
}

// Lets go of a finger that is still dragging and stops later touches; endTransitions adds the
// handler again for the next round.
void MemorizePathGame::lockFigure() {
    pFigure->releaseFocus();
    pFigure->removeAllListeners();
}

Ref<Line> MemorizePathGame::drawLine(Vec2 from, Vec2 to) {
    return pRoutes->add<Line>(from, to, kLineWidth, kLineColor);
}

}  // namespace lumka
