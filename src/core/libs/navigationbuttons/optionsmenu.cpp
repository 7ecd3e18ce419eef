/*
 * Builds the main button and its hidden column of options, and runs the folding and unfolding.
 * Both the main button and the timer go through toggleOptions, which flips pIsFolded, moves the
 * buttons and reports the new state to the callback. An open menu always has a timer running that
 * will fold it: five seconds after unfolding, or one second after an option was used.
 */
#include "core/libs/navigationbuttons/optionsmenu.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/display/elasticbutton.h"
#include "core/display/toucharea.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/style.h"
#include "platform/base/diagnostics.h"
#include "platform/device/device.h"
#include "platform/widgets/alert.h"

namespace lumka {
namespace {

constexpr Size kOptionSize{108, 107};
/// From one button of the column to the next.
constexpr float kOptionStep = 108;
/// As wide as a finger needs, and as high as the column's step, so that no button takes another's touches.
constexpr Size kOptionTouch{130, kOptionStep};

bool isSkipped(const std::string& file) {
    if (file == "languagebutton" && !gConfig->offersLanguageChoice()) {
        print("Skipping Options Button", file, "Only one language available.");
        return true;
    }
    // Rating and sharing are dropped for an OEM edition.
    const bool needsStore = (file == "ratebutton" || file == "sharebutton") && gConfig->isOem();
    if (needsStore) print("Skipping Options Button", file);
    return needsStore;
}

void actOnRelease(Node& button, Callback action) {
    button.swallowInput();
    button.onTouch([&button, action = std::move(action)](const Touch& touch) {
        if (pressElastically(button, touch) == Press::Up) {
            playTapSound();
            action();
        }
        return true;
    });
}

std::string musicPicture() { return kCommonFolder + (gConfig->getMusicOn() ? "musicon.png" : "musicoff.png"); }

}  // namespace

OptionsMenu::OptionsMenu(const std::vector<Option>& options, std::function<void(bool)> callback, Direction direction)
    : pCallback(std::move(callback)), pStep(direction == Direction::Down ? kOptionStep : -kOptionStep) {
    for (const Option& option : options) {
        if (!isSkipped(option.file)) addOption(option);
    }
    pMainButton = add<Group>();
    pMainButton->add<Image>(kCommonFolder + "optionsbutton.png", Size{110, 109});
    widenTouchArea(*pMainButton, kOptionTouch);
    actOnRelease(*pMainButton, [this] { toggleOptions(); });
}

void OptionsMenu::addOption(const Option& option) {
    Group& button = *pButtons.emplace_back(add<Group>());
    button.isVisible = false;
    // Called even if the option brings its own callback, because it also adds the picture and the
    // touch area.
    const Callback ownAction = ownActionOf(option.file, button);
    actOnRelease(button, [this, action = option.callback ? option.callback : ownAction] {
        if (action) action();
        // Replaces the five-second timer. The check is needed because foldAfter ends in a toggle,
        // which would open a menu that the action has already folded.
        if (!pIsFolded) foldAfter(1000ms);
    });
}

Callback OptionsMenu::ownActionOf(const std::string& file, Group& button) {
    const bool isMusic = file == "musicon";
    Image& picture = *button.add<Image>(isMusic ? musicPicture() : kCommonFolder + file + ".png", kOptionSize);
    widenTouchArea(button, kOptionTouch);
    if (isMusic) return [&picture] { toggleMusic(picture); };
    if (file == "languagebutton") return [] { showLanguageChooser(); };
    if (file == "ratebutton") return [this] { rateIt(); };
    // Other kinds, such as the share button, do nothing unless the option has a callback.
    return {};
}

void OptionsMenu::toggleOptions() {
    // A timer left from before would toggle the menu again at the wrong moment.
    pTimer.cancel();
    // Ends the movement of the previous toggle; the end of an unfinished fold would otherwise hide
    // a button that is now unfolding.
    pFolding.reset();
    pIsFolded = !pIsFolded;
    for (float place = 0; const Ref<Group>& button : pButtons) {
        if (pIsFolded) {
            // The button stays visible until it has slid back to the main button.
            pFolding.tween(button->y, 0, {.time = 300ms, .ease = easing::outQuad, .onComplete = [button] {
                                              button->isVisible = false;
                                          }});
        } else {
            button->isVisible = true;
            // The places add up along the column: 108, 216, 324 downwards, or the same values
            // negated upwards.
            pFolding.tween(button->y, place += pStep, {.time = 700ms, .ease = easing::outElastic});
        }
    }
    if (pCallback) pCallback(pIsFolded);
    if (!pIsFolded) foldAfter(5000ms);
}

void OptionsMenu::toggleMusic(Image& musicButton) {
    // Stored first, since musicPicture and the line that resumes or pauses read the new setting.
    gConfig->setMusicOn(!gConfig->getMusicOn());
    musicButton.setFile(musicPicture());
    gConfig->getMusicOn() ? resumeMainMusic() : pauseMainMusic();
}

// Holds one timer at a time. It toggles rather than folds, so it may be called only while the menu
// is open.
void OptionsMenu::foldAfter(Millis delay) {
    pTimer.cancel();
    pTimer = after(delay, [this] { toggleOptions(); });
}

void OptionsMenu::rateIt() {
    const AlertText question{_->t("Spread the Word"),
                             _->t("If you liked this app, please rate it in the App Store"),
                             {_->t("Rate it now"), _->t("Maybe later")}};
    showAlert(*this, question, [](std::size_t choice) {
        // Only the first answer, at index 0, opens the rating popup, and only on a device that
        // offers one.
        if (const auto& rate = device().native.showRatingPopup; rate && choice == 0) rate(gConfig->pSettings.storeId);
    });
}

}  // namespace lumka
