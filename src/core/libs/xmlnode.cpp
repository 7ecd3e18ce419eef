/*
 * Reads an element tree through light handles that share immutable nodes. The lookups go through
 * node(), which puts a blank element in place of a missing one, so none of them has to test for
 * null. Numbers are built in steps: integer() and size() rest on number(), which converts what
 * text() returns.
 */
#include "core/libs/xmlnode.h"

#include "platform/base/strings.h"

namespace lumka {

Xml::Xml(XmlNode node) : node_(std::make_shared<const XmlNode>(std::move(node))) {}

const XmlNode& Xml::node() const {
    // Static, because the accessors hand out references into it that must outlive the call.
    static const XmlNode kMissing;
    return node_ ? *node_ : kMissing;
}

const std::string& Xml::name() const { return node().name; }
const std::string& Xml::value() const { return node().value; }
const std::vector<Xml>& Xml::children() const { return node().children; }
const std::vector<Xml::Property>& Xml::properties() const { return node().properties; }

Xml Xml::child(std::string_view tag) const {
    const auto found = std::ranges::find(children(), tag, &Xml::name);
    return found == children().end() ? Xml{} : *found;
}

std::vector<Xml> Xml::children(std::string_view tag) const {
    std::vector<Xml> found;
    std::ranges::copy_if(children(), std::back_inserter(found), [&](const Xml& child) { return child.name() == tag; });
    return found;
}

std::optional<std::string> Xml::attribute(std::string_view name) const {
    const auto found = std::ranges::find(properties(), name, &Property::name);
    return found == properties().end() ? std::nullopt : std::optional{found->text};
}

std::vector<std::string> Xml::attributes(std::string_view name) const {
    std::vector<std::string> texts;
    for (const Property& property : properties()) {
        if (property.name == name) texts.push_back(property.text);
    }
    return texts;
}

std::string Xml::text(std::string_view name, std::string_view otherwise) const {
    // The fallback is for a missing attribute only; one that is present but empty gives empty
    // text.
    return attribute(name).value_or(std::string{otherwise});
}

std::optional<float> Xml::number(std::string_view name) const {
    // Whatever is read must also fit an int.
    constexpr double kLargest = 1e9;
    const auto number = toNumber(text(name));
    // A NaN fails this comparison and so counts as missing, like a number beyond the limit.
    return number && std::abs(*number) <= kLargest ? std::optional{static_cast<float>(*number)} : std::nullopt;
}

int Xml::integer(std::string_view name, int otherwise) const {
    const auto found = number(name);
    // The cast drops the fraction: 2.9 gives 2, and -2.9 gives -2.
    return found ? static_cast<int>(*found) : otherwise;
}

std::optional<Size> Xml::size() const {
    const auto width = number("width"), height = number("height");
    return width && height ? std::optional{Size{*width, *height}} : std::nullopt;
}

}  // namespace lumka
