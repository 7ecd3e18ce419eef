// The item "group": a container of nested items, which the layer builds into it.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/display/shapes.h"

namespace lumka {

class GroupItem : public SceneItemAbstract {
public:
    GroupItem() : SceneItemAbstract("group") {}

    Ref<Group> build(const ItemSource& source) override {
        baseClassBuild(source);
        // Keeps the bounds, and so the anchor, steady while the children move.
        if (const auto size = pItemXML.size()) pDisplayGroup->add<Rect>(*size)->alpha = 0;
        return pDisplayGroup;
    }

    std::vector<Ref<SceneItem>> pChildren;
};

}  // namespace lumka
