// A JSON file of the player's records, by user id.
#pragma once

#include <map>

#include "core/namespace.h"
#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"
#include "platform/storage/jsonstore.h"

namespace lumka {

/// A whole number that is not negative; throws at anything else.
inline int countOf(const Json& value) {
    if (!value.is_number_unsigned() || value > std::numeric_limits<int>::max()) throw std::runtime_error("not a count");
    return value;
}

/// Throws unless it is an object, so that a list cannot pass for one.
inline auto entriesOf(const Json& object) {
    if (!object.is_object()) throw std::runtime_error("not an object");
    return object.items();
}

/// `read` throws at a record of the wrong shape. A file that is there but cannot be used is moved aside,
/// so that the next save does not overwrite what might still be rescued.
template <class Record>
std::map<int, Record> loadRecords(const std::string& name, Record (*read)(const Json&)) {
    const Path file{name, Directory::Documents};
    std::map<int, Record> records;
    if (!files().exists(file)) return records;
    try {
        const Json table = loadTable(file).value();
        for (const auto& [id, record] : entriesOf(table)) records[std::stoi(id)] = read(record);
        return records;
    } catch (const std::exception&) {
        print(name + " is damaged and was moved aside");
        files().rename(file, {name + ".damaged", Directory::Documents});
        return {};
    }
}

template <class Record>
void saveRecords(const std::string& name, const std::map<int, Record>& records, Json (*write)(const Record&)) {
    Json table = Json::object();
    for (const auto& [id, record] : records) table[std::to_string(id)] = write(record);
    saveTable(table, {name, Directory::Documents});
}

}  // namespace lumka
