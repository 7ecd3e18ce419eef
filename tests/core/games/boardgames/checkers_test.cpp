/*
 * Checks checkers twice over: the rules on bare positions, without a screen, and then the game
 * played by taps on its board. The rule tests list the moves for a position, apply one and look at
 * the result. The game tests tap a counter and its target, then step until the child can move
 * again or the game ends, since the computer answers in between. They treat a non-empty list of
 * playable squares as the sign that it is the child's turn. One helper swaps the board in mid-move
 * to reach late positions quickly.
 */
#include "core/booksystem/sceneitems/games/boardgames/checkers.h"

#include <set>

#include "core/display/designspace.h"
#include "core/usersmanagement/progressmanager.h"
#include "drive/players/checkers.h"
#include "platform/base/random.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using namespace checkers;

// Row 6, column 3 becomes "63". Rows and columns run from 1 to 8, so every square has its own two
// digits.
std::string nameOf(Square square) { return std::to_string(square.row * 10 + square.column); }

/// White's moves, each as its squares' rows and columns, with a dot where it may end.
std::vector<std::string> whiteMoves(const Position& position) {
    // The result keeps the order in which the rules give squares and options, and the expected
    // lists rely on that order. In "63 54 45 36 27." the soldier jumps 54, lands on 45, jumps 36
    // and may end on 27 alone.
    std::vector<std::string> moves;
    for (const auto& [from, options] : getPlayableSquares(position, Player::White)) {
        for (const Option& option : options) {
            std::string& text = moves.emplace_back(nameOf(from));
            for (const auto& [square, mayEnd] : option.moves) text += " " + nameOf(square) + (mayEnd ? "." : "");
        }
    }
    return moves;
}

TEST(CheckersRules, OfferOnlyTheMovesThatTakeTheMost) {
    struct Case {
        Rank rank;
        Square white;
        std::vector<Square> black;
        std::vector<std::string> moves;
    };
    // A soldier does not take backwards, as the first case shows. In the second, taking 52 brings
    // one counter and going over 54 brings two, so the first is not offered. A queen turns only on
    // the square right behind the counter she took: in the third case she may stop on 45 but not
    // turn there to take 34.
    const std::vector<Case> cases{
        {Rank::Soldier, {6, 3}, {{7, 4}}, {"63 52.", "63 54."}},
        {Rank::Soldier, {6, 3}, {{5, 2}, {5, 4}, {3, 4}, {3, 6}}, {"63 54 45 36 27.", "63 54 45 34 23."}},
        {Rank::Queen, {8, 1}, {{6, 3}, {3, 4}, {1, 8}}, {"81 72 63 54. 45. 36. 27."}},
        {Rank::Queen, {8, 1}, {{6, 3}, {4, 3}, {7, 6}}, {"81 72 63 54 43 32. 21.", "81 72 63 54 65 76 87."}},
        // A ring, which she could go round for ever.
        {Rank::Queen,
         {8, 1},
         {{7, 2}, {5, 4}, {3, 4}, {3, 2}, {5, 2}},
         {"81 72 63 52 41 32 23 34 45 54 63.", "81 72 63 54 45 34 23 32 41 52 63. 74. 85."}},
    };
    for (const Case& test : cases) {
        Position position{{test.white, {Player::White, test.rank}}};
        for (const Square square : test.black) position[square] = {Player::Black};
        EXPECT_EQ(whiteMoves(position), test.moves);
        std::vector<Square> rowByRow = test.black;
        // The counters are expected row by row, whereas the cases list them in any order.
        std::ranges::sort(rowByRow);
        EXPECT_EQ(getCounters(position, Player::Black), rowByRow);
    }
}

TEST(CheckersRules, EachSideIsCrownedOnReachingItsLastRowAndNotBefore) {
    // The child plays white, up the board to row 1; the computer plays black, down it to row 8.
    struct Case {
        Player player;
        Square from;
        std::vector<Square> taken;
        Square to;
        bool crowned;
    };
    // For both sides the cases pair a move that stops one row short with one that reaches the last
    // row, by a plain step and by taking. White from 52 takes 43, lands on 34, takes 23 and is
    // crowned on 12.
    const std::vector<Case> cases{
        {Player::White, {3, 2}, {}, {2, 1}, false},
        {Player::White, {2, 3}, {}, {1, 2}, true},
        {Player::White, {4, 1}, {{3, 2}}, {2, 3}, false},
        {Player::White, {3, 4}, {{2, 3}}, {1, 2}, true},
        {Player::White, {5, 2}, {{4, 3}, {2, 3}}, {1, 2}, true},
        {Player::Black, {6, 1}, {}, {7, 2}, false},
        {Player::Black, {7, 2}, {}, {8, 1}, true},
        {Player::Black, {5, 2}, {{6, 3}}, {7, 4}, false},
        {Player::Black, {6, 5}, {{7, 4}}, {8, 3}, true},
        {Player::Black, {4, 7}, {{5, 6}, {7, 6}}, {8, 7}, true},
    };
    for (const Case& test : cases) {
        Position position{{test.from, {test.player}}};
        for (const Square square : test.taken) position[square] = {opponentOf(test.player)};
        const PlayableSquares playable = getPlayableSquares(position, test.player);
        ASSERT_TRUE(playable.contains(test.from));
        // An option is recognised by its last square alone, which is enough as long as a case has
        // a single route there.
        const auto option = std::ranges::find(playable.at(test.from), test.to,
                                              [](const Option& any) { return any.moves.back().square; });
        ASSERT_NE(option, playable.at(test.from).end()) << nameOf(test.from) << " cannot move to " << nameOf(test.to);
        play(position, test.from, option->moves);
        EXPECT_EQ(position.at(test.to).pType == Rank::Queen, test.crowned)
            << (test.player == Player::White ? "the child's" : "the computer's")
            << " soldier that ends its move on row " << test.to.row
            << (test.crowned ? " is not crowned" : " is crowned");
    }
}

TEST(CheckersRules, RandomGamesStayLegal) {
    // Each seed gives one game that can be replayed exactly, and the seed is named when the count
    // of counters is wrong. The 200 turns bound games in which neither side runs out of moves.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        Position position = openingPosition();
        Player player = Player::White;
        for (int turn = 0; turn < 200; ++turn, player = opponentOf(player)) {
            const PlayableSquares playable = getPlayableSquares(position, player);
            if (playable.empty()) break;
            const auto& [from, options] = random.pick(playable);
            const Option& option = random.pick(options);
            Square last = from;
            for (const Step& step : option.moves) {
                // Steps go one row at a time even when taking, because the square jumped over is
                // listed as a step of its own.
                ASSERT_TRUE(step.square.isOnBoard() && step.square.isDark() &&
                            std::abs(step.square.row - last.row) == 1);
                // The position is still the one before the move, so a step may meet an opposing
                // counter that is being jumped, but not one of the player's own.
                ASSERT_TRUE(!position.contains(step.square) || position.at(step.square).pColor != player);
                last = step.square;
            }
            const auto before = std::ssize(position);
            play(position, from, option.moves);
            // Only the counters taken may disappear. A moved counter lost or doubled would change
            // the count too.
            ASSERT_EQ(std::ssize(position), before - option.kills) << "seed " << seed;
        }
    }
}

class CheckersTest : public AppTest {
protected:
    static Ref<CheckersGame> game() { return current<CheckersGame>(); }

    /// A move that takes the most within three moves, or with `giveAway` the one that loses the most.
    void playAGoodMove(bool giveAway = false) {
        ASSERT_TRUE(drive::CheckersPlayer().move(*this, !giveAway));
        // Returns on a win, on the child's next turn or when an overlay appears, so callers must
        // check which it was before moving again.
        ASSERT_TRUE(
            stepUntil([] { return game()->pCoins > 0 || !game()->pPlayableSquares.empty() || scenes().overlay(); }));
    }

    /// Moves white's counter on `from` to the end of its first move, and steps until the child's next turn or the end.
    void playFrom(Square from) {
        tap(*game()->pBoard.at(from));
        tap(*game()->pBoard.at(game()->pPlayableSquares.at(from).front().moves.back().square));
        // Relies on the tap having emptied the playable squares. If the move had not begun, this
        // condition would hold at once, before the computer had answered.
        ASSERT_TRUE(stepUntil([] { return !game()->pPlayableSquares.empty() || scenes().overlay(); }));
    }

    /// Makes the child's first move, from 67 to 58, and while that counter slides sets out the board as
    /// `position`, which must hold it on 58; the computer then answers on that board.
    void setOut(Position position) {
        constexpr Square kLanding{5, 8};
        tap(*game()->pBoard.at({6, 7}));
        tap(*game()->pBoard.at(kLanding));
        ASSERT_TRUE(game()->pPlayableSquares.empty()) << "the first move has not begun";
        auto& counters = game()->pCounters;
        std::map<Player, std::vector<CheckersGame::CounterView>> spare;
        // Takes all the views out and leaves the game's map empty to be refilled. The counter on
        // its way to 58 keeps its view, since it is still sliding.
        for (const auto& [square, view] : std::exchange(counters, {})) {
            if (square == kLanding) {
                counters[square] = view;
            } else {
                // The colour comes from the old position, which is why the new one is stored only
                // at the very end.
                spare[game()->pPosition.at(square).pColor].push_back(view);
            }
        }
        for (const auto& [square, counter] : position) {
            if (square == kLanding) continue;
            std::vector<CheckersGame::CounterView>& views = spare[counter.pColor];
            // The reference is to the entry in the map, not to the one in the list, so it stays
            // valid after the list is shortened. The list must not be empty here: the position
            // cannot ask for more counters of a colour than are spare.
            const CheckersGame::CounterView& view = counters[square] = views.back();
            views.pop_back();
            view.group->setPosition(game()->pBoard.at(square)->position());
        }
        // Views without a square in the new position are destroyed, so that what is shown matches
        // what the game holds.
        for (const auto& [color, views] : spare)
            for (const CheckersGame::CounterView& view : views) view.group.destroy();
        game()->pPosition = std::move(position);
    }
};

TEST_F(CheckersTest, EachQueenIsCrownedOnceWithItsSoundAndWearsHerCrownFromThenOn) {
    openGame("night/checkers");
    // Each side has a soldier a step from its last row. Counters at the board's edges cannot be taken.
    setOut({{{5, 8}, {Player::White}}, {{2, 3}, {Player::White}}, {{7, 2}, {Player::Black}}});
    ASSERT_TRUE(stepUntil([] { return !game()->pPlayableSquares.empty(); }));

    // Queens are remembered by their group and not by their square, since they move. One seen
    // after several moves still counts once against the sound.
    std::set<const Group*> crowned;
    int queenMoves = 0;
    const auto expectCrownsAfter = [&](const std::string& moves) {
        for (const auto& [square, view] : game()->pCounters) {
            const bool queen = game()->pPosition.at(square).pType == Rank::Queen;
            EXPECT_EQ(view.pCrown->isVisible, queen)
                << "after " << moves << ", the "
                << (game()->pPosition.at(square).pColor == Player::White ? "child's" : "computer's")
                << (queen ? " queen on " : " soldier on ") << nameOf(square)
                << (queen ? " wears no crown" : " wears a crown");
            if (queen) crowned.insert(view.group.get());
        }
        EXPECT_EQ(timesPlayed("queenconversion"), std::ssize(crowned))
            << "after " << moves << ", the crowning sound has played " << timesPlayed("queenconversion")
            << " times for " << crowned.size() << " counters crowned";
    };
    expectCrownsAfter("the computer's soldier reached its last row");
    playFrom({2, 3});
    expectCrownsAfter("the child's soldier reached her last row and the computer's queen moved");
    for (int move = 1; move <= 4 && !scenes().overlay(); ++move) {
        const auto& playable = game()->pPlayableSquares;
        // Prefers a queen, so that her crown is checked while she travels, and falls back on the
        // first counter that can move.
        const auto queen = std::ranges::find_if(
            playable, [](const auto& entry) { return game()->pPosition.at(entry.first).pType == Rank::Queen; });
        queenMoves += queen != playable.end();
        playFrom(queen != playable.end() ? queen->first : playable.begin()->first);
        // The child has already made two moves, the one from 67 and the one from 23, so the first
        // turn of this loop is her third.
        expectCrownsAfter("the child's move " + std::to_string(move + 2) + " and the computer's answer");
    }
    // Without at least two moves by a queen the test would say little about crowns that last.
    EXPECT_GE(queenMoves, 2) << "the board was set out for the child's queen to move a while";
}

TEST_F(CheckersTest, TheChildWinsAndPlaysAgain) {
    openGame("night/checkers");
    tap(*game()->pBoard.at({6, 3}));
    tap(*game()->pBoard.at({4, 3}));
    snap("checkers-picked");
    EXPECT_EQ(game()->pPlayableSquares.size(), 4u) << "a square out of reach moves nothing";

    // An ASSERT inside the helper does not stop this loop, hence the look at HasFailure.
    for (int move = 0; move < 200 && game()->pCoins == 0 && !HasFailure(); ++move) playAGoodMove();
    snap("checkers-won");
    EXPECT_EQ(game()->pCounters.size(), game()->pPosition.size());
    EXPECT_GT(timesPlayed("eatcounter"), 0);
    EXPECT_GT(timesPlayed("queenconversion"), 0);
    EXPECT_EQ(awaitGameOver(), 150);
    EXPECT_EQ(coinsEarned(), 150);

    playAgain();
    EXPECT_EQ(game()->pCounters.size(), 24u);
    playAGoodMove();
    leaveToBoard();
}

TEST_F(CheckersTest, AChildWhoGivesEverythingAwayLosesWithNoCoins) {
    openGame("night/checkers");
    for (int move = 0; move < 200 && !scenes().overlay() && !HasFailure(); ++move) {
        // With no playable squares the child has no move to make, so there is nothing left to give
        // away.
        if (game()->pPlayableSquares.empty()) break;
        playAGoodMove(true);
    }
    EXPECT_EQ(awaitGameOver(), 0);
    EXPECT_EQ(coinsEarned(), 0);
    // Shows how the game was lost: white is blocked or has no counters left, and did not just run
    // out of turns in the loop.
    EXPECT_TRUE(getPlayableSquares(game()->pPosition, Player::White).empty()) << "white had no move left";
    EXPECT_TRUE(gProgressManager->pData[kUserId].books.empty());
    playAgain();
    EXPECT_EQ(game()->pCounters.size(), 24u);
    leaveToBoard();
}

TEST_F(CheckersTest, TheBoardInItsFrameStandsClearOfTheEdgesAtEveryShape) {
    // The frame's drawing reaches this far beyond the board, and its lip this much further down.
    constexpr float kRim = 30, kLip = 10;
    // What both a phone and a tablet show, with the room that a screen leaves around the frame.
    constexpr Bounds kSeenEverywhere{26, 105, 1306, 855};
    constexpr float kRoom = 16;
    for (const Size screen : {drive::kTabletScreen, drive::kPhoneScreen, Size{1334, 750}}) {
        SCOPED_TRACE(screen.width);
        // The screen size is set before the boot, so that the layout is worked out for that shape
        // from the start.
        host.screenPixels = screen;
        boot();
        openGame("night/checkers");
        Bounds board = game()->pBoard.at({1, 1})->contentBounds();
        // Joins the bounds of all squares, beginning with one of them, so no empty rectangle
        // stretches the result.
        for (const auto& [square, view] : game()->pBoard) board = board.united(view->contentBounds());
        // The origin is taken off every edge so that screens of different shapes can be held
        // against the same limits.
        const Vec2 origin = designOrigin();
        // With rim and room, the left edge of the board must be at 26 + 16 + 30 = 72 or beyond.
        // The lip counts at the bottom alone, which gives 855 - 16 - 30 - 10 = 799 as the lowest
        // the board may reach.
        EXPECT_GE(board.xMin - origin.x - kRim, kSeenEverywhere.xMin + kRoom);
        EXPECT_LE(board.xMax - origin.x + kRim, kSeenEverywhere.xMax - kRoom);
        EXPECT_GE(board.yMin - origin.y - kRim, kSeenEverywhere.yMin + kRoom);
        EXPECT_LE(board.yMax - origin.y + kRim + kLip, kSeenEverywhere.yMax - kRoom);
    }
}

}  // namespace
}  // namespace lumka
