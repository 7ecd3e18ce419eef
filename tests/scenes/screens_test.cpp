#include "core/booksystem/config.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/camera/camerapopup.h"
#include "core/libs/navigationbuttons/optionsmenu.h"
#include "core/navigation.h"
#include "platform/base/strings.h"
#include "scenes/licensesplash.h"
#include "scenes/mainmenu.h"
#include "scenes/popups.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using namespace scenename;

class Screens : public AppTest {
protected:
    static Ref<Text> findText(const std::string& text) {
        const auto texts = findAll<Text>(stage());
        const auto found = std::ranges::find_if(texts, [&](const Ref<Text>& node) { return node->text() == text; });
        return found == texts.end() ? Ref<Text>{} : *found;
    }

    void useOption(std::size_t index) {
        const auto menu = current<MainMenu>()->pOptionsMenu;
        tap(*menu->pMainButton);
        wait(800ms);
        tap(*menu->pButtons.at(index));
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
    tap(*findText("русский"));
    wait(1s);
    EXPECT_EQ(scenes().sceneName(), kMainMenu);
    EXPECT_EQ(gConfig->getTextLanguage(), "ru");
    EXPECT_EQ(gConfig->getVoiceLanguage(), "ru");
    EXPECT_EQ(timesPlayed("en/main_menu.mp3"), 1);
    EXPECT_EQ(timesPlayed("ru/main_menu.mp3"), 1);
    fadeToBoard("night");
    EXPECT_TRUE(item("tictactoe"));
    boot();
    EXPECT_EQ(gConfig->getLanguage(), "ru");
}

TEST_F(Screens, EachBoardSpeaksItsOwnIntroOnlyAtTheFirstVisit) {
    const std::vector<std::pair<std::string, std::string>> intros{{"dawn", "morning_menu.mp3"},
                                                                  {"day", "day_menu.mp3"},
                                                                  {"sunset", "afternoon_menu.mp3"},
                                                                  {"night", "night_menu.mp3"}};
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
    tap(stage().contentCentre());
    wait(400ms);
    EXPECT_FALSE(scenes().overlay());
    useOption(1);
    EXPECT_TRUE(audio().isPlaying(SoundManager::kMusicChannel));
}

TEST_F(Screens, AColumnThatUnfoldsUpwardsTellsItsStateAndAsksForARating) {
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
    EXPECT_FLOAT_EQ(menu->pButtons.at(1)->y, -216);
    tap(*menu->pButtons.at(1));
    tap(*findText("Rate it now"));
    EXPECT_EQ(rated, "1234");
    wait(1500ms);
    EXPECT_EQ(told, (std::vector<bool>{false, true})) << "folded a second after an option was used";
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
    const auto& words = parental.pStringNumbers;
    EXPECT_EQ(words[2], "three");
    const auto enterDigits = [&](int offBy) {
        for (const std::string& word : split(parental.pTextNumbers->text(), ", ")) {
            tap(*gate.groupOf("button" +
                              std::to_string((std::ranges::find(words, word) - words.begin() + offBy) % 9 + 1)));
        }
    };
    const auto firstKey = [&] {
        const std::string first = split(parental.pTextNumbers->text(), ", ").front();
        return "button" + std::to_string(std::ranges::find(words, first) - words.begin() + 1);
    };
    tap(*gate.groupOf(firstKey()));
    EXPECT_NE(parental.pNumbers[0]->text(), "");
    parental.reset();
    EXPECT_EQ(parental.pNumbers[0]->text(), "") << "a reset empties the slots";
    enterDigits(1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(wasPrinted("returning"));
    wait(500ms);
    enterDigits(0);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy-policy"});
    wait(1s);
    EXPECT_FALSE(gate.pDisplayGroup->isVisible);
}

TEST_F(Screens, AQuestionIsShownInCapitalsAndPausesTheMusic) {
    gotoScene(kMainMenu);
    std::optional<bool> answer;
    const auto question = std::make_shared<MessageParams>();
    question->message = "ещё, café?";
    question->callback = [&](bool yes) { answer = yes; };
    scenes().showOverlay(kGenericPopup, {.params = question});
    EXPECT_TRUE(findText("ЕЩЁ, CAFÉ?"));
    EXPECT_FALSE(audio().isPlaying(SoundManager::kMusicChannel));
    tap({stage().contentCentre().x, centreOf(*item("yesbutton")->pDisplayGroup).y});
    wait(400ms);
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(audio().isPlaying(SoundManager::kMusicChannel));
}

TEST_F(Screens, TheCameraPopupSaysWhatTheDeviceLacks) {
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
    tapItem("messagealbum");
    EXPECT_EQ(stored, 1);
}

}  // namespace
}  // namespace lumka
