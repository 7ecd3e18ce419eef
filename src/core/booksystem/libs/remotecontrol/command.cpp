#include "core/booksystem/libs/remotecontrol/command.h"

#include <algorithm>

namespace lumka {
namespace {

/// Calls `take(key, rest)` at each `key =`; it gives how much of the rest it used.
template <class Take>
void forEachKey(std::string_view text, Take take) {
    for (std::size_t equals; (equals = text.find('=')) != text.npos;) {
        const std::string_view before = trim(text.substr(0, equals));
        const auto keyBegin =
            std::find_if_not(before.rbegin(), before.rend(), [](unsigned char c) { return std::isalnum(c); }).base();
        text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace, equals + 1), text.size()));
        if (keyBegin != before.end()) text.remove_prefix(take(std::string{keyBegin, before.end()}, text));
    }
}

}  // namespace

bool toboolean(std::string_view text) { return text == "true" || text == "1"; }

Command ParseArgs(std::string_view message, Command record) {
    forEachKey(message, [&](const std::string& key, std::string_view rest) -> std::size_t {
        const std::size_t close =
            rest.starts_with('"') || rest.starts_with('\'') ? rest.find(rest.front(), 1) : rest.npos;
        if (close == rest.npos) return 0;
        record.values[key] = rest.substr(1, close - 1);
        return close + 1;
    });
    forEachKey(message, [&](const std::string& key, std::string_view rest) {
        const std::string_view value = rest.substr(0, rest.find_first_of(std::string{kWhiteSpace} + '>'));
        if (!value.empty()) record.values.emplace(key, value);
        return value.size();
    });
    return record;
}

}  // namespace lumka
