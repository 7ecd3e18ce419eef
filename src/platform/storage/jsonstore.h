// Reads a JSON file into a table and writes a whole table back.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/path.h"

namespace engine {

using Json = nlohmann::ordered_json;

/// Nothing when the text is not JSON, or is nested too deeply to be copied and written safely.
std::optional<Json> parseTable(const std::string& text);
/// As a table is written to its file.
std::string tableText(const Json& table);

/// Nothing when the file is missing or is not JSON.
std::optional<Json> loadTable(const Path& path);
bool saveTable(const Json& table, const Path& path);

/// Hands a file that ought to be there to `read`, which throws at whatever it dislikes.
/// Gives false, and reports the broken file with the reason, when anything goes wrong.
bool readTable(const Path& path, const std::function<void(const Json&)>& read);

/// The member of an object, or null, which iterates as empty.
const Json& memberOf(const Json& object, const std::string& key);

}  // namespace engine
