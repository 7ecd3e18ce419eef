/*
 * Rates each option that the game offers white by looking three moves ahead, groups the options by
 * that rating, and taps the start and end squares of one from the best or the worst group.
 */
#include "drive/players/checkers.h"

#include <map>

#include "platform/base/random.h"

namespace drive {
namespace {

using namespace lumka;
using namespace checkers;

/// What `player` can count on taking, less what is lost, within `depth` moves.
int gain(Position position, Square from, const Option& option, checkers::Player player, int depth) {
    // `position` is a copy, so trying a move leaves the game's own board alone.
    play(position, from, option.moves);
    if (depth == 1) return option.kills;
    // Stays at -100 when the opponent has no reply, which adds 100 to the gain and so outweighs
    // ordinary takings.
    int bestReply = -100;
    for (const auto& [square, replies] : getPlayableSquares(position, opponentOf(player)))
        for (const Option& reply : replies)
            bestReply = std::max(bestReply, gain(position, square, reply, opponentOf(player), depth - 1));
    // The reply's gain is the opponent's, so it counts against the player: taking 1 and then
    // losing 2 gives -1.
    return option.kills - bestReply;
}

}  // namespace

bool CheckersPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<CheckersGame>();
    if (!game || game->pGameFinished || game->pTurn != checkers::Player::White || game->pPlayableSquares.empty())
        return false;
    std::map<int, std::vector<std::pair<Square, Square>>> byGain;
    for (const auto& [from, options] : game->pPlayableSquares)
        for (const Option& option : options)
            byGain[gain(game->pPosition, from, option, checkers::Player::White, 3)].emplace_back(
                from, option.moves.back().square);
    // The map is sorted by gain, so its last group is the best and its first the worst; equals are
    // drawn at random.
    const auto [from, to] = rng().pick(rightly ? byGain.rbegin()->second : byGain.begin()->second);
    // Taken before the first tap, so that the second needs nothing from the game.
    const Vec2 target = AppSimulation::centreOf(*game->pBoard.at(to));
    app.tap(*game->pBoard.at(from));
    app.tap(target);
    return true;
}

}  // namespace drive
