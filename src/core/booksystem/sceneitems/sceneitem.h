// The contract of everything that a layer file can place.
#pragma once

#include <map>

#include "core/booksystem/eventsource.h"
#include "core/libs/xmlnode.h"

namespace lumka {

class SceneItem;

/// What an item is built from.
struct ItemSource {
    std::string id;
    Xml xml;
    /// The folder of its files, ending in "/".
    std::string resourcePath;
    Directory basePath = Directory::Resource;
    Ref<SceneItem> parentItem;
};

struct ItemTransition {
    Placement target;
    Timing timing;
};

class SceneItem : public EventSource {
public:
    /// Gives the group to place, which lies on the stage until then; empty when there is nothing to show.
    virtual Ref<Group> build(const ItemSource& source) = 0;

    /// A file in its folder.
    Path resource(const std::string& name) const { return {pResourcePath + name, pBasePath}; }

    const std::string pType;
    Xml pItemXML;
    std::string pResourcePath;
    Directory pBasePath = Directory::Resource;
    Ref<SceneItem> pParentItem;
    std::map<std::string, ItemTransition> pTransitions;

protected:
    explicit SceneItem(std::string type) : pType(std::move(type)) {}

    /// Keeps the source's fields as they are.
    void remember(const ItemSource& source);
};

/// The base of the items whose files follow the layer's rules for folders.
class SceneItemAbstract : public SceneItem {
protected:
    using SceneItem::SceneItem;

    /// Resolves the folder: `path` beats `iscommonresource`, which beats the parent's, which beats the layer's.
    void resolveSource(const ItemSource& source);
    /// As above, and makes a display group that is laid out around its anchor.
    void baseClassBuild(const ItemSource& source);
    /// The text of the element's `file` child, or else its own.
    std::string fileName() const;
    /// Lets `button` take touches over the `touchwidth` x `touchheight` that the element may give (either alone
    /// stands for both), centred on it, though its picture be smaller.
    void widenTouchAreaAsGiven(Group& button) const;
};

/// Builds one item outside any layer, into `parent`, with which it goes. It is not placed.
template <std::derived_from<SceneItem> T, class... Args>
Ref<T> buildItem(Group& parent, const ItemSource& source, Args&&... args) {
    const Ref<T> item = parent.own<T>(std::forward<Args>(args)...);
    if (const Ref<Group> group = item->build(source)) parent.insert(*group);
    return item;
}

}  // namespace lumka
