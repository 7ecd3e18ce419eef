// The pieces of a drawing that can move: its groups with a data-pivot, which hang on their data-parent.
#pragma once

#include <pugixml.hpp>

#include "bake/sourcetext.h"

namespace bake {

struct Piece {
    pugi::xml_node element;
    std::string id;
    /// Empty for a piece that hangs on the root.
    std::string parent;
    engine::Vec2 pivot;

    /// Its children whose ids are its own followed by "_": looks that replace one another.
    std::vector<pugi::xml_node> looks() const;
};

/// In drawing order.
std::vector<Piece> piecesOf(pugi::xml_node drawing);

/// Shows the named looks and hidden elements, and turns pieces, with what hangs on them: "head:-8".
void poseDrawing(pugi::xml_node drawing, const Words& shown, const Words& turns);

}  // namespace bake
