#include "core/usersmanagement/recordsfile.h"

#include <charconv>
#include <cmath>

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace lumka {
namespace {

/// What a text holds when it spells a number or a boolean, as a hand or another program may have written it.
Json unquoted(const Json& value) {
    if (!value.is_string()) return value;
    Json inside = Json::parse(value.get<std::string>(), nullptr, false);
    return inside.is_number() || inside.is_boolean() ? inside : value;
}

}  // namespace

std::optional<int> countOf(const Json& spelled) {
    const Json value = unquoted(spelled);
    constexpr auto kMost = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto count = value.get<std::uint64_t>();
        return count <= kMost ? std::optional{static_cast<int>(count)} : std::nullopt;
    }
    if (value.is_number_integer()) return value.get<std::int64_t>() == 0 ? std::optional{0} : std::nullopt;
    if (!value.is_number_float()) return std::nullopt;
    const double count = value.get<double>();
    if (!(count >= 0 && count <= kMost) || std::trunc(count) != count) return std::nullopt;
    return static_cast<int>(count);
}

std::optional<bool> flagOf(const Json& spelled) {
    const Json value = unquoted(spelled);
    if (value.is_boolean()) return value.get<bool>();
    const auto count = countOf(value);
    return count && *count <= 1 ? std::optional{*count == 1} : std::nullopt;
}

std::optional<std::string> textOf(const Json& value) {
    return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

void RecordPath::skip() const { print(text + " cannot be understood and is left out"); }

Json& objectMember(Json& object, const std::string& key) {
    Json& member = object[key];
    if (!member.is_object()) member = Json::object();
    return member;
}

Json loadRecordsTable(const std::string& name) {
    const Path file{name, Directory::Documents};
    if (!files().exists(file)) return Json::object();
    if (auto table = loadTable(file); table && table->is_object()) return std::move(*table);
    files().moveAside(file);
    return Json::object();
}

std::optional<int> userIdOf(const std::string& key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc{} || end != key.data() + key.size() || std::to_string(id) != key) return std::nullopt;
    return id;
}

}  // namespace lumka
