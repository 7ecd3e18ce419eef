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
/// As `write`, with the bytes of the file `from`, read a piece at a time, so that the memory it takes does not grow
/// with the file.
bool copy(const std::string& from, const std::string& path);

/// Whether the file holds exactly `bytes`, or what the file `other` holds: the sizes are compared first, then the
/// bytes a piece at a time, so that a copy far larger, or far smaller, costs next to nothing.
bool holds(const std::string& path, std::string_view bytes);
bool sameBytes(const std::string& path, const std::string& other);

}  // namespace engine::disk
