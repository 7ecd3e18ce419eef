// Match-three: the child swaps neighbouring gems into lines, and each level's target wins more time.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/gemboard.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace lumka {

class MatchThreeGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    Ref<GemBoard> pBoardGroup;
    std::optional<GemCell> pSelectedSquare;
    /// From a swap to the end of the chain that it starts; for good on a board without a move.
    bool pAnimating = false;
    int pScore = 0;
    int pLevelScore = 0;
    /// The level's target.
    int pMaxScore = 0;
    /// Seconds left in the level.
    int pTime = 0;
    Ref<SimpleText> pTimeText;
    Ref<SimpleText> pMessage;
    /// The combo messages of this board, oldest first.
    std::vector<Ref<Group>> pFloatingMessages;

    /// Removes these lines, each raising the combo and paying it, and goes on with the lines that the fall makes.
    void startExplosionCicle(const std::vector<GemLine>& groups, int combo);

private:
    void customStartGame() override;
    /// The next level.
    void nextIteration() override;

    Ref<SimpleText> addText(const Xml& element, Group& parent, Vec2 position);
    Ref<SimpleText> addPanel(const Xml& panel, const std::string& picture, bool visible);
    void showMessage(const std::string& text, Millis duration = 2000ms);
    void showCombo(int combo, Vec2 position);

    std::vector<GemMove> dealPuzzle(int rows, int columns);
    void destroyPuzzle();
    void aimHint(const std::vector<GemMove>& solutions);

    void onGemTouch(GemCell cell, const Touch& touch);
    void trySwap(GemCell first, GemCell second);
    void scoreLine(const GemLine& line, int combo);
    void settle();

    void updateScore(int points, bool reset = false);
    void updateTime();
    void endGame();

    Ref<SimpleText> pScoreText;
    Ref<ProgressBar> pProgressBar;
    /// How often the hint has been aimed.
    int pShowed = 0;
    Handle pWatchTimer;
    /// Apart from `pTimer`, so that a chain that outlasts the clock leaves the end report alone.
    Handle pChainTimer;
};

}  // namespace lumka
