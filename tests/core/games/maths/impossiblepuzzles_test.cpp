#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class ImpossibleMathsPuzzles : public AppTest {
protected:
    /// Starts the open game anew with this as its only puzzle.
    void expectRefused(std::vector<Xml::Property> puzzle) {
        XmlNode puzzles{.name = "puzzles"};
        puzzles.addChild({.name = "puzzle", .properties = std::move(puzzle)});
        XmlNode element;
        element.addChild(std::move(puzzles));
        const auto game = current<GameAbstract>();
        game->pItemXML = Xml(std::move(element));
        printed.clear();
        game->startGame(1);
        pressPlay();
        wait(200ms);
        EXPECT_TRUE(wasPrinted("game needs"));
        EXPECT_TRUE(game->pGameFinished);
    }
};

TEST_F(ImpossibleMathsPuzzles, CountingRefusesTooFewCountsNumeralsOrPlaces) {
    openGame("dawn/counting");
    expectRefused({{"max", "1"}});
    expectRefused({{"max", "9"}});
    expectRefused({{"max", "5"}, {"numcolumns", "4"}});
}

TEST_F(ImpossibleMathsPuzzles, TheMarketRefusesAListThatIsTooLongOrAsksForNothing) {
    openGame("night/nightmarket");
    expectRefused({{"listitems", "7"}, {"maxnum", "2"}});
    expectRefused({{"listitems", "0"}, {"maxnum", "2"}});
    expectRefused({{"listitems", "2"}, {"maxnum", "0"}});
}

}  // namespace
}  // namespace lumka
