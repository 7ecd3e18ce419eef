/*
 * Shows one banner picture that already lies in the temporary directory, and logs its showing and
 * its taps. The scene's parameters name the picture, the link and the listener; create checks them
 * and leaves the drawing to showBanner.
 */
#include "core/libs/crossselling/singlebannerpopup.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/analytics/analyticsmanager.h"
#include "platform/device/device.h"
#include "platform/scene/scenemanager.h"

namespace lumka {

void SingleBannerPopup::create() {
    const auto banner = params<BannerParams>();
    // Both the parameters and the listener in them may be absent, so each is checked before the
    // call.
    const auto reportEnd = [banner] {
        if (banner && banner->callback) banner->callback({AdPhase::PlaybackEnded});
    };
    if (!buildPanel(reportEnd)) return;
    const bool named = banner && !banner->url.empty();
    if (named && fileExists({banner->url, Directory::Temporary})) {
        showBanner(*banner);
    } else {
        after(500ms, [] { scenes().hideOverlay(); });
    }
    if (!named) return reportEnd();
    gAnalytics->logEvent("Cross_Promotion", "show_single_banner", banner->id);
}

void SingleBannerPopup::showBanner(const BannerParams& banner) {
    Image& picture = *layout().addAt<Image>({660, 480}, Path{banner.url, Directory::Temporary}, Size{952, 598});
    picture.setMask(kFolder + "mask.png");
    putOnBackground(picture);
    // The id and the link are copied, because `banner` is only a reference and the tap comes long
    // after this call has returned.
    picture.onTap([id = banner.id, link = banner.link] {
        gAnalytics->logEvent("Cross_Promotion", "click_single_banner", id);
        device().openUrl(link);
    });
}

}  // namespace lumka
