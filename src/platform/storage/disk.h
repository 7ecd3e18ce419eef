// Whole-file reading and all-or-nothing writing by absolute path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::disk {

/// The first `limit` bytes of a regular file.
std::optional<std::string> read(const std::string& path, std::size_t limit = std::string::npos);

/// Ends the temporary name of a file that is being written.
inline constexpr std::string_view kUnfinished = ".part";

/// Writes under a temporary name, syncs and renames, making the folders on the way, then syncs the folder.
/// On failure the old file is untouched and `errno` says why.
bool write(const std::string& path, std::string_view bytes);

}  // namespace engine::disk
