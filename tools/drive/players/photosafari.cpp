/*
 * Gives the first animal that is of the sort asked for, has arrived, and has its middle to itself;
 * a move taps it if a round is on.
 */
#include "drive/players/photosafari.h"

#include <cmath>

namespace drive {

using namespace lumka;

Ref<SpineObject> PhotoSafariPlayer::animalOut(bool wanted) {
    const auto game = AppSimulation::current<PhotoSafariGame>();
    if (!game) return {};
    const auto places = game->pLandscape.occupiedPlaces();
    for (const HidingPlace* place : places) {
        const Vec2 middle = AppSimulation::centreOf(*place->pAnimal);
        const auto covers = [&](const HidingPlace* other) { return other->pAnimal->contentBounds().contains(middle); };
        // One that flies counts between x 466 and 866, within 200 of 666; the others must have
        // reached the place where they show themselves.
        const float way = std::abs(place->pAnimal->x - (place->pFlying ? 666 : place->pShowPosition.x));
        // The animal's own bounds are counted too, so 1 means that no other covers its middle.
        if ((place->pKey == game->pWanted) == wanted && way < (place->pFlying ? 200 : 0.01f) &&
            std::ranges::count_if(places, covers) == 1)
            return place->pAnimal;
    }
    return {};
}

bool PhotoSafariPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<PhotoSafariGame>();
    const auto animal = animalOut(rightly);
    if (!game || !animal) return false;
    app.tap(*animal);
    return true;
}

}  // namespace drive
