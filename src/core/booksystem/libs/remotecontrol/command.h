// One message of the remote control: key=value pairs, among them `cmd`.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "core/namespace.h"
#include "platform/base/strings.h"

namespace lumka {

/// True for "true" and for "1".
bool toboolean(std::string_view text);

/// A value's text as a `T`: a truth by `toboolean`, a number (nothing unless it is a finite one that fits), or a text.
template <class T>
auto fromstrbytype(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return toboolean(text);
    } else if constexpr (std::floating_point<T>) {
        const auto number = toNumber(text);
        return number && std::abs(*number) <= std::numeric_limits<T>::max() ? std::optional{static_cast<T>(*number)}
                                                                            : std::nullopt;
    } else {
        return T{text};
    }
}

struct Command {
    std::map<std::string, std::string> values;

    /// Empty when the key is missing.
    std::string text(const std::string& key) const { return values.contains(key) ? values.at(key) : ""; }
    /// Nothing unless it is a finite number.
    std::optional<float> number(const std::string& key) const { return fromstrbytype<float>(text(key)); }
};

/// Into `record`, which it gives back. A quoted value may hold blanks. A quoted pair replaces what its key held; a
/// bare one only fills a key that holds nothing, so the first bare pair wins.
Command ParseArgs(std::string_view message, Command record = {});

}  // namespace lumka
