// The text atlas: where each named picture of a skeleton lies on its pages.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/storage/path.h"

namespace engine {

class Texture;

struct AtlasRegion {
    std::shared_ptr<Texture> page;
    Bounds uv;
};

using Atlas = std::map<std::string, AtlasRegion>;

/// A page is a file name after an empty line; a region is a name followed by "xy: x, y" and "size: w, h".
/// Regions are neither turned nor trimmed. Nothing, and a broken file reported, when it cannot be read.
std::optional<Atlas> loadAtlas(const Path& file, const std::string& imagesPath);

}  // namespace engine
