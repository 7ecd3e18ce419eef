#include "platform/base/strings.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::string_view joint; const std::string& piece : split(text, from)) {
        result.append(joint).append(piece);
        joint = to;
    }
    return result;
}

std::optional<double> toNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string toText(double number) {
    constexpr int kDigits = 7;
    std::array<char, 32> buffer{};
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, kDigits).ptr};
}

}  // namespace engine
