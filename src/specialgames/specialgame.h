// The frame of the games that are screens of their own: their folders, voice, sounds, coins, end and restart.
#pragma once

#include <map>

#include "core/booksystem/sceneitems/games/playable.h"
#include "core/display/speechbutton.h"
#include "core/libs/instructions/hint.h"
#include "core/screen.h"

namespace lumka {

/// A game, or one screen of a game. Its files lie under "specialgames/FOLDER/" in images/, sound/ and speech/.
class SpecialGame : public Screen, public Playable {
public:
    /// Enters the game's first scene afresh, through the restart scene.
    void startGame(int level) override;

    int pCoinsTotal = 0;
    Ref<SpeechButton> pSpeechButton;
    /// At most one shows at a time.
    Ref<Hint> pHint;

protected:
    /// The first scene is "specialgames.FOLDER.FOLDER". The game is recorded under `name`, its tile's id.
    SpecialGame(std::string folder, std::string name);

    /// Logs the start of the game.
    void willShow() override;

    std::string imagePath(const std::string& file = "") const { return folderOf("images") + file; }
    std::string soundPath(const std::string& file) const { return folderOf("sound") + file; }

    /// In the top right corner, left of the back button. It is silent until told to speak.
    void addSpeechButton(std::vector<std::string> fileNames);
    /// Speaks a new instruction, which the button then repeats.
    void speak(const std::string& file);

    /// Loads "ID.mp3" from the game's sound folder for each id.
    void loadSounds(std::initializer_list<std::string> ids);
    /// Gives the channel, or 0.
    int playSound(const std::string& id) const;

    /// Takes the place of the hint before it, and starts it.
    void showHint(const Ref<Hint>& hint);

    /// Adds to the total and credits the coins, showing the reward at a point on screen.
    void reward(int coins, Vec2 contentPosition);
    /// Opens the game-over overlay with the total.
    void endGame();

    /// In the simulator only: a circle in the layout that stands for the device's y gravity as it is dragged.
    void createAccelerometerSimulator(std::function<void(float yGravity)> onMove);

    std::map<std::string, SoundPtr> pSounds;
    /// The pending step.
    Handle pStepTimer;

private:
    std::string folderOf(const std::string& kind) const { return "specialgames/" + pFolder + "/" + kind + "/"; }

    std::string pFolder;
};

/// The empty scene through which a special game starts again.
class ReloadScene : public Scene {
    void didShow() override;
};

}  // namespace lumka
