// The file that lists the points of a traceable shape.
#pragma once

#include <optional>
#include <vector>

#include "core/namespace.h"
#include "platform/base/geometry.h"
#include "platform/storage/path.h"

namespace lumka {

struct ShapeFile {
    /// Nothing, and a broken file reported, when it is missing or malformed or has a path without points.
    static std::optional<ShapeFile> load(const Path& file);
    void save(const Path& file) const;

    std::string id;
    /// A file in the shapes' folder.
    std::string mask;
    /// In tracing order, measured from the centre of the shape.
    std::vector<std::vector<Vec2>> paths;
};

}  // namespace lumka
