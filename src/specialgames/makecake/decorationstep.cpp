/*
 * Runs a decorating screen for whichever layer of the cake pCategory describes. The screen shows
 * the layers chosen so far, and a tap in its menu writes to the category's choice, which outlives
 * the screen and so reaches the next one. Arrows lead between the categories; the last category
 * has a check button in place of the way onward. That button starts the finale, after which
 * pFinale holds off menu and arrows until the game ends.
 */
#include "specialgames/makecake/decorationstep.h"

#include <utility>

#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/sceneitem.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/display/elasticbutton.h"
#include "core/display/spineobject.h"
#include "core/style.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

constexpr float kMenuWidth = 240;
constexpr float kMenuPadding = 15;
constexpr float kFirstEntryY = 200;
constexpr float kEntrySpacing = 180;

constexpr int kFinaleCoins = 30;
/// What all eight screens credit together.
constexpr int kCakeCoins = 150;
constexpr int kRayCount = 8;

bool isRussian() { return gConfig->getLanguage() == "ru"; }

/// The second topping is sugar letters, which come in two alphabets.
std::string menuPicture(const std::string& layerId) {
    return layerId == "topping2" && !isRussian() ? "menutopping11.png" : "menu" + layerId + ".png";
}

}  // namespace

void DecorationStep::create() {
    const std::string folder = imagePath("decoration/");
    buildLayout(folder + (isRussian() ? "decoration_ru.xml" : "decoration.xml"), folder);
    std::vector<std::string> speech{"baking_cake_10.mp3"};
    if (!pCategory.previous) speech.insert(speech.begin(), "baking_cake_9.mp3");
    addSpeechButton(std::move(speech));
    bindArrow("leftarrow", pCategory.previous);
    bindArrow("rightarrow", pCategory.next);
    if (!pCategory.next) addCheckButton();
    addMenu();
    // Layers of all the categories are shown, not just this one's, so the cake looks the same
    // after a change of screen.
    for (const CakeCategory& category : {kCakeDecorations, kCakeToppings, kCakeCreams}) {
        if (const auto chosen = *category.choice) item(category.layerId(*chosen)).alpha = 1;
    }
}

void DecorationStep::didShow() {
    // The exchange marks the explanation as given while it asks, so coming back to the first
    // category stays silent. On the other screens the flag is left alone.
    if (!pCategory.previous && !std::exchange(gFinalInstructions, true)) pSpeechButton->playSpeech();
}

void DecorationStep::bindArrow(const std::string& id, const char* scene) {
    const auto leave = [this, scene] {
        // An arrow acts a moment after its release, by when the finale may have begun.
        if (!pFinale) changeTo(scene);
    };
    bindButton(id, leave, scene != nullptr);
}

void DecorationStep::addCheckButton() {
    pCheckButton =
        newElasticButton(layout(), kCommonFolder + "checkbutton_big.png", {150, 150}, [this] { startFinale(); });
    pCheckButton->setPosition(item("rightarrow").position() - Vec2{20, 0});
}

void DecorationStep::addMenu() {
    const Size size{kMenuWidth, contentSize().height};
    pMenu = layout().addAt<ScrollView>(Vec2{item("menubg").x, kDesignCentre.y} - size.centre(), size, kMenuPadding);
    for (int number = 1; number <= pCategory.count; ++number) {
        const std::string id = pCategory.layerId(number);
        const Xml& layer = pLayer->getItemById(id)->pItemXML;
        // Entries 1, 2 and 3 sit at y 200, 380 and 560.
        const Vec2 place{pCategory.menuX, kFirstEntryY + kEntrySpacing * static_cast<float>(number - 1)};
        const auto entry =
            pMenu->content().addAt<Image>(place, imagePath("decoration/" + menuPicture(id)),
                                          Size{layer.number("menuwidth", 0), layer.number("menuheight", 0)});
        entry->onTap([this, number] { selectItem(number); });
    }
}

// Tapping the layer that is on takes it off. Only a full alpha of 1 counts as on, so a second tap
// during the 200 ms fade chooses the layer again.
void DecorationStep::selectItem(int number) {
    if (pFinale) return;
    const bool takesOff = item(pCategory.layerId(number)).alpha == 1;
    *pCategory.choice = takesOff ? std::nullopt : std::optional{number};
    for (int each = 1; each <= pCategory.count; ++each) {
        Group& layer = item(pCategory.layerId(each));
        // Without this, quick taps would leave an older fade running against the new one.
        layer.cancelTweens();
        // An empty choice equals no number, so after taking a layer off all of them fade out.
        layer.to({.alpha = each == *pCategory.choice ? 1.f : 0.f}, {.time = 200ms});
    }
    playTapSound();
}

void DecorationStep::startFinale() {
    // Lets the finale start once, however often the button is pressed.
    if (std::exchange(pFinale, true)) return;
    pCheckButton->isVisible = item("leftarrow").isVisible = false;
    for (Group* part : std::array<Group*, 2>{&item("menubg"), pMenu.get()})
        part->to({.x = part->x - 300}, {.time = 300ms, .ease = easing::inQuad});
    audio().play(loadSound(kCommonFolder + "sound/crowd.mp3"));
    reward(kFinaleCoins, contentCentre());
    bringInLumka();
    addSpotlight();
    speak("baking_cake_11.mp3");
    pStepTimer = after(4000ms, [this] { realEndGame(); });
}

void DecorationStep::bringInLumka() {
    const auto lumka =
        newSpineObject(layout(), {.skeletonFile = imagePath("lumkabirthday.json"), .position = {-400, 1100}});
    // The finale goes on without the figure if it could not be made.
    if (!lumka) return;
    lumka->setScale(0.25f);
    lumka->setAnimation(0, "idle", true);
    lumka->to({.x = 250}, {.time = 400ms, .ease = easing::outQuad});
}

// Each toBack() goes beneath the one before, so the order matters: rays first, then the dark
// sheet, then the background. The cake ends up in front of the rays, and the sheet dims the
// background alone.
void DecorationStep::addSpotlight() {
    Group& rays = *layout().addAt<Group>({770, 630});
    for (int index = 0; index < kRayCount; ++index) {
        Image& ray = *rays.add<Image>(imagePath("ray.png"), Size{147, 530});
        // Anchored at the foot, the rays fan out from the middle of the group, 45 degrees apart.
        ray.anchor = {0.5f, 1};
        ray.rotation = 360.f * static_cast<float>(index) / kRayCount;
        ray.blendMode = BlendMode::Add;
        ray.alpha = 0.7f;
    }
    rays.to({.rotation = 360}, {.time = 10s});
    rays.toBack();
    layout().addAt<Rect>(kDesignCentre, kDesignSize, kBlack.withAlpha(0.8f))->toBack();
    item("background").toBack();
}

// The total is replaced before endGame(), so that it stands for the whole cake and not for this
// screen's coins.
void DecorationStep::realEndGame() {
    gSoundManager->stopMusic();
    pCoinsTotal = kCakeCoins;
    endGame();
}

}  // namespace lumka
