// The framed button that cycles through the icons of the maker's other apps and opens their list.
#pragma once

#include <optional>

#include "core/libs/xmlnode.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace lumka {

class MoreAppsButton : public Group {
public:
    /// Hidden until its first icon has arrived; by default in the bottom left corner of a layout. Empty in editions
    /// without ads.
    static Ref<MoreAppsButton> create(Group& layout, std::optional<float> x = {}, std::optional<float> y = {});
    MoreAppsButton();

    /// Opens the list of the other apps at once.
    static void doAction();

    Ref<Image> pIcon;

private:
    void onButtonTouch(const Touch& touch);
    void fetchNextIcon();
    void showIcon(const std::string& file);

    std::vector<Xml> pBannersXML;
    std::size_t pBannerIndex = 0;
    /// The next icon.
    Handle pTimer;
    /// The pending opening of the popup.
    Handle pTimer2;
};

}  // namespace lumka
