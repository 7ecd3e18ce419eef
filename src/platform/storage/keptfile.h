// A file of the player's that keeps a copy of itself beside it, NAME.backup: its bytes as they were last read or
// written whole. When the file is cut short or spoiled from outside, that copy takes its place.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/path.h"

namespace engine {

Path backupOf(const Path& path);

/// The file's bytes, when `usable` takes them. A file that is there but cannot be used is moved aside, and its
/// backup, if usable, is read in its place, which is said. Nothing when the file is missing or neither can be used.
std::optional<std::string> readKept(const Path& path, const std::function<bool(const std::string&)>& usable);

/// Writes the file, then its backup.
bool writeKept(const Path& path, std::string_view bytes);

}  // namespace engine
