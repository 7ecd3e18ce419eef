/*
 * Parses the small text formats of the sources with functions that keep no state. Bad input throws
 * an Error that does not say where it happened; callers add the place, for which rowsOf() supplies
 * line numbers.
 */
#include "bake/sourcetext.h"

#include "platform/base/strings.h"

namespace bake {

std::vector<Row> rowsOf(const std::string& text) {
    std::vector<Row> rows;
    for (int number = 0; const std::string& line : engine::split(text, "\n")) {
        // Counted before blank lines and comments are dropped, so the number is the one an editor
        // shows.
        ++number;
        const std::string_view content = engine::trim(line);
        if (!content.empty() && !content.starts_with('#')) rows.push_back({number, std::string{content}});
    }
    return rows;
}

Words wordsOf(std::string_view text) {
    Words words;
    bool quoted = false, inWord = false;
    for (const char character : text) {
        if (!quoted && engine::kWhiteSpace.find(character) != std::string_view::npos) {
            inWord = false;
            continue;
        }
        // The word begins before the quote is looked at, so "" gives an empty word. Quotes also
        // work inside a word: key="a b" becomes the single word key=a b.
        if (!inWord) words.emplace_back();
        inWord = true;
        if (character == '"') {
            quoted = !quoted;
        } else {
            words.back() += character;
        }
    }
    if (quoted) throw Error("a quote is not closed");
    return words;
}

Parameters takeParameters(Words& words) {
    Parameters parameters;
    std::erase_if(words, [&](const std::string& word) {
        const std::size_t end = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_");
        // Only the first "=" divides: a=b=c gives a the value b=c. A word such as Key=1 stays, as
        // capitals are not part of a key.
        if (end == 0 || end == word.npos || word[end] != '=') return false;
        parameters[word.substr(0, end)] = word.substr(end + 1);
        return true;
    });
    return parameters;
}

std::string fillIn(const std::string& text, const Parameters& parameters) {
    const Words pieces = engine::split(text, "${");
    std::string result = pieces.front();
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        const std::size_t close = piece->find('}');
        if (close == piece->npos) throw Error("a ${ is not closed");
        // An "=" behind the brace is ordinary text, hence the minimum. For "k=1}b" close is 3 and
        // keyEnd is 1, so the key is k, the default is 1 and b follows.
        const std::size_t keyEnd = std::min(piece->find('='), close);
        const std::string key = piece->substr(0, keyEnd);
        const auto given = parameters.find(key);
        if (given == parameters.end() && keyEnd == close) throw Error("the parameter " + key + " is not given");
        // The value goes in as it is; placeholders inside it are not filled in.
        result += given != parameters.end() ? given->second : piece->substr(keyEnd + 1, close - keyEnd - 1);
        result += piece->substr(close + 1);
    }
    return result;
}

float numberOf(std::string_view text) {
    const auto number = engine::toNumber(text);
    if (!number) throw Error("not a number: \"" + std::string{text} + "\"");
    return static_cast<float>(*number);
}

engine::Vec2 pairOf(std::string_view text) {
    const Words numbers = engine::split(text, ",");
    if (numbers.size() > 2) throw Error("not a pair of numbers: " + std::string{text});
    // With a single number front and back are the same word, so "3" gives 3,3.
    return {numberOf(numbers.front()), numberOf(numbers.back())};
}

}  // namespace bake
