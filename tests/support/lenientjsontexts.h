// Texts for the lenient reader, which its tests check and its fuzzing starts from: JSON that a strict reader reads,
// JSON with values that cannot be held as they stand, and texts that are no JSON at all.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/storage/jsonstore.h"

namespace engine::lenienttexts {

/// A text with each "_" in `spaced` replaced by `space`, or only the one at `only`.
inline std::string spacedOut(std::string_view spaced, std::string_view space, std::size_t only = std::string::npos) {
    std::string text;
    for (std::size_t at = 0; at < spaced.size(); ++at) {
        if (spaced[at] != '_') {
            text += spaced[at];
        } else if (only == std::string::npos || only == at) {
            text += space;
        }
    }
    return text;
}

/// Whether two values are alike in type as well as in value, each double bit for bit: `==` takes 1 for 1.0, a signed
/// integer for an unsigned one and -0.0 for 0.0.
inline bool alike(const KeyedJson& one, const KeyedJson& other) {
    if (one.type() != other.type()) return false;
    if (one.is_number_float())
        return std::bit_cast<std::uint64_t>(one.get<double>()) == std::bit_cast<std::uint64_t>(other.get<double>());
    if (!one.is_structured()) return one == other;
    if (one.size() != other.size()) return false;
    for (auto a = one.begin(), b = other.begin(); a != one.end(); ++a, ++b) {
        if ((one.is_object() && a.key() != b.key()) || !alike(*a, *b)) return false;
    }
    return true;
}

/// Where white space may stand.
inline constexpr std::string_view kSpaced =
    R"(_{_"a"_:_[_1_,_-2.5e1_,_"x y"_,_true_,_false_,_null_,_{_}_,_[_]_]_,_"b"_:_{_"c"_:_"d"_}_}_)";

/// Every escape there is, and a character of each length in UTF-8.
inline constexpr std::string_view kEscapes = R"("\"\\\/\b\f\n\r\t\u0041\u00e9\u20AC\uabcd\uD83D\uDE00\ud83d\ude00")";

/// Read as a strict reader reads them, with no oddity.
inline std::vector<std::string> strict() {
    std::vector<std::string> texts{
        R"({"a": [1, -2, 3.5, -0.25e2, 1E3, true, false, null, {}, []], "b": {"c": "d"}, "": ""})",
        R"(  {"text": "\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00 é"}  )",
        "\xEF\xBB\xBF{\"after a mark\": 1}",
        R"({"big": 18446744073709551615, "low": -9223372036854775808})",
        R"({"brackets in a text": "[[[{{{", "k": 0})",
        std::string{kEscapes},
        R"({"\u0000": 1, "\ufffd": 2, "a\u0000b": "\u0000"})",
        R"(["\u0041\u0000", "\/\/"])",
        R"([0, -0, 0.0, -0.0, 1, -1, 2.50, 1e5, 1E+5, 1e-5, 0.1, 0.5e-0, 100, 123456789012345, 0e999999])",
        R"([1.7976931348623157e308, -1.7976931348623157e308, 2.2250738585072014e-308, 5e-324, -5e-324, 1e-310])",
        R"([9007199254740992e0, 1.5e300, -1.5E-300, 0.30000000000000004])",
        // In their shortest spelling, and as a table is written, which is not always the shortest.
        R"([1e23, 8.45e21, 4.91e-6, 0.01207, 9.999999999999999e+22, 4.9099999999999996e-06, 0.012070000000000001])",
        "1",
        "-0.5",
        R"("text")",
        "null",
        "[]",
        "{}",
    };
    for (const std::string_view space : {" ", "\t", "\n", "\r", " \t\n\r"}) {
        texts.push_back(spacedOut(kSpaced, space));
        for (std::size_t at = 0; at < kSpaced.size(); ++at) {
            if (kSpaced[at] == '_') texts.push_back(spacedOut(kSpaced, space, at));
        }
    }
    return texts;
}

inline std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// What is kept of 70 arrays nested in each other, beneath `above` arrays and objects, and where the array that would
/// lie 65 deep stood.
inline KeyedJson keptOfDeep(int above) { return KeyedJson::parse(nested(kDeepestNesting - above)); }
inline std::string leftOutOfDeep(int above) {
    std::string place;
    for (int depth = above; depth < kDeepestNesting; ++depth) place += "/0";
    return place + ": nested more than 64 deep, is left out";
}

/// Read with each of its oddities, a line that begins as given.
struct Odd {
    std::string text;
    KeyedJson meant;
    std::vector<std::string> oddities;
};

inline std::vector<Odd> odd() {
    using namespace std::string_literals;
    const std::string deep = nested(70);
    // Arrays 70 deep whose texts past the 64th hold brackets, quotes and escapes.
    const std::string deepTexts =
        std::string(66, '[') + R"("]]}}\"]]", {"}]": "\\"}, ["\\\"[[", "{"], "\\\\")" + std::string(66, ']');
    // Objects 70 deep, each the member "a" of the one around it, of which 64 are kept.
    std::string deepObjects = "1";
    for (int depth = 0; depth < 70; ++depth) deepObjects = R"({"a": )" + deepObjects + "}";
    KeyedJson keptOfDeepObjects = KeyedJson::object();
    std::string deepObjectsLeftOut = "a";
    for (int depth = 1; depth < kDeepestNesting; ++depth) {
        keptOfDeepObjects = {{"a", std::move(keptOfDeepObjects)}};
        deepObjectsLeftOut += "/a";
    }
    deepObjectsLeftOut += ": nested more than 64 deep, is left out";
    const std::string zeros(16, '\0');
    const std::string hundreds(400, '0');
    const double most = std::numeric_limits<double>::max();
    const std::string mark = "\uFFFD";
    const std::string beyond = " is beyond the largest number, and read as the largest";
    const std::string tooSmall = " is too small to hold, and read as 0";
    const std::string digits = " has more digits than a number holds, and is read as ";
    const std::string halfPair = "0: holds half a surrogate pair, read as U+FFFD";
    const std::string unknown = "0: holds an unknown escape, read as the character escaped";
    const std::string noUtf8 = "holds a byte that is no UTF-8, read as U+FFFD";
    std::string manyOdd = "[1e400";
    for (int more = 1; more < 150; ++more) manyOdd += ", 1e400";
    manyOdd += "]";
    std::vector<std::string> manyOddities;
    for (int index = 0; index < 100; ++index) manyOddities.push_back(std::to_string(index) + ": 1e400" + beyond);
    manyOddities.push_back("... and 50 more");
    std::string longKey;
    for (int letter = 0; letter < 5000; ++letter) longKey += "é";
    const std::string longKeyCut = longKey.substr(0, 32) + "...";
    return {
        {R"({"a": 1e400, "b": 2})", {{"a", most}, {"b", 2u}}, {"a: 1e400" + beyond}},
        {R"({"a": [-1.5E+309]})", {{"a", {-most}}}, {"a/0: -1.5E+309" + beyond}},
        {"[1" + hundreds + "]", {most}, {"0: 1" + std::string(31, '0') + "..." + beyond}},
        {"[-1" + hundreds + ".5]", {-most}, {"0: -1"}},
        {"[1" + hundreds + "e-10]", {most}, {"0: 1000"}},
        {"[0." + hundreds + "1e+99999999999999999999999]", {most}, {"0: 0.000"}},
        {"[1e99999999999999999999999, -1E+99999999999999999999999]", {most, -most}, {"0: 1e9", "1: -1E+9"}},
        {R"([1e-400, -1e-400])", {0.0, -0.0}, {"0: 1e-400" + tooSmall, "1: -1e-400" + tooSmall}},
        {"[0." + hundreds + "1e5]", {0.0}, {"0: 0.000"}},
        {"[-0." + hundreds + "1]", {-0.0}, {"0: -0.000"}},
        {"[1" + hundreds + "e-99999999999999999999]", {0.0}, {"0: 1000"}},
        {"[1e-99999999999999999999999]", {0.0}, {"0: 1e-9"}},
        {R"({"a": 123456789012345678901234567890})",
         {{"a", 1.2345678901234568e29}},
         {"a: 123456789012345678901234567890" + digits + "1.2345678901234568e+29"}},
        {R"([0.10000000000000001, 4.9e-324, 18446744073709551616, -9223372036854775809])",
         {0.1, 5e-324, 18446744073709551616.0, -9223372036854775809.0},
         {"0: 0.10000000000000001" + digits + "0.1", "1: 4.9e-324" + digits + "5e-324", "3: -9223372036854775809"}},
        {R"({"a": "x\ud800y"})", {{"a", "x" + mark + "y"}}, {"a: holds half a surrogate pair, read as U+FFFD"}},
        {R"({"a": "\udc00\ud83d"})", {{"a", mark + mark}}, {"a: holds half a surrogate pair"}},
        {R"(["\ud800", "\udc00", "\ud800\ud800", "\udc00\ud800", "\ud800\ud83d\ude00", "\udbff\udfff\udfff", "\udc00\udc00"])",
         {mark, mark, mark + mark, mark + mark, mark + "\U0001F600", "\U0010FFFF" + mark, mark + mark},
         {halfPair, "1: holds half", "2: holds half", "3: holds half", "4: holds half", "5: holds half",
          "6: holds half"}},
        {R"(["\ud800\n", "\ud800\u0041", "\ud800\"", "\ud800\\u", "\ud800\u12", "\ud800\q", "\ud800u0041"])",
         {mark + "\n", mark + "A", mark + "\"", mark + "\\u", mark + "u12", mark + "q", mark + "u0041"},
         {halfPair, "1: holds half", "2: holds half", "3: holds half", "4: holds half", "5: holds half",
          "6: holds half"}},
        {R"({"a": "\q\u12"})", {{"a", "qu12"}}, {"a: holds an unknown escape"}},
        {R"(["\'", "\x41", "\U0041", "\u12g4", "\u+123", "\u-123", "\u 123", "\u12"])",
         {"'", "x41", "U0041", "u12g4", "u+123", "u-123", "u 123", "u12"},
         {unknown, "1: holds an unknown", "2: holds an unknown", "3: holds an unknown", "4: holds an unknown",
          "5: holds an unknown", "6: holds an unknown", "7: holds an unknown"}},
        {"{\"a\": \"Jos\xe9\"}", {{"a", "Jos" + mark}}, {"a: " + noUtf8}},
        {"{\"a\": \"two\nlines\", \"b\": \"\\u0000\0\"}"s,
         {{"a", "two\nlines"}, {"b", std::string(2, '\0')}},
         {"a: holds a control character", "b: holds a control character"}},
        {R"({"a": {"b": 1, "b": 2}})", {{"a", {{"b", 2u}}}}, {"a/b: is given more than once, and the last is read"}},
        // Half a pair is repaired as a byte that is no UTF-8 is.
        {R"({"pet\ud800": "cat", "pet\ufffd": "dog"})",
         {{"pet" + mark, "dog"}, {"pet" + mark + " (2)", "cat"}},
         {"holds half a surrogate pair"}},
        {"{\"\\udc00\": 1, \"\xff\": 2, \"\\udc00\": 3}",
         {{mark, 3u}, {mark + " (2)", 2u}},
         {"holds half", noUtf8, "holds half", mark + ": is given more than once"}},
        {"{\"\xff\": 1, \"\\ufffd\": 2}", {{mark, 2u}, {mark + " (2)", 1u}}, {noUtf8}},
        {"{\"\\ufffd\": 2, \"\xff\": 1}", {{mark, 2u}, {mark + " (2)", 1u}}, {noUtf8}},
        {"{\"\xfe\": 1, \"\xff\": 2, \"\\ufffd (2)\": 3}",
         {{mark, 1u}, {mark + " (2)", 3u}, {mark + " (3)", 2u}},
         {noUtf8, noUtf8}},
        {"{\"\xff\": 1, \"\xff\": 2}", {{mark, 2u}}, {noUtf8, noUtf8, mark + ": is given more than once"}},
        {"{\"a\": {\"\xff\": [1e400]}}", {{"a", {{mark, {most}}}}}, {"a: " + noUtf8, "a/" + mark + "/0: 1e400"}},
        {R"({"a": 1, "deep": )" + deep + "}", {{"a", 1u}, {"deep", keptOfDeep(1)}}, {"deep" + leftOutOfDeep(1)}},
        {"{\"a\": [1, " + deep + ", 3]}", {{"a", {1u, keptOfDeep(2), 3u}}}, {"a/1" + leftOutOfDeep(2)}},
        {deepObjects, keptOfDeepObjects, {deepObjectsLeftOut}},
        {"[" + deepTexts + ", " + deepTexts + "]",
         {keptOfDeep(1), keptOfDeep(1)},
         {"0" + leftOutOfDeep(1), "1" + leftOutOfDeep(1)}},
        {R"({"a": 1})" + zeros, {{"a", 1u}}, {"the text ends in zero bytes, which are left out"}},
        {"[1] \0\n\0\t\r\0 "s, {1u}, {"the text ends in zero bytes"}},
        {manyOdd, std::vector<double>(150, most), manyOddities},
        {"{\"" + longKey + "\": {\"a/~\": [1e400]}}",
         {{longKey, {{"a/~", {most}}}}},
         {longKeyCut + "/a~1~0/0: 1e400" + beyond}},
    };
}

/// No JSON at all: cut short, or with a stray character between its values.
inline std::vector<std::string> broken() {
    using namespace std::string_literals;
    std::vector<std::string> texts{
        "",
        "{",
        R"({"a": 1,})",
        R"({"a": [1, 2,]})",
        R"({"a": 01})",
        R"({"a": tru})",
        R"({"a": "x)",
        R"({"a" 1})",
        R"({a: 1})",
        "[1] x",
        R"({"a": -})",
        R"({"a": 1.})",
        R"({"a": 1e})",
        "{\"deep\": " + nested(70).substr(0, 100) + "}",
        "[1]\0x"s,
        "\0[1]"s,
        "[1]\0]"s,
        " \r\n",
        R"(["\u)",
        R"(["\)",
        R"(["\ud800\)",
        std::string(70, '[') + '"' + std::string(70, ']'),
        std::string(70, '[') + R"("\")" + std::string(70, ']'),
        "[1e+]",
        "[-01]",
        "[.5]",
        "[+1]",
        "[1.e5]",
        "[0x10]",
        "[Infinity]",
        "[NaN]",
        "[truefalse]",
        "[nul]",
    };
    // Each separator left out, given twice, or put where white space may stand.
    const std::string text = spacedOut(kSpaced, "");
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != ',' && text[at] != ':') continue;
        texts.push_back(text.substr(0, at) + text.substr(at + 1));
        texts.push_back(text.substr(0, at + 1) + text.substr(at));
    }
    for (std::size_t at = 0; at < kSpaced.size(); ++at) {
        if (kSpaced[at] != '_') continue;
        for (const std::string_view separator : {",", ":"}) texts.push_back(spacedOut(kSpaced, separator, at));
    }
    return texts;
}

}  // namespace engine::lenienttexts
