// The base of every game that a book's scene builds: its box, rounds, puzzles, sounds and reactions to answers.
#pragma once

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/playable.h"
#include "core/display/spineobject.h"
#include "core/libs/instructions/hint.h"
#include "platform/audio/sound.h"

namespace lumka {

/// A game overrides `build`, which calls `beforeBuild` first, and as a rule `nextIteration`. Whatever it registers
/// through itself or its nodes ends with it. Playing again starts the same object anew.
class GameAbstract : public SceneItem, public Playable {
public:
    static constexpr Millis kAnswerDelay = 2500ms;

    /// At level 1.
    void startGame() { startGame(1); }
    void startGame(int level) override { startGame(level, false); }
    void startGame(int level, bool noAnalytics);
    void setLevel(int level = 1) { pLevel = level; }
    /// Tears the game down at once: its hint, its pending step, its sounds and its nodes, and with them the game.
    void afterDestroy();

    /// The game box: its top left corner is the origin of the game's positions, whatever it comes to hold.
    Ref<Group> pGameGroup;
    /// The veil that holds the play button.
    Ref<Group> pBlackBg;
    Ref<Image> pPlayButton;
    Ref<ElasticButtonItem> pCheckButton;
    Ref<SpineObject> pCharacter;
    Ref<Hint> pInstructions;

    std::string pGameModule;
    int pIterations = 5;
    /// The round, from 1; 0 before the first.
    int pIteration = 0;
    int pCoins = 0;
    /// The input lock: the answers' reactions set it, and the game clears it.
    bool pGameFinished = false;

protected:
    GameAbstract() : SceneItem("game") {}

    /// Builds what all games share, from the item's element.
    void beforeBuild(const ItemSource& source);

    /// Sets up one round. It calls `beforeNextIteration` first, and clears `pGameFinished` when the child may act.
    virtual void nextIteration() {}
    /// Runs at every start, under the veil if there is a play button. If there is none, it must begin the play.
    virtual void customStartGame();
    /// The check button was pressed.
    virtual void checkResult() {}
    virtual void onTouchPlayButton(const Touch& touch);

    /// Counts the round and moves on to the level's next puzzle, going round.
    void beforeNextIteration();
    /// Locks the input and, after `delay`, starts the next round or ends the game.
    void goodAnswer(Millis delay = kAnswerDelay);
    /// Locks the input unless `keepPlaying`, and calls `callback` after `delay`.
    void badAnswer(Callback callback = {}, Millis delay = kAnswerDelay, bool keepPlaying = false);
    void destroyInstructions() { pInstructions.destroy(); }

    /// Adds to this game's coins and credits them, showing the reward at a point on screen.
    void reward(int coins, Vec2 contentPosition);
    /// One of the item's `sound` files; null for an id that it does not define.
    SoundPtr sound(const std::string& id) const;
    /// Gives the channel, or 0.
    int playSound(const std::string& id) const;
    /// The character plays `animation` once and then goes back to "idle".
    void react(const std::string& animation);

    void dispatchStartGameEvent();
    void dispatchIterationOK() { dispatchEvent({.name = "gameIterationOK", .progress = {{pIteration, pIterations}}}); }
    void dispatchGameCompleted(GameResult result) { dispatchEvent({.name = "gameCompleted", .params = result}); }

    /// The level's puzzles.
    std::vector<Xml> pXMLPuzzles;
    /// Empty when there are none.
    Xml pCurrentPuzzle;
    /// The one step that is pending: the next round, the end, or a wrong answer's callback.
    Handle pTimer;

private:
    void buildCheckButton(const Xml& element);
    void buildPlayButton(const Xml& element, Size box);
    void buildCharacter(const Xml& element);
    void loadSoundHandlers();
    void getXMLPuzzles();
    void flash(Color color, float peakAlpha);

    std::map<std::string, SoundPtr> pSoundHandlers;
    /// How many puzzles have been dealt: the next is the one after, going round.
    std::size_t pIndex = 0;
};

}  // namespace lumka
