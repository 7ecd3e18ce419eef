// Reads JSON that a hand, an old editor or a spoiled disk may have changed, so that a value which cannot be held as
// it stands costs only itself, and the time and memory to read grow with the text, whatever its shape.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/jsonstore.h"

namespace engine {

/// How many oddities a reading lists; the rest are only counted.
inline constexpr std::size_t kMostOddities = 100;

/// The copies of a key given more than once in an object but the last, by where they stood: for a reader that may
/// take an earlier copy where the last will not do. Copies inside arrays, or under a key that was repaired, are not
/// kept.
struct EarlierCopies {
    struct Copy {
        /// Its place among all the earlier copies of the text, in the order in which later copies replaced them, so
        /// that a copy kept from inside another comes before it.
        std::size_t order;
        KeyedJson value;
    };
    /// Of the key that leads here, in the order of the text.
    std::vector<Copy> copies;
    /// Deeper in the value, by key.
    std::map<std::string, EarlierCopies, std::less<>> members;
};

struct LenientReading {
    KeyedJson value;
    EarlierCopies earlier;
    /// What was read otherwise than it stood, a line each: the first `kMostOddities`, then "... and N more" when there
    /// were more. A line about a value inside the text's value begins with where it stood, as "10/name: ...", each key
    /// on the way cut to a few dozen bytes.
    std::vector<std::string> oddities;
};

/// What reading may hold in memory for each byte of a text, beyond what any text may hold, as the reader counts what
/// its values take: a text whose values would hold more counts as one that the memory cannot hold, so that no text
/// of a shape that costs far more than its size can take the memory of a start.
inline constexpr std::size_t kMostHeldPerByte = 10;
inline constexpr std::size_t kHeldByAnyText = std::size_t{1} << 20;

/// Nothing only when the text is not JSON at all, cut short, or with a stray character between its values, or when
/// its values would hold more memory than its size allows.
/// Otherwise, each of these is read as near as it can be, and told of among the oddities:
/// - a number whose digits are neither those of the shortest spelling that reads back to its double nor those that a
///   table is written with is read as the nearest double; one beyond the largest that a double holds, as the
///   largest, and one below the smallest, as 0, each with its sign;
/// - a surrogate escape without its other half, or a byte that belongs to no UTF-8 character, as U+FFFD; a key so
///   repaired that is alike another key of the object is read as the first of "KEY (2)", "KEY (3)"... that is free;
/// - an unknown escape as the character escaped, a control character as itself;
/// - of a key given twice in one object, the last is read, and the others are kept among the earlier copies;
/// - a value nested more than `kDeepestNesting` arrays and objects deep is left out;
/// - zero bytes after the value, as a disk may leave after a power cut, are left out.
/// "\u0000" is the character U+0000, and no oddity.
std::optional<LenientReading> readLeniently(std::string_view text);

/// The value's text on one line, which `readLeniently` reads again within the memory that its size allows: where its
/// values would take more, spaces after it make it long enough.
std::string readableText(const KeyedJson& value);

}  // namespace engine
