#include "core/usersmanagement/recordsfile.h"

#include <charconv>
#include <cmath>

#include "platform/base/diagnostics.h"
#include "platform/text/unicode.h"

namespace lumka {
namespace {

/// What a text holds when it spells a number or a boolean, as a hand or another program may have written it.
Json unquoted(const Json& value) {
    if (!value.is_string()) return value;
    Json inside = Json::parse(value.get<std::string>(), nullptr, false);
    return inside.is_number() || inside.is_boolean() ? inside : value;
}

struct ParsedFile {
    Json table;
    /// Whether a byte that is no UTF-8 had to be read as the replacement mark.
    bool repaired = false;
};

/// A byte that is no UTF-8, such as an old editor writes for an accented name, costs only its text.
std::optional<ParsedFile> parsedObject(const std::string& bytes) {
    std::string text = toValidUtf8(bytes);
    auto table = parseTable(text);
    if (!table || !table->is_object()) return std::nullopt;
    return ParsedFile{std::move(*table), text != bytes};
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
    auto parsed = file_.read<ParsedFile>(parsedObject);
    table_ = parsed ? std::move(parsed->table) : Json::object();
    notes.clear();
    if (parsed && parsed->repaired) {
        print(name() + ": a byte that is no UTF-8 is read as U+FFFD, the replacement mark");
        file_.readInPart();
    }
    return table_;
}

void RecordsTable::readingDone() {
    if (!notes.empty()) file_.readInPart();
}

void RecordsTable::save(Json table) {
    for (const auto& [at, readAs] : notes) {
        if (!table_.contains(at) || !table.contains(at) || table.at(at) != table_.at(at)) continue;
        if (readAs) {
            table.at(at) = *readAs;
        } else {
            table.at(at.parent_pointer()).erase(at.back());
        }
    }
    file_.write(tableText(table));
}

}  // namespace lumka
