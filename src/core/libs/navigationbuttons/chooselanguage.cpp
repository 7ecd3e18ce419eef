/*
 * Shows the available languages as a centred grid of buttons and carries out a change of language.
 * The choice is stored first; then a short relay scene is entered, which clears the sound
 * instructions and goes on to the target screen. That target travels as TargetParams from
 * showLanguageChooser through the overlay to the relay, and null stands for the main menu.
 */
#include "core/libs/navigationbuttons/chooselanguage.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/veil.h"
#include "core/globals.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/navigation.h"
#include "core/style.h"
#include "platform/text/text.h"

namespace lumka {
namespace {

constexpr int kButtonsPerRow = 5;
constexpr Vec2 kSpacing{250, 260};

std::string nameOfLanguage(const std::string& code) {
    static const std::map<std::string, std::string> kNames{
        {"es", "Español"},   {"ca", "Català"},           {"it", "Italiano"}, {"de", "Deutsch"},
        {"en", "English"},   {"uk", "English (GB)"},     {"fr", "Français"}, {"ru", "Русский"},
        {"pt", "Português"}, {"la", "Español (Latino)"}, {"tr", "Türk"}};
    // A code without an entry is shown as it is.
    return kNames.contains(code) ? kNames.at(code) : code;
}

}  // namespace

void showLanguageChooser(const std::optional<std::string>& scene) {
    scenes().showOverlay(scenename::kChooseLanguage,
                         SceneOptions::fade(kScreenFade, scene ? std::make_shared<TargetParams>(*scene) : nullptr));
}

void ChooseLanguage::create() {
    addVeil(view())->onTap([] { scenes().hideOverlay(); });
    Group& block = *view().addAt<Group>(contentCentre());
    const auto& languages = gConfig->pAvailableLanguages;
    const int count = static_cast<int>(languages.size());
    // Rounds up: 11 languages give (11 + 4) / 5 = 3 rows.
    const int rows = (count + kButtonsPerRow - 1) / kButtonsPerRow;
    // Distance from the middle in steps: five columns give -2 to 2, two give -0.5 and 0.5.
    const auto fromMiddle = [](int index, int of) {
        return static_cast<float>(index) - static_cast<float>(of - 1) / 2;
    };
    for (int i = 0; const std::string& code : languages) {
        const int row = i / kButtonsPerRow, column = i++ % kButtonsPerRow;
        // The last row may be shorter and is centred by its own length: of 11 languages, the third
        // row holds one, at x = 0.
        const int inRow = std::min(kButtonsPerRow, count - row * kButtonsPerRow);
        addButton(block, code, {fromMiddle(column, inRow) * kSpacing.x, fromMiddle(row, rows) * kSpacing.y});
    }
}

void ChooseLanguage::addButton(Group& block, const std::string& code, Vec2 position) {
    Group& button = *block.addAt<Group>(position);
    button.add<Image>(kCommonFolder + "genericbutton.png", Size{200, 200});
    button.addAt<Text>({-3, -5}, nameOfLanguage(code),
                       TextStyle{.font = kHeadingFont, .fontSize = 30, .width = 170, .color = kYellow});
    button.onTap([this, &button, code] { choose(button, code); });
}

void ChooseLanguage::choose(Node& button, const std::string& code) {
    playTapSound();
    button.setScale(1.1f);
    // The current language needs no rebuilding, so the overlay just closes.
    if (code == gConfig->getLanguage()) return scenes().hideOverlay();
    gConfig->forceLanguage(code);
    // On the scene below, so that it is rebuilt even if this overlay is closed in the meantime.
    scenes().scene()->after(200ms, [target = params<TargetParams>()] {
        // The target is captured beforehand, as the overlay that holds it may be gone by then.
        gotoScene(scenename::kLanguageReload, SceneOptions::fade(kRelayFade, target));
    });
}

void LanguageReload::willShow() { gBackButton->pDisplayGroup->isVisible = false; }

void LanguageReload::didShow() {
    gSoundInstructions.clear();
    const auto target = params<TargetParams>();
    gotoScene(target ? target->scene : scenename::kMainMenu, SceneOptions::fade(kRelayFade), History::Skip);
}

}  // namespace lumka
