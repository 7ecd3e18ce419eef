// A JSON file of the player's records, by user id, read as far as it can be understood. What the app does not
// understand is kept as it was read and written back around what it does, so that a file from a later version
// is not cut down, and one odd value does not cost the child the album and the coins.
#pragma once

#include <map>
#include <optional>

#include "core/namespace.h"
#include "platform/storage/jsonstore.h"

namespace lumka {

/// A whole number that is not negative, however it is spelled: 2, 2.0, 2e0, or a text such as "2".
std::optional<int> countOf(const Json& value);
/// true or false, or a count of 1 or 0.
std::optional<bool> flagOf(const Json& value);
std::optional<std::string> textOf(const Json& value);

/// Where a value lies in a records file, for the report of one that cannot be understood.
struct RecordPath {
    RecordPath operator/(const std::string& key) const { return {text + "/" + key}; }
    /// Reports that the value here is left out.
    void skip() const;

    std::string text;
};

/// What `convert` makes of the value; nothing, reported, when it cannot make anything of it.
template <class T>
std::optional<T> understood(const Json& value, std::optional<T> (*convert)(const Json&), const RecordPath& path) {
    auto read = convert(value);
    if (!read) path.skip();
    return read;
}

/// Sets `field` from the member `key` of `object`, if it has one that can be understood.
template <class T>
void readMember(const Json& object, const std::string& key, T& field, std::optional<T> (*convert)(const Json&),
                const RecordPath& path) {
    const auto member = object.find(key);
    if (member == object.end()) return;
    if (auto value = understood(*member, convert, path / key)) field = std::move(*value);
}

/// Every member of `object` that can be understood, by key. An `object` that is none is reported.
template <class T>
void readEntries(const Json& object, std::map<std::string, T>& into, std::optional<T> (*convert)(const Json&),
                 const RecordPath& path) {
    if (!object.is_object()) return path.skip();
    for (const auto& [key, value] : object.items()) {
        if (auto entry = understood(value, convert, path / key)) into[key] = std::move(*entry);
    }
}

/// The member, made an object if it is anything else.
Json& objectMember(Json& object, const std::string& key);

/// The file's table, or an empty one. A file that is there but is not a JSON object is moved aside first, so
/// that the next save does not overwrite what might still be rescued.
Json loadRecordsTable(const std::string& name);

/// The user id that a key of the table spells, as a save spells it.
std::optional<int> userIdOf(const std::string& key);

template <class Record>
class RecordsFile {
public:
    using Reader = Record (*)(const Json& json, const RecordPath& path);
    /// Sets the record's fields in `into`, which holds what was read, leaving its other members as they are.
    using Writer = void (*)(const Record& record, Json& into);

    RecordsFile(std::string name, Reader reader, Writer writer)
        : name_(std::move(name)), reader_(reader), writer_(writer) {}

    /// Every record that is an object under a user id.
    std::map<int, Record> load() {
        table_ = loadRecordsTable(name_);
        asRead_.clear();
        for (const auto& [key, json] : table_.items()) {
            const RecordPath path{name_ + ": " + key};
            if (const auto id = userIdOf(key); id && json.is_object()) {
                asRead_[*id] = reader_(json, path);
            } else {
                path.skip();
            }
        }
        return asRead_;
    }

    /// A record that has not changed since it was read is written back exactly as it was read.
    void save(const std::map<int, Record>& records) const {
        Json table = table_;
        for (const auto& [id, record] : records) {
            const auto before = asRead_.find(id);
            if (before == asRead_.end() || before->second != record)
                writer_(record, objectMember(table, std::to_string(id)));
        }
        saveTable(table, {name_, Directory::Documents});
    }

private:
    std::string name_;
    Reader reader_;
    Writer writer_;
    Json table_ = Json::object();
    std::map<int, Record> asRead_;
};

}  // namespace lumka
