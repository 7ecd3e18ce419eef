/*
 * Walks through UTF-8 one character at a time with utf8proc, to repair text, change its case or
 * cut it. Repair and upper case share mapCharacters and differ in what their callback appends. The
 * cutting functions look at the bits of single bytes instead, so they need no decoding.
 */
#include "platform/text/unicode.h"

#include <utf8proc.h>

#include <array>

namespace engine {
namespace {

constexpr utf8proc_int32_t kReplacementMark = 0xfffd;

/// Hands `convert` each character and the bytes that spell it, the replacement mark for a byte that belongs to
/// no valid character.
template <class Convert>
std::string mapCharacters(std::string_view text, Convert convert) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        const bool valid = length > 0;
        // A bad byte is skipped alone, so the loop moves on and decoding resumes at the very next
        // byte.
        const std::size_t taken = valid ? static_cast<std::size_t>(length) : 1;
        // The empty spelling marks a bad byte. A replacement mark that was already in the text
        // arrives with its own three bytes.
        convert(result, valid ? character : kReplacementMark, valid ? text.substr(0, taken) : std::string_view{});
        text.remove_prefix(taken);
    }
    return result;
}

}  // namespace

std::string encodeUtf8(char32_t codePoint) {
    auto character = static_cast<utf8proc_int32_t>(codePoint);
    // Surrogates and values above 0x10FFFF are replaced here, so the encoding fits into four
    // bytes.
    if (!utf8proc_codepoint_valid(character)) character = kReplacementMark;
    std::array<utf8proc_uint8_t, 4> bytes{};
    return {bytes.begin(), bytes.begin() + utf8proc_encode_char(character, bytes.data())};
}

std::string toValidUtf8(std::string_view text) {
    return mapCharacters(text, [](std::string& into, utf8proc_int32_t character, std::string_view spelled) {
        if (spelled.empty()) {
            into += encodeUtf8(static_cast<char32_t>(character));
        } else {
            into += spelled;
        }
    });
}

std::string toUpperCase(std::string_view text) {
    return mapCharacters(text, [](std::string& into, utf8proc_int32_t character, std::string_view) {
        // The library maps one character to one, so the pair of letters is written here: "straße"
        // becomes "STRASSE".
        into += character == U'ß' ? "SS" : encodeUtf8(static_cast<char32_t>(utf8proc_toupper(character)));
    });
}

// Steps back from the limit while the byte there continues a character. "aß" has three bytes; a
// limit of 2 points at the second byte of "ß", so the cut moves to 1 and leaves "a". A limit
// beyond the end gives the whole text.
std::string_view utf8Prefix(std::string_view text, std::size_t bytes) {
    const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80; };
    while (bytes > 0 && bytes < text.size() && continues(bytes)) --bytes;
    return text.substr(0, bytes);
}

std::string shortened(std::string_view text) {
    constexpr std::size_t kMostBytes = 32;
    const std::string_view start = utf8Prefix(text, kMostBytes);
    // The lengths are compared before the repair, which can lengthen a text: one bad byte becomes
    // three.
    return toValidUtf8(start) + (start.size() < text.size() ? "..." : "");
}

}  // namespace engine
