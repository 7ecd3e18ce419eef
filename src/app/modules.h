// The tables that map the names used in data files and scene changes to the classes behind them.
#pragma once

#include "core/booksystem/itemmodules.h"

namespace lumka {

void defineScenes();
void defineSpecialGames();
void defineItems(ItemModules& modules);
void defineGames(ItemModules& modules);

}  // namespace lumka
