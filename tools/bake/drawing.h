// An SVG source with our additions (parts, icons, rims, gradients, poses) expanded into plain SVG.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "bake/sourcetext.h"
#include "platform/render/bitmap.h"

namespace bake {

class Drawing {
public:
    Drawing(Workshop& workshop, const std::string& source, const Parameters& parameters);
    Drawing(const Drawing& other) { document_.reset(other.document_); }

    pugi::xml_node root() const { return document_.document_element(); }
    engine::Bounds viewBox() const;
    /// Its width and height, or else those of its view box.
    engine::Size size() const;

    /// `density` is in pixels to the unit of `size()`.
    engine::Bitmap render(float density = 1) const;

private:
    pugi::xml_document document_;
};

/// Throws when there is none.
pugi::xml_node elementById(pugi::xml_node within, const std::string& id);
/// Gives the attribute that value, whether or not it had one.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace bake
