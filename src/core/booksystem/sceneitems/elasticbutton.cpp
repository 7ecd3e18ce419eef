/*
 * Shows a picture that gives way elastically under a touch, and runs animationEnd a short time
 * after the release.
 */
#include "core/booksystem/sceneitems/elasticbutton.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/elasticbutton.h"

namespace lumka {

Ref<Group> ElasticButtonItem::build(const ItemSource& source) {
    baseClassBuild(source);
    pMainImage = pDisplayGroup->add<Image>(resource(fileName()), pItemXML.size());
    widenTouchAreaAsGiven(*pDisplayGroup);
    pDisplayGroup->onTap([] {});
    pDisplayGroup->onTouch([this](const Touch& touch) {
        if (pActive) onButtonTouch(touch);
        return true;
    });
    return pDisplayGroup;
}

void ElasticButtonItem::onButtonTouch(const Touch& touch) {
    const Press press = pressElastically(*pDisplayGroup, touch);
    // A new press drops the action still waiting from the last release, so releases 200 ms apart
    // lead to one action, 300 ms after the second.
    if (press == Press::Down) pTimer.cancel();
    if (press != Press::Up) return;
    playTapSound();
    pTimer = after(300ms, [this] { animationEnd(); });
}

}  // namespace lumka
