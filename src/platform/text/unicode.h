// Operations on UTF-8 that must know where a character ends.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Every byte that belongs to no valid character becomes the replacement mark.
std::string toValidUtf8(std::string_view text);
std::string toUpperCase(std::string_view text);
/// A value that is no character gives the replacement mark.
std::string encodeUtf8(char32_t codePoint);
/// The longest start of the text that fits in `bytes` and cuts no character in half.
std::string_view utf8Prefix(std::string_view text, std::size_t bytes);
/// At most a few dozen bytes of a text, for a line that tells of it: cut where a character ends, and followed by an
/// ellipsis when cut.
std::string shortened(std::string_view text);

}  // namespace engine
