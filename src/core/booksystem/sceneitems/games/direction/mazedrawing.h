// What the maze games' drawings share: where cells lie, the wall pieces, and the fit into a box.
#pragma once

#include "core/booksystem/sceneitems/games/direction/mazegenerator.h"
#include "core/libs/xmlnode.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace lumka {

/// A puzzle element's `rows` and `columns`.
MazeSize mazeSizeOf(const Xml& puzzle);

/// The first cell's centre is the origin, and `pitch` is the distance between centres.
Vec2 cellCentre(MazePlace place, float pitch);

/// Lays a picture of a horizontal wall on every closed side, and gives the pieces.
std::vector<Ref<Image>> paintMazeWalls(Group& drawing, const Maze& maze, float pitch, const Path& file, Size piece);

/// Centres the drawing on the element's `x`, `y` and scales it to fit `maxwidth` by `maxheight`.
void fitMaze(Group& drawing, const Xml& box);

}  // namespace lumka
