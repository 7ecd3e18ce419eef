#include "app/gamecatalog.h"
#include "drive/players/player.h"
#include "support/enginetest.h"

namespace drive {
namespace {

using PlayersTest = engine::EngineTest;

TEST_F(PlayersTest, EveryGameThatEndsHasOneSoThatTheSoakReachesItsEnd) {
    // Instruments that the child plays for as long as it likes.
    const std::set<std::string> endless{"day/animalscale", "day/drumkit"};
    for (const lumka::CatalogEntry& game : lumka::listGames())
        EXPECT_EQ(playerOf(game.name()) != nullptr, !endless.contains(game.name())) << game.name();
    EXPECT_FALSE(playerOf("day/nosuchgame"));
}

}  // namespace
}  // namespace drive
