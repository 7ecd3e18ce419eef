// What an item element says about where and how its item shows.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"

namespace lumka {

BlendMode blendModeOf(const Xml& element);

/// Applies position, anchor, scales, rotation, alpha, visibility and blend mode.
/// The `fromdevice...` attributes measure from the sides of `edges`.
void placeItem(Node& node, const Xml& element, const Bounds& edges);

/// The element's `transitions`, by id.
std::map<std::string, ItemTransition> transitionsOf(const Xml& element);

struct PlacedObject {
    Ref<Group> object;
    Ref<SceneItem> item;
};

/// Builds and places one item outside any layer; it goes with `parent`. Both are empty when it cannot be built.
/// Its left and right edges are the screen's, under the side bars.
PlacedObject newObjectFromXML(const Xml& element, const std::string& resourcePath, Group& parent);

}  // namespace lumka
