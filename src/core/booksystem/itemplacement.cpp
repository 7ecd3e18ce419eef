#include "core/booksystem/itemplacement.h"

#include "core/booksystem/itemmodules.h"
#include "core/display/designspace.h"
#include "core/navigation.h"

namespace lumka {
namespace {

Easing easingNamed(const std::string& name) {
    using namespace easing;
    static const std::map<std::string, Easing> kCurves{{"easeIn", inQuad},
                                                       {"easeOut", outQuad},
                                                       {"easeInOut", inOutQuad},
                                                       {"easeOutIn", outInQuad},
                                                       {"easeInBack", inBack},
                                                       {"easeOutBack", outBack},
                                                       {"easeInOutBack", inOutBack},
                                                       {"easeOutInBack", outInBack},
                                                       {"easeInElastic", inElastic},
                                                       {"easeOutElastic", outElastic},
                                                       {"easeInOutElastic", inOutElastic},
                                                       {"easeOutInElastic", outInElastic},
                                                       {"easeInBounce", inBounce},
                                                       {"easeOutBounce", outBounce},
                                                       {"easeInOutBounce", inOutBounce},
                                                       {"easeOutInBounce", outInBounce}};
    const auto found = kCurves.find(name);
    return found == kCurves.end() ? linear : found->second;
}

}  // namespace

BlendMode blendModeOf(const Xml& element) {
    const std::string name = element.text("blend");
    return name == "add" ? BlendMode::Add : name == "multiply" ? BlendMode::Multiply : BlendMode::Normal;
}

void placeItem(Node& node, const Xml& element, const Bounds& edges) {
    node.x = element.number("left", -contentCentre().x);
    node.y = element.number("top", -contentCentre().y);
    if (const auto distance = element.number("fromdevicetop")) node.y = edges.yMin + *distance;
    if (const auto distance = element.number("fromdevicebottom")) node.y = edges.yMax - *distance;
    if (const auto distance = element.number("fromdeviceleft")) node.x = edges.xMin + *distance;
    if (const auto distance = element.number("fromdeviceright")) node.x = edges.xMax - *distance;
    node.isVisible = !element.attribute("visible") || element.flag("visible");
    node.anchor = {element.number("anchorx", 0.5f), element.number("anchory", 0.5f)};
    node.alpha = element.number("alpha", 1);
    node.rotation = element.number("rotation", 0);
    node.xScale = element.number("xscale", 1);
    node.yScale = element.number("yscale", 1);
    node.blendMode = blendModeOf(element);
}

std::map<std::string, ItemTransition> transitionsOf(const Xml& element) {
    std::map<std::string, ItemTransition> transitions;
    for (const Xml& entry : element.child("transitions").children("transition")) {
        Timing timing{.delay = Millis{entry.number("delay", 0)}, .ease = easingNamed(entry.text("transition"))};
        if (const auto time = entry.number("time")) timing.time = Millis{*time};
        transitions[entry.text("id")] = {{.x = entry.number("x"),
                                          .y = entry.number("y"),
                                          .xScale = entry.number("xscale"),
                                          .yScale = entry.number("yscale"),
                                          .rotation = entry.number("rotation"),
                                          .alpha = entry.number("alpha")},
                                         timing};
    }
    return transitions;
}

PlacedObject newObjectFromXML(const Xml& element, const std::string& resourcePath, Group& parent) {
    const Ref<SceneItem> item = gItemModules->make(parent, element);
    const Ref<Group> object = item ? item->build({element.text("id", "id"), element, resourcePath}) : Ref<Group>{};
    if (!object) return {};
    if (item->pType == "group") {
        for (const Xml& child : element.children("item")) newObjectFromXML(child, item->pResourcePath, *object);
    }
    placeItem(*object, element, visibleDesignArea(0));
    parent.insert(*object);
    if (item->pType == "spineobject") trackedSkeletonObjects.emplace_back(object);
    return {object, item};
}

}  // namespace lumka
