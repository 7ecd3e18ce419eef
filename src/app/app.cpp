/*
 * Starts the application and takes it down again. The constructor runs the core step first, which
 * sets the wide-screen correction and fills the scene and item tables, then the book system step,
 * which reads both the correction and the settings. Each service made by install is kept in
 * pServices and reached through a global pointer, so a step may use only the globals set before
 * it. The destructor closes the scenes first and then ends the services from the last to the
 * first.
 */
#include "app/app.h"

#include "app/modules.h"
#include "core/ads/networkadsmanager.h"
#include "core/ads/oemmanager.h"
#include "core/booksystem/bookmanager.h"
#include "core/booksystem/config.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/globals.h"
#include "core/libs/analytics/httpanalyticsclient.h"
#include "core/libs/crossselling/applist.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/libs/navigationbuttons/devicenavigationbuttonsmanager.h"
#include "core/libs/wallet/wallet.h"
#include "core/navigation.h"
#include "core/usersmanagement/progressmanager.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "platform/display/shapes.h"
#include "platform/input/input.h"

namespace lumka {

// The global is set only after T's constructor has returned, so a service that needs its own
// global does that work in a later call such as init(). The deleter deletes the object before it
// clears the global, so the destructor can still go through that pointer. It also keeps the real
// type, which lets pServices hold plain void pointers.
template <class T, class Global, class... Args>
T& App::install(Global*& global, Args&&... args) {
    const std::shared_ptr<T> service(new T(std::forward<Args>(args)...), [&global](T* ended) {
        delete ended;
        global = nullptr;
    });
    pServices.push_back(service);
    global = service.get();
    return *service;
}

App::App(const Edition& edition, Partners partners) {
    initCore();
    initBookSystem(edition, std::move(partners));
    install<BookManager>(gBookManager);
    const std::string& developerDevice = edition.settings.developerDeviceId;
    // An empty developer setting never matches, so a device whose id is empty too still gets the
    // splash.
    fadeToScreen(!developerDevice.empty() && device().facts.id == developerDevice ? scenename::kMainMenu
                                                                                  : scenename::kMakerSplash);
}

App::~App() {
    // Scenes go while the globals still point at live services.
    scenes().closeAll();
    end();
    while (!pServices.empty()) pServices.pop_back();
}

void App::initCore() {
    const NativeServices& native = device().native;
    if (native.keepScreenAwake) native.keepScreenAwake(true);
    if (native.hideStatusBar) native.hideStatusBar();
    input().accelerometer.setInterval(30);
    // Content 100 units wider than the design gives 50 on each side; narrower content gives 0,
    // never a negative margin.
    gWideScreenCorrection = std::max(0.f, (contentSize().width - kDesignSize.width) / 2);
    // The host has seeded the generator: the desktop with the wall clock's seconds, a test or a drive with its own
    // seed, which keeps their runs the same. The first two numbers after the seed are thrown away.
    for (int dropped = 0; dropped < 2; ++dropped) rng().real();

    // The destructor does not reset these globals, so a second App in one process relies on this
    // to start afresh.
    trackedSkeletonObjects.clear();
    gSoundInstructions.clear();
    gMoreAppsXML.clear();
    gBackTo = {};
    gLastAlbumPage = 1;

    defineScenes();
    defineSpecialGames();
    defineItems(install<ItemModules>(gItemModules));
    defineGames(*gItemModules);
}

// Config comes first because the ads, the language and the later steps read gConfig.
void App::initBookSystem(const Edition& edition, Partners partners) {
    own<DeviceNavigationManager>();
    gAppBundleId = edition.settings.bundleId;
    Config& config = install<Config>(gConfig, edition);
    // From the first step on, so that an edition that prints nothing prints nothing of its settings or its ads either.
    diagnostics().setPrinting(config.pDebugMode);
    config.init();
    if (gConfig->isFreeOem()) {
        input().system.connect(*this, [](SystemEvent event) {
            if (event == SystemEvent::Suspend) gotoScene(scenename::kMainMenu, {}, History::Skip);
        });
    }
    initAds(std::move(partners.adNetwork));
    install<Localize>(_, gConfig->getLanguage()).init();
    initSound();
    gSoundHandlers = {loadSound("resource/common/sound/tap.mp3"), loadSound("resource/common/sound/crowd.mp3")};
    install<UsersManager>(gUsersManager).load();
    install<ProgressManager>(gProgressManager).load();
    addSideBars();
    // With content 1100 wide and a correction of 50, x is 1100 - 55 - 50 = 995, which is left of
    // the bar that starts at 1050.
    install<BackButton>(gBackButton, Vec2{contentSize().width - 55 - gWideScreenCorrection, 60});
    install<Wallet>(gWallet);
    if (!partners.analytics)
        partners.analytics = std::make_unique<HttpAnalyticsClient>(edition.settings.analyticsEndpoint);
    install<AnalyticsManager>(gAnalytics, edition.settings, std::move(partners.analytics));
}

void App::initAds(std::unique_ptr<AdNetwork> network) {
    // Here a network that was passed in is dropped unused.
    if (gConfig->pDisableAds || (gConfig->pPlatform != "android" && gConfig->pPlatform != "apple")) {
        install<OemManager>(gAdsManager);
    } else {
        // Without a linked network the base AdNetwork stands in, whose isLoaded always answers
        // false.
        install<NetworkAdsManager>(gAdsManager, network ? std::move(network) : std::make_unique<AdNetwork>());
    }
}

void App::initSound() {
    install<SoundManager>(gSoundManager).init();
    const std::string folder = "resource/common/sound/music/";
    gSoundManager->preload("maintheme", folder + "menu_loop.mp3");
    gSoundManager->preload("endgame", folder + "win_loop.mp3");
    gSoundManager->preload("arcademusic", folder + "arcade_loop.mp3");
    gSoundManager->preload("activitymusic", folder + "activity_loop.mp3");
}

void App::addSideBars() {
    if (gWideScreenCorrection <= 0) return;
    for (const float side : {0.f, 1.f}) {
        // Side 0 puts the bar at x 0 and side 1 at the full width; the matching anchor makes the
        // second one reach inwards.
        const auto bar = stage().addAt<Rect>({side * contentSize().width, 0},
                                             Size{gWideScreenCorrection, contentSize().height}, kBlack);
        bar->anchor = {side, 0};
        shareFateWith(*bar);
    }
}

}  // namespace lumka
