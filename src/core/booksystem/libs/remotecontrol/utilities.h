// Small operations on the remote control's records, lists, texts and nodes.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/namespace.h"
#include "platform/display/node.h"

namespace lumka {

template <class T>
concept KeyedRecord = requires {
    typename T::key_type;
    typename T::mapped_type;
};
template <class T>
concept NumberedList = std::same_as<T, std::vector<typename T::value_type>>;

namespace detail {
template <class T>
void keepWithDefaults(T& held, const T& fallback);
}  // namespace detail

/// Gives the target each entry of the defaults that it lacks. What it holds stays, except that a record within it
/// takes the defaults of its own key the same way; a list within it takes them only while it holds at most one
/// element, and otherwise stays whole.
template <class T>
requires KeyedRecord<T> || NumberedList<T>
void addDefaultData(T& target, const T& defaults) {
    if constexpr (KeyedRecord<T>) {
        for (const auto& [key, value] : defaults) {
            if (const auto [place, added] = target.try_emplace(key, value); !added)
                detail::keepWithDefaults(place->second, value);
        }
    } else {
        const std::size_t held = std::min(target.size(), defaults.size());
        for (std::size_t i = 0; i < held; ++i) detail::keepWithDefaults(target[i], defaults[i]);
        target.insert(target.end(), defaults.begin() + static_cast<std::ptrdiff_t>(held), defaults.end());
    }
}

template <class T>
void detail::keepWithDefaults(T& held, const T& fallback) {
    if constexpr (KeyedRecord<T>) {
        addDefaultData(held, fallback);
    } else if constexpr (NumberedList<T>) {
        if (held.size() <= 1) addDefaultData(held, fallback);
    }
}

/// The runs of characters other than white space, in order.
std::vector<std::string> getTableFromStr(std::string_view text);
/// The same, each passed through `conversion`.
template <class Conversion>
auto getTableFromStr(std::string_view text, Conversion conversion) {
    std::vector<std::decay_t<std::invoke_result_t<Conversion, const std::string&>>> converted;
    for (const std::string& word : getTableFromStr(text)) converted.push_back(std::invoke(conversion, word));
    return converted;
}

/// Takes the first element equal to `value` out of the list, and the others keep their order. False when there is
/// none.
template <class List, class Value>
bool table_removevalue(List& list, const Value& value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Calls `hook` with the node as it is removed, or destroyed with whatever holds it, before its children go. A node
/// that is gone cannot be removed, and gives a `std::logic_error`.
void extend_removeSelf(const Ref<Node>& object, std::function<void(Node&)> hook);

}  // namespace lumka
