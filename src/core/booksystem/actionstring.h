// The grammar of action strings: event:(callback,[id|id],[parameter|parameter]);...
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/namespace.h"

namespace lumka {

struct Action {
    std::string event;
    std::string callback;
    /// The ids of its targets. The callback runs once for each, whether or not it needs one.
    std::vector<std::string> affected;
    std::vector<std::string> params;

    // The parameter at an index from 0; one that is missing is empty, no number and not true.
    std::string text(std::size_t index) const { return index < params.size() ? params[index] : ""; }
    std::optional<double> number(std::size_t index) const;
    int integer(std::size_t index, int otherwise) const;
    bool isTrue(std::size_t index) const { return text(index) == "true"; }

    bool operator==(const Action&) const = default;
};

/// An action without an id list affects `ownId`, if there is one. Nothing is trimmed.
std::vector<Action> parseActions(const std::optional<std::string>& ownId, const std::string& text);
/// Writes them back in the grammar above, each with its id list, so that they parse as they were.
std::string actionsToString(const std::vector<Action>& actions);

}  // namespace lumka
