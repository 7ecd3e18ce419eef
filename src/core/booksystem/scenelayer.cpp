/*
 * Turns a layer element into a tree of display groups plus a flat list of items. An element is
 * made, built, hung into its parent's group, filled with its nested items, placed, and then
 * registered with the actions manager if there is one. Lookups by id scan the flat list, so nested
 * items are found like the others. Scrolling and tilt later move the layer's group as a whole and
 * leave the items' own positions alone.
 */
#include "core/booksystem/scenelayer.h"

#include "core/booksystem/actionsmanager.h"
#include "core/booksystem/itemmodules.h"
#include "core/booksystem/itemplacement.h"
#include "core/booksystem/sceneitems/group.h"
#include "core/display/designspace.h"
#include "core/libs/xmlparser.h"

namespace lumka {

Ref<Group> SceneLayer::build(const Xml& layer, const std::string& sceneId, ActionsManager* actions,
                             const std::string& resourcePath, Directory basePath) {
    pItemXML = layer;
    pActionsManager = actions;
    pResourcesPath = resourcePath;
    pResourcesBasePath = basePath;
    pId = layer.text("id");
    pSceneId = sceneId;
    pDeep = layer.number("deep");
    pDisplayGroup->setPosition(pRealPosition = designOrigin());
    for (const Xml& element : layer.children("item")) parseItem(element, {});
    return pDisplayGroup;
}

Ref<Group> SceneLayer::buildFromFile(const std::string& file, const std::string& resourcePath) {
    return build(xmlparser::loadFile(file).child("layer"), "mainmenu", nullptr, resourcePath);
}

Ref<SceneItem> SceneLayer::parseItem(const Xml& element, const Ref<SceneItem>& parentItem) {
    const Ref<SceneItem> item = gItemModules->make(*this, element);
    if (!item) return {};
    const Ref<Group> object = item->build({.id = element.text("id"),
                                           .xml = element,
                                           .resourcePath = pResourcesPath,
                                           .basePath = pResourcesBasePath,
                                           .parentItem = parentItem});
    // Listed before the check for a group, so an item with nothing to show can still be found and
    // gets "onLoad". It gets no transitions or actions, though, and its nested elements are not
    // built.
    pItems.push_back(item);
    if (!object) return {};
    (parentItem ? parentItem->pDisplayGroup : pDisplayGroup)->insert(*object);

    if (const auto group = item.as<GroupItem>()) {
        for (const Xml& nested : element.children("item")) {
            if (const auto child = parseItem(nested, item)) group->pChildren.push_back(child);
        }
    }
    // Nested items are in by now, so a group is placed with its contents.
    placeItem(*object, element, visibleDesignArea());
    item->pTransitions = transitionsOf(element);
    if (pActionsManager) {
        pActionsManager->addItem(*item);
        pActionsManager->addActionsOf(*item, element);
    }
    return item;
}

Ref<SceneItem> SceneLayer::getItemById(const std::string& id, std::size_t& position) const {
    const auto found =
        std::ranges::find_if(pItems, [&](const Ref<SceneItem>& item) { return item && item->pId == id; });
    if (found == pItems.end()) return {};
    position = static_cast<std::size_t>(found - pItems.begin());
    return *found;
}

Ref<SceneItem> SceneLayer::findItem(const std::string& id) const {
    std::size_t position;
    return getItemById(id, position);
}

Ref<Group> SceneLayer::groupOf(const std::string& id) const {
    const auto item = findItem(id);
    return item ? item->pDisplayGroup : Ref<Group>{};
}

void SceneLayer::move(float delta, int axis, const TiltState& tilt) {
    // `pRealPosition` takes the scrolling only; the tilt is added afresh, so it does not pile up
    // over the frames. With a `deep` of 0.5, a `delta` of 100 and an `xOffset` of 20, the layer
    // scrolls 50 to the left and stands 10 to the right of that.
    if (!pDeep) return;
    (axis == 0 ? pRealPosition.x : pRealPosition.y) -= delta * *pDeep;
    pDisplayGroup->setPosition(pRealPosition + Vec2{tilt.xOffset, tilt.yOffset} * *pDeep);
}

void SceneLayer::dispatchOnLoadEvent() {
    const ItemEvent onLoad{"onLoad"};
    dispatchEvent(onLoad);
    for (const Ref<SceneItem>& item : pItems) {
        if (item) item->dispatchEvent(onLoad);
    }
}

}  // namespace lumka
