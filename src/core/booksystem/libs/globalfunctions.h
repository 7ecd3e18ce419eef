// Small services that the whole app calls by their plain names.
#pragma once

#include "core/libs/xmlnode.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace lumka {

/// From "#rrggbb". No text gives transparent black.
Color hex2rgb(const std::optional<std::string>& text);

/// The file `prefix` + the element's text, `width` by `height`, centred at `left`, `top`.
Ref<Image> newImageFromXML(const Xml& element, const std::string& prefix, Group& parent);

/// Removes the nodes, the last first, and empties the list.
template <class T>
void resetDisplayObjectsTable(std::vector<Ref<T>>& nodes) {
    for (; !nodes.empty(); nodes.pop_back()) nodes.back().destroy();
}

enum class Axis { X, Y };

struct Overlap {
    bool overlapping = false;
    /// The direction in which the first meets the second, where that can be told.
    std::optional<Axis> axis;

    operator bool() const { return overlapping; }
};

/// Of their bounds on screen; touching edges count. A node that is gone overlaps nothing.
Overlap objectsOverlap(const Ref<Node>& a, const Ref<Node>& b);
/// Strictly inside its bounds on screen.
bool isPointInside(Vec2 point, const Node& node);

bool fileExists(const Path& file);

/// A music that is already playing goes on.
void playMainMusic(const std::string& id, int loops = kForever, float volume = 0.4f);
void pauseMainMusic();
void resumeMainMusic();
void stopMainMusic();

/// The sound of every button.
void playTapSound();

}  // namespace lumka
