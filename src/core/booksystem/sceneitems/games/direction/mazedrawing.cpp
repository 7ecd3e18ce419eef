/*
 * Turns a maze's grid into positions, wall pictures and a scale. Cell centres are the base: a wall
 * lies half way between two of them, and the finished drawing is measured to fit its box.
 */
#include "core/booksystem/sceneitems/games/direction/mazedrawing.h"

namespace lumka {

MazeSize mazeSizeOf(const Xml& puzzle) {
    constexpr MazeSize kUsual;
    return {puzzle.integer("rows", kUsual.rows), puzzle.integer("columns", kUsual.columns)};
}

// With a pitch of 100, row 2, column 3 lies at (200, 100).
Vec2 cellCentre(MazePlace place, float pitch) {
    return Vec2{static_cast<float>(place.column - 1), static_cast<float>(place.row - 1)} * pitch;
}

std::vector<Ref<Image>> paintMazeWalls(Group& drawing, const Maze& maze, float pitch, const Path& file, Size piece) {
    std::vector<Ref<Image>> pieces;
    const auto paint = [&](MazePlace place, Side side) {
        if (!maze.isClosed(place, side)) return;
        // The neighbour may lie outside the grid, since only its centre is needed to place an
        // outer wall.
        const Vec2 middle = lerp(cellCentre(place, pitch), cellCentre(place.neighbour(side), pitch), 0.5f);
        pieces.push_back(drawing.addAt<Image>(middle, file, piece));
        if (side == Side::West || side == Side::East) pieces.back()->rotation = 90;
    };
    // A shared wall is painted from one of its two cells only. West and north are added just at
    // the first column and row, where no neighbour paints them.
    for (const MazePlace place : maze.places()) {
        paint(place, Side::East);
        paint(place, Side::South);
        if (place.column == 1) paint(place, Side::West);
        if (place.row == 1) paint(place, Side::North);
    }
    return pieces;
}

void fitMaze(Group& drawing, const Xml& box) {
    const Size size = drawing.size();
    drawing.anchorChildren = true;
    drawing.setPosition({box.number("x", 0), box.number("y", 0)});
    // The smaller ratio keeps both limits: 600 by 400 in a box of 300 by 300 gives 0.5, not 0.75.
    drawing.setScale(
        std::min(box.number("maxwidth", size.width) / size.width, box.number("maxheight", size.height) / size.height));
}

}  // namespace lumka
