#include "core/usersmanagement/recordsfile.h"

#include <charconv>
#include <cmath>

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"
#include "platform/storage/keptfile.h"

namespace lumka {
namespace {

/// What a text holds when it spells a number or a boolean, as a hand or another program may have written it.
Json unquoted(const Json& value) {
    if (!value.is_string()) return value;
    Json inside = Json::parse(value.get<std::string>(), nullptr, false);
    return inside.is_number() || inside.is_boolean() ? inside : value;
}

std::optional<Json> parsedObject(const std::string& text) {
    auto table = parseTable(text);
    return table && table->is_object() ? table : std::nullopt;
}

}  // namespace

RecordPath RecordPath::operator/(const std::string& key) const {
    RecordPath inner = *this;
    inner.at_ /= key;
    return inner;
}

void RecordPath::skip() const {
    notes_->push_back({at_, std::nullopt});
    print(file_ + ": " + at_.to_string().substr(1) + " cannot be understood and is left out");
}

void RecordPath::readAs(const Json& stood, const Json& read) const {
    notes_->push_back({at_, read});
    print(file_ + ": " + at_.to_string().substr(1) + " " + stood.dump() + " is read as " + read.dump());
}

std::optional<int> countOf(const Json& spelled, const RecordPath& path) {
    const Json value = unquoted(spelled);
    if (!value.is_number()) return std::nullopt;
    constexpr double kMost = std::numeric_limits<int>::max();
    const int count = static_cast<int>(std::clamp(std::floor(value.get<double>()), 0.0, kMost));
    if (value != count) path.readAs(spelled, count);
    return count;
}

std::optional<bool> flagOf(const Json& spelled, const RecordPath&) {
    const Json value = unquoted(spelled);
    if (value.is_boolean()) return value.get<bool>();
    if (value == 0 || value == 1) return value == 1;
    return std::nullopt;
}

std::optional<std::string> textOf(const Json& value, const RecordPath&) {
    return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

void countUp(int& count) { count += count < std::numeric_limits<int>::max(); }

Json& objectMember(Json& object, const std::string& key) {
    Json& member = object[key];
    if (!member.is_object()) member = Json::object();
    return member;
}

std::optional<int> userIdOf(const std::string& key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc{} || end != key.data() + key.size() || std::to_string(id) != key) return std::nullopt;
    return id;
}

const Json& RecordsTable::load() {
    std::optional<Json> parsed;
    const auto bytes = readKept({name_, Directory::Documents}, [&](const std::string& text) {
        parsed = parsedObject(text);
        return parsed.has_value();
    });
    bytesRead_ = bytes.value_or("");
    table_ = bytes ? std::move(*parsed) : Json::object();
    notes.clear();
    keptAside_ = false;
    return table_;
}

void RecordsTable::save(Json table) {
    const Path file{name_, Directory::Documents};
    if (!notes.empty() && !keptAside_) {
        if (!files().keepAside(file, bytesRead_)) return;
        keptAside_ = true;
    }
    for (const auto& [at, readAs] : notes) {
        if (!table_.contains(at) || !table.contains(at) || table.at(at) != table_.at(at)) continue;
        if (readAs) {
            table.at(at) = *readAs;
        } else {
            table.at(at.parent_pointer()).erase(at.back());
        }
    }
    writeKept(file, tableText(table));
}

}  // namespace lumka
