// The four books and the tiles on their boards.
#pragma once

#include <string>
#include <vector>

namespace lumka {

struct Board {
    std::string bookId;
    /// Spoken at the first visit.
    std::string intro;
    std::vector<std::string> tileIds;

    std::string folder() const { return "resource/activities/" + bookId + "/"; }
};

inline const std::vector<Board> kBoards{
    {"dawn", "morning_menu.mp3", {"clock", "platform", "memorizepositions", "animaltrace"}},
    {"day", "day_menu.mp3", {"additions", "listenandrecognize", "recycle", "tapbodyparts", "traceletters"}},
    {"sunset",
     "afternoon_menu.mp3",
     {"catchfallingobjects", "fishing", "gardengrowing", "maze", "penalties", "shoplist"}},
    {"night", "night_menu.mp3", {"bakingcake", "brushteeth", "checkers", "sheepcounting", "tictactoe"}},
};

}  // namespace lumka
