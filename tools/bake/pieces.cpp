/*
 * Finds the movable pieces of a drawing and poses them by editing its attributes in place. Pieces
 * are linked by the ids in their data-parent and not by nesting, so a turn is carried from a piece
 * to its dependants by writing it into the transform of each.
 */
#include "bake/pieces.h"

#include "bake/drawing.h"
#include "platform/base/strings.h"

namespace bake {

// For the id "eye" this finds the children "eye_open" and "eye_shut" but not "eyelid". Deeper
// descendants are not searched.
std::vector<pugi::xml_node> Piece::looks() const {
    std::vector<pugi::xml_node> found;
    for (const auto child : element.children()) {
        if (std::string_view{child.attribute("id").value()}.starts_with(id + "_")) found.push_back(child);
    }
    return found;
}

std::vector<Piece> piecesOf(pugi::xml_node drawing) {
    std::vector<Piece> pieces;
    for (const auto element : drawing.children()) {
        if (const auto pivot = element.attribute("data-pivot")) {
            pieces.push_back({element, element.attribute("id").value(), element.attribute("data-parent").value(),
                              pairOf(pivot.value())});
        } else {
            // Only elements without a pivot are searched further, so a group inside a piece is
            // never a piece of its own.
            std::ranges::move(piecesOf(element), std::back_inserter(pieces));
        }
    }
    return pieces;
}

// A second call on the same drawing adds its turns to those already written.
void poseDrawing(pugi::xml_node drawing, const Words& shown, const Words& turns) {
    const std::vector<Piece> pieces = piecesOf(drawing);
    for (const std::string& id : shown) {
        auto element = elementById(drawing, id);
        for (const Piece& piece : pieces) {
            if (piece.element != element.parent()) continue;
            for (const auto look : piece.looks()) setAttribute(look, "display", "none");
        }
        element.remove_attribute("display");
    }

    Parameters angles;
    for (const std::string& turn : turns) {
        const Words idAndAngle = engine::split(turn, ":");
        elementById(drawing, idAndAngle.front());
        angles[idAndAngle.front()] = idAndAngle.back();
    }
    for (const Piece& piece : pieces) {
        std::string transform;
        auto link = std::ranges::find(pieces, piece.id, &Piece::id);
        // The depth limit ends the walk when data-parents form a ring.
        for (std::size_t depth = 0; link != pieces.end() && depth < pieces.size(); ++depth) {
            if (angles.contains(link->id)) {
                // Going up, each turn is put in front, so the outermost parent's is applied last.
                // With "body:10" and "head:-8", a head that hangs on the body gets the body's
                // rotate(10,...), then its own rotate(-8,...), then the transform it had.
                transform.insert(
                    0, "rotate(" + angles[link->id] + "," + link->element.attribute("data-pivot").value() + ") ");
            }
            link = std::ranges::find(pieces, link->parent, &Piece::id);
        }
        if (!transform.empty())
            setAttribute(piece.element, "transform", transform + piece.element.attribute("transform").value());
    }
}

}  // namespace bake
