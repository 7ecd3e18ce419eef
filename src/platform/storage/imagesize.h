// The pixel size of a PNG or JPEG image, read from its header.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/storage/path.h"

namespace engine {

/// Nothing for other formats, a cut-off header, and sizes that no texture could have.
std::optional<Size> imageSizeOf(std::string_view bytes);
/// As above; a file that gives nothing is reported as broken.
std::optional<Size> readImageSize(const Path& path);

}  // namespace engine
