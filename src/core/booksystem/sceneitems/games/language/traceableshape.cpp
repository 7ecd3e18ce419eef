/*
 * Lets a finger trace a shape along numbered points, or records such points from taps when
 * editing. Touches meet three layers: the active point advances the trace, the masked shape draws
 * and judges the stroke, and the background reports straying. One point is active at a time, and
 * activateNextPoint moves on from it through the paths until the shape is complete. A mistake
 * turns the path red, and a timer then takes it back to the last point passed. After creation,
 * init must attach the listeners, and startTracing raises the first point.
 */
#include "core/booksystem/sceneitems/games/language/traceableshape.h"

#include <numeric>

namespace lumka {
namespace {

using Type = TraceEvent::Type;
using Cause = TraceEvent::Cause;
using Marker = TraceStyle::Marker;

constexpr Color kDrawingColor{0, 0.5f, 0.71f};
constexpr Color kWrongColor{0.8f, 0, 0};
constexpr Color kCompletedColor = Color::hex(0x1da70b);

constexpr float kPulseScale = 1.1f;
constexpr Millis kPulseTime = 500ms;
constexpr Millis kRestartDelay = 1000ms;

/// The heading is measured from the mean of this many samples.
constexpr int kHeadingSamples = 10;
/// The moves that a finger is given to turn a corner.
constexpr int kMovesToTurn = 30;

constexpr Color kNextPathColor{0, 0.7f, 0};
constexpr Color kFinishColor{0.7f, 0, 0};
constexpr float kMarkRadius = 40;

Path inShapesFolder(const ShapeSource& source, const std::string& name) {
    return {source.resourcePath + source.shapesPath + name, source.basePath};
}

}  // namespace

Ref<TraceableShape> TraceableShape::create(Group& parent, const ShapeSource& source) {
    const std::string id = source.shape.text("id");
    // Editing starts from an empty shape and reads no file; an id of "7" gives the mask
    // "mask7.png".
    const auto data =
        source.editing ? ShapeFile{id, "mask" + id + ".png"} : ShapeFile::load(inShapesFolder(source, id + ".json"));
    return data ? parent.add<TraceableShape>(source, *data) : Ref<TraceableShape>{};
}

TraceableShape::TraceableShape(const ShapeSource& source, ShapeFile data)
    : pShapeData(std::move(data)),
      pStyle(source.style),
      pIsEditingPoints(source.editing),
      pTracing(source.style.startsTracing && !source.editing),
      pKidLines(pShapeData.paths.size()) {
    const Size box = source.shape.size().value_or(Size{});
    pBackground = add<Rect>(box);
    pShape = add<Rect>(box, kBlack);
    pShape->setMask(inShapesFolder(source, pShapeData.mask));
    pBackground->alpha = pShape->alpha = 0;
    // Both areas are fully transparent, so they have to be marked as touchable explicitly.
    pBackground->isHitTestable = pShape->isHitTestable = true;
    add<Image>(inShapesFolder(source, "placeholders/placeholder" + source.shape.text("id") + ".png"), box);
    addPoints(source);
}

void TraceableShape::addPoints(const ShapeSource& source) {
    const Xml progress = source.referencePoints.child("progresspoint");
    const Xml end = source.referencePoints.child("endpoint");
    for (const auto& path : pShapeData.paths) {
        auto& points = pPaths.emplace_back();
        for (std::size_t i = 0; i < path.size(); ++i) {
            const bool isLast = i + 1 == path.size();
            const Path file{source.resourcePath + (isLast ? end : progress).value(), source.basePath};
            const auto image = addAt<Image>(path[i], file, progress.size());
            image->isVisible = false;
            // Each arrow faces the next point; the last point has none to face.
            if (!isLast && pStyle.marker == Marker::PulsingArrow) image->rotation = (path[i + 1] - path[i]).angle();
            points.push_back({image});
        }
    }
}

void TraceableShape::init() {
    pBackgroundTouchListener = pBackground->onTouch([this](const Touch& touch) {
        onBackgroundTouch(touch);
        return false;
    });
    pTouchListener = pShape->onTouch([this](const Touch& touch) {
        onShapeTouch(touch);
        // Keeps the touch from the background beneath, which would judge it as straying.
        return true;
    });
    if (!pIsEditingPoints) return;
    addAt<Rect>(pStyle.nextPathButton, pStyle.buttonSize, kNextPathColor)->onTap([this] { onEditNextPath(); });
    addAt<Rect>(pStyle.finishButton, pStyle.buttonSize, kFinishColor)->onTap([this] { onFinishEditing(); });
}

void TraceableShape::activateNextPoint() {
    if (pCurrentPoint > 0) {
        // Remembers how much was drawn on reaching this point, so that a restart knows where to
        // cut.
        pointAt(pCurrentPoint).pKidsLinesNum = currentLines().size();
        hideActivePoint();
    }
    if (++pCurrentPoint > pPaths[pCurrentPath - 1].size()) {
        // The colour must change before pCurrentPath moves on, because it applies to the current
        // path's marks. In a path of 3 points, passing the third makes the number 4, which ends
        // the path and sets it back to 1. Tracing stops too, so the next path needs a fresh press.
        changeTraceColor(kCompletedColor);
        pCurrentPoint = 1;
        pTracing = false;
        const bool isComplete = ++pCurrentPath > pPaths.size();
        traceableshape.emit({isComplete ? Type::Completed : Type::PathCompleted});
        // pCurrentPath is now one past the last path, so pointAt and currentLines must not be used
        // from here on.
        if (isComplete) return;
    }
    // Gives the finger a new allowance of moves to turn towards this point before its heading is
    // judged.
    pDirectionSamples = 0;
    if (pCurrentPoint != 1) traceableshape.emit({Type::ActivateNextPoint});

    Image& point = *pointAt(pCurrentPoint).image;
    pPointTouchListener = point.onTouch([this](const Touch& touch) {
        onTouchPoint(touch);
        // Lets the same touch reach the shape beneath, which draws the stroke.
        return false;
    });
    // A blinking point must take the finger in the instant in which it is transparent too.
    point.isVisible = point.isHitTestable = true;
    point.toFront();
    if (pStyle.marker == Marker::Blinking) point.alpha = 0;
    fadePoint();
}

void TraceableShape::hideActivePoint() {
    pPointTouchListener.cancel();
    Image& point = *pointAt(pCurrentPoint).image;
    point.isVisible = point.isHitTestable = false;
    // Stops the endless pulse; otherwise its completion would call fadePoint for whichever point
    // is current by then.
    point.cancelTweens();
}

void TraceableShape::fadePoint() {
    Image& point = *pointAt(pCurrentPoint).image;
    // Picks the opposite of the present state, so each call reverses the last: alpha goes from 0
    // to 1 and back, scale from 1 to 1.1 and back.
    const Placement target = pStyle.marker == Marker::Blinking
                                 ? Placement{.alpha = point.alpha == 0 ? 1.f : 0.f}
                                 : Placement{.scale = point.xScale >= kPulseScale ? 1 : kPulseScale};
    point.to(target, {.time = kPulseTime, .tag = "pointfade", .onComplete = [this] { fadePoint(); }});
}

void TraceableShape::onTouchPoint(const Touch& touch) {
    // A point passed while the stroke is red would be taken back by the restart, or finish the path under it.
    if (pTimer.active()) return;
    if (touch.began()) {
        pTracing = true;
        // The stroke must exist before the trace goes on, since extendStroke joins each new sample
        // to the last one of the newest stroke.
        pKidPaths.push_back({contentToLocal(touch.position)});
        traceableshape.emit({Type::StartPath});
        activateNextPoint();
    } else if (touch.moved() && pTracing && !pKidPaths.empty()) {
        activateNextPoint();
    }
}

void TraceableShape::onShapeTouch(const Touch& touch) {
    if (pIsEditingPoints) {
        if (touch.phase == TouchPhase::Ended) recordPoint(contentToLocal(touch.position));
    } else if (pTracing && touch.moved() && !pKidPaths.empty()) {
        // Drawing comes first, so that the sample that proves the heading wrong turns red with the
        // rest.
        extendStroke(contentToLocal(touch.position));
        if (isHeadingBackwards()) wrongTrace(Cause::WrongDirection);
        ++pDirectionSamples;
    }
}

void TraceableShape::onBackgroundTouch(const Touch& touch) {
    if (!pTracing) return;
    // A wrong trace clears pTracing, so leaving the shape and then lifting the finger outside is
    // reported once, as MovedOutside.
    if (touch.moved()) wrongTrace(Cause::MovedOutside);
    if (touch.phase == TouchPhase::Ended) wrongTrace(Cause::EndedOutside);
}

void TraceableShape::extendStroke(Vec2 to) {
    std::vector<Vec2>& stroke = pKidPaths.back();
    // Each sample adds two marks, a segment and a round dot that covers the joint; after 5 samples
    // the path has 10.
    currentLines().push_back(add<Line>(stroke.back(), to, pStyle.strokeWidth, kDrawingColor));
    currentLines().push_back(addAt<Circle>(to, pStyle.strokeWidth / 2, kDrawingColor));
    stroke.push_back(to);
}

bool TraceableShape::isHeadingBackwards() {
    const std::vector<Vec2>& stroke = pKidPaths.back();
    if (std::ssize(stroke) <= kHeadingSamples || pDirectionSamples <= kMovesToTurn || pCurrentPoint < 2) return false;
    // The heading runs from the mean of the last ten samples to the newest. With x falling from 50
    // to 41 the mean is 45.5 and the heading -4.5; towards a point 100 to the right the product is
    // -450, so it is backwards. A move straight sideways gives 0 and passes.
    const Vec2 mean = std::accumulate(stroke.end() - kHeadingSamples, stroke.end(), Vec2{}) / kHeadingSamples;
    const Vec2 expected = pointAt(pCurrentPoint).image->position() - pointAt(pCurrentPoint - 1).image->position();
    return dot(stroke.back() - mean, expected) < 0;
}

void TraceableShape::wrongTrace(Cause cause) {
    changeTraceColor(kWrongColor);
    pTracing = false;
    // While this timer runs, onTouchPoint refuses points.
    pTimer = after(kRestartDelay, [this] { restartShapeFromLastPoint(); });
    traceableshape.emit({Type::Wrong, cause});
}

void TraceableShape::restartShapeFromLastPoint() {
    if (pCurrentPoint == 0) return;
    hideActivePoint();
    // With point 4 active, point 3 was the last passed: the number is set to 2 and
    // activateNextPoint raises 3 again. With point 1 active it stays at 1. Tracing remains off
    // until the finger presses that point.
    const std::size_t lastPassed = std::max<std::size_t>(pCurrentPoint - 1, 1);
    auto& lines = currentLines();
    for (; !lines.empty() && lines.size() >= pointAt(lastPassed).pKidsLinesNum; lines.pop_back())
        lines.back().destroy();
    changeTraceColor(kDrawingColor);
    pCurrentPoint = lastPassed - 1;
    activateNextPoint();
}

void TraceableShape::changeTraceColor(Color color) {
    for (const Ref<Node>& mark : currentLines()) {
        if (const auto segment = mark.as<Line>()) segment->color = color;
        if (const auto dot = mark.as<Circle>()) dot->fill = color;
    }
}

void TraceableShape::recordPoint(Vec2 point) {
    // Adds the path on its first tap and changes nothing on later ones.
    pShapeData.paths.resize(pCurrentPath);
    pShapeData.paths.back().push_back(point);
    addAt<Circle>(point, kMarkRadius);
}

void TraceableShape::onFinishEditing() {
    pShapeData.save({pShapeData.id + ".json", Directory::Documents});
    traceableshape.emit({Type::EndEditing});
}

}  // namespace lumka
