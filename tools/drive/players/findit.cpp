/*
 * Taps the first object not yet touched, or, for a mistake, a point just inside the picture's
 * bounds.
 */
#include "drive/players/findit.h"

namespace drive {

using namespace lumka;

bool FindItPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<FindItGame>();
    if (!game || !game->pBackgroundImage) return false;
    // A mistake needs no object, so it comes first and works even when all have been touched.
    if (!rightly) {
        app.tap(game->pBackgroundImage->contentBounds().at({0.01f, 0.01f}));
        return true;
    }
    const auto& objects = game->pObjects;
    const auto hidden = std::ranges::find_if(objects, [](const auto& object) { return !object.pTouched; });
    if (hidden == objects.end()) return false;
    app.tap(*hidden->place);
    return true;
}

}  // namespace drive
