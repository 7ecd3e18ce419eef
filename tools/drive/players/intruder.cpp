/*
 * Compares the pictures by kind, and taps the first whose kind occurs once, or, for a mistake,
 * more than once.
 */
#include "drive/players/intruder.h"

#include "platform/base/strings.h"

namespace drive {

using namespace lumka;

bool IntruderPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<IntruderGame>();
    if (!game) return false;
    // A picture's file is named "KIND_NUMBER.png".
    const auto kindOf = [](const Ref<ElasticButtonItem>& button) {
        // "dog_2.png" gives "dog".
        return split(button->pItemXML.value(), "_").front();
    };
    const auto& buttons = game->pObjects;
    const auto chosen = std::ranges::find_if(buttons, [&](const auto& button) {
        // Each button counts itself too, so a picture alone in its kind gives 1, not 0.
        return (std::ranges::count(buttons, kindOf(button), kindOf) == 1) == rightly;
    });
    if (chosen == buttons.end()) return false;
    app.tap(*(*chosen)->pDisplayGroup);
    return true;
}

}  // namespace drive
