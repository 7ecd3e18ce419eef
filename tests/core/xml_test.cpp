/*
 * Feeds small XML texts to the parser and pins exact results, including the oddities of a lenient
 * reader. Failures and round trips go through a file in the Documents directory, and printed
 * messages are matched against what the engine logged.
 */
#include "core/libs/xmlparser.h"
#include "support/enginetest.h"

namespace lumka {
namespace {

using xmlparser::ParseXmlText;

class XmlFiles : public EngineTest {};

TEST_F(XmlFiles, TheReaderKeepsItsQuirks) {
    const Xml a =
        ParseXmlText(R"(<?xml version="1.0"?><!-- c --><a n="1" n='2' x-y="3" z = "4">x<b/> <!-- <c/> -->y</wrong>)")
            .child("a");
    // The text pieces around child tags are joined, so the comment marks stay, with the two spaces
    // that surrounded c between them.
    EXPECT_EQ(a.value(), "x <!--  -->y");
    EXPECT_EQ(a.children().size(), 2u) << "a tag inside a comment is a tag";
    // Two n and x-y, which is read as y, make three; z is dropped for the spaces around its equals
    // sign.
    EXPECT_EQ(a.properties().size(), 3u);
    EXPECT_EQ(a.attributes("n"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(a.text("y"), "3");
    EXPECT_FALSE(a.attribute("z"));
    EXPECT_TRUE(wasPrinted("XmlParser: trying to close \ta\t with \twrong\tat character\t"));
    // Decoding passes over the text once, so &amp;lt; ends as &lt;. Unknown names and a number
    // without digits stay as written.
    EXPECT_EQ(xmlparser::FromXmlString("&#x41;&#66;&#1046;&amp;lt;&nbsp;&#;"), "ABЖ&lt;&nbsp;&#;");
}

TEST_F(XmlFiles, MalformedNestingFailsTheRead) {
    std::string deep;
    for (int depth = 0; depth < 100000; ++depth) deep += "<a>";
    for (const auto& [text, message] :
         std::map<std::string, std::string>{{"<a><b></b>", "XmlParser: unclosed a"},
                                            {"</a>", "XmlParser: nothing to close with a"},
                                            {deep, "XmlParser: nested too deeply"}}) {
        xmlparser::saveFile(text, "bad.xml");
        EXPECT_FALSE(xmlparser::loadFile({"bad.xml", Directory::Documents}));
        EXPECT_TRUE(wasPrinted(message));
    }
}

TEST_F(XmlFiles, WhatIsWrittenCanBeReadBack) {
    XmlNode book{"book"};
    book.addProperty("id", "a\"<b>");
    book.addChild({"title", "Tom & Jo"});
    book.addChild({"scenes"});
    XmlNode note{"note"};
    note.addChild({"lost"});
    // Once a value is set, the child is left out of the written text. The value gets no
    // indentation, so its line breaks survive the round trip.
    note.setValue("\nkept\n");
    book.addChild(std::move(note));
    EXPECT_EQ(xmlparser::toString(Xml{book}),
              "<?xml version=\"1.0\"?>\n<book id=\"a&quot;&lt;b&gt;\">\n\t<title>Tom &amp; Jo</title>\n\t<scenes "
              "/>\n\t<note>\nkept\n</note>\n</book>\n");
    xmlparser::saveXMLToFile(Xml{book}, "book.xml");
    const Xml read = xmlparser::loadFile({"book.xml", Directory::Documents}).child("book");
    EXPECT_EQ(read.text("id"), "a\"<b>");
    EXPECT_EQ(read.child("title").value(), "Tom & Jo");
    EXPECT_EQ(read.child("note").value(), "\nkept\n");
}

}  // namespace
}  // namespace lumka
