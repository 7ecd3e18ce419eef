/*
 * Turns the name of a game into a new player for it. The lookup goes through one table that pairs
 * each name with a function that builds the player, so a player comes into being only when its
 * game is asked for. Several names may lead to one player class: both tracing games, both mazes
 * with arrows, both games of pairs and both games of passes share theirs. The table is built once
 * and then only read, while the caller owns whatever it is given.
 */
#include <map>

#include "drive/players/additions.h"
#include "drive/players/airhockey.h"
#include "drive/players/basketball.h"
#include "drive/players/brushteeth.h"
#include "drive/players/cannonshooter.h"
#include "drive/players/catchfallingobjects.h"
#include "drive/players/checkers.h"
#include "drive/players/chooseimage.h"
#include "drive/players/classify.h"
#include "drive/players/clock.h"
#include "drive/players/counting.h"
#include "drive/players/findit.h"
#include "drive/players/fishing.h"
#include "drive/players/flyingsums.h"
#include "drive/players/gardengrowing.h"
#include "drive/players/hideandseek.h"
#include "drive/players/intruder.h"
#include "drive/players/listenandrecognize.h"
#include "drive/players/makecake.h"
#include "drive/players/matchthree.h"
#include "drive/players/mazewithgravity.h"
#include "drive/players/memorizepath.h"
#include "drive/players/memorizepositions.h"
#include "drive/players/moles.h"
#include "drive/players/nightmarket.h"
#include "drive/players/notesequence.h"
#include "drive/players/pairs.h"
#include "drive/players/passing.h"
#include "drive/players/penalties.h"
#include "drive/players/photosafari.h"
#include "drive/players/piano.h"
#include "drive/players/runner.h"
#include "drive/players/sheepcounting.h"
#include "drive/players/shoplist.h"
#include "drive/players/shortestpath.h"
#include "drive/players/sortbyvolume.h"
#include "drive/players/steeredmaze.h"
#include "drive/players/tapbodypart.h"
#include "drive/players/tictactoe.h"
#include "drive/players/tidyup.h"
#include "drive/players/traceshapes.h"

namespace drive {
namespace {

// Gives every player class a builder of one and the same signature, so that a plain function
// pointer to it fits in the table. GamePlayer has to derive from Player and be constructible
// without arguments.
template <class GamePlayer>
std::unique_ptr<Player> make() {
    // The pointer to the derived class becomes one to Player on return, and ownership goes with
    // it.
    return std::make_unique<GamePlayer>();
}

}  // namespace

// Gives a fresh player at each call, so two visits to a game never share a player's state. The
// name has to match a key exactly, part of the day and slash included: "day/pairs" finds a player,
// "pairs" does not.
std::unique_ptr<Player> playerOf(const std::string& game) {
    // Built at the first call and kept to the end of the process. Keys are unique in a map, so a
    // name listed twice would leave just one entry, without any warning.
    static const std::map<std::string, std::unique_ptr<Player> (*)()> kPlayers{
        {"dawn/animaltrace", make<TracePlayer>},
        {"dawn/clock", make<ClockPlayer>},
        {"dawn/counting", make<CountingPlayer>},
        {"dawn/findit", make<FindItPlayer>},
        {"dawn/hideandseek", make<HideAndSeekPlayer>},
        {"dawn/memorizepositions", make<MemorizePositionsPlayer>},
        {"dawn/moles", make<MolesPlayer>},
        {"dawn/platform", make<RunnerPlayer>},
        {"dawn/shortestpath", make<ShortestPathPlayer>},
        {"day/additions", make<AdditionsPlayer>},
        {"day/cannonshooter", make<CannonShooterPlayer>},
        {"day/classify", make<ClassifyPlayer>},
        {"day/flyingsums", make<FlyingSumsPlayer>},
        {"day/intruder", make<IntruderPlayer>},
        {"day/listenandrecognize", make<ListenPlayer>},
        {"day/mazewitharrows", make<SteeredMazePlayer>},
        {"day/pairs", make<PairsPlayer>},
        {"day/recycle", make<TidyUpPlayer>},
        {"day/tapbodyparts", make<TapBodyPartPlayer>},
        {"day/traceletters", make<TracePlayer>},
        {"day/words", make<ChooseImagePlayer>},
        {"sunset/basketball", make<BasketballPlayer>},
        {"sunset/catchfallingobjects", make<CatchPlayer>},
        {"sunset/fishing", make<FishingPlayer>},
        {"sunset/gardengrowing", make<GardenPlayer>},
        {"sunset/matchthree", make<MatchThreePlayer>},
        {"sunset/maze", make<MazeWithGravityPlayer>},
        {"sunset/memorizepath", make<MemorizePathPlayer>},
        {"sunset/penalties", make<PenaltiesPlayer>},
        {"sunset/photosafari", make<PhotoSafariPlayer>},
        {"sunset/rememberedpasses", make<PassingPlayer>},
        {"sunset/shoplist", make<ShopListPlayer>},
        {"sunset/sortbyvolume", make<SortByVolumePlayer>},
        {"night/airhockey", make<AirHockeyPlayer>},
        {"night/bakingcake", make<CakePlayer>},
        {"night/brushteeth", make<BrushTeethPlayer>},
        {"night/checkers", make<CheckersPlayer>},
        {"night/mazewithexample", make<SteeredMazePlayer>},
        {"night/nightmarket", make<NightMarketPlayer>},
        {"night/notesequence", make<NoteSequencePlayer>},
        {"night/numberedpasses", make<PassingPlayer>},
        {"night/piano", make<PianoPlayer>},
        {"night/sheepcounting", make<SheepCountingPlayer>},
        {"night/soundpairs", make<PairsPlayer>},
        {"night/tictactoe", make<TicTacToePlayer>},
    };
    const auto found = kPlayers.find(game);
    // An unknown name gives null and no error; the caller has to test for it, as the soak does
    // before it asks for a move.
    return found == kPlayers.end() ? nullptr : found->second();
}

}  // namespace drive
