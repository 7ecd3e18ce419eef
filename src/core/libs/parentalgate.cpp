/*
 * Builds the gate from an XML layout and checks the tapped digits against a random solution. show
 * stores the listener and calls reset, which draws the digits, writes them as words and opens the
 * input; each key then goes to enter. pActive is true only while digits are accepted, and the
 * single pTimer serves either the restart after a mistake or the closing after success.
 */
#include "core/libs/parentalgate.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/display/designspace.h"
#include "core/libs/xmlparser.h"
#include "core/style.h"
#include "platform/audio/audio.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

const std::string kFolder = "resource/parentalgate/";
constexpr std::array kWords{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr Color kEnteringColor = Color::hex(0x0e3947);
constexpr Color kWrongColor = Color::hex(0x9d2108);

std::string slotId(std::size_t index) { return "number" + std::to_string(index + 1); }

}  // namespace

Ref<ParentalGate> ParentalGate::create(Group& layout) {
    // Set before the gate is made, because the constructor translates the number words once and
    // keeps them.
    _->setLanguage(gConfig->getLanguage());
    const Xml scene = xmlparser::loadFile(kFolder + "parentalgate.xml").child("scene");
    if (scene) return layout.own<ParentalGate>(layout, scene);
    print("[Login Scene] - Error: Login XML file doesn't exist");
    return {};
}

ParentalGate::ParentalGate(Group& layout, const Xml& scene) : pSceneLayer(own<SceneLayer>(layout)) {
    // Darkens the screen and keeps touches from what lies beneath the gate.
    pSceneLayer->pDisplayGroup->addAt<Rect>(kDesignCentre, Size{1334, 960}, kBlack.withAlpha(0.8f))->swallowInput();
    // The layout around it is already centred.
    pSceneLayer->build(scene.child("layer"), scene.text("id"), nullptr, kFolder)->setPosition({});
    pDisplayGroup = pSceneLayer->pDisplayGroup;
    pTextNumbers = pSceneLayer->getItemById<SimpleText>("textnumbers");
    for (std::size_t slot = 0; slot < kDigits; ++slot) {
        // The layout may lack a slot; it then stays null, and each use of the slots checks for
        // that.
        pNumbers[slot] = pSceneLayer->getItemById<SimpleText>(slotId(slot));
        if (const auto group = pSceneLayer->groupOf(slotId(slot))) group->x += 10;
    }
    std::ranges::transform(kWords, pStringNumbers.begin(), [](const char* word) { return _->t(word); });
    for (int digit = 1; digit <= 9; ++digit) makeKey("button" + std::to_string(digit), [this, digit] { enter(digit); });
    makeKey("closebutton", [this] { hide(); });
    hide();
}

void ParentalGate::makeKey(const std::string& id, Callback action) {
    if (const auto key = pSceneLayer->groupOf(id)) {
        // Removes the listeners the layout has given the key, so that a tap does nothing but this
        // action.
        key->removeAllListeners();
        key->onTap(std::move(action));
    }
}

void ParentalGate::show(Callback listener) {
    pListener = std::move(listener);
    reset();
    pDisplayGroup->isVisible = true;
}

void ParentalGate::hide() {
    // Without this, a restart still pending after a mistake would make the hidden gate active
    // again.
    pTimer.cancel();
    pActive = pDisplayGroup->isVisible = false;
}

void ParentalGate::reset() {
    pTimer.cancel();
    std::string words;
    for (std::size_t slot = 0; slot < kDigits; ++slot) {
        // Each digit is drawn by itself, so a digit may occur twice.
        pSolution[slot] = rng().between(1, 9);
        // Digit 1 has its word at index 0. The solution 3, 1, 3, 9 reads "three, one, three, nine"
        // in English.
        words += (slot > 0 ? ", " : "") + pStringNumbers[static_cast<std::size_t>(pSolution[slot] - 1)];
        if (pNumbers[slot]) pNumbers[slot]->changeText("");
    }
    if (pTextNumbers) pTextNumbers->changeText(words);
    colourSlots(kEnteringColor);
    pCurrentNumber = 0;
    pActive = true;
}

void ParentalGate::enter(int digit) {
    if (!pActive) return print("returning");
    // A wrong digit is shown too, and stays in red until the reset.
    if (const auto& slot = pNumbers[pCurrentNumber]) slot->changeText(std::to_string(digit));
    if (digit != pSolution[pCurrentNumber]) {
        // Taps are ignored for the half second until reset draws a new solution.
        pActive = false;
        colourSlots(kWrongColor);
        audio().play(loadSound(kCommonFolder + "sound/wrong.mp3"));
        pTimer = after(500ms, [this] { reset(); });
        return;
    }
    playTapSound();
    // After the fourth digit pCurrentNumber is 4, beyond the arrays; pActive must be false from
    // here until reset sets it back to 0.
    if (++pCurrentNumber < kDigits) return;
    pActive = false;
    // Started before the listener is called, so a listener that hides the gate itself also cancels
    // this.
    pTimer = after(1000ms, [this] { hide(); });
    pListener();
}

void ParentalGate::colourSlots(Color color) {
    for (const auto& slot : pNumbers) {
        if (slot) slot->setTextColor(color);
    }
}

}  // namespace lumka
