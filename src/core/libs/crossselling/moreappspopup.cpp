/*
 * Lists the offered apps in a scrolling grid of two columns, each banner leading to a store page.
 * create puts up a status text and takes the list from gMoreAppsXML or, if that is empty, from the
 * server. A fetched list is kept there, so later openings in the same run need no request.
 * buildList picks the apps with isOffered and hands each to fillBanner, which adds the icon once
 * its file is there.
 */
#include "core/libs/crossselling/moreappspopup.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/localize.h"
#include "core/display/designspace.h"
#include "core/libs/analytics/analyticsmanager.h"
#include "core/libs/crossselling/applist.h"
#include "platform/device/device.h"
#include "platform/display/image.h"
#include "platform/text/unicode.h"
#include "platform/widgets/scrollview.h"

namespace lumka {
namespace {

constexpr Color kPlum = Color::hex(0x7c2e58);
constexpr Color kTitleYellow = Color::hex(0xffeb39);
/// More would not fit, and a title comes from the network.
constexpr std::size_t kLongestTitle = 120;

// Leaves out this app itself and those whose icon is not marked active; on Apple's platform a
// missing store link rules an app out too.
bool isOffered(const Xml& app) {
    return !isThisApp(app) && app.child("icon").flag("active") &&
           !(gConfig->pPlatform == "apple" && storePageOf(app).empty());
}

}  // namespace

void MoreAppsPopup::create() {
    if (!buildPanel()) return;
    pStatus = layout().addAt<Text>({kDesignCentre.x, 470}, _->t("Loading..."),
                                   TextStyle{.font = "Bariol-Bold", .fontSize = 60, .width = 600, .color = kPlum});
    if (!gMoreAppsXML.empty()) return buildList();
    fetchAppList(*this, kPopupList, [this](const std::optional<std::vector<Xml>>& apps) {
        // An empty list is treated like a failed request and is not stored, so the next opening
        // asks again.
        if (!apps || apps->empty()) return pStatus->setText(_->t("Connection failed. Check your internet connection."));
        gMoreAppsXML = *apps;
        buildList();
    });
}

void MoreAppsPopup::buildList() {
    pStatus->isVisible = false;
    ScrollView& list = *layout().addAt<ScrollView>({200, 181}, Size{920, 595}, 15);
    // The list was added last and would otherwise lie over the rest of the layout, such as the
    // close button.
    putOnBackground(list);
    for (int count = 0; const Xml& app : gMoreAppsXML) {
        if (!isOffered(app)) continue;
        // `count` advances only for offered apps, so skipped ones leave no gap, and the row is
        // worked out before the increment. The fifth offered app has count 4, which gives row 2
        // and column 0, at (232, 400).
        const int row = count / 2, column = count++ % 2;
        fillBanner(*list.content().addAt<Group>({column == 0 ? 232.f : 692.f, static_cast<float>(80 + 160 * row)}),
                   app);
    }
}

void MoreAppsPopup::fillBanner(Group& banner, const Xml& app) {
    banner.add<Image>(kFolder + "moreappbg.png", Size{444, 146});
    const std::string title{utf8Prefix(_->getTranslationFromXML(app.child("title")).value_or(""), kLongestTitle)};
    banner
        .addAt<Text>(
            {-70, -63}, title,
            TextStyle{.font = "Questrian", .fontSize = 25, .width = 270, .align = Align::Left, .color = kTitleYellow})
        ->anchor = {0, 0};
    banner.addAt<Text>({125, 34}, _->t("FREE"),
                       TextStyle{.font = "Questrian", .fontSize = 20, .width = 150, .color = kPlum});
    // The handler keeps its own copy of the app and so does not depend on the list staying as it
    // is.
    banner.onTap([app] {
        gAnalytics->logEvent("Cross_Promotion", "click_moreapps_popup", app.text("id"));
        device().openUrl(storePageOf(app));
    });
    // The prefix keeps this file apart from the one MoreAppsButton stores as the id with ".png";
    // under a shared name, fetchPicture would take either for the other.
    const std::string icon = "moreapp-" + app.text("id") + ".png";
    // The callback holds the banner by reference, so it may run only while the banner, which is
    // also the request's owner, exists.
    fetchPicture(banner, app.child("icon").value(), icon, [&banner, icon](bool arrived) {
        if (arrived) banner.addAt<Image>({-145, 0}, Path{icon, Directory::Temporary}, Size{119, 119});
    });
}

}  // namespace lumka
