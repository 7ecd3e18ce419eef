/*
 * Lets songs be played on a row of keys, either with notes that fall each frame or with notes that
 * wait for their key. Keys have to exist before songs are loaded, because the songs are filtered
 * by the number of keys. nextIteration lays out a song and then clears pGameFinished, which lets
 * onEnterFrame and onTouchKey act. Presses and missed notes both end in judge, which keeps the
 * score in the progress bar. endGame turns the score into coins and replays the song before the
 * result is reported.
 */
#include "core/booksystem/sceneitems/games/music/piano.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/advancedtext.h"
#include "core/display/designspace.h"
#include "core/display/elasticbutton.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/particledesigner.h"
#include "core/libs/wallet/wallet.h"
#include "platform/base/diagnostics.h"
#include "platform/text/text.h"

namespace lumka {
namespace {

constexpr int kFullScore = 100;
constexpr int kHintBelowScore = 30;
constexpr int kMostCoins = 75;

constexpr float kLineAboveKeys = 16;
constexpr float kFirstFallingY = 200;
constexpr float kFirstStandingY = 666;
// Distances from the hit line.
constexpr float kMissedAt = 100;
// Wider than the window that counts as a hit, so the right key pressed 120 units early still finds
// its note and is judged too soon instead of wrong.
constexpr float kReach = 150;
constexpr float kSongOverAt = 300;
constexpr float kVanishingDistance = 2000;
constexpr float kMostShrinking = 0.4f;

/// The hint points at the screen's bottom edge, so its hand has to come from above.
constexpr float kPointingDown = 218;
constexpr float kMessageRise = 140;
constexpr Millis kReplayBeat = 400ms;
const Timing kBounce{.time = 700ms, .ease = easing::outElastic};

TextStyle textStyleOf(const Xml& element, const std::string& colorAttribute) {
    return {.font = element.text("font"),
            .fontSize = element.number("fontsize", 40),
            .color = hex2rgb(element.attribute(colorAttribute))};
}

}  // namespace

Ref<Group> PianoGame::build(const ItemSource& source) {
    beforeBuild(source);
    // The frame handler set below would otherwise look for the last note of a song that has not
    // been laid out.
    pGameFinished = true;
    for (const Xml& element : pItemXML.child("keys").children("key")) addKey(element);
    pPartitureMark = newImageFromXML(pItemXML.child("partituremark"), pResourcePath, *pGameGroup);
    pPartitureMark->isVisible = false;
    // layOutSong takes the spacing from keys 1 and 2, so with fewer keys no song is loaded and
    // nextIteration has nothing to start.
    if (pKeys.size() >= 2) {
        // A key's y is its bottom edge: with y 768 and height 200 the line lies at 768 - 200 - 16
        // = 552.
        pPartitureMark->setPosition({kDesignCentre.x, key(1).node->y - key(1).node->height - kLineAboveKeys});
        loadPartitures();
    }
    pPartituresOrder = {pPartitures, pItemXML.flag("random") ? Shuffle::Once : Shuffle::Never};
    buildScoreMeter(pItemXML.child("progressbar"));
    onFrame([this] { onEnterFrame(); });
    return pDisplayGroup;
}

void PianoGame::addKey(const Xml& element) {
    const Ref<Image> image = newImageFromXML(element, pResourcePath, *pGameGroup);
    image->anchor.y = 1;
    fromDeviceBottom(*image, 0);
    pKeys.push_back({image, loadSound(resource(element.text("soundfile")))});
    // The key is already in the list, so the list's size is this key's number, counted from 1.
    image->onTouch([this, id = static_cast<int>(pKeys.size())](const Touch& touch) {
        if (touch.began()) onTouchKey(id);
        return true;
    });
}

void PianoGame::loadPartitures() {
    // A note's number indexes both the keys and the pictures: with 8 keys and 7 pictures, only
    // notes 1 to 7 are playable.
    const std::size_t keyCount = std::min(pKeys.size(), pItemXML.child("partiture").children("note").size());
    pPartitures = loadSongs(resource("pianola/partitures.json"), static_cast<int>(keyCount));
}

void PianoGame::buildScoreMeter(const Xml& element) {
    pProgressBar = buildItem<ProgressBar>(*pGameGroup, {"base", element, pResourcePath, pBasePath}, false);
    pProgressBar->reset();
    Group& meter = *pProgressBar->pDisplayGroup;
    meter.rotation = element.number("rotation", 0);
    fromDeviceRight(meter, element.number("fromdeviceright", 0));
    meter.y = element.number("top", 0);
    meter.isVisible = false;
}

// Rounded, because a plain cast would lose a point whenever the product lands just under a whole
// number.
int PianoGame::score() const { return static_cast<int>(std::lround(pProgressBar->pDesiredScale * kFullScore)); }

void PianoGame::customStartGame() {
    destroyInstructions();
    pInstructions = pGameGroup->addAt<TapHint>({100, 100});
    pInstructions->rotation = kPointingDown;
}

void PianoGame::onTouchPlayButton(const Touch& touch) {
    if (pressElastically(*pPlayButton, touch) != Press::Up) return;
    playTapSound();
    pTimer = after(100ms, [this] { pBlackBg->isVisible = false; });
    gSoundManager->stopVoiceOff();
    // A second tap before the veil has gone must not skip a song.
    if (pGameFinished) nextIteration();
}

void PianoGame::nextIteration() {
    if (pPartituresOrder.empty()) return print("piano: there is no song to play");
    beforeNextIteration();
    pProgressBar->reset();
    pTempo = pCurrentPuzzle.number("tempo", 1);
    pAutoplay = pCurrentPuzzle.flag("autoplay");
    pSong = pPartituresOrder.next();
    layOutSong();
    scaleNotes();
    pPartitureMark->toFront();
    // Last, once the notes are in place, because onEnterFrame and getCurrentNote rely on a song
    // with at least one note.
    pGameFinished = false;
}

void PianoGame::layOutSong() {
    for (const Note& note : pPartitureNotes) note.node.destroy();
    pPartitureNotes.clear();
    pIndex = 0;
    const Xml partiture = pItemXML.child("partiture");
    const std::vector<Xml> pictures = partiture.children("note");
    float y = pAutoplay ? kFirstFallingY : kFirstStandingY;
    for (const SongNote& note : pSong.notes) {
        // Extends the step between the first two keys over the whole row, which needs evenly
        // spaced keys: with those at x 100 and 180, key 4 lies at 100 + 3 * 80 = 340.
        const float x = std::lerp(key(1).node->x, key(2).node->x, static_cast<float>(note.key - 1));
        const auto node = pGameGroup->addAt<Group>({x, y});
        const Xml& picture = pictures[static_cast<std::size_t>(note.key - 1)];
        pPartitureNotes.push_back({node, node->add<Image>(resource(picture.value()), picture.size()), note.key});
        // Later notes stand higher: a duration of 2 at a blackdistance of 90 puts the next note
        // 180 units above.
        y -= note.duration * partiture.number("blackdistance", 0);
    }
}

void PianoGame::onEnterFrame() {
    if (pGameFinished) return;
    scaleNotes();
    if (!pAutoplay) return;
    dropNotes();
    // Notes are laid out upwards, so the last one in the list is the last to pass the line.
    if (offsetOf(pPartitureNotes.back()) > kSongOverAt) endGame();
    for (const Key& each : pKeys) each.node->toFront();
    if (pInstructions) placeHint();
}

void PianoGame::scaleNotes() {
    // A note 400 units from the line gets 1 - 0.2 = 0.8, and from 800 units on the scale stays at
    // 0.6.
    for (const Note& note : pPartitureNotes)
        note.node->setScale(1 - std::min(kMostShrinking, std::abs(offsetOf(note)) / kVanishingDistance));
}

void PianoGame::dropNotes() {
    for (Note& note : pPartitureNotes) {
        note.node->y += pTempo;
        if (note.pPlayed || offsetOf(note) <= kMissedAt) continue;
        note.pPlayed = true;
        judge(kMissingNote, note.node->position());
    }
}

void PianoGame::placeHint() {
    if (const Note* note = getCurrentNote(); note && score() < kHintBelowScore) {
        pInstructions->setPosition({note->node->x, key(1).node->y});
        pInstructions->startAnimation();
    } else {
        pInstructions->hide();
    }
    pInstructions->toFront();
}

PianoGame::Note* PianoGame::getCurrentNote() {
    if (!pAutoplay) return &pPartitureNotes[pIndex];
    const auto gap = [this](const Note& note) { return std::abs(offsetOf(note)); };
    Note& nearest = *std::ranges::min_element(pPartitureNotes, {}, gap);
    return gap(nearest) < kReach ? &nearest : nullptr;
}

void PianoGame::onTouchKey(int id) {
    if (pGameFinished) return;
    gSoundManager->stopVoiceOff();
    Image& pressed = *key(id).node;
    pressed.cancelTweens();
    pressed.setScale(0.7f);
    pressed.to({.scale = 1}, kBounce);

    Note* note = getCurrentNote();
    if (note) {
        // Even a wrong key uses up the note, so dropNotes does not charge for it a second time as
        // missing.
        note->pPlayed = true;
        // The bounce goes on the picture, because scaleNotes overwrites the scale of the group
        // around it each frame.
        note->pImg->setScale(0.2f);
        note->pImg->to({.scale = 1}, kBounce);
    }
    if (!note || note->pId != id) {
        playSound("wrong");
        judge(kWrongNote, {pressed.x, pressed.y - pressed.height});
        return;
    }
    audio().play(key(id).pSoundHandler);
    // A note that stands still is always on time.
    const NoteJudgement judgement = judgeTiming(pAutoplay ? offsetOf(*note) : 0);
    judge(judgement, note->node->position());
    if (judgement.isHit) hit(*note);
}

void PianoGame::hit(const Note& note) {
    note.node->isVisible = false;
    burstStars(*pGameGroup, {note.node->x, pPartitureMark->y});
    if (pAutoplay) return;
    if (++pIndex == pPartitureNotes.size()) return endGame();
    // Brings the next note's column to the centre. All notes shift by the same amount, taken from
    // where they are now, so a hit during a slide still ends centred.
    movePartiture(kDesignCentre.x - pPartitureNotes[pIndex].node->x);
}

void PianoGame::movePartiture(float dx) {
    // A shift of 200 at tempo 2 takes 200 / 10 * 2 = 40 ms.
    const Timing slide{.time = Millis{std::abs(dx) / 10 * pTempo}, .ease = easing::inOutQuad};
    for (const Note& note : pPartitureNotes) {
        note.node->cancelTweens();
        note.node->to({.x = note.node->x + dx}, slide);
    }
}

void PianoGame::judge(const NoteJudgement& judgement, Vec2 position) {
    pProgressBar->update(static_cast<float>(score() + judgement.points), kFullScore);
    showScoreMessage(judgement.text, judgement.style, position);
}

void PianoGame::showScoreMessage(const std::string& text, const std::string& style, Vec2 position) {
    const auto message =
        pGameGroup->addAt<Text>(position, text, textStyleOf(pItemXML.child("scoremessage"), style + "color"));
    message->setScale(0.5f);
    message->to({.y = position.y - kMessageRise, .scale = 1}, {.time = 1500ms, .ease = easing::outQuad});
    message->to({.alpha = 0}, {.delay = 1500ms, .ease = easing::outQuad});
    message->after(2000ms, [message] { message.destroy(); });
}

void PianoGame::endGame() {
    pGameFinished = true;
    // Rounds in whole numbers by adding half of the divisor: a score of 70 gives (5250 + 50) / 100
    // = 53 coins, and a score of 0 gives none.
    pCoins = (kMostCoins * score() + kFullScore / 2) / kFullScore;
    if (pCoins > 0) gWallet->addCoins(pCoins, contentCentre(), {.burst = true});
    playSong(pSong, Ending::Win, pCoins);
    dispatchIterationOK();
}

void PianoGame::playSong(const Song& song, Ending kind, int coins) {
    // Drops notes still waiting from an earlier replay, so two songs cannot sound over each other.
    killTimers();
    Millis time = kReplayBeat;
    for (const SongNote& note : song.notes) {
        // The key is held by reference, which lasts because pKeys grows only during build.
        pTimers.after(time, [&played = key(note.key)] {
            audio().play(played.pSoundHandler);
            played.node->cancelTweens();
            played.node->setScale(0.9f);
            played.node->to({.scale = 1}, {.time = kReplayBeat, .ease = easing::outElastic});
        });
        // Durations of 1 and 2 play at 400 and 800 ms, and the ending follows at 1600 ms.
        time += kReplayBeat * note.duration;
    }
    if (kind == Ending::Win) {
        pTimer = after(time, [this, coins] { dispatchGameCompleted({coins}); });
        return;
    }
    pLevel = std::max(1, pLevel - 1);
    pTimer = after(time, [this] {
        gSoundManager->directPlayVoiceOff("gamebetter.mp3");
        startGame(pLevel);
    });
}

void PianoGame::showFinalMessage() {
    const Xml element = pItemXML.child("finalmessage");
    const auto message = newAdvancedText(*pGameGroup, {.text = "Score: " + std::to_string(score()),
                                                       .style = textStyleOf(element, "color"),
                                                       .position = kDesignCentre,
                                                       .stroke = TextStroke{.width = element.number("stroke", 1)},
                                                       .shadow = TextShadow{.distance = 5}});
    constexpr float kSpeck = 0.0001f;
    message->setScale(kSpeck);
    message->to({.scale = 1}, kSpringBack);
    message->to({.scale = kSpeck}, {.delay = 4000ms, .onComplete = [message] { message.destroy(); }});
}

void PianoGame::savePartitures() const { saveSongs(pPartitures, {"partitures.json", Directory::Documents}); }

}  // namespace lumka
