// A book's board, which shows its games as tiles.
#pragma once

#include "core/screen.h"
#include "scenes/boards.h"

namespace lumka {

class ActivityBoard : public Screen {
public:
    /// Starts the book's scene `id`, or else the special game whose first scene is `scene`.
    void playGame(const std::string& id, const std::optional<std::string>& scene);

    Board pBoard;

private:
    void create() override;
    void didShow() override;
    void onDestroy() override;
    void addTile(const std::string& id);

    std::vector<Ref<Group>> pTiles;
};

}  // namespace lumka
