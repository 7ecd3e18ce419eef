// The form in which every XML file is read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespace.h"
#include "platform/base/geometry.h"

namespace lumka {

struct XmlNode;

/// A shared, immutable element. An empty one stands for a missing element and has no text, attributes or children,
/// so lookups can be chained: `item.child("sound").children("file")`.
class Xml {
public:
    struct Property {
        std::string name;
        std::string text;
    };

    Xml() = default;
    explicit Xml(XmlNode node);

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Xml&) const = default;

    const std::string& name() const;
    /// Its text, untrimmed; empty when it has none.
    const std::string& value() const;
    const std::vector<Xml>& children() const;
    const std::vector<Property>& properties() const;

    /// The first child with that tag.
    Xml child(std::string_view tag) const;
    std::vector<Xml> children(std::string_view tag) const;

    /// The first attribute of that name.
    std::optional<std::string> attribute(std::string_view name) const;
    /// Every text that the name was given, in order.
    std::vector<std::string> attributes(std::string_view name) const;
    std::string text(std::string_view name, std::string_view otherwise = "") const;
    /// An attribute that is no number counts as missing.
    std::optional<float> number(std::string_view name) const;
    float number(std::string_view name, float otherwise) const { return number(name).value_or(otherwise); }
    int integer(std::string_view name, int otherwise) const;
    /// Whether the attribute is the number 1.
    bool flag(std::string_view name) const { return number(name) == 1; }

    /// `left` and `top`, 0 when missing.
    Vec2 position() const { return {number("left", 0), number("top", 0)}; }
    /// `width` and `height`; nothing unless it has both.
    std::optional<Size> size() const;

private:
    const XmlNode& node() const;

    std::shared_ptr<const XmlNode> node_;
};

/// An element while it is being put together.
struct XmlNode {
    std::string name;
    std::string value;
    std::vector<Xml> children;
    std::vector<Xml::Property> properties;

    void setValue(std::string text) { value = std::move(text); }
    void addChild(XmlNode child) { children.emplace_back(std::move(child)); }
    void addProperty(std::string key, std::string text) { properties.push_back({std::move(key), std::move(text)}); }
};

}  // namespace lumka
