// One letter or outline that the child traces with a finger, point by point and path by path.
#pragma once

#include "core/booksystem/sceneitems/games/language/shapefile.h"
#include "core/libs/xmlnode.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace lumka {

/// How the strokes, the points and the editing buttons look.
struct TraceStyle {
    enum class Marker { PulsingArrow, Blinking };

    float strokeWidth;
    Marker marker;
    /// Straying is judged even before the first point is touched.
    bool startsTracing;
    Size buttonSize;
    Vec2 nextPathButton;
    Vec2 finishButton;
};

constexpr TraceStyle kBoldTrace{50, TraceStyle::Marker::PulsingArrow, false, {100, 100}, {-400, 0}, {-530, 0}};
constexpr TraceStyle kThinTrace{20, TraceStyle::Marker::Blinking, true, {30, 30}, {550, 300}, {550, 250}};

struct TraceEvent {
    enum class Type { StartPath, ActivateNextPoint, PathCompleted, Completed, Wrong, EndEditing };
    enum class Cause { None, EndedOutside, MovedOutside, WrongDirection };

    Type type;
    Cause cause = Cause::None;
};

struct ShapeSource {
    Xml shape;
    /// Below the resource path, ending in "/".
    std::string shapesPath;
    Xml referencePoints;
    std::string resourcePath;
    Directory basePath = Directory::Resource;
    /// Taps record the shape's points, in place of tracing them.
    bool editing = false;
    TraceStyle style = kBoldTrace;
};

/// Its origin is the centre of the shape's box.
class TraceableShape : public Group {
public:
    struct Point {
        Ref<Image> image;
        /// How many segments and dots its path had when it was passed.
        std::size_t pKidsLinesNum = 0;
    };

    /// Empty when the shape's file cannot be read.
    static Ref<TraceableShape> create(Group& parent, const ShapeSource& source);
    TraceableShape(const ShapeSource& source, ShapeFile data);

    void init();
    void startTracing() { activateNextPoint(); }
    /// Strokes over the shape are no longer drawn or judged.
    void stopTracing() { pTouchListener.cancel(); }
    /// Takes the trace back to the last point passed.
    void restartShape() { restartShapeFromLastPoint(); }

    Signal<void(const TraceEvent&)> traceableshape;

    ShapeFile pShapeData;
    std::vector<std::vector<Point>> pPaths;
    /// Both count from 1; the point is 0 before the tracing starts.
    std::size_t pCurrentPath = 1;
    std::size_t pCurrentPoint = 0;
    /// The samples of each stroke that began on an active point, newest last.
    std::vector<std::vector<Vec2>> pKidPaths;

private:
    void addPoints(const ShapeSource& source);
    Point& pointAt(std::size_t number) { return pPaths[pCurrentPath - 1][number - 1]; }
    std::vector<Ref<Node>>& currentLines() { return pKidLines[pCurrentPath - 1]; }

    void activateNextPoint();
    void hideActivePoint();
    void fadePoint();

    void onTouchPoint(const Touch& touch);
    void onShapeTouch(const Touch& touch);
    void onBackgroundTouch(const Touch& touch);
    void extendStroke(Vec2 to);
    bool isHeadingBackwards();
    void wrongTrace(TraceEvent::Cause cause);
    void restartShapeFromLastPoint();
    void changeTraceColor(Color color);

    void recordPoint(Vec2 point);
    void onEditNextPath() { ++pCurrentPath; }
    void onFinishEditing();

    const TraceStyle pStyle;
    const bool pIsEditingPoints;
    /// The outside area, and above it the inside one.
    Ref<Rect> pBackground;
    Ref<Rect> pShape;
    Handle pTouchListener;
    Handle pBackgroundTouchListener;
    Handle pPointTouchListener;
    /// The restart that follows a wrong trace.
    Handle pTimer;
    bool pTracing;
    int pDirectionSamples = 0;
    /// The segments and dots of each path.
    std::vector<std::vector<Ref<Node>>> pKidLines;
};

}  // namespace lumka
