// Reads and writes the app's XML. The reader knows tags, attributes and text, and takes all else for text.
#pragma once

#include <stdexcept>

#include "core/libs/xmlnode.h"
#include "platform/storage/path.h"

namespace lumka::xmlparser {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The nameless root, whose children are the top-level elements. Throws `Error` on malformed nesting.
Xml ParseXmlText(std::string_view text);
/// Decodes character references and the five named entities.
std::string FromXmlString(std::string_view text);
/// Adds every attribute found in the text of a tag.
void ParseArgs(XmlNode& node, std::string_view text);

/// The root; empty, with the reason printed, when the file cannot be read or parsed.
Xml loadFile(const Path& file);

/// The element and a line feed, without the XML declaration.
std::string elementToString(const Xml& node);
std::string toString(const Xml& node);
bool saveFile(std::string_view text, const std::string& path, Directory directory = Directory::Documents);
bool saveXMLToFile(const Xml& node, const std::string& path, Directory directory = Directory::Documents);

}  // namespace lumka::xmlparser
