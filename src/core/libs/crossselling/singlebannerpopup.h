// The overlay that shows one downloaded banner, which leads to its app's store page.
#pragma once

#include "core/ads/adnetwork.h"
#include "core/libs/crossselling/marketingpopup.h"

namespace lumka {

struct BannerParams : SceneParams {
    std::string id;
    /// The picture's file in the temporary directory.
    std::string url;
    std::string link;
    /// Told when the banner is closed.
    AdListener callback;
};

class SingleBannerPopup : public MarketingPopup {
    void create() override;
    void showBanner(const BannerParams& banner);
};

}  // namespace lumka
