// The piano: a song's notes fall towards the keys, and the child presses each one's key as it crosses the hit line.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/music/pianorules.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class PianoGame : public GameAbstract {
public:
    struct Key {
        Ref<Image> node;
        SoundPtr pSoundHandler;
    };
    struct Note {
        Ref<Group> node;
        Ref<Image> pImg;
        /// Its key, from 1.
        int pId = 1;
        /// It has been judged.
        bool pPlayed = false;
    };
    /// How a replay ends: a win reports the result, a loss starts the game again a level lower.
    enum class Ending { Win, Loose };

    Ref<Group> build(const ItemSource& source) override;

    /// From 0 to 100.
    int score() const;
    const Key& key(int id) const { return pKeys[static_cast<std::size_t>(id - 1)]; }
    /// The keys play the song by themselves, and then the game ends as `kind` says.
    void playSong(const Song& song, Ending kind, int coins);
    /// The score, in big letters, for a few seconds.
    void showFinalMessage();
    /// Into the documents, whole.
    void savePartitures() const;

    std::vector<Key> pKeys;
    /// The hit line, which is never shown.
    Ref<Image> pPartitureMark;
    std::vector<Song> pPartitures;
    Song pSong;
    std::vector<Note> pPartitureNotes;

private:
    void customStartGame() override;
    void onTouchPlayButton(const Touch& touch) override;
    void nextIteration() override;

    void addKey(const Xml& element);
    void loadPartitures();
    void buildScoreMeter(const Xml& element);
    void layOutSong();
    void onEnterFrame();
    void scaleNotes();
    void dropNotes();
    void placeHint();
    /// How far below the hit line it is.
    float offsetOf(const Note& note) const { return note.node->y - pPartitureMark->y; }
    /// Null when no note is within reach.
    Note* getCurrentNote();
    void onTouchKey(int id);
    void hit(const Note& note);
    void movePartiture(float dx);
    void judge(const NoteJudgement& judgement, Vec2 position);
    void showScoreMessage(const std::string& text, const std::string& style, Vec2 position);
    void endGame();
    void killTimers() { pTimers.reset(); }

    ShuffledCycle<Song> pPartituresOrder;
    /// The note that is due when the notes do not fall.
    std::size_t pIndex = 0;
    /// Units a frame.
    float pTempo = 0;
    /// Whether the notes fall.
    bool pAutoplay = true;
    /// Holds the score, and is never shown.
    Ref<ProgressBar> pProgressBar;
    Scope pTimers{*this};
};

}  // namespace lumka
