/*
 * Loads a skeleton as the item's own display group and passes its animation notices on as "spine"
 * events. The folder is resolved without making the usual empty group, since the skeleton takes
 * its place. Mixes are set before the first loop starts.
 */
#include "core/booksystem/sceneitems/spineobject.h"

#include "platform/display/stage.h"

namespace lumka {

Ref<Group> SpineObjectItem::build(const ItemSource& source) {
    resolveSource(source);
    const auto inFolder = [this](const char* attribute) {
        const auto name = pItemXML.attribute(attribute);
        return name ? std::optional{pResourcePath + *name} : std::nullopt;
    };
    const auto object = newSpineObject(
        stage(), {pResourcePath + pItemXML.text("skeletonfile"), inFolder("atlasfile"), inFolder("imagespath")});
    // Leaves before a display group is set, so the layer lists the item but places nothing.
    if (!object) return {};
    setDisplayGroup(object);
    for (const Xml& mix : pItemXML.child("mixes").children("mix")) createMix(mix);
    object->setAnimation(0, "idle", true);
    object->spine.connect(*this, [this](const AnimationNotice&) { dispatchEvent({"spine"}); });
    return pDisplayGroup;
}

void SpineObjectItem::createMix(const Xml& mix) {
    pDisplayGroup.as<SpineObject>()->setMix(mix.text("from"), mix.text("to"), Seconds{mix.number("duration", 0)});
}

}  // namespace lumka
