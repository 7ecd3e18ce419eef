// Reads JSON that a hand, an old editor or a spoiled disk may have changed, so that a value which cannot be held as
// it stands costs only itself, and the time to read grows with the text, whatever its shape.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/jsonstore.h"

namespace engine {

struct LenientReading {
    KeyedJson value;
    /// What was read otherwise than it stood, a line each, beginning with where it stood, as "/10/name: ...".
    std::vector<std::string> oddities;
};

/// Nothing only when the text is not JSON at all: cut short, or with a stray character between its values.
/// Otherwise, each of these is read as near as it can be, and told of among the oddities:
/// - a number beyond the largest that a double holds is read as the largest, with its sign;
/// - a surrogate escape without its other half, or a byte that belongs to no UTF-8 character, as U+FFFD;
/// - an unknown escape as the character escaped, a control character as itself;
/// - of a key given twice in one object, the last is read;
/// - a value nested more than `kDeepestNesting` arrays and objects deep is left out.
std::optional<LenientReading> readLeniently(std::string_view text);

}  // namespace engine
