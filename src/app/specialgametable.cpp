#include "app/modules.h"
#include "core/navigation.h"
#include "specialgames/specialgame.h"

namespace lumka {

void defineSpecialGames() {
    // The way into a game that is played again.
    scenes().define<ReloadScene>(scenename::kReloadScene);
}

}  // namespace lumka
