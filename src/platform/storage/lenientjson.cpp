#include "platform/storage/lenientjson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "platform/base/strings.h"
#include "platform/text/unicode.h"

namespace engine {
namespace {

enum class Outcome { Read, LeftOut, Broken };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// A number as 0.DIGITS times ten to the power of `exponent`, with no 0 at either end of its digits, so that two
/// spellings of one value are alike. Zero has no digits and no sign.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    bool operator==(const Decimal&) const = default;
};

/// Of a number that JSON allows. An exponent so far out that no double comes near is held at one that far out.
Decimal decimalOf(std::string_view spelled) {
    constexpr std::int64_t kFarthest = std::int64_t{1} << 50;
    Decimal decimal;
    std::size_t at = spelled.front() == '-';
    // The digits before the point from the first that is not 0, or less the zeros after the point before it.
    std::int64_t beforePoint = 0;
    bool pointPassed = false;
    for (; at < spelled.size() && spelled[at] != 'e' && spelled[at] != 'E'; ++at) {
        if (spelled[at] == '.') {
            pointPassed = true;
        } else if (spelled[at] != '0' || !decimal.digits.empty()) {
            decimal.digits += spelled[at];
            beforePoint += !pointPassed;
        } else {
            beforePoint -= pointPassed;
        }
    }
    std::int64_t exponent = 0;
    if (at < spelled.size()) {
        const bool down = spelled[++at] == '-';
        at += spelled[at] == '-' || spelled[at] == '+';
        for (; at < spelled.size(); ++at) exponent = std::min(exponent * 10 + (spelled[at] - '0'), kFarthest);
        if (down) exponent = -exponent;
    }
    while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
    if (decimal.digits.empty()) return decimal;
    decimal.negative = spelled.front() == '-';
    decimal.exponent = beforePoint + exponent;
    return decimal;
}

/// The shortest spelling that reads back to the double.
std::string shortestForm(double value) {
    std::array<char, 64> spelled{};
    return {spelled.data(), std::to_chars(spelled.data(), spelled.data() + spelled.size(), value).ptr};
}

/// A double as the tables are written, which is not always in its shortest spelling.
std::string writtenForm(double value) {
    std::array<char, 64> spelled{};
    return {spelled.data(), nlohmann::detail::to_chars(spelled.data(), spelled.data() + spelled.size(), value)};
}

/// Empties the value from its last and deepest members up. Unlike its destructor, which moves an array's or an
/// object's members to a list of their own, it takes no memory, so it can undo a reading that the memory cannot hold.
/// The value may nest no more than `kDeepestNesting` deep.
void dismantle(KeyedJson& value) {
    std::array<KeyedJson*, kDeepestNesting + 1> around{&value};
    std::size_t depth = 0;
    while (true) {
        KeyedJson& inner = *around[depth];
        if (inner.empty() || !inner.is_structured()) {
            if (depth == 0) break;
            --depth;
            continue;
        }
        KeyedJson& last = inner.is_array() ? inner.get_ref<KeyedJson::array_t&>().back()
                                           : std::prev(inner.get_ref<KeyedJson::object_t&>().end())->second;
        if (last.is_structured() && !last.empty()) {
            around[++depth] = &last;
        } else if (inner.is_array()) {
            inner.get_ref<KeyedJson::array_t&>().pop_back();
        } else {
            auto& members = inner.get_ref<KeyedJson::object_t&>();
            members.erase(std::prev(members.end()));
        }
    }
    value = nullptr;
}

/// Empties every earlier copy of a value in the same way.
void dismantle(EarlierCopies& earlier) {
    for (EarlierCopies::Copy& copy : earlier.copies) dismantle(copy.value);
    for (auto& [key, inner] : earlier.members) dismantle(inner);
}

/// What the allocator takes beside each block, and what a text holds of its bytes in place, without a block.
constexpr std::size_t kBesideABlock = 16;
constexpr std::size_t kTextInPlace = 15;

std::size_t heldByText(std::size_t size) { return size > kTextInPlace ? size + 1 + kBesideABlock : 0; }

/// What a value holds in memory as the reader counts it, but for its members: a string's text, an array or an
/// object itself, as the library holds them.
std::size_t heldAlone(const KeyedJson& value) {
    if (value.is_string())
        return sizeof(std::string) + kBesideABlock + heldByText(value.get_ref<const std::string&>().size());
    if (value.is_array()) return sizeof(KeyedJson::array_t) + kBesideABlock;
    if (value.is_object()) return sizeof(KeyedJson::object_t) + kBesideABlock;
    return 0;
}

/// What a member of an object under `key`, or of an array, holds as its place there; an array may hold as much
/// again as it grows.
std::size_t heldAsMember(const std::string* key) {
    constexpr std::size_t kTreeNode = 32;
    if (!key) return 2 * sizeof(KeyedJson);
    return kTreeNode + sizeof(std::string) + sizeof(KeyedJson) + kBesideABlock + heldByText(key->size());
}

std::size_t heldByReading(const KeyedJson& value) {
    std::size_t held = heldAlone(value);
    if (value.is_array()) {
        for (const KeyedJson& item : value) held += heldAsMember(nullptr) + heldByReading(item);
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items()) held += heldAsMember(&key) + heldByReading(member);
    }
    return held;
}

std::size_t mostHeldBy(std::size_t bytes) { return kHeldByAnyText + kMostHeldPerByte * bytes; }

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text), mostHeld_(mostHeldBy(text.size())) {}

    std::optional<LenientReading> read() {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
        LenientReading reading;
        oddities_ = &reading.oddities;
        earlier_ = &reading.earlier;
        skipSpace();
        Outcome read = Outcome::Broken;
        try {
            read = value(reading.value, 0);
        } catch (const std::bad_alloc&) {
            // What was read so far goes without taking more, and the text counts as not read.
            dismantle(reading.value);
            dismantle(reading.earlier);
        }
        if (read != Outcome::Read) return std::nullopt;
        skipSpace();
        if (more()) {
            constexpr std::string_view kZeroOrSpace{" \t\n\r\0", 5};
            if (text_.find_first_not_of(kZeroOrSpace, at_) != text_.npos) return std::nullopt;
            note("the text ends in zero bytes, which are left out");
        }
        if (unlisted_ > 0) oddities_->push_back("... and " + std::to_string(unlisted_) + " more");
        return reading;
    }

private:
    /// The members of an object whose keys were repaired, by their keys as the text spells them, so that only a key
    /// given twice in the text meets itself: each with its key as it is read.
    using RepairedMembers = std::map<std::string, std::pair<std::string, KeyedJson>, std::less<>>;

    /// A key, or else an index, of a value around the one being read.
    struct Step {
        const std::string* key;
        std::size_t index;
        /// Whether the value will stand under that key, which one that was repaired may not.
        bool keyStays = true;
    };

    bool more() const { return at_ < text_.size(); }
    bool next(char c) const { return more() && text_[at_] == c; }
    bool take(char c) {
        if (!next(c)) return false;
        ++at_;
        return true;
    }
    void skipSpace() {
        while (more() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
    }

    void note(const std::string& what) {
        if (oddities_->size() == kMostOddities) {
            ++unlisted_;
            return;
        }
        std::string where;
        for (const auto& [key, index, keyStays] : where_) {
            if (!where.empty()) where += '/';
            where += key ? replaceAll(replaceAll(shortened(*key), "~", "~0"), "/", "~1") : std::to_string(index);
        }
        oddities_->push_back(where_.empty() ? what : where + ": " + what);
    }

    /// Counts what a value holds, as if the memory had run out when it is more than the text may hold.
    void hold(std::size_t bytes) {
        held_ += bytes;
        if (held_ > mostHeld_) throw std::bad_alloc{};
    }

    /// Once the value of the innermost step has been read.
    void leave() {
        where_.pop_back();
        if (earlierAt_.size() > where_.size()) earlierAt_.resize(where_.size());
    }

    /// `depth` is the number of arrays and objects around the value.
    Outcome value(KeyedJson& into, int depth) {
        if (!more()) return Outcome::Broken;
        switch (text_[at_]) {
            case '{':
            case '[':
                if (depth == kDeepestNesting) {
                    note("nested more than " + std::to_string(kDeepestNesting) + " deep, is left out");
                    return skipNested() ? Outcome::LeftOut : Outcome::Broken;
                }
                return text_[at_] == '{' ? object(into, depth + 1) : array(into, depth + 1);
            case '"': {
                std::string text;
                if (!string(text)) return Outcome::Broken;
                into = std::move(text);
                hold(heldAlone(into));
                return Outcome::Read;
            }
            case 't': return literal("true", into, true);
            case 'f': return literal("false", into, false);
            case 'n': return literal("null", into, nullptr);
            default: return number(into);
        }
    }

    Outcome literal(std::string_view word, KeyedJson& into, KeyedJson meant) {
        if (text_.substr(at_, word.size()) != word) return Outcome::Broken;
        at_ += word.size();
        into = std::move(meant);
        return Outcome::Read;
    }

    Outcome object(KeyedJson& into, int depth) {
        ++at_;
        into = KeyedJson::object();
        hold(heldAlone(into));
        RepairedMembers repairedMembers;
        skipSpace();
        if (take('}')) return Outcome::Read;
        try {
            return members(into, repairedMembers, depth);
        } catch (const std::bad_alloc&) {
            for (auto& [spelled, member] : repairedMembers) dismantle(member.second);
            throw;
        }
    }

    Outcome members(KeyedJson& into, RepairedMembers& repairedMembers, int depth) {
        auto& members = into.get_ref<KeyedJson::object_t&>();
        do {
            skipSpace();
            const std::size_t keyStart = at_;
            std::string key;
            bool repaired = false;
            if (!next('"') || !string(key, &repaired)) return Outcome::Broken;
            const std::string_view spelled = text_.substr(keyStart, at_ - keyStart);
            skipSpace();
            if (!take(':')) return Outcome::Broken;
            skipSpace();
            if (repaired) {
                const auto [found, isNew] = repairedMembers.try_emplace(std::string{spelled}, std::move(key), nullptr);
                if (isNew) hold(heldAsMember(&found->second.first));
                where_.push_back({&found->second.first, 0, false});
                const Outcome read = member(found->second.second, !isNew, depth);
                if (read == Outcome::Broken) return read;
                if (read == Outcome::LeftOut) repairedMembers.erase(found);
            } else {
                const auto [found, isNew] = members.try_emplace(std::move(key));
                if (isNew) hold(heldAsMember(&found->first));
                where_.push_back({&found->first, 0});
                const Outcome read = member(found->second, !isNew, depth);
                if (read == Outcome::Broken) return read;
                if (read == Outcome::LeftOut) members.erase(found);
            }
            leave();
            skipSpace();
        } while (take(','));
        if (!take('}')) return Outcome::Broken;
        keepBeside(members, repairedMembers);
        return Outcome::Read;
    }

    /// The value of a member, whose key the object may have given before.
    Outcome member(KeyedJson& into, bool givenBefore, int depth) {
        if (givenBefore) {
            note("is given more than once, and the last is read");
            keepEarlier(std::move(into));
        }
        return value(into, depth);
    }

    /// Each member whose key was repaired goes under that key, or where another member holds it, under the first of
    /// "KEY (2)", "KEY (3)"... that is free.
    static void keepBeside(KeyedJson::object_t& members, RepairedMembers& repaired) {
        // Of each key, the number to try first, so that many keys repaired alike take time that grows with them.
        std::map<std::string, int, std::less<>> nextNumber;
        for (auto& [spelled, member] : repaired) {
            auto& [key, value] = member;
            std::string distinct = key;
            for (int& number = nextNumber.try_emplace(key, 2).first->second; members.contains(distinct); ++number)
                distinct = key + " (" + std::to_string(number) + ")";
            members.emplace(std::move(distinct), std::move(value));
        }
    }

    /// Keeps the copy of the value being read that a later one replaces, unless it lies where none is kept.
    void keepEarlier(KeyedJson&& copy) {
        if (!std::ranges::all_of(where_, [](const Step& step) { return step.key && step.keyStays; })) return;
        EarlierCopies* node = earlier_;
        // Of each step the node is found once, however many copies are kept beneath it.
        for (std::size_t step = 0; step < where_.size(); ++step) {
            if (step == earlierAt_.size()) {
                EarlierCopies* parent = step == 0 ? earlier_ : earlierAt_.back();
                earlierAt_.push_back(&parent->members[*where_[step].key]);
            }
            node = earlierAt_[step];
        }
        node->copies.push_back({earlierCount_++, std::move(copy)});
    }

    Outcome array(KeyedJson& into, int depth) {
        ++at_;
        into = KeyedJson::array();
        hold(heldAlone(into));
        auto& items = into.get_ref<KeyedJson::array_t&>();
        skipSpace();
        if (take(']')) return Outcome::Read;
        std::size_t index = 0;
        do {
            skipSpace();
            where_.push_back({nullptr, index++});
            hold(heldAsMember(nullptr));
            const Outcome read = value(items.emplace_back(), depth);
            if (read == Outcome::Broken) return read;
            if (read == Outcome::LeftOut) items.pop_back();
            leave();
            skipSpace();
        } while (take(','));
        return take(']') ? Outcome::Read : Outcome::Broken;
    }

    /// Past the array or object that begins here, which is not read, nor are the texts inside it. False when the text
    /// ends inside it.
    bool skipNested() {
        std::size_t open = 0;
        while (more()) {
            const char c = text_[at_++];
            if (c == '"' && !skipString()) return false;
            if (c == '[' || c == '{') ++open;
            if ((c == ']' || c == '}') && --open == 0) return true;
        }
        return false;
    }

    /// From past the opening quote to past the closing one. False when the text ends inside it.
    bool skipString() {
        while (true) {
            const std::size_t stop = text_.find_first_of("\"\\", at_);
            if (stop == text_.npos) return false;
            at_ = stop + 1;
            if (text_[stop] == '"') return true;
            ++at_;
        }
    }

    /// From the opening quote to past the closing one. `repaired`, if given, tells whether a byte that is no UTF-8 or
    /// half a surrogate pair was read as U+FFFD. False when the text ends inside it.
    bool string(std::string& into, bool* repaired = nullptr) {
        ++at_;
        bool odd = false;
        const auto oddity = [&](const std::string& what) {
            if (!odd) note(what);
            odd = true;
        };
        bool halfPair = false;
        while (true) {
            const std::size_t run = text_.find_first_of("\"\\", at_);
            if (run == text_.npos) return false;
            const std::string_view plain = text_.substr(at_, run - at_);
            if (std::ranges::any_of(plain, [](unsigned char c) { return c < 0x20; }))
                oddity("holds a control character, read as itself");
            into.append(plain);
            at_ = run + 1;
            if (text_[run] == '"') break;
            if (!more()) return false;
            const char escaped = text_[at_++];
            switch (escaped) {
                case 'b': into += '\b'; break;
                case 'f': into += '\f'; break;
                case 'n': into += '\n'; break;
                case 'r': into += '\r'; break;
                case 't': into += '\t'; break;
                case 'u': into += codePoint(oddity, halfPair); break;
                case '"':
                case '\\':
                case '/': into += escaped; break;
                default: into += escaped; oddity("holds an unknown escape, read as the character escaped");
            }
        }
        bool noUtf8 = false;
        if (std::string valid = toValidUtf8(into); valid != into) {
            into = std::move(valid);
            noUtf8 = true;
            oddity("holds a byte that is no UTF-8, read as U+FFFD");
        }
        if (repaired) *repaired = halfPair || noUtf8;
        return true;
    }

    /// After "\u": the character, of one escape or of a pair of surrogates. `halfPair` is set when it is half a pair.
    template <class Oddity>
    std::string codePoint(const Oddity& oddity, bool& halfPair) {
        const auto hex = [this](std::size_t from) -> std::optional<char32_t> {
            unsigned value = 0;
            if (from + 4 > text_.size()) return std::nullopt;
            const auto [end, error] = std::from_chars(text_.data() + from, text_.data() + from + 4, value, 16);
            if (error != std::errc{} || end != text_.data() + from + 4) return std::nullopt;
            return static_cast<char32_t>(value);
        };
        const auto first = hex(at_);
        if (!first) {
            oddity("holds an unknown escape, read as the character escaped");
            return "u";
        }
        at_ += 4;
        const bool high = *first >= 0xD800 && *first <= 0xDBFF;
        const bool low = *first >= 0xDC00 && *first <= 0xDFFF;
        if (!high && !low) return encodeUtf8(*first);
        if (high && text_.substr(at_, 2) == "\\u") {
            if (const auto second = hex(at_ + 2); second && *second >= 0xDC00 && *second <= 0xDFFF) {
                at_ += 6;
                return encodeUtf8(0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00));
            }
        }
        oddity("holds half a surrogate pair, read as U+FFFD");
        halfPair = true;
        return encodeUtf8(0xFFFD);
    }

    Outcome number(KeyedJson& into) {
        const std::size_t start = at_;
        take('-');
        const auto digits = [this] {
            const std::size_t from = at_;
            while (more() && isDigit(text_[at_])) ++at_;
            return at_ > from;
        };
        if (!take('0') && !(more() && text_[at_] != '0' && digits())) return Outcome::Broken;
        bool whole = true;
        if (take('.')) {
            if (!digits()) return Outcome::Broken;
            whole = false;
        }
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (!digits()) return Outcome::Broken;
            whole = false;
        }
        const std::string_view spelled = text_.substr(start, at_ - start);
        const char* const begin = spelled.data();
        const char* const end = begin + spelled.size();
        if (whole && spelled.front() == '-') {
            std::int64_t value = 0;
            if (std::from_chars(begin, end, value).ec == std::errc{}) {
                into = value;
                return Outcome::Read;
            }
        } else if (whole) {
            std::uint64_t value = 0;
            if (std::from_chars(begin, end, value).ec == std::errc{}) {
                into = value;
                return Outcome::Read;
            }
        }
        double value = 0;
        if (std::from_chars(begin, end, value).ec != std::errc{} || !std::isfinite(value)) {
            into = tooFarOut(spelled);
            return Outcome::Read;
        }
        into = value;
        const Decimal asSpelled = decimalOf(spelled);
        if (const std::string shortest = shortestForm(value);
            asSpelled != decimalOf(shortest) && asSpelled != decimalOf(writtenForm(value)))
            note(shortened(spelled) + " has more digits than a number holds, and is read as " + shortest);
        return Outcome::Read;
    }

    /// A number that a double cannot hold, as near as a double comes, at the end that its size says.
    double tooFarOut(std::string_view spelled) {
        const double sign = spelled.front() == '-' ? -1 : 1;
        if (decimalOf(spelled).exponent > 0) {
            note(shortened(spelled) + " is beyond the largest number, and read as the largest");
            return sign * std::numeric_limits<double>::max();
        }
        note(shortened(spelled) + " is too small to hold, and read as 0");
        return sign * 0.0;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    /// Of the values around the one being read.
    std::vector<Step> where_;
    std::vector<std::string>* oddities_ = nullptr;
    /// What the values read so far hold, and the most that they may.
    std::size_t held_ = 0;
    std::size_t mostHeld_;
    EarlierCopies* earlier_ = nullptr;
    /// Of each step of `where_` from the first, as far as it has been needed, where its earlier copies are kept.
    std::vector<EarlierCopies*> earlierAt_;
    std::size_t earlierCount_ = 0;
    /// How many oddities there were past those listed.
    std::size_t unlisted_ = 0;
};

}  // namespace

std::optional<LenientReading> readLeniently(std::string_view text) { return Reader{text}.read(); }

std::string readableText(const KeyedJson& value) {
    std::string text = tableText(value, false);
    const std::size_t held = heldByReading(value);
    if (held > mostHeldBy(text.size())) text.resize((held - kHeldByAnyText) / kMostHeldPerByte + 1, ' ');
    return text;
}

}  // namespace engine
