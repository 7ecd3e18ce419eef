/*
 * Shows one app icon after another inside a frame. The constructor asks for the list; from then on
 * fetchNextIcon and showIcon take turns, linked by a download and a two-second timer, and go round
 * the list by pBannerIndex. Touches run apart from that loop and open the popup after a short
 * delay.
 */
#include "core/libs/crossselling/moreappsbutton.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/designspace.h"
#include "core/display/elasticbutton.h"
#include "core/libs/crossselling/applist.h"
#include "core/navigation.h"
#include "core/style.h"
#include "platform/base/diagnostics.h"

namespace lumka {

Ref<MoreAppsButton> MoreAppsButton::create(Group& layout, std::optional<float> x, std::optional<float> y) {
    if (gConfig->isOem() || gConfig->pDisableAds) return {};
    const auto button = layout.add<MoreAppsButton>();
    if (x) {
        button->x = *x;
    } else {
        fromDeviceLeft(*button, 80);
    }
    if (y) {
        button->y = *y;
    } else {
        fromDeviceBottom(*button, 80);
    }
    return button;
}

MoreAppsButton::MoreAppsButton() {
    add<Image>(kCommonFolder + "moreappsframe.png", Size{169, 175});
    isVisible = false;
    setScale(kVanished);
    onTouch([this](const Touch& touch) {
        onButtonTouch(touch);
        return true;
    });
    fetchAppList(*this, kButtonList, [this](const std::optional<std::vector<Xml>>& apps) {
        if (!apps) return print("No internet connexion");
        pBannersXML = *apps;
        // An empty list must stop here, because fetchNextIcon takes a remainder by the list's
        // size.
        if (!pBannersXML.empty()) fetchNextIcon();
    });
}

void MoreAppsButton::onButtonTouch(const Touch& touch) {
    const Press press = pressElastically(*this, touch);
    // A new press calls off an opening that is still pending, so two quick taps open the popup
    // once.
    if (press == Press::Down) pTimer2.cancel();
    if (press != Press::Up) return;
    playTapSound();
    pTimer2 = after(200ms, doAction);
}

void MoreAppsButton::doAction() { scenes().showOverlay(scenename::kMoreAppsPopup); }

void MoreAppsButton::fetchNextIcon() {
    // The index only grows and the remainder wraps it: with 3 apps, the indexes 0 to 4 pick the
    // apps 0, 1, 2, 0 and 1.
    const Xml& app = pBannersXML[pBannerIndex++ % pBannersXML.size()];
    const std::string file = app.text("id") + ".png";
    fetchPicture(*this, app.text("imagesrc"), file, [this, file](bool arrived) {
        if (arrived) showIcon(file);
    });
}

void MoreAppsButton::showIcon(const std::string& file) {
    // Only the first icon makes the button spring up from its vanished size; later ones just
    // replace the picture.
    if (!isVisible) to({.scale = 1}, kSpringBack);
    isVisible = true;
    pIcon.destroy();
    pIcon = add<Image>(Path{file, Directory::Temporary}, Size{119, 119});
    pIcon->setMask(kCommonFolder + "moreappsmask.png");
    // The frame has been a child since the constructor, so the new icon has to go behind it.
    pIcon->toBack();
    pTimer = after(2000ms, [this] { fetchNextIcon(); });
}

}  // namespace lumka
