// The note sequence game: buttons play a tune that grows by a note each round, and the child repeats it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace lumka {

/// Shows its `playing` picture for as long as its note sounds.
class NoteButton : public Group {
public:
    NoteButton(const Xml& element, const SceneItem& game);

    void play();
    bool isLit() const { return pNotesSounding > 0; }

private:
    void countNotes(int change);

    Ref<Image> muted;
    Ref<Image> playing;
    SoundPtr sound;
    /// A note may be struck again before it has died away.
    int pNotesSounding = 0;
};

class NoteSequenceGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Ref<NoteButton>> pButtons;
    /// Indexes into `pButtons`.
    std::vector<std::size_t> pSequence;
    /// How many of its notes the child must repeat now.
    std::size_t pIndex = 1;
    /// Taps are ignored: a playback is running or about to.
    bool pPlaying = false;

private:
    void nextIteration() override;

    void addButtons(const std::vector<Xml>& positions);
    /// Notes count from 1.
    void playSequenceNote(std::size_t note = 1);
    void onTapButton(std::size_t button);
    void completePart();
    void pauseThen(Callback next);

    std::vector<Xml> pXMLButtons;
    std::vector<std::size_t> pUserSequence;
    Millis pDelayBetweenNotes{};
};

}  // namespace lumka
