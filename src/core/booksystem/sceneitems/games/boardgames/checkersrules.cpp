/*
 * Works out which moves draughts allows and applies the chosen one to a position.
 * getPlayableSquares() lets a Search collect the moves of each counter, then keeps only those that
 * take the most over the whole side, so taking is compulsory. A move is a list of steps that names
 * the squares of the taken counters as well as those passed or landed on. play() relies on this to
 * clear the victims, and mayEnd marks the steps where the counter can stop.
 */
#include "core/booksystem/sceneitems/games/boardgames/checkersrules.h"

#include <algorithm>
#include <array>

namespace lumka::checkers {
namespace {

constexpr int kRowsOfSoldiers = 3;
constexpr std::array<Square, 4> kDiagonals{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

int mostKills(const std::vector<Option>& options) {
    return options.empty() ? 0 : std::ranges::max_element(options, {}, &Option::kills)->kills;
}

/// Collects one counter's moves. Whatever it takes on the way stays on the board meanwhile.
class Search {
public:
    // Keeps a reference, so the position must outlive the search.
    Search(const Position& position, Player player) : pPosition(position), pPlayer(player) {}

    std::vector<Option> setCounterOptions(Square from) const {
        std::vector<Option> options;
        if (pPosition.at(from).pType == Rank::Queen) {
            for (const Square way : kDiagonals) checkDiagonal(from, way, {}, options);
        } else {
            // A soldier goes forward only, one square onto a free one or two over an opponent.
            for (const Square way : {forward(-1), forward(1)}) {
                if (isFree(from + way)) options.push_back({0, {{from + way}}});
                if (canTake(from + way, way, {})) checkJump(from + way, way, {}, options);
            }
        }
        // A queen's blocked diagonal gives an option without steps, which must go before back() is
        // called below.
        std::erase_if(options, [](const Option& option) { return option.moves.empty(); });
        for (Option& option : options) option.moves.back().mayEnd = true;
        return options;
    }

private:
    // White moves towards row 1 and Black towards row kSide.
    Square forward(int sideways) const { return {pPlayer == Player::White ? -1 : 1, sideways}; }
    bool isFree(Square square) const { return square.isOnBoard() && !pPosition.contains(square); }

    /// No counter is taken twice in one move, or a queen could go round in a ring for ever.
    bool canTake(Square victim, Square way, const Option& soFar) const {
        // A square off the board holds no counter, so the search fails there without a test of its
        // own. The mover is still in the position too, so its starting square counts as occupied.
        const auto counter = pPosition.find(victim);
        return counter != pPosition.end() && counter->second.pColor != pPlayer && isFree(victim + way) &&
               std::ranges::count(soFar.moves, victim, &Step::square) == 0;
    }

    // Records two steps for a capture, the victim's square and the one behind it, and gives back
    // the latter.
    static Square take(Square victim, Square way, Option& option) {
        ++option.kills;
        option.moves.push_back({victim});
        option.moves.push_back({victim + way});
        return victim + way;
    }

    // Each branch is a copy, so a fork gives separate options. White on {6, 3} that takes on {5,
    // 4} and {3, 6} gets the steps {5, 4}, {4, 5}, {3, 6}, {2, 7} and two kills.
    void checkJump(Square victim, Square way, Option branch, std::vector<Option>& options) const {
        const Square landing = take(victim, way, branch);
        const std::size_t before = options.size();
        for (const Square next : {forward(1), forward(-1)})
            if (canTake(landing + next, next, branch)) checkJump(landing + next, next, branch, options);
        // Nothing was added, so no further jump was possible and the chain is complete; a shorter
        // part of a chain is never an option.
        if (options.size() == before) options.push_back(std::move(branch));
    }

    // Slides a queen to the end of the free squares, then either closes the move or takes and
    // searches on from the landing square. After one capture and two free squares, the steps are
    // victim, landing, a and b; firstSlide is 2, so the marks start at index 1 and the victim's
    // square gets none.
    void checkDiagonal(Square from, Square way, Option option, std::vector<Option>& options) const {
        const std::size_t firstSlide = option.moves.size();
        Square ahead = from + way;
        for (; isFree(ahead); ahead = ahead + way) option.moves.push_back({ahead});
        if (!canTake(ahead, way, option)) {
            // She may stop anywhere on her last slide, or where she landed before it.
            for (std::size_t i = firstSlide > 0 ? firstSlide - 1 : 0; i < option.moves.size(); ++i)
                option.moves[i].mayEnd = true;
            options.push_back(std::move(option));
            return;
        }

        const Square landing = take(ahead, way, option);
        std::vector<Option> continuations;
        for (const Square next : kDiagonals) {
            // Skips the way she has just come.
            if (next + way == Square{}) continue;
            std::vector<Option> found;
            checkDiagonal(landing, next, option, found);
            // She turns a corner only to take again.
            if (next == way || mostKills(found) > option.kills)
                continuations.insert(continuations.end(), found.begin(), found.end());
        }
        // Going straight on always yields at least one option, so this is never a maximum over
        // nothing. If that way ends with one kill and a corner leads to two, only the corner is
        // kept.
        const int most = mostKills(continuations);
        std::ranges::copy_if(continuations, std::back_inserter(options),
                             [most](const Option& found) { return found.kills == most; });
    }

    const Position& pPosition;
    Player pPlayer;
};

}  // namespace

Position openingPosition() {
    Position position;
    for (int row = 1; row <= kRowsOfSoldiers; ++row) {
        for (int column = 1; column <= kSide; ++column) {
            if (!Square{row, column}.isDark()) continue;
            position[{row, column}] = {Player::Black};
            // Turns the board half round: with kSide 8, a black counter on {1, 2} is matched by a
            // white one on {8, 7}.
            position[{kSide + 1 - row, kSide + 1 - column}] = {Player::White};
        }
    }
    return position;
}

std::vector<Square> getCounters(const Position& position, Player player) {
    std::vector<Square> squares;
    for (const auto& [square, counter] : position) {
        if (counter.pColor == player) squares.push_back(square);
    }
    return squares;
}

// The highest count must be known for the whole side before anything is dropped. If one counter
// can take two, another one and a third can only slide, just the first stays playable; if none can
// take, the highest is 0 and all slides remain.
PlayableSquares getPlayableSquares(const Position& position, Player player) {
    PlayableSquares playable;
    int most = 0;
    for (const Square& square : getCounters(position, player)) {
        playable[square] = Search(position, player).setCounterOptions(square);
        most = std::max(most, mostKills(playable[square]));
    }
    for (auto& [square, options] : playable)
        std::erase_if(options, [most](const Option& option) { return option.kills < most; });
    std::erase_if(playable, [](const auto& entry) { return entry.second.empty(); });
    return playable;
}

// Needs a counter on `from` and at least one step. Erasing a free square does nothing, so only the
// victims go. The mover is put back last, because its own destination is among the squares erased.
void play(Position& position, Square from, const std::vector<Step>& steps) {
    Counter counter = position.extract(from).mapped();
    for (const Step& step : steps) position.erase(step.square);
    const Square to = steps.back().square;
    if (to.row == (counter.pColor == Player::White ? 1 : kSide)) counter.pType = Rank::Queen;
    position[to] = counter;
}

}  // namespace lumka::checkers
