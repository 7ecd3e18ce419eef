/*
 * Reads action strings into Action values and writes them back. parseActions cuts the text at ";",
 * each piece at ":", and the inside of its parentheses at ","; the bracketed fields are then cut
 * at "|". Nothing escapes a separator, so an id or a parameter cannot contain one. A piece that
 * does not fit is dropped and the others still count.
 */
#include "core/booksystem/actionstring.h"

#include <algorithm>

#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"

namespace lumka {
namespace {

// Gives the inside of the first opening parenthesis that has a match, nested pairs included:
// "(a(b))" gives "a(b)". One that is never closed is passed over, so "((a)" gives "a".
std::optional<std::string> insideParentheses(const std::string& text) {
    for (std::size_t open = text.find('('); open != text.npos; open = text.find('(', open + 1)) {
        int depth = 0;
        for (std::size_t at = open; at < text.size(); ++at) {
            depth += (text[at] == '(') - (text[at] == ')');
            if (depth == 0) return text.substr(open + 1, at - open - 1);
        }
    }
    return std::nullopt;
}

std::vector<std::string> bracketedList(const std::string& field) {
    // Drops the first and last characters without looking at them, so the field must begin and end
    // with its brackets. "[a|b]" gives a and b; "[]" gives one empty entry, not an empty list.
    return split(field.size() < 2 ? "" : field.substr(1, field.size() - 2), "|");
}

std::string joined(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (std::size_t at = 0; at < pieces.size(); ++at) text += (at == 0 ? "" : separator) + pieces[at];
    return text;
}

std::string bracketed(const std::vector<std::string>& list) { return "[" + joined(list, "|") + "]"; }

}  // namespace

std::optional<double> Action::number(std::size_t index) const { return toNumber(text(index)); }

int Action::integer(std::size_t index, int otherwise) const {
    constexpr double kLargest = 1e9;
    // Both limits fit in an int, so the cast cannot overflow: 5000000000 becomes 1000000000. A
    // fraction is cut off, so 2.7 gives 2.
    return static_cast<int>(std::clamp(number(index).value_or(otherwise), -kLargest, kLargest));
}

// As an example, "tap:(show,[a|b],[500])" gives the event "tap", the callback "show", the targets
// a and b and the one parameter "500".
std::vector<Action> parseActions(const std::optional<std::string>& ownId, const std::string& text) {
    std::vector<Action> actions;
    for (const std::string& piece : split(text, ";")) {
        const std::vector<std::string> halves = split(piece, ":");
        if (halves.size() < 2) {
            print("Syntax Error in Actions: " + text);
            continue;
        }
        const auto call = insideParentheses(halves[1]);
        if (!call) continue;
        const std::vector<std::string> fields = split(*call, ",");
        Action& action = actions.emplace_back(Action{halves[0], fields[0]});
        if (ownId) action.affected = {*ownId};
        // A written list replaces the own id set above rather than adding to it, so a source that
        // should also be affected must name itself.
        if (fields.size() > 1) action.affected = bracketedList(fields[1]);
        if (fields.size() > 2) action.params = bracketedList(fields[2]);
    }
    return actions;
}

std::string actionsToString(const std::vector<Action>& actions) {
    std::vector<std::string> pieces;
    for (const Action& action : actions) {
        std::string call = action.callback;
        // Without targets it can have no parameters either: the grammar gives them only after an id list.
        if (!action.affected.empty()) call += "," + bracketed(action.affected);
        if (!action.affected.empty() && !action.params.empty()) call += "," + bracketed(action.params);
        pieces.push_back(action.event + ":(" + call + ")");
    }
    return joined(pieces, ";");
}

}  // namespace lumka
