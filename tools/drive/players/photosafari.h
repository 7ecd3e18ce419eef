// Photographs the wanted animal, or another, once it is out in the open with nothing else at its middle.
#pragma once

#include "core/booksystem/sceneitems/games/nature/photosafari.h"
#include "drive/players/player.h"

namespace drive {

class PhotoSafariPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// The wanted animal, or another, if one is out now.
    static Ref<lumka::SpineObject> animalOut(bool wanted);
};

}  // namespace drive
