// Small operations on plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view trim(std::string_view text);
/// The pieces between the occurrences of a separator that is not empty; empty pieces are kept.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// The finite decimal number that the whole text spells, white space around it allowed.
std::optional<double> toNumber(std::string_view text);
/// A number with no more digits than it needs.
std::string toText(double number);

}  // namespace engine
