#include "platform/text/unicode.h"

#include <utf8proc.h>

#include <array>

namespace engine {
namespace {

constexpr utf8proc_int32_t kReplacementMark = 0xfffd;

template <class Convert>
std::string mapCharacters(std::string_view text, Convert convert) {
    std::string result;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        result += convert(length > 0 && character != 0 ? character : kReplacementMark);
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return result;
}

}  // namespace

std::string encodeUtf8(char32_t codePoint) {
    auto character = static_cast<utf8proc_int32_t>(codePoint);
    if (!utf8proc_codepoint_valid(character)) character = kReplacementMark;
    std::array<utf8proc_uint8_t, 4> bytes{};
    return {bytes.begin(), bytes.begin() + utf8proc_encode_char(character, bytes.data())};
}

std::string toValidUtf8(std::string_view text) {
    return mapCharacters(text, [](utf8proc_int32_t character) { return encodeUtf8(static_cast<char32_t>(character)); });
}

std::string toUpperCase(std::string_view text) {
    return mapCharacters(text, [](utf8proc_int32_t character) {
        return character == U'ß' ? "SS" : encodeUtf8(static_cast<char32_t>(utf8proc_toupper(character)));
    });
}

std::string_view utf8Prefix(std::string_view text, std::size_t bytes) {
    const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80; };
    while (bytes > 0 && bytes < text.size() && continues(bytes)) --bytes;
    return text.substr(0, bytes);
}

}  // namespace engine
