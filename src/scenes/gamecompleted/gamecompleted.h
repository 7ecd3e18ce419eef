// The overlay that ends every game: a cheer, a sticker and the score after a win, then the offer to play again.
#pragma once

#include "core/display/elasticbutton.h"
#include "core/display/spineobject.h"
#include "core/screen.h"
#include "core/usersmanagement/progressmanager.h"
#include "platform/display/image.h"
#include "scenes/gamecompleted/confetti.h"
#include "scenes/gamecompleted/scorepanel.h"

namespace lumka {

class GameCompleted : public Screen {
public:
    int pCoins = 0;
    Ref<ScorePanel> pScore;
    Ref<Group> pPlayAgain;
    Ref<ElasticButton> pBackButton;
    Ref<ElasticButton> pPlayAgainButton;

private:
    void create() override;
    void didShow() override;
    void willHide() override;

    bool isVictory() const { return pCoins > 0; }
    void addPlayAgainPanel();
    void addSticker(const std::string& id);
    void addCharacter();

    void startVictoryAnimation();
    void startDefeatAnimation();
    void giveSticker(Millis delay);
    void showScore();
    void continueAction(Millis delay = 10ms);
    void showPlayAgainButtons(Millis delay);
    void hideScore(Millis delay);
    /// After an interstitial, closes the overlay and starts `game` again.
    void restartGame(int level, Playable& game);

    Playable* pGame = nullptr;
    Ref<Group> pPanel;
    Ref<Image> pSticker;
    Ref<SpineObject> pCharacter;
    Ref<Confetti> pConfetti;
    bool pContinueArmed = false;
};

}  // namespace lumka
