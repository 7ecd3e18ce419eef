/*
 * Generates one path for each lane, one of them meant to be shorter than the rest, paints them
 * overlapping on one board and sets a runner at each start. A tap marks a lane as the child's pick
 * and sends all runners off at the same speed, so the length of the way decides who arrives first.
 * The first arrival stops the race, and the answer is good if that lane was the picked one.
 * Callbacks hold references to the elements of pMazes, so the vector must not change between
 * drawing a round and clearing it for the next.
 */
#include "core/booksystem/sceneitems/games/direction/shortestpath.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/direction/mazedrawing.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/particledesigner.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

/// In cells: how far the shortest path may exceed a straight one, and how much longer every other is at least.
constexpr int kMaxDetour = 3;
constexpr int kLead = 2;

/// Each path is drawn this much further right and down than the one before, so that none hides another.
constexpr float kSpacing = 40;
constexpr float kLineWidth = 12;
constexpr float kEndRadius = 24;

constexpr Millis kTimePerCell = 300ms;

/// Path i starts on row i.
std::vector<Maze> createPaths(MazeSize size, int count) {
    const int length = size.columns + rng().between(1, kMaxDetour);
    const int chosen = rng().between(1, count);
    std::vector<Maze> paths;
    for (int row = 1; row <= count; ++row) {
        // Zero or less means that the path will do. With a length of 8, the chosen row gives 0 for
        // exactly 8 cells, while another row gives 1 for 9 cells and 0 for 10, so that no other
        // path ties with the shortest.
        const auto shortfall = [&](const Maze& maze) {
            const int excess = maze.pathCellsNumber() - length;
            return row == chosen ? std::abs(excess) : kLead - excess;
        };
        paths.push_back(generateMaze(size, MazeWalk::PathRecording, shortfall, row));
    }
    return paths;
}

}  // namespace

Ref<Group> ShortestPathGame::build(const ItemSource& source) {
    beforeBuild(source);
    pPathColors = *explode(pItemXML.child("maze").text("pathcolors"), ",");
    pCellSize = pItemXML.child("maze").number("cellsize", 0);
    pXMLObjects = {pItemXML.child("objects").children("object"), Shuffle::Once};
    return pDisplayGroup;
}

void ShortestPathGame::nextIteration() {
    beforeNextIteration();
    // The old runners' callbacks refer to their lanes, so the drawing goes before pMazes is
    // cleared.
    pMazeRepresentation.destroy();
    pMazeRepresentation = pGameGroup->add<Group>();
    pGameFinished = pAnimating = false;
    pMazes.clear();

    const MazeSize size = mazeSizeOf(pCurrentPuzzle);
    const int count = pCurrentPuzzle.integer("numpaths", 0);
    if (count < 1 || count > size.rows || pXMLObjects.empty() || pCellSize <= 0) {
        print("The shortest path needs an object, a cell size, and from one path to one for each row");
        return;
    }
    const std::vector<std::string> colors = unsortTable(pPathColors);
    for (Maze& maze : createPaths(size, count)) pMazes.push_back({std::move(maze)});
    std::vector<Xml> runners;
    for (std::size_t i = 0; i < pMazes.size(); ++i) {
        runners.push_back(pXMLObjects.next());
        // A runner of its own colour takes its path with it, so that a child can tell whose way is whose.
        const std::optional<std::string> color = runners[i].attribute("color");
        const Color fallback = i < colors.size() ? hex2rgb(colors[i]) : kTransparent;
        paintPath(pMazes[i], color ? hex2rgb(color) : fallback, static_cast<int>(i) + 1);
    }
    // A second pass, so that the runners lie above all the paths.
    for (std::size_t i = 0; i < pMazes.size(); ++i) createObject(pMazes[i], runners[i]);
    placeAndScaleMazeRepresentation();
}

void ShortestPathGame::paintPath(Lane& lane, Color color, int number) {
    const float shift = kSpacing * static_cast<float>(number);
    std::vector<Vec2>& points = lane.pPathCoordinates;
    for (const MazePlace place : lane.pMaze.pPath) points.push_back(cellCentre(place, pCellSize) + Vec2{shift, shift});
    // A path leaves its first cell eastwards, so the start line and that first step are one.
    points.front().x = 0;
    // The finish allows for the largest shift, which puts the ends of all lanes on one vertical
    // line: 6 columns of 100 with 3 paths give 600 + 120 = 720.
    const float finish =
        static_cast<float>(lane.pMaze.size().columns) * pCellSize + kSpacing * static_cast<float>(pMazes.size());
    points.push_back({finish, points.back().y});

    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isEnd = i == 0 || i + 1 == points.size();
        if (i > 0) pMazeRepresentation->add<Line>(points[i - 1], points[i], kLineWidth, color);
        pMazeRepresentation->addAt<Circle>(points[i], isEnd ? kEndRadius : kLineWidth / 2, color);
    }
}

void ShortestPathGame::createObject(Lane& lane, const Xml& runner) {
    lane.pObject = newImageFromXML(runner, pResourcePath, *pMazeRepresentation);
    // The path starts at x 0, so a runner 60 wide is placed at -60, to the left of the start.
    lane.pObject->setPosition(lane.pPathCoordinates.front() - Vec2{lane.pObject->width, 0});
    lane.pObject->onTap([this, &lane] { onTapObject(lane); });
}

void ShortestPathGame::placeAndScaleMazeRepresentation() {
    Group& board = *pMazeRepresentation;
    fitMaze(board, pItemXML.child("maze"));
    // Centred once and for all: a board that followed its children would slide as they run.
    board.anchorChildren = false;
    board.setPosition(kDesignCentre - board.localBounds()->centre() * board.xScale);
}

void ShortestPathGame::onTapObject(Lane& tapped) {
    if (pAnimating || pGameFinished) return;
    gSoundManager->stopVoiceOff();
    pAnimating = true;
    tapped.pIsSolution = true;
    for (Lane& lane : pMazes) {
        if (!lane.pIsSolution) {
            lane.pObject->alpha = 0.7f;
            lane.pObject->setScale(0.9f);
        }
        moveToNextCell(lane);
    }
}

// Runs one leg and chains the next through onComplete. Point 0 is the start line itself, as the
// runner waits to its left. The time grows with the distance, so a leg of half a cell takes 150 ms
// and all lanes keep the same pace.
void ShortestPathGame::moveToNextCell(Lane& lane, std::size_t point) {
    if (point == lane.pPathCoordinates.size()) return arrive(lane);
    const Vec2 target = lane.pPathCoordinates[point];
    const float cells = distance(lane.pObject->position(), target) / pCellSize;
    if (cells == 0) return moveToNextCell(lane, point + 1);
    lane.pObject->to({.position = target}, {.time = kTimePerCell * cells,
                                            .onComplete = [this, &lane, point] { moveToNextCell(lane, point + 1); }});
}

void ShortestPathGame::arrive(const Lane& lane) {
    // Stopping everyone keeps a second runner from arriving, and it comes before the winner's own
    // tween, which it would cancel too.
    cancelTransitions();
    Image& winner = *lane.pObject;
    winner.alpha = 1;
    winner.xScale = 0.00001f;
    winner.yScale = 0.0001f;
    winner.to({.scale = 1}, {.time = 2000ms, .ease = easing::outElastic});
    if (lane.pIsSolution) {
        goodAnswer();
        burstStars(*pMazeRepresentation, winner.position());
    } else {
        badAnswer([this] { afterBadAnswer(); }, 500ms);
    }
}

void ShortestPathGame::cancelTransitions() {
    for (const Lane& lane : pMazes) lane.pObject->cancelTweens();
}

void ShortestPathGame::afterBadAnswer() {
    // beforeNextIteration counts up again, so a miss in round 2 is followed by round 2. The puzzle
    // index is not taken back, so the next puzzle in turn is dealt.
    --pIteration;
    pTimer = after(kAnswerDelay, [this] { nextIteration(); });
}

}  // namespace lumka
