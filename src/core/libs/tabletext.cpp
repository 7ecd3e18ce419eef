/*
 * Writes a JSON value recursively as a table in braces, with names before an equals sign; values
 * other than strings, arrays and objects keep their JSON form.
 */
#include "core/libs/tabletext.h"

#include "platform/base/strings.h"

namespace lumka {
namespace {

std::string quote(const std::string& text) {
    const std::string line = replaceAll(text, "\n", "\\n");
    // Double quotes inside need no escaping if the text can stand in single ones.
    if (contains(line, "\"") && !contains(line, "'")) return '\'' + line + '\'';
    return '"' + replaceAll(line, "\"", "\\\"") + '"';
}

bool isName(const std::string& key) {
    return !key.empty() && !std::isdigit(static_cast<unsigned char>(key.front())) &&
           std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::string tostring(const Json& table) {
    if (table.is_string()) return quote(table.get<std::string>());
    if (!table.is_structured()) return table.dump();
    std::string text = "{";
    for (std::string_view comma; const auto& [key, value] : table.items()) {
        text += comma;
        // A key that is no plain name is bracketed: {"2b": 1} becomes {["2b"]=1}.
        if (table.is_object()) text += (isName(key) ? key : '[' + quote(key) + ']') + '=';
        text += tostring(value);
        comma = ",";
    }
    return text + '}';
}

}  // namespace lumka
