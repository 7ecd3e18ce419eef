#include "platform/storage/lenientjson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/unicode.h"

namespace engine {
namespace {

enum class Outcome { Read, LeftOut, Broken };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether a number that a double cannot hold lies beyond its largest, rather than below its smallest.
bool isBeyondLargest(std::string_view number) {
    if (const auto exponent = number.find_first_of("eE"); exponent != number.npos) return number[exponent + 1] != '-';
    const std::string_view whole = number.substr(number.front() == '-');
    return whole.substr(0, whole.find('.')) != "0";
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<LenientReading> read() {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
        LenientReading reading;
        oddities_ = &reading.oddities;
        skipSpace();
        if (value(reading.value, 0) != Outcome::Read) return std::nullopt;
        skipSpace();
        if (at_ != text_.size()) return std::nullopt;
        return reading;
    }

private:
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
        KeyedJson::json_pointer where;
        for (const std::string& step : where_) where /= step;
        oddities_->push_back(where.to_string() + ": " + what);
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
        auto& members = into.get_ref<KeyedJson::object_t&>();
        skipSpace();
        if (take('}')) return Outcome::Read;
        do {
            skipSpace();
            std::string key;
            if (!next('"') || !string(key)) return Outcome::Broken;
            skipSpace();
            if (!take(':')) return Outcome::Broken;
            skipSpace();
            const auto [member, first] = members.try_emplace(key);
            where_.push_back(std::move(key));
            if (!first) note("is given more than once, and the last is read");
            const Outcome read = value(member->second, depth);
            if (read == Outcome::Broken) return read;
            if (read == Outcome::LeftOut) members.erase(member);
            where_.pop_back();
            skipSpace();
        } while (take(','));
        return take('}') ? Outcome::Read : Outcome::Broken;
    }

    Outcome array(KeyedJson& into, int depth) {
        ++at_;
        into = KeyedJson::array();
        auto& items = into.get_ref<KeyedJson::array_t&>();
        skipSpace();
        if (take(']')) return Outcome::Read;
        std::size_t index = 0;
        do {
            skipSpace();
            where_.push_back(std::to_string(index++));
            KeyedJson item;
            const Outcome read = value(item, depth);
            if (read == Outcome::Broken) return read;
            if (read == Outcome::Read) items.push_back(std::move(item));
            where_.pop_back();
            skipSpace();
        } while (take(','));
        return take(']') ? Outcome::Read : Outcome::Broken;
    }

    /// Past the array or object that begins here, which is not read. False when the text ends inside it.
    bool skipNested() {
        int open = 0;
        while (more()) {
            const char c = text_[at_];
            if (c == '"') {
                std::string ignored;
                if (!string(ignored)) return false;
                continue;
            }
            ++at_;
            if (c == '[' || c == '{') ++open;
            if ((c == ']' || c == '}') && --open == 0) return true;
        }
        return false;
    }

    /// From the opening quote to past the closing one. False when the text ends inside it.
    bool string(std::string& into) {
        ++at_;
        bool odd = false;
        const auto oddity = [&](const std::string& what) {
            if (!odd) note(what);
            odd = true;
        };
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
                case 'u': into += codePoint(oddity); break;
                case '"':
                case '\\':
                case '/': into += escaped; break;
                default: into += escaped; oddity("holds an unknown escape, read as the character escaped");
            }
        }
        if (std::string valid = toValidUtf8(into); valid != into) {
            into = std::move(valid);
            oddity("holds a byte that is no UTF-8, read as U+FFFD");
        }
        return true;
    }

    /// After "\u": the character, of one escape or of a pair of surrogates.
    template <class Oddity>
    std::string codePoint(const Oddity& oddity) {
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
        if (std::from_chars(begin, end, value).ec != std::errc{} || !std::isfinite(value)) value = tooFarOut(spelled);
        into = value;
        return Outcome::Read;
    }

    /// A number that a double cannot hold, as near as a double comes.
    double tooFarOut(std::string_view spelled) {
        const double sign = spelled.front() == '-' ? -1 : 1;
        if (isBeyondLargest(spelled)) {
            note(std::string{spelled} + " is beyond the largest number, and read as the largest");
            return sign * std::numeric_limits<double>::max();
        }
        note(std::string{spelled} + " is too small to hold, and read as 0");
        return sign * 0.0;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    /// The keys and indexes of the values around the one being read.
    std::vector<std::string> where_;
    std::vector<std::string>* oddities_ = nullptr;
};

}  // namespace

std::optional<LenientReading> readLeniently(std::string_view text) { return Reader{text}.read(); }

}  // namespace engine
