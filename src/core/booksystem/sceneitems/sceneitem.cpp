/*
 * Prepares an item for its own build: copies the source into the item, settles which folder its
 * files come from, and makes an empty group on the stage. The copying comes first because the
 * choice of folder starts from what it wrote. The helpers for the file name and the touch area
 * read the copied element, so they need that step before them.
 */
#include "core/booksystem/sceneitems/sceneitem.h"

#include "core/display/toucharea.h"
#include "core/style.h"
#include "platform/base/diagnostics.h"
#include "platform/display/stage.h"

namespace lumka {

void SceneItem::remember(const ItemSource& source) {
    pId = source.id;
    pItemXML = source.xml;
    pResourcePath = source.resourcePath;
    pBasePath = source.basePath;
    pParentItem = source.parentItem;
}

void SceneItemAbstract::resolveSource(const ItemSource& source) {
    remember(source);
    if (pParentItem) pResourcePath = pParentItem->pResourcePath;
    const bool common = pItemXML.text("iscommonresource") == "1";
    const auto path = pItemXML.attribute("path");
    if (path && common) {
        print("[WARNING] - Cannot define a path to a common resource. At item.", pId);
        print("[WARNING] - Using " + *path + " as resource path");
    }
    // With neither `path` nor `iscommonresource`, this gives the folder back to itself.
    pResourcePath = path.value_or(common ? kCommonFolder : pResourcePath);
}

void SceneItemAbstract::baseClassBuild(const ItemSource& source) {
    resolveSource(source);
    setDisplayGroup(stage().add<Group>())->anchorChildren = true;
}

std::string SceneItemAbstract::fileName() const {
    const Xml file = pItemXML.child("file");
    return (file ? file : pItemXML).value();
}

void SceneItemAbstract::widenTouchAreaAsGiven(Group& button) const {
    const auto width = pItemXML.number("touchwidth"), height = pItemXML.number("touchheight");
    if (!width && !height) return;
    // A `touchwidth` of 80 alone gives 80 x 80.
    widenTouchArea(button, {width ? *width : *height, height ? *height : *width});
}

}  // namespace lumka
