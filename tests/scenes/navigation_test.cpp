/*
 * Checks where the app ends up when a player leaves a scene. A table gives, for each place, a way
 * in and the scene expected after the back key and after the back button. One driver boots the
 * app, enters the place, leaves it early or late and compares the result. The last three tests
 * skip the table and work on the device's key handling and the back button's history directly.
 */
#include "core/navigation.h"

#include "core/booksystem/bookmanager.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/libs/navigationbuttons/devicenavigationbuttonsmanager.h"
#include "core/usersmanagement/progressmanager.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using namespace scenename;

// Takes the place of a scene name once the app has asked to exit, so one comparison covers both
// outcomes.
constexpr const char* kLeavesTheApp = "";
/// Where the back button is hidden.
constexpr const char* kNoButton = nullptr;

class Navigation : public AppTest {
protected:
    struct Place {
        std::string name;
        /// Starts the change that leads there.
        Callback enter;
        const char* afterBackKey;
        const char* afterBackButton;
    };

    std::vector<Place> places() {
        // The comma operators keep the order title, main menu, `then`; the table relies on it,
        // since the back key at the menu must lead to the title.
        const auto viaMenu = [](Callback then) {
            return [then] { fadeToScreen(kTitle), fadeToScreen(kMainMenu), then(); };
        };
        const auto enterGame = [this] {
            fadeToScreen(kMainMenu);
            fadeToBoard("dawn");
            wait(1500ms);
            tapItem("clock");
            require([] { return scenes().sceneName() == kBookScene; }, "the game");
        };
        // In "game over" the game must already be the current scene when gameCompleted() is
        // called, which the wait inside enterGame ensures.
        return {{"splash", [] {}, kMakerSplash, kNoButton},
                {"title", [] { fadeToScreen(kTitle); }, kLeavesTheApp, kNoButton},
                {"menu", viaMenu([] {}), kTitle, kNoButton},
                {"chooser", viaMenu([] { showLanguageChooser(); }), kMainMenu, kNoButton},
                {"board", viaMenu([] { fadeToBoard("night"); }), kMainMenu, kMainMenu},
                {"album", viaMenu([] { fadeToScreen(kAlbum); }), kMainMenu, kMainMenu},
                {"game", enterGame, kActivities, kActivities},
                {"game over", [=] { enterGame(), gProgressManager->gameCompleted(*current<GameAbstract>(), {5}); },
                 kActivities, kActivities}};
    }

    /// Does `leave` at every place, both during its transition and after it, and expects to end at `expected`.
    void leaveEverywhere(const Callback& leave, const std::function<const char*(const Place&)>& expected) {
        for (const Place& place : places()) {
            for (const Millis stay : {100ms, 1000ms}) {
                // Compares pointers, so only a null entry is skipped; for the back button that
                // leaves board, album, game and game over, eight runs in all.
                if (expected(place) == kNoButton) continue;
                expectNoBrokenFiles();
                boot();
                place.enter();
                wait(stay);
                leave();
                wait(1500ms);
                EXPECT_EQ(device().exitRequested() ? kLeavesTheApp : scenes().sceneName(), expected(place))
                    << place.name;
                EXPECT_FALSE(scenes().overlay() || scenes().inTransition()) << place.name;
            }
        }
    }
};

TEST_F(Navigation, TheBackKeyWorksEverywhere) {
    // std::function accepts a pointer to a data member and returns that field of the place it is
    // given.
    leaveEverywhere([this] { pressKey(KeyEvent::kBack); }, &Place::afterBackKey);
}

TEST_F(Navigation, TheBackButtonWorksWhereverItShows) {
    leaveEverywhere([this] { tap(*gBackButton->pDisplayGroup); }, &Place::afterBackButton);
}

TEST_F(Navigation, ASuspensionLeadsToTheMenuFromEverywhere) {
    leaveEverywhere([this] { suspendAndResume(); }, [](const Place&) { return kMainMenu; });
}

TEST_F(Navigation, AShakeActsAsTheBackKey) {
    fadeToScreen(kTitle);
    wait(1500ms);
    const auto manager = stage().own<DeviceNavigationManager>();
    manager->pTouches = 3;
    manager->onCloseMoreApps();
    EXPECT_EQ(manager->pTouches, 0);
    manager->testingKeys({});
    EXPECT_FALSE(device().exitRequested());
    manager->testingKeys({.isShake = true});
    EXPECT_TRUE(device().exitRequested());
    manager.destroy();
}

TEST_F(Navigation, TheHistoryKeepsItsFourNewestEntriesAndItsOldest) {
    // Without this, "1" would not be sure to be the oldest entry.
    gBackButton->pHistory.clear();
    // Of these names 6, 5, 4 and 3 stay as the newest and 1 as the oldest; the front of the
    // history is the newest.
    for (const char* name : {"1", "2", "2", "loading", "3", "4", "5", "6"}) gBackButton->addHistory(name, {});
    std::string names;
    for (const auto& entry : gBackButton->pHistory) names += entry.scene;
    EXPECT_EQ(names, "65431");
}

TEST_F(Navigation, TheHistoryCanLeadBackIntoAGameOfABookThatWasReplaced) {
    openGame("dawn/clock");
    suspendAndResume();
    fadeToBoard("night");
    // The book is "night" by now, so the step back has to bring back the book "dawn" as well as
    // the scene.
    gBackButton->doAction();
    awaitScene(kBookScene);
    EXPECT_EQ(gBookManager->pId, "dawn");
    EXPECT_EQ(gBookManager->getCurrentSceneName(), "clock");
}

}  // namespace
}  // namespace lumka
