// Hands the lenient reader any bytes at all. What a strict reader reads, it must read alike, each value of the same
// type and each double bit for bit, finding nothing odd but keys given twice, values nested too deep and numbers not
// held digit for digit; of any other text it reads nothing, or finds something odd. It must never fail.
#include "platform/storage/lenientjson.h"

#include <cstdint>
#include <string_view>

#include "support/lenientjsontexts.h"

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = engine::readLeniently(text);
    // A strict reader takes a zero byte for the end of the text.
    if (contains(text, {"\0", 1}) || !engine::KeyedJson::accept(text)) {
        if (read && read->oddities.empty()) __builtin_trap();
        return 0;
    }
    if (!read) __builtin_trap();
    bool leftOut = false;
    for (const std::string& line : read->oddities) {
        leftOut = leftOut || contains(line, "nested more than");
        if (!contains(line, "is given more than once") && !contains(line, "nested more than") &&
            !contains(line, "has more digits than a number holds") && !contains(line, "too small to hold") &&
            !line.starts_with("... and "))
            __builtin_trap();
    }
    if (!leftOut && !engine::lenienttexts::alike(read->value, engine::KeyedJson::parse(text))) __builtin_trap();
    return 0;
}
