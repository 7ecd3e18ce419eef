/*
 * Plays a growing tune on buttons that light up, and has the child tap it back. playSequenceNote
 * plays the first pIndex notes of pSequence through a chain of timers, and onTapButton compares
 * each tap with the same notes. A wrong tap replays the part; a part tapped to its end makes the
 * next one a note longer, until the whole sequence is done. pPlaying shuts out taps during
 * playback and pauses.
 */
#include "core/booksystem/sceneitems/games/memory/notesequence.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/tablehelper.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

constexpr int kDefaultDelayBetweenNotes = 300;

}  // namespace

NoteButton::NoteButton(const Xml& element, const SceneItem& game)
    : sound(loadSound(game.resource(element.child("audiofile").value()))) {
    const auto addPicture = [&](const Xml& picture) {
        return add<Image>(game.resource(picture.value()), picture.size());
    };
    muted = addPicture(element.child("muteimage"));
    playing = addPicture(element.child("soundimage"));
    playing->isVisible = false;
}

// A result of 0 adds nothing to the count. Counting keeps the button lit while notes overlap: two
// quick taps give 2, and it goes dark only when both notes have ended.
void NoteButton::play() {
    if (audio().play(sound, {}, *this, [this](const auto&) { countNotes(-1); }) != 0) countNotes(1);
}

void NoteButton::countNotes(int change) {
    pNotesSounding += change;
    playing->isVisible = isLit();
    muted->isVisible = !isLit();
}

Ref<Group> NoteSequenceGame::build(const ItemSource& source) {
    beforeBuild(source);
    pXMLButtons = pItemXML.child("buttons").children("button");
    return pDisplayGroup;
}

void NoteSequenceGame::nextIteration() {
    beforeNextIteration();
    resetDisplayObjectsTable(pButtons);
    pDelayBetweenNotes = Millis{pCurrentPuzzle.integer("delaybetweennotes", kDefaultDelayBetweenNotes)};
    pIterations = pCurrentPuzzle.integer("numiterations", 0);
    const std::vector<Xml> positions = pCurrentPuzzle.children("buttonpos");
    pSequence.clear();
    // randomSequence counts from 1, while pSequence holds indices into pButtons.
    for (const int number : randomSequence(pIterations, static_cast<int>(positions.size())))
        pSequence.push_back(static_cast<std::size_t>(number - 1));
    if (pSequence.empty() || positions.size() > pXMLButtons.size()) {
        print("notesequence: the puzzle has too few buttons or notes");
        return;
    }
    addButtons(positions);
    pIndex = 1;
    pGameFinished = false;
    playSequenceNote();
}

void NoteSequenceGame::addButtons(const std::vector<Xml>& positions) {
    const std::vector<Xml> elements = unsortTable(pXMLButtons);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec2 position{positions[i].number("x", 0), positions[i].number("y", 0)};
        pButtons.push_back(pGameGroup->addAt<NoteButton>(position, elements[i], *this));
        pButtons.back()->onTap([this, i] { onTapButton(i); });
    }
}

void NoteSequenceGame::playSequenceNote(std::size_t note) {
    gSoundManager->stopVoiceOff();
    pButtons[pSequence[note - 1]]->play();
    // With pIndex 3, notes 1 and 2 set pPlaying and note 3 clears it, so the child may answer
    // while the last note still sounds.
    pPlaying = note < pIndex;
    if (pPlaying) {
        pTimer = after(pDelayBetweenNotes, [this, note] { playSequenceNote(note + 1); });
    } else {
        pUserSequence.clear();
    }
}

void NoteSequenceGame::onTapButton(std::size_t button) {
    if (pPlaying || pGameFinished) return;
    pButtons[button]->play();
    pUserSequence.push_back(button);
    if (button != pSequence[pUserSequence.size() - 1]) {
        playSound("wrong");
        dispatchEvent({"gameKO"});
        // pIndex stays, so the same part comes again, and the taps so far are cleared with its
        // last note.
        pauseThen([this] { playSequenceNote(); });
    } else if (pUserSequence.size() == pIndex) {
        completePart();
    }
}

void NoteSequenceGame::completePart() {
    ++pIndex;
    dispatchIterationOK();
    ++pIteration;
    // With 4 notes, pIndex reaches 5 after the last part, and that ends the game.
    if (pIndex <= pSequence.size()) {
        pauseThen([this] { playSequenceNote(); });
        return;
    }
    playSound("completed");
    pauseThen([this] { dispatchGameCompleted({.hasSticker = false}); });
}

// Blocks taps at once, since the timer leaves a gap before playSequenceNote takes over pPlaying.
void NoteSequenceGame::pauseThen(Callback next) {
    pPlaying = true;
    pTimer = after(kAnswerDelay, std::move(next));
}

}  // namespace lumka
