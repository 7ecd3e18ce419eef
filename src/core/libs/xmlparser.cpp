/*
 * Turns XML text into a tree of elements and back. ParseXmlText walks from tag to tag with
 * findTag, keeps the elements still open on a stack, and hands each one to its parent when it
 * closes; ParseArgs and FromXmlString fill in attributes and decoded text. In the other direction,
 * write recurses through the tree and escapes what it prints. Parsing throws Error on bad nesting,
 * which loadFile catches and turns into an empty handle.
 */
#include "core/libs/xmlparser.h"

#include <array>
#include <charconv>

#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"

namespace lumka::xmlparser {
namespace {

// Counts elements inside one another, without the nameless root: the 256th level is accepted and
// the 257th throws. The limit also bounds the recursion of write over a parsed tree.
constexpr std::size_t kDeepestNesting = 256;

/// The ampersand comes last, so that what it uncovers is not decoded again.
constexpr std::array<std::pair<const char*, const char*>, 5> kEntities{
    {{"&quot;", "\""}, {"&apos;", "'"}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}}};

bool isAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isNameCharacter(char c) { return isAlphanumeric(c) || c == '_' || c == ':'; }

struct Tag {
    std::size_t begin;
    std::size_t end;
    std::string name;
    std::string_view attributes;
    bool closes;
    bool isEmpty;
};

// Finds the next tag at or after the given position. A '<' with no name behind it, as in a comment
// or the XML declaration, is skipped and so ends up in the text before the next tag.
std::optional<Tag> findTag(std::string_view text, std::size_t from) {
    for (std::size_t begin; (begin = text.find('<', from)) != text.npos; from = begin + 1) {
        const bool closes = text.substr(begin + 1).starts_with('/');
        const std::string_view rest = text.substr(begin + 1 + closes);
        const auto nameLength =
            static_cast<std::size_t>(std::ranges::find_if_not(rest, isNameCharacter) - rest.begin());
        if (nameLength == 0) continue;
        const std::size_t length = rest.find('>');
        if (length == rest.npos) break;
        const std::string_view attributes = rest.substr(nameLength, length - nameLength);
        // The end is one past the '>'. For "</a>" at 0, rest starts at 2 and length is 1, so the
        // end is 0 + 1 + 1 + 2 = 4.
        return Tag{begin,  begin + closes + length + 2, std::string{rest.substr(0, nameLength)}, attributes,
                   closes, attributes.ends_with('/')};
    }
    return std::nullopt;
}

// Splits at the opening, so every piece but the first starts with the digits of a possible
// reference. With "x&#65;y" the pieces are "x" and "65;y", and the result is "xAy".
std::string decodeReferences(std::string_view text, std::string_view opening, int base) {
    const std::vector<std::string> pieces = split(text, opening);
    std::string result = pieces.front();
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(piece->data(), piece->data() + piece->size(), value, base);
        // Each piece is a std::string, so end can be read even when the digits run to its last
        // character: it then points at the terminating null. What is no valid reference is put
        // back unchanged.
        if (error != std::errc{} || *end != ';') {
            result.append(opening).append(*piece);
            continue;
        }
        // Values up to 255 become one raw byte, so a UTF-8 sequence given byte by byte comes
        // together again: "&#xC3;&#xA9;" yields the two bytes of é.
        result += value <= UINT8_MAX ? std::string(1, static_cast<char>(value)) : encodeUtf8(value);
        result.append(*piece, static_cast<std::size_t>(end + 1 - piece->data()));
    }
    return result;
}

std::string escape(std::string text) {
    // Goes through the table backwards so that the ampersand is replaced first. Otherwise "<"
    // would become "&lt;" and then "&amp;lt;".
    std::for_each(kEntities.rbegin(), kEntities.rend(),
                  [&](const auto& entity) { text = replaceAll(text, entity.second, entity.first); });
    return text;
}

void write(const Xml& node, std::size_t depth, std::string& text) {
    text.append(depth, '\t').append("<").append(node.name());
    for (const auto& [name, value] : node.properties()) text += ' ' + name + "=\"" + escape(value) + '"';
    if (!node.value().empty()) {
        // No line feed or tabs are added around text, because the parser keeps text untrimmed and
        // would read them back as part of the value.
        text += '>' + escape(node.value());
    } else if (node.children().empty()) {
        text += " />\n";
        return;
    } else {
        text += ">\n";
        for (const Xml& child : node.children()) write(child, depth + 1, text);
        text.append(depth, '\t');
    }
    text += "</" + node.name() + ">\n";
}

}  // namespace

std::string FromXmlString(std::string_view text) {
    if (!contains(text, "&")) return std::string{text};
    std::string decoded = decodeReferences(decodeReferences(text, "&#x", 16), "&#", 10);
    for (const auto& [entity, character] : kEntities) decoded = replaceAll(decoded, entity, character);
    return decoded;
}

// Works from one '=' to the next and takes the letters and digits directly before it as the name.
// Each pass removes at least the '=', so the loop ends on any input.
void ParseArgs(XmlNode& node, std::string_view text) {
    for (std::size_t equals; (equals = text.find('=')) != text.npos;) {
        std::size_t nameBegin = equals;
        while (nameBegin > 0 && isAlphanumeric(text[nameBegin - 1])) --nameBegin;
        const std::string_view name = text.substr(nameBegin, equals - nameBegin);
        text.remove_prefix(equals + 1);
        if (name.empty() || !(text.starts_with('"') || text.starts_with('\''))) continue;
        // Looks for the same kind of quote that opened the value, so the other kind may stand
        // inside it.
        const std::size_t close = text.find(text.front(), 1);
        if (close == text.npos) continue;
        node.addProperty(std::string{name}, FromXmlString(text.substr(1, close - 1)));
        text.remove_prefix(close + 1);
    }
}

Xml ParseXmlText(std::string_view text) {
    // The first entry is the nameless root; the last is the innermost open element, which receives
    // text and finished children.
    std::vector<XmlNode> open(1);
    std::size_t position = 0;
    for (auto tag = findTag(text, position); tag; tag = findTag(text, position = tag->end)) {
        const std::string_view before = text.substr(position, tag->begin - position);
        // Blank text between tags is mere indentation and is dropped; other text keeps its
        // surrounding whitespace.
        if (!trim(before).empty()) open.back().value += FromXmlString(before);

        if (tag->isEmpty || !tag->closes) {
            if (open.size() > kDeepestNesting) throw Error("XmlParser: nested too deeply at " + tag->name);
            ParseArgs(open.emplace_back(XmlNode{tag->name}), tag->attributes);
            // An empty tag goes on to the code below, which closes it at once.
            if (!tag->isEmpty) continue;
        } else if (open.size() == 1) {
            throw Error("XmlParser: nothing to close with " + tag->name);
        } else if (open.back().name != tag->name) {
            // A wrong name is only reported. The tag still closes the innermost element, so the
            // nesting follows the order of the tags and not their names.
            print("XMLError ", tag->name);
            print("XmlParser: trying to close ", open.back().name, " with ", tag->name, "at character",
                  std::to_string(position + 1));
        }
        XmlNode closed = std::move(open.back());
        open.pop_back();
        open.back().addChild(std::move(closed));
    }
    if (open.size() > 1) throw Error("XmlParser: unclosed " + open.back().name);
    return Xml{std::move(open.front())};
}

Xml loadFile(const Path& file) {
    try {
        const auto text = files().read(file);
        // Thrown inside the try so that a failed read is reported in the same way as a failed
        // parse.
        if (!text) throw Error(files().exists(file) ? "cannot be read" : "no such file");
        return ParseXmlText(*text);
    } catch (const Error& error) {
        // Only what ships with the app is sure to be there.
        file.directory == Directory::Resource ? diagnostics().reportBrokenFile(file.name, error.what())
                                              : print(file.name + ": " + error.what());
        return {};
    }
}

std::string elementToString(const Xml& node) {
    std::string text;
    write(node, 0, text);
    return text;
}

std::string toString(const Xml& node) { return "<?xml version=\"1.0\"?>\n" + elementToString(node); }

bool saveFile(std::string_view text, const std::string& path, Directory directory) {
    return files().write({path, directory}, text);
}

bool saveXMLToFile(const Xml& node, const std::string& path, Directory directory) {
    return saveFile(toString(node), path, directory);
}

}  // namespace lumka::xmlparser
