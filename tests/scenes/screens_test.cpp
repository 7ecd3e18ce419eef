/*
 * Exercises the screens around the games: main menu and its options, boards, title with its
 * parental gate, popups and the small buttons. Most tests go to a scene, tap real positions and
 * then read the overlay, the settings or the count of sounds played. Native services are replaced
 * by hooks on `host`, and editions are adjusted through the function given to boot(). Fixed waits
 * let animations finish before the next touch, so changing an animation's length can call for a
 * change here.
 */
#include "core/booksystem/config.h"
#include "core/booksystem/sceneitems/speechbutton.h"
#include "core/booksystem/soundmanager.h"
#include "core/globals.h"
#include "core/libs/camera/camerapopup.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/libs/navigationbuttons/optionsmenu.h"
#include "core/navigation.h"
#include "platform/base/strings.h"
#include "scenes/gamecompleted/gamecompleted.h"
#include "scenes/licensesplash.h"
#include "scenes/mainmenu.h"
#include "scenes/popups.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using namespace scenename;

class Screens : public AppTest {
protected:
    // Matches the whole text exactly and searches the entire stage, popups included. The result is
    // empty when nothing matches, so callers that dereference it at once depend on the text being
    // shown.
    static Ref<Text> findText(const std::string& text) {
        const auto texts = findAll<Text>(stage());
        const auto found = std::ranges::find_if(texts, [&](const Ref<Text>& node) { return node->text() == text; });
        return found == texts.end() ? Ref<Text>{} : *found;
    }

    /// The point that lies `by` units beyond the edge of the button's picture, on the side that `side` points to.
    static Vec2 besidePicture(Node& button, Vec2 side, float by) {
        // With a picture 100 wide, a side of {-1, 0} and `by` 8, the point lies 50 + 8 = 58 units
        // left of the centre. A positive y points down.
        const Bounds picture = findAll<Image>(button).front()->contentBounds();
        const Size size = picture.size();
        return picture.centre() + Vec2{side.x * (size.width / 2 + by), side.y * (size.height / 2 + by)};
    }

    // Index 0 opens the language chooser, 1 switches the music and 2 shows the credits. The column
    // must be folded on entry, because the first tap toggles it.
    void useOption(std::size_t index) {
        // Looked up anew at each call, since a change of language rebuilds the main menu.
        const auto menu = current<MainMenu>()->pOptionsMenu;
        tap(*menu->pMainButton);
        wait(800ms);
        tap(*menu->pButtons.at(index));
        // Longer than the second after which the column folds by itself.
        wait(1500ms);
        EXPECT_TRUE(menu->pIsFolded);
    }
};

TEST_F(Screens, AChangeOfLanguageRebuildsTheMenuWhichSpeaksAgain) {
    gotoScene(kMainMenu);
    useOption(0);
    tap(*findText("English"));
    EXPECT_FALSE(scenes().overlay());
    EXPECT_EQ(gConfig->getTextLanguage(), std::nullopt) << "the language in use is not chosen again";
    useOption(0);
    tap(*findText("Русский"));
    wait(1s);
    EXPECT_EQ(scenes().sceneName(), kMainMenu);
    EXPECT_EQ(gConfig->getTextLanguage(), "ru");
    EXPECT_EQ(gConfig->getVoiceLanguage(), "ru");
    // One play in each language shows that choosing English, already in use, did not rebuild the
    // menu, while choosing Russian did.
    EXPECT_EQ(timesPlayed("en/main_menu.mp3"), 1);
    EXPECT_EQ(timesPlayed("ru/main_menu.mp3"), 1);
    fadeToBoard("night");
    EXPECT_TRUE(item("tictactoe"));
    // A restart shows that the choice was saved and not just held in memory.
    boot();
    EXPECT_EQ(gConfig->getLanguage(), "ru");
}

TEST_F(Screens, EachBoardSpeaksItsOwnIntroOnlyAtTheFirstVisit) {
    const std::vector<std::pair<std::string, std::string>> intros{{"dawn", "morning_menu.mp3"},
                                                                  {"day", "day_menu.mp3"},
                                                                  {"sunset", "afternoon_menu.mp3"},
                                                                  {"night", "night_menu.mp3"}};
    // The count is a total over both rounds, so a value of 1 at the second visit means that the
    // board stayed silent.
    for (int visit = 1; visit <= 2; ++visit) {
        for (const auto& [book, intro] : intros) {
            gotoScene(kMainMenu);
            wait(1500ms);
            tapItem(book + "button");
            awaitScene(kActivities);
            wait(500ms);
            EXPECT_EQ(timesPlayed("en/" + intro), 1) << book << " at visit " << visit;
        }
    }
}

TEST_F(Screens, TheOptionsSwitchTheMusicAndShowTheCredits) {
    gotoScene(kMainMenu);
    useOption(1);
    EXPECT_FALSE(audio().isPlaying(SoundManager::kMusicChannel));
    useOption(2);
    EXPECT_EQ(scenes().overlayName(), kCopyrightPopup);
    // A tap in the middle of the screen is enough to close the credits.
    tap(stage().contentCentre());
    wait(400ms);
    EXPECT_FALSE(scenes().overlay());
    useOption(1);
    EXPECT_TRUE(audio().isPlaying(SoundManager::kMusicChannel));
}

TEST_F(Screens, AColumnThatUnfoldsUpwardsTellsItsStateAndAsksForARating) {
    // Static storage lets the hook reach the string without a capture and keeps it valid after the
    // test body ends.
    static std::string rated;
    host.native.showRatingPopup = [](const std::string& storeId) { rated = storeId; };
    boot([](Edition& edition) { edition.flags.platform = "apple", edition.settings.storeId = "1234"; });
    gotoScene(kMainMenu);
    std::vector<bool> told;
    const std::vector<OptionsMenu::Option> options{{"musicon"}, {"ratebutton"}};
    const auto menu = stage().addAt<OptionsMenu>(
        stage().contentCentre(), options, [&](bool folded) { told.push_back(folded); }, OptionsMenu::Direction::Up);
    tap(*menu->pMainButton);
    wait(800ms);
    // Up is negative y, so the second button stands 216 units above the column's origin.
    EXPECT_FLOAT_EQ(menu->pButtons.at(1)->y, -216);
    tap(*menu->pButtons.at(1));
    tap(*findText("Rate it now"));
    EXPECT_EQ(rated, "1234");
    wait(1500ms);
    // The callback receives the new state: false on unfolding, then true on folding, with no
    // repeats.
    EXPECT_EQ(told, (std::vector<bool>{false, true})) << "folded a second after an option was used";
    // The menu's callback refers to the local `told`, so the menu is ended while that vector still
    // exists.
    menu.destroy();
}

TEST_F(Screens, OnlyTheRightDigitsOpenThePrivacyPolicy) {
    static std::vector<std::string> opened;
    host.native.openUrl = [](const std::string& url) { opened.push_back(url); };
    boot([](Edition& edition) {
        edition.flags.platform = "apple", edition.settings.privacyPolicyUrl = "https://example.org/privacy-policy";
    });
    gotoScene(kTitle);
    tapItem("privacypolicy");
    wait(400ms);

    ParentalGate& parental = *current<Title>()->pGate;
    const SceneLayer& gate = *parental.pSceneLayer;
    // The words start at index 0, so the digit is the index plus one: "three" is at index 2.
    const auto& words = parental.pStringNumbers;
    EXPECT_EQ(words[2], "three");
    const auto enterDigits = [&](int offBy) {
        // The text is split once, before the first tap, so a text that changes while keys are
        // pressed does not disturb the loop.
        for (const std::string& word : split(parental.pTextNumbers->text(), ", ")) {
            // With offBy 0 the word at index 2 gives button3, the right key; with offBy 1 it gives
            // button4. The remainder wraps the last word: index 8 with offBy 1 gives 9 % 9 + 1 =
            // 1, so each wrong key still exists.
            tap(*gate.groupOf("button" +
                              std::to_string((std::ranges::find(words, word) - words.begin() + offBy) % 9 + 1)));
        }
    };
    const auto firstKey = [&] {
        const std::string first = split(parental.pTextNumbers->text(), ", ").front();
        return "button" + std::to_string(std::ranges::find(words, first) - words.begin() + 1);
    };
    // One right digit fills the first slot without completing the number, which gives reset()
    // something to empty.
    tap(*gate.groupOf(firstKey()));
    EXPECT_NE(parental.pNumbers[0]->text(), "");
    parental.reset();
    EXPECT_EQ(parental.pNumbers[0]->text(), "") << "a reset empties the slots";
    // Each digit is one too high, so no address may be opened, and the gate must stay usable for
    // the second try.
    enterDigits(1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(wasPrinted("returning"));
    wait(500ms);
    enterDigits(0);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy-policy"});
    wait(1s);
    EXPECT_FALSE(gate.pDisplayGroup->isVisible);
}

TEST_F(Screens, AFingertipBesideTheSmallButtonsStillPressesThem) {
    // The button and its check are functions because the nodes exist only after boot() and `open`
    // have run; a node fetched while the table is built would belong to an earlier scene.
    struct Button {
        const char* name;
        Callback open;
        std::function<Ref<Group>()> button;
        /// Where a fingertip lands off the picture: the way round it that has room.
        Vec2 side;
        std::function<bool()> acted;
    };
    const auto unfoldedOptions = [] {
        gotoScene(kMainMenu);
        current<MainMenu>()->pOptionsMenu->toggleOptions();
    };
    // Ends the game by hand instead of playing it, then waits until the overlay offers another
    // round, as its buttons are what the rows need.
    const auto gameOver = [this] {
        fadeToBoard("dawn");
        wait(1s);
        openGame("dawn/clock");
        pressPlay();
        gProgressManager->gameCompleted(*current<GameAbstract>(), {0});
        awaitPlayAgainOffer();
    };
    const auto overlay = [] { return scenes().overlay().as<GameCompleted>(); };
    const auto gate = [] { return current<Title>()->pGate->pSceneLayer; };
    // Finds the button through its picture's file name and returns the group that holds the
    // picture. An empty result is caught by the ASSERT in the loop below.
    const auto arrow = [](const char* file) {
        for (const Ref<Image>& picture : findAll<Image>(stage())) {
            if (picture->fileName().ends_with(file)) return Ref<Group>(picture->parent());
        }
        return Ref<Group>{};
    };
    // The rows copy the helper lambdas with [=]. Each check describes a state that does not hold
    // before the tap; for "speech" the sound must have played twice, once on entering and once for
    // the tap.
    const std::vector<Button> buttons{
        {"back",
         [] { gotoScene(kMainMenu), fadeToBoard("dawn"); },
         [] { return gBackButton->pDisplayGroup; },
         {0, 1},
         [] { return scenes().sceneName() == kMainMenu; }},
        {"speech",
         [this] { openGame("dawn/findit"); },
         [] { return item("speech").as<SpeechButtonItem>()->pButton; },
         {0, 1},
         [this] { return timesPlayed("en/findit.mp3") == 2; }},
        {"options",
         [] { gotoScene(kMainMenu); },
         [] { return current<MainMenu>()->pOptionsMenu->pMainButton; },
         {-1, 0},
         [] { return !current<MainMenu>()->pOptionsMenu->pIsFolded; }},
        {"music",
         unfoldedOptions,
         [] { return current<MainMenu>()->pOptionsMenu->pButtons.at(1); },
         {-1, 0},
         [] { return !gConfig->getMusicOn(); }},
        {"play again",
         gameOver,
         [=] { return Ref<Group>(overlay()->pPlayAgainButton); },
         {0, 1},
         [] { return !scenes().overlay() && scenes().sceneName() == kBookScene; }},
        {"back from the game",
         gameOver,
         [=] { return Ref<Group>(overlay()->pBackButton); },
         {0, 1},
         [] { return scenes().sceneName() == kActivities; }},
        {"language",
         [] { gotoScene(kTitle); },
         [] { return item("languagebutton")->pDisplayGroup; },
         {0, 1},
         [] { return scenes().overlayName() == kChooseLanguage; }},
        {"closing the gate",
         [this] {
             // Boots again with its own edition, replacing the plain start made by the loop. The
             // empty callback will do, as the gate is closed and not solved.
             boot([](Edition& edition) { edition.flags.platform = "android"; }), gotoScene(kTitle),
                 current<Title>()->pGate->show([] {});
         },
         [=] { return gate()->groupOf("closebutton"); },
         {0, -1},
         [=] { return !gate()->pDisplayGroup->isVisible; }},
        {"closing the camera",
         [] { gotoScene(kMainMenu), scenes().showOverlay(kCameraPopup); },
         [] { return item("closebutton")->pDisplayGroup; },
         {0, -1},
         [] { return !scenes().overlay(); }},
        {"next page",
         [] { gotoScene(kAlbum); },
         [=] { return arrow("rightarrow.png"); },
         {0, -1},
         [] { return gLastAlbumPage == 2; }},
    };
    for (const Button& button : buttons) {
        boot();
        button.open();
        // Lets the scene settle, because the button's position is read right after this.
        wait(1500ms);
        const Ref<Group> pressed = button.button();
        // Stops the test here, since the next line dereferences the button.
        ASSERT_TRUE(pressed) << button.name;
        // Lands 8 units outside the picture, so the press works only if the touch area is larger
        // than what is drawn.
        tap(besidePicture(*pressed, button.side, 8));
        wait(1500ms);
        EXPECT_TRUE(button.acted()) << button.name;
    }
}

TEST_F(Screens, NeighbouringButtonsEachKeepTheirSideOfTheGapBetweenThem) {
    const auto pictureCentre = [](Node& button) { return centreOf(*findAll<Image>(button).front()); };
    // For centres at x 100 and 200 this gives 150, and the taps below then land at 146 and 154,
    // one on each side of the middle.
    const auto halfway = [&](Node& one, Node& other) { return (pictureCentre(one) + pictureCentre(other)) / 2; };

    gotoScene(kMainMenu);
    fadeToBoard("dawn");
    wait(1s);
    openGame("dawn/findit");
    // Computed once, while both buttons are in place; the tap on the speech button leaves the
    // scene as it is, so the point still holds for the second tap.
    const Vec2 cornerGap = halfway(*item("speech").as<SpeechButtonItem>()->pButton, *gBackButton->pDisplayGroup);
    tap(cornerGap - Vec2{4, 0});
    wait(1500ms);
    EXPECT_EQ(timesPlayed("en/findit.mp3"), 2);
    EXPECT_EQ(scenes().sceneName(), kBookScene);
    tap(cornerGap + Vec2{4, 0});
    wait(1500ms);
    EXPECT_EQ(scenes().sceneName(), kActivities);

    gotoScene(kMainMenu);
    const auto menu = current<MainMenu>()->pOptionsMenu;
    menu->toggleOptions();
    wait(800ms);
    // Measured after the unfolding has finished, when the first option has reached its place below
    // the main button.
    const Vec2 columnGap = halfway(*menu->pMainButton, *menu->pButtons.front());
    tap(columnGap - Vec2{0, 4});
    EXPECT_TRUE(menu->pIsFolded);
    // The tap above folded the column, so it has to be opened again before its first option can be
    // pressed.
    menu->toggleOptions();
    wait(800ms);
    tap(columnGap + Vec2{0, 4});
    wait(400ms);
    EXPECT_EQ(scenes().overlayName(), kChooseLanguage);
}

TEST_F(Screens, AQuestionIsShownInCapitalsAndPausesTheMusic) {
    gotoScene(kMainMenu);
    // Optional, so that "not answered yet" differs from the answer "no".
    std::optional<bool> answer;
    const auto question = std::make_shared<MessageParams>();
    // Contains Cyrillic and an accented letter, so converting only the ASCII letters to capitals
    // would not pass.
    question->message = "ещё, café?";
    question->callback = [&](bool yes) { answer = yes; };
    scenes().showOverlay(kGenericPopup, {.params = question});
    EXPECT_TRUE(findText("ЕЩЁ, CAFÉ?"));
    EXPECT_FALSE(audio().isPlaying(SoundManager::kMusicChannel));
    // Uses the screen's middle and the button's height, so the button has to take a touch there
    // wherever its own centre lies.
    tap({stage().contentCentre().x, centreOf(*item("yesbutton")->pDisplayGroup).y});
    wait(400ms);
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(audio().isPlaying(SoundManager::kMusicChannel));
}

TEST_F(Screens, TheCameraPopupSaysWhatTheDeviceLacks) {
    // Plays the part of the photo library: it writes a file at the requested path and reports
    // through `done` whether that worked.
    host.native.photoLibrary = [](const Path& file, const auto& done) { done(files().write(file, "picture")); };
    boot();
    gotoScene(kMainMenu);
    int stored = 0;
    const auto request = std::make_shared<CameraParams>();
    request->imagename = "photo.jpg";
    request->callback = [&] { ++stored; };
    scenes().showOverlay(kCameraPopup, {.params = request});
    tapItem("messagecamera");
    EXPECT_TRUE(findText("This device does not have a camera."));
    tap(*findText("OK"));
    // The popup is still open after the message about the camera, and only this picture from the
    // library raises the count to 1.
    tapItem("messagealbum");
    EXPECT_EQ(stored, 1);
}

}  // namespace
}  // namespace lumka
