/*
 * Loads banners for other apps and shows them one at a time. The list is fetched first, then
 * filtered and reordered, and then the pictures are fetched in a chain, each starting the next.
 * Progress goes to the listener, which must be in place before the first request.
 */
#include "core/ads/crosspromotion.h"

#include "core/libs/crossselling/applist.h"
#include "core/libs/crossselling/singlebannerpopup.h"
#include "core/libs/tablehelper.h"
#include "core/navigation.h"
#include "platform/base/diagnostics.h"

namespace lumka {

void CrossPromotion::init(AdListener listener) {
    pListener = std::move(listener);
    tryToLoad();
}

void CrossPromotion::tryToLoad() {
    fetchAppList(*this, kPopupList, [this](const std::optional<std::vector<Xml>>& apps) {
        if (!apps) return;
        pListener({AdPhase::Init});
        takeList(*apps);
    });
}

void CrossPromotion::takeList(const std::vector<Xml>& apps) {
    for (const Xml& app : apps) {
        const Xml banner = app.child("banner");
        const std::string link = storePageOf(app);
        // Entries without a store link, inactive ones and this very app are left out.
        if (!link.empty() && banner.flag("active") && !isThisApp(app))
            pBanners.push_back({"banner" + app.text("id"), banner.value(), link});
    }
    // Reordering has to come before loading, since the callbacks below remember banners by index.
    pBanners = unsortTable(pBanners);
    loadBanner(0);
}

void CrossPromotion::loadBanner(std::size_t index) {
    // Ends the chain, and also covers an empty list.
    if (index == pBanners.size()) return;
    fetchPicture(*this, pBanners[index].url, pBanners[index].file(), [this, index](bool arrived) {
        // A failed picture stops the chain; banners that arrived earlier can still be shown.
        if (!arrived) return print("[Cross Promotion] - Failed to Download Banner");
        pBanners[index].loaded = true;
        pListener({AdPhase::Loaded});
        loadBanner(index + 1);
    });
}

bool CrossPromotion::isLoaded() const { return std::ranges::any_of(pBanners, &Banner::isReady); }

void CrossPromotion::show() {
    const auto banner = std::ranges::find_if(pBanners, &Banner::isReady);
    if (banner == pBanners.end()) return pListener({AdPhase::DisplayError});
    banner->shown = true;
    auto params = std::make_shared<BannerParams>();
    params->id = banner->id;
    // This is the local file, such as banner7.jpg for id 7.
    params->url = banner->file();
    params->link = banner->link;
    params->callback = pListener;
    scenes().showOverlay(scenename::kSingleBannerPopup, {.params = std::move(params)});
}

}  // namespace lumka
