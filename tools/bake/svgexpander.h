// Expands our additions to SVG; assets/README.md lists them.
#pragma once

#include <pugixml.hpp>

#include "bake/sourcetext.h"

namespace bake {

void expandSvg(Workshop& workshop, const std::string& source, const Parameters& parameters, pugi::xml_document& result);

}  // namespace bake
