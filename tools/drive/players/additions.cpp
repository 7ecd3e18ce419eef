#include "drive/players/additions.h"

namespace drive {

using namespace lumka;

bool AdditionsPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<AdditionAndItemsCount>();
    if (!game || !game->pTextItem) return false;
    const auto pictures = findAll<Image>(*game->pTextItem);
    if (pictures.empty()) return false;
    // The digits' files end in their value.
    const auto digit = [](const std::string& file) { return file[file.rfind('.') - 1] - '0'; };
    const int sum = digit(pictures.front()->fileName()) + digit(pictures.back()->fileName());
    // A card holds a background and the things.
    const auto& cards = game->pSolutionItems;
    const auto chosen = std::ranges::find_if(
        cards, [&](const auto& card) { return (std::ssize(findAll<Image>(*card)) - 1 == sum) == rightly; });
    if (chosen == cards.end()) return false;
    app.tap(**chosen);
    return true;
}

}  // namespace drive
