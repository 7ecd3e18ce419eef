// Reads a JSON file into a table and writes a whole table back.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/path.h"

namespace engine {

using Json = nlohmann::ordered_json;
/// For files that may grow large and are searched by key, such as the player's records: an object is kept sorted by
/// its keys, so that finding a member takes time that grows with the logarithm of the object, not the object.
using KeyedJson = nlohmann::json;

/// How many arrays and objects deep a table may nest: copying and writing one recurse.
inline constexpr int kDeepestNesting = 64;

/// Nothing when the text is not JSON, or is nested too deeply to be copied and written safely.
std::optional<Json> parseTable(const std::string& text);
/// As a table is written to its file: `indented`, two spaces a level, or else on one line, which a table nested
/// deep may need, as indenting makes a value's text grow with its depth.
template <class Table>
std::string tableText(const Table& table, bool indented = true) {
    constexpr int kIndent = 2;
    return table.dump(indented ? kIndent : -1, ' ', false, Table::error_handler_t::replace);
}

/// Nothing when the file is missing or is not JSON.
std::optional<Json> loadTable(const Path& path);
bool saveTable(const Json& table, const Path& path);

/// Hands a file that ought to be there to `read`, which throws at whatever it dislikes.
/// Gives false, and reports the broken file with the reason, when anything goes wrong.
bool readTable(const Path& path, const std::function<void(const Json&)>& read);

/// The member of an object, or null, which iterates as empty.
template <class Table>
const Table& memberOf(const Table& object, const std::string& key) {
    static const Table kNothing;
    const auto found = object.find(key);
    return found == object.end() ? kNothing : *found;
}

}  // namespace engine
