#include "core/booksystem/libs/remotecontrol/base64.h"

namespace lumka::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0, held = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (held += 8; held >= 6; held -= 6) text += kAlphabet[bits >> (held - 6) & 63];
    }
    if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string decode(std::string_view text) {
    std::string bytes;
    std::size_t bits = 0, held = 0;
    for (const char character : text) {
        const std::size_t value = kAlphabet.find(character);
        if (value == kAlphabet.npos) continue;
        bits = bits << 6 | value;
        if ((held += 6) >= 8) bytes += static_cast<char>(bits >> (held -= 8));
    }
    return bytes;
}

}  // namespace lumka::base64
