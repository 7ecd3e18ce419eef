// The overlay that lists the maker's other apps, each leading to its store page.
#pragma once

#include "core/libs/crossselling/marketingpopup.h"
#include "platform/text/text.h"

namespace lumka {

class MoreAppsPopup : public MarketingPopup {
    void create() override;
    void buildList();
    static void fillBanner(Group& banner, const Xml& app);

    Ref<Text> pStatus;
};

}  // namespace lumka
