// Standard base64.
#pragma once

#include <string>
#include <string_view>

namespace lumka::base64 {

std::string encode(std::string_view bytes);
/// Skips every character outside the alphabet.
std::string decode(std::string_view text);

}  // namespace lumka::base64
