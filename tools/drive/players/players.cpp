#include <map>

#include "drive/players/clockplayer.h"
#include "drive/players/pairsplayer.h"

namespace drive {
namespace {

template <class GamePlayer>
std::unique_ptr<Player> make() {
    return std::make_unique<GamePlayer>();
}

}  // namespace

std::unique_ptr<Player> playerOf(const std::string& game) {
    static const std::map<std::string, std::unique_ptr<Player> (*)()> kPlayers{
        {"dawn/clock", make<ClockPlayer>},
        {"day/pairs", make<PairsPlayer>},
        {"night/soundpairs", make<PairsPlayer>},
    };
    const auto found = kPlayers.find(game);
    return found == kPlayers.end() ? nullptr : found->second();
}

}  // namespace drive
