// One message of the remote control: key=value pairs, among them `cmd`.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/namespace.h"

namespace lumka {

struct Command {
    std::map<std::string, std::string> values;

    /// Empty when the key is missing.
    std::string text(const std::string& key) const { return values.contains(key) ? values.at(key) : ""; }
    /// Nothing unless it is a finite number.
    std::optional<float> number(const std::string& key) const;
};

/// A quoted value may hold blanks. The last quoted pair of a key wins; failing that, the first bare one.
Command ParseArgs(std::string_view message);

}  // namespace lumka
