/*
 * Checks advertisements, the lists that promote other apps, and analytics, against a scripted ad
 * network and a web server run by the test. The fixture boots an edition whose addresses point at
 * that server, records the links that the app opens, and offers lists and pictures for download.
 * Requests advance when a test gives the server its turn, through exchange() or a loop of its own,
 * while wait() moves the app's timers on. The outcome is read from the server's request log, the
 * placements shown, the opened links and the files left in the sandbox.
 */
#include <filesystem>
#include <thread>

#include "core/ads/adnetwork.h"
#include "core/ads/adsmanager.h"
#include "core/ads/networkadsmanager.h"
#include "core/ads/oemmanager.h"
#include "core/libs/crossselling/applist.h"
#include "core/libs/crossselling/moreappsbutton.h"
#include "core/navigation.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/storage/disk.h"
#include "platform/text/text.h"
#include "platform/widgets/scrollview.h"
#include "support/apptest.h"
#include "support/webserver.h"

namespace lumka {
namespace {

using namespace scenename;

// The list names carry no leading slash, whereas the server's paths and its request log do.
const std::string kPopupPath = std::string{"/"} + kPopupList;

// Stands in for an ad network. It reports nothing by itself: a test calls the stored listener with
// the phases it wants. As it claims to have every kind of ad loaded, an ad that is not shown was
// held back by the ads manager.
struct ScriptedNetwork : AdNetwork {
    void init(AdListener given, const Options&) override { listener = std::move(given); }
    bool isLoaded(AdType) const override { return true; }
    // Appends the placement and a space, so two ads leave "due video " and both their order and
    // their number can be read from one string.
    void show(AdType, const std::string& placement) override { shown += placement + " "; }

    // Holds nothing until the manager has called init(), so tests report phases only after
    // booting.
    AdListener listener;
    std::string shown;
};

class StoreEdition : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Links are collected instead of opened, which lets a test see both what was opened and
        // that nothing was.
        host.native.openUrl = [this](const std::string& url) { opened.push_back(url); };
        // Two of the app's own pictures serve as icon and banner, so the downloads are images that
        // it can decode.
        server.offer("/icon.png", *files().read("resource/activities/day/recycle.png"));
        server.offer("/banner.jpg", *files().read("resource/splash/titlebackground.jpg"));
    }

    // Boots with the flags and settings of a store build, both lists and analytics going to the
    // given address. It may be called again within a test; the sandbox stays, so files cached by
    // one run are there for the next.
    void bootStore(const std::string& address) {
        auto scripted = std::make_unique<ScriptedNetwork>();
        // Taken before the object is moved into the boot call below. The app owns the network from
        // then on, and the pointer is replaced at the next boot.
        network = scripted.get();
        const auto adjust = [&](Edition& edition) {
            // Assigns the flags as a whole, so those not named here fall back to their defaults
            // instead of keeping the edition's values. The same goes for the settings below.
            edition.flags = {.platform = "android", .debugMode = true, .analyticsEnabled = true};
            edition.settings = {.bundleId = "org.lumka",
                                .androidKey = "key",
                                .gaProductionId = "UA-1-1",
                                .analyticsEndpoint = address + "/collect",
                                .crossPromotionServer = address};
        };
        boot(adjust, {.adNetwork = std::move(scripted)});
    }

    /// Lets real time pass until no request is under way.
    void exchange() {
        // Gives up after ten minutes, so a request that never ends fails the test instead of
        // hanging it.
        require(
            [this] {
                // The server answers when it is given its turn here. The short sleep keeps the
                // loop from spinning while data is on its way.
                server.serve();
                std::this_thread::sleep_for(2ms);
                return !http().isBusy();
            },
            "the requests", 10min);
    }

    // Builds one entry of a list. A given picture address is used for the image, the icon and the
    // banner alike; without one they are the server's icon and banner. The bundle id is "org." and
    // the id, so app("lumka") describes the very app that bootStore() sets up.
    std::string app(const std::string& id, const std::string& picture = "",
                    const std::string& link = "market://details") const {
        const auto url = [&](const char* usual) { return picture.empty() ? server.address() + usual : picture; };
        return "<app id=\"" + id + "\" imagesrc=\"" + url("/icon.png") + "\"><appbundleid>org." + id +
               "</appbundleid><icon active=\"1\">" + url("/icon.png") + "</icon><banner active=\"1\">" +
               url("/banner.jpg") + "</banner><googleplayurl>" + link +
               "</googleplayurl><title><translation lang=\"en\">The " + id + " game</translation></title></app>";
    }
    // Puts the same entries behind both lists, the button's and the popup's, so a test need not
    // care which of them is asked for.
    void offerApps(const std::string& apps) {
        for (const std::string path : {kButtonList, kPopupList})
            server.offer("/" + path, "<moreapps>" + apps + "</moreapps>");
    }

    // Looks at visible texts alone and compares their beginning, so the rest of a message may
    // vary. An overlay must be showing.
    static bool overlaySays(const std::string& start) {
        return std::ranges::any_of(findAll<Text>(scenes().overlay()->view()), [&](const auto& text) {
            return text->isVisible && text->text().starts_with(start);
        });
    }
    // Lists the files in the sandbox by relative path, as in "temporary/moreapp-shell.png",
    // leaving out those that lie directly in a folder named documents.
    std::vector<std::string> cachedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox.path(""))) {
            if (entry.is_regular_file() && entry.path().parent_path().filename() != "documents")
                names.push_back(entry.path().lexically_relative(sandbox.path("")));
        }
        // Directory iteration has no fixed order, so the names are sorted to give the same list
        // each time.
        std::ranges::sort(names);
        return names;
    }

    WebServer server;
    // Null until the app has been booted with a scripted network, and owned by the app, not by the
    // fixture.
    ScriptedNetwork* network = nullptr;
    std::vector<std::string> opened;
};

TEST_F(StoreEdition, InterstitialsKeepTheirGapAndOnlyAWatchedVideoPays) {
    bootStore(server.address());
    int continued = 0;
    // Passes 40 as the coins to earn and counts how often the app is told to go on, which has to
    // happen whether or not an ad is shown.
    const auto ask = [&](AdType type, const std::string& placement) {
        gAdsManager->show(
            type, placement, [&] { ++continued; }, 40);
    };
    // Asked for before the network has reported Init, so nothing is shown and the caller just goes
    // on.
    ask(AdType::RewardedVideo, "disabled");
    for (const AdPhase phase : {AdPhase::Init, AdPhase::Loaded, AdPhase::Failed}) network->listener({phase});
    // The gap is 120 seconds: "early" comes at 119 and is refused, "due" comes one second later
    // and is shown.
    wait(119s);
    ask(AdType::Interstitial, "early");
    wait(1s);
    ask(AdType::Interstitial, "due");
    // Closing the interstitial starts the gap anew, so "soon" is refused at once. The video that
    // follows is shown all the same, as the gap does not hold for it.
    for (const AdPhase phase : {AdPhase::Displayed, AdPhase::Clicked, AdPhase::Closed}) network->listener({phase});
    ask(AdType::Interstitial, "soon");
    ask(AdType::RewardedVideo, "video");
    EXPECT_EQ(network->shown, "due video ");
    // Five requests, five continuations, although just two ads were shown.
    EXPECT_EQ(continued, 5);
    auto& manager = dynamic_cast<NetworkAdsManager&>(*gAdsManager);
    EXPECT_FALSE(manager.pTimesUp) << "the gap begins again when an interstitial closes";
    // The cross-promotion timer is a separate one, which the closed interstitial has left alone;
    // it starts over when asked to below.
    EXPECT_TRUE(manager.pTimesUpCrossProm);
    manager.restartTimerCrossProm();
    EXPECT_FALSE(manager.pTimesUpCrossProm);

    // Beginning, hiding and closing a video earn nothing. The 40 coins come with PlaybackEnded,
    // even when that arrives after Closed.
    for (const AdPhase phase : {AdPhase::PlaybackBegan, AdPhase::Hidden, AdPhase::Closed})
        network->listener({phase, AdType::RewardedVideo});
    EXPECT_EQ(coinsEarned(), 0);
    network->listener({AdPhase::PlaybackEnded, AdType::RewardedVideo});
    EXPECT_EQ(coinsEarned(), 40);
}

TEST_F(StoreEdition, ABannerShowsOnceAtTheMenuAndIsCachedForTheNextRun) {
    offerApps(app("lumka") + app("zoo"));
    // Both runs share one sandbox. The second finds the banner picture on disk, which is why the
    // server sees a single request for it.
    for (int run = 0; run < 2; ++run) {
        bootStore(server.address());
        exchange();
        wait(120s);
        gotoScene(kMainMenu);
        ASSERT_EQ(scenes().overlayName(), kSingleBannerPopup);
        snap("banner");
        tap(stage().contentCentre());
        tapItem("closebutton");
        exchange();
        // Long enough for another 120-second gap to pass, so the missing banner at the second
        // visit is due to its having been shown already in this run.
        wait(121s);
        gotoScene(kMainMenu);
        EXPECT_FALSE(scenes().overlay());
    }
    // One opened link for each run; the tap on the close button opens none.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(std::ranges::count(server.requests, "/banner.jpg"), 1);
    EXPECT_EQ(std::ranges::count_if(server.requests,
                                    [](const std::string& request) {
                                        // A log entry is the path, a space and the data sent. The
                                        // start and the end are compared and the middle is left
                                        // open. The label "bannerzoo" also shows that the app's
                                        // own entry, first in the list, was passed over.
                                        return request.starts_with("/collect v=1&tid=UA-1-1&") &&
                                               request.ends_with(
                                                   "&t=event&ec=Cross_Promotion&ea=click_single_banner&el=bannerzoo");
                                    }),
              2);
}

TEST_F(StoreEdition, TheButtonOpensTheListOfTheOtherApps) {
    offerApps(app("zoo") + app("lumka") + app("farm") + app("sea", "", "https://example.org/sea"));
    bootStore(server.address());
    gotoScene(kMainMenu);
    exchange();
    wait(1s);
    snap("moreappsbutton");
    tap(*findAll<MoreAppsButton>(stage()).at(0));
    // Time passes here without the server getting a turn, so the list cannot have arrived and the
    // popup still says that it is loading.
    wait(200ms);
    EXPECT_TRUE(overlaySays("Loading"));
    exchange();
    snap("moreapps");
    const auto& banners = findAll<ScrollView>(stage()).at(0)->content().children();
    // Four apps were offered, but the app's own bundle id is left out, which makes "sea" the third
    // banner, at index 2.
    ASSERT_EQ(banners.size(), 3u);
    EXPECT_EQ(banners[2]->position(), (Vec2{232, 240}));
    EXPECT_EQ(findAll<Image>(*banners[2]).back()->fileName(), "moreapp-sea.png");
    tap(*banners[2]);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/sea"});

    // The list is kept in memory after the first opening. The server gets no turn below, so the
    // names can come from nowhere else.
    scenes().hideOverlay();
    MoreAppsButton::doAction();
    EXPECT_TRUE(overlaySays("The farm game")) << "the second time it needs no request";
    EXPECT_EQ(MoreAppsButton::create(stage(), 300, 400)->position(), (Vec2{300, 400}));
}

TEST_F(StoreEdition, AServerThatFailsLeavesAMessage) {
    // Boots anew for each address, so no list from an earlier attempt is in memory, and cuts the
    // timeout so that a silent server fails quickly.
    const auto expectFailure = [this](const std::string& address) {
        bootStore(address);
        http().timeout = 200ms;
        gotoScene(kMainMenu);
        scenes().showOverlay(kMoreAppsPopup);
        // The commas run the server's turn and the sleep first; the last expression, whether the
        // message is there, is what the loop tests.
        require([this] { return server.serve(), std::this_thread::sleep_for(2ms), overlaySays("Connection failed"); },
                "the message", 10min);
    };
    // The temporary server lives until the call returns, but its serve() is never called, so the
    // request gets no answer. The line after it asks a server that runs but has been offered no
    // list.
    expectFailure(WebServer{}.address());
    expectFailure(server.address());
    // In turn: an empty answer, one that is not HTTP, a list cut off in the middle of an element,
    // and a redirect to a local file. Each has to end in the same message.
    for (const std::string answer : {"", "\x01garbage", "HTTP/1.1 200 OK\r\n\r\n<moreapps><app>",
                                     "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}) {
        server.offerRaw(kPopupPath, answer);
        expectFailure(server.address());
    }
    EXPECT_TRUE(cachedFiles().empty());
}

TEST_F(StoreEdition, AHostileListWritesAndOpensNothingThatItShouldNot) {
    const std::string at = server.address();
    // Picture addresses that must not yield a cached file: a real image sent with an error status,
    // a text instead of an image, and an image shorter than its declared length. A local file's
    // address joins them in the list below.
    server.offer("/error", *files().read("resource/common/restart.png"), "500 Broken");
    server.offer("/text", "not a picture");
    server.offerRaw("/half",
                    "HTTP/1.1 200 OK\r\nContent-Length: 999999\r\n\r\n" + *files().read("resource/common/restart.png"));
    server.offerRaw("/stall", "");
    // The entry "shell" has good pictures but a link to a local program, and the next three have
    // ids that would reach outside the folder, hide the file or name a subfolder.
    offerApps(app("shell", "", "file:///bin/sh") + app("../escape") + app(".hidden") + app("a/b") +
              app("error", at + "/error") + app("text", at + "/text") + app("half", at + "/half") +
              app("local", "file://" + *files().locate("resource/common/restart.png")));
    bootStore(at);
    scenes().closeAll();
    scenes().showOverlay(kMoreAppsPopup);
    exchange();
    // Taps the banner of "shell", the first entry. Its file link must not reach the opener.
    tap(*findAll<ScrollView>(stage()).at(0)->content().children().front());
    EXPECT_TRUE(opened.empty());
    for (const std::string& name : cachedFiles())
        EXPECT_TRUE(name == "temporary/moreapp-shell.png" || name == "temporary/bannershell.jpg") << name;

    // Empties the list kept in memory; otherwise the popup would show the old entries and never
    // ask for the new one.
    gMoreAppsXML.clear();
    offerApps(app("slow", at + "/stall"));
    scenes().showOverlay(kMoreAppsPopup);
    // Waits until the picture has been asked for, so that the popup is closed while its download
    // is under way.
    require([this] { return server.serve(), std::this_thread::sleep_for(2ms), server.requests.back() == "/stall"; },
            "the download", 10min);
    pressKey(KeyEvent::kBack);
    step();
    EXPECT_FALSE(http().isBusy()) << "closing the popup drops its download";
}

TEST_F(StoreEdition, TheAndroidEditionFileTurnsOnAdsAnalyticsAndCrossPromotionOnceItsSettingsAreFilled) {
    offerApps(app("zoo"));
    auto scripted = std::make_unique<ScriptedNetwork>();
    network = scripted.get();
    boot(
        [&](Edition& edition) {
            // Parsing replaces the whole edition, so the key, id and addresses have to be filled
            // in after it.
            edition = Edition::parse(*engine::disk::read(std::string{LUMKA_EDITIONS_DIR} + "/android.json"));
            EXPECT_TRUE(edition.settings.androidKey.empty()) << "the file names no key of ours";
            edition.settings.androidKey = "key";
            edition.settings.gaProductionId = "UA-1-1";
            edition.settings.analyticsEndpoint = server.address() + "/collect";
            edition.settings.crossPromotionServer = server.address();
        },
        {.adNetwork = std::move(scripted)});
    // The network must report Init before an ad can be shown; the wait after it takes the app past
    // the 120-second gap.
    network->listener({AdPhase::Init});
    wait(121s);
    gotoScene(kMainMenu);
    gAdsManager->show(AdType::Interstitial, "startgame", [] {});
    EXPECT_EQ(network->shown, "startgame ");
    openGame("dawn/clock");
    exchange();
    // The whole exchange ran just before, yet the list and the banner were fetched once each, and
    // starting the game was reported under the game's own name.
    EXPECT_EQ(std::ranges::count(server.requests, kPopupPath), 1);
    EXPECT_EQ(std::ranges::count(server.requests, "/banner.jpg"), 1);
    EXPECT_TRUE(std::ranges::any_of(server.requests, [](const std::string& request) {
        return request.starts_with("/collect v=1&tid=UA-1-1&") && request.ends_with("&ea=start_game&el=clock");
    }));
}

TEST_F(StoreEdition, TheShippedEditionMakesNoRequestAtAll) {
    // Fills in the addresses but leaves the flags as shipped. Were something to send a request, it
    // would have somewhere to go and would be noticed.
    boot([this](Edition& edition) {
        edition.settings.crossPromotionServer = edition.settings.analyticsEndpoint = server.address();
    });
    bool busy = http().isBusy();
    // Looks at every frame and remembers a hit, since a short request could be over before a
    // single check at the end.
    stage().onFrame([&] { busy |= http().isBusy(); });
    openGame("dawn/clock");
    wait(121s);
    gotoScene(kMainMenu);
    wait(1s);
    EXPECT_FALSE(busy);
    // The cast to a reference throws if the edition has built another kind of ads manager, which
    // would fail the test.
    auto& manager = dynamic_cast<OemManager&>(*gAdsManager);
    manager.init();
    manager.hide();
    EXPECT_TRUE(wasPrinted("[OEM ADS MANAGER] - INIT"));
}

}  // namespace
}  // namespace lumka
