/*
 * Runs a free drum kit: each key plays its sound on touch and raises two hit counters, which a
 * timer reads and lowers once a second. One counter drives the character's face and the chicken's
 * dance, the other pays coins. Besides this, the child can record the drumming and play it back,
 * and the two buttons hide each other so that recording and playback do not overlap. Leaving the
 * game undoes what build set up outside the game's own group and reports the game as completed.
 */
#include "core/booksystem/sceneitems/games/music/drumkit.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/display/elasticbutton.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/progressmanager.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

namespace lumka {
namespace {

constexpr int kHitsForHappyFace = 5;
constexpr int kHitsForCoin = 11;
constexpr Millis kCoinCooldown = 5000ms;
constexpr Millis kLongestRecording = 60000ms;

constexpr int kFaceTrack = 1;
constexpr const char* kNormalFace = "normalface";
constexpr std::array kHappyFaces{"facechill", "facewow"};

/// On the screen, not in the game box.
constexpr Vec2 kChickenPosition{1200, 750};
constexpr Vec2 kHintOffset{0, 5};

}  // namespace

BlinkingButton::BlinkingButton(const Xml& element, const SceneItem& game) {
    setPosition(element.position());
    normal = add<Image>(game.resource(element.text("file")), element.size());
    selected = add<Image>(game.resource(element.text("selectedfile")), element.size());
    setOn(false);
}

void BlinkingButton::setOn(bool on) {
    // An endless blink from an earlier call has to end first, or it would go on changing the alpha
    // of a button that is off.
    selected->cancelTweens();
    selected->isVisible = on;
    selected->alpha = 0;
    if (on) selected->to({.alpha = 1}, {.time = 500ms, .iterations = kForever});
}

Ref<Group> DrumKitGame::build(const ItemSource& source) {
    beforeBuild(source);
    pGameModule = "recordinstrument";
    pBookId = gBookManager->pId;
    // Book and scene are noted now because onDestroy reports progress under them when the game
    // ends.
    pSceneName = gBookManager->getCurrentSceneName().value_or("");
    for (const Xml& element : pItemXML.child("keys").children("key")) addKey(element);
    if (pItemXML.child("recordbutton")) addRecorder();
    addChicken();
    // Two drums can then be struck together. The setting belongs to the shared input, so onDestroy
    // switches it off again.
    input().touches.setMultitouch(true);
    return pDisplayGroup;
}

void DrumKitGame::addKey(const Xml& element) {
    const auto key = pGameGroup->addAt<Rect>(element.position(), element.size().value_or(Size{}));
    key->alpha = 0;
    // The key is an invisible area over the drawn drum, and a fully transparent node would
    // otherwise get no touches.
    key->isHitTestable = true;
    const SoundPtr drum = loadSound(resource(element.text("audiofile")));
    key->onTouch([this, key, drum, animation = element.text("animation")](const Touch& touch) {
        // The drum sounds when the finger lands, not when it lifts, so the rhythm follows the
        // child's hands.
        if (touch.began()) onTouchKey(*key, drum, animation);
        return true;
    });
    pKeys.push_back(key);
}

void DrumKitGame::addRecorder() {
    pRecordFileName = device().isAndroid() ? "drumsrecord.wav" : "drumsrecord.aif";
    pRecordButton = pGameGroup->add<BlinkingButton>(pItemXML.child("recordbutton"), *this);
    pRecordButton->onTap([this] { toggleRecording(); });
    pPlayRecordingButton = pGameGroup->add<BlinkingButton>(pItemXML.child("playrecordingbutton"), *this);
    pPlayRecordingButton->onTap([this] { togglePlaying(); });
    // Playback is offered only after a recording has been stopped.
    pPlayRecordingButton->isVisible = false;
}

void DrumKitGame::addChicken() {
    // The chicken hangs on the stage and not in the game group, so onDestroy has to remove it
    // separately.
    pChicken = newSpineObject(
        stage(), {.skeletonFile = pResourcePath + "drumset/henbateria.json", .position = kChickenPosition});
    if (!pChicken) return;
    pChicken->setScale(0.7f);
    pChicken->setMixBothWays("idle", "dance", 0.2s);
    setChickenAnimation("idle");
}

void DrumKitGame::customStartGame() {
    pHitsInARow = pHitsInARowForCoins = 0;
    // A restart would otherwise leave two timers running, and the hits would drain twice as fast.
    pFaceTimer.cancel();
    pFaceTimer = every(1000ms, [this] { facesManager(); });
    destroyInstructions();
    // The hint points at the second key, so a kit with fewer than two keys goes without one.
    if (pKeys.size() < 2) return;
    pInstructions = pGameGroup->addAt<TapHint>(pKeys[1]->position() + kHintOffset);
    pInstructions->startAnimation();
}

void DrumKitGame::onDestroy() {
    pChicken.destroy();
    audio().stopAll();
    input().touches.setMultitouch(false);
    if (gProgressManager)
        gProgressManager->completeGame(gProgressManager->pCurrentUser.id, pBookId, pSceneName, 1, false);
}

void DrumKitGame::onTouchKey(Node& key, const SoundPtr& drum, const std::string& animation) {
    // A fast roll strikes a key that is still springing back, so each hit starts the bounce over.
    key.cancelTweens();
    key.setScale(0.8f);
    key.to({.scale = 1}, kSpringBack);
    audio().play(drum);
    gSoundManager->stopVoiceOff();
    if (!animation.empty()) react(animation);
    ++pHitsInARow;
    ++pHitsInARowForCoins;
    key.toFront();
    destroyInstructions();
}

void DrumKitGame::facesManager() {
    if (pCharacter) showMood();
    payForDrumming();
    // The counters are read before they drain, so what counts is the pace. At 4 hits a second the
    // coin counter reads 4, 7, 10 and then 13 on successive ticks, and the fourth passes 11.
    for (int* hits : {&pHitsInARow, &pHitsInARowForCoins}) *hits = std::max(0, *hits - 1);
}

void DrumKitGame::showMood() {
    if (pHitsInARow < kHitsForHappyFace) {
        pCharacter->setAnimation(kFaceTrack, kNormalFace, false);
        setChickenAnimation("idle");
    } else if (pCharacter->getCurrentAnimation(kFaceTrack).value_or(kNormalFace) == kNormalFace) {
        // A happy face is picked only when the normal one is showing, so it does not change on
        // every tick. The count then restarts, and the face lasts only if the next second brings
        // enough hits again.
        pCharacter->setAnimation(kFaceTrack, rng().pick(kHappyFaces), false);
        setChickenAnimation("dance");
        pHitsInARow = 0;
    }
}

void DrumKitGame::setChickenAnimation(const std::string& name) {
    // Setting an animation that is already running would start its loop over on each tick.
    if (pChicken && pChicken->getCurrentAnimation() != name) pChicken->setAnimation(0, name, true);
}

void DrumKitGame::payForDrumming() {
    if (pHitsInARowForCoins < kHitsForCoin) return;
    // The count is spent even during the cooldown, so hits made then are not saved up for a later
    // coin.
    pHitsInARowForCoins = 0;
    if (!pCanGiveCoins) return;
    gWallet->addCoins(1, contentCentre(), {.showText = false});
    pCanGiveCoins = false;
    after(kCoinCooldown, [this] { pCanGiveCoins = true; });
}

void DrumKitGame::toggleRecording(bool force) {
    // Stopping by hand must also drop the one-minute limit, or it would later cut into a newer
    // recording.
    pTimer.cancel();
    if (force || pRecording) {
        stopRecording();
    } else {
        startRecording();
    }
}

void DrumKitGame::startRecording() {
    pRecording = Recording::start(*this, recordFile());
    // If recording cannot start, the buttons stay as they were and no limit is set.
    if (!pRecording) return;
    pRecordButton->setOn(true);
    pTimer = after(kLongestRecording, [this] { toggleRecording(true); });
    pPlayRecordingButton->isVisible = false;
}

void DrumKitGame::stopRecording() {
    pRecordButton->setOn(false);
    // The recording is ended before playFile opens the same file.
    pRecording.destroy();
    pPlayRecordingButton->isVisible = true;
    playFile();
}

void DrumKitGame::togglePlaying() {
    if (pRecording) {
        toggleRecording(true);
    } else if (pPlayRecordingButton->isOn()) {
        audio().stopAll();
    } else {
        playFile();
    }
}

void DrumKitGame::playFile() {
    audio().stopAll();
    if (!fileExists(recordFile())) return;
    // A recording too short to hold a sound has no end to wait for.
    if (audio().play(loadSound(recordFile()), {}, *this, [this](const SoundEnd&) { onAudioStops(); }) == 0) return;
    // The buttons change only once a sound is really playing, because onAudioStops is what brings
    // the record button back.
    pPlayRecordingButton->setOn(true);
    pRecordButton->isVisible = false;
}

void DrumKitGame::onAudioStops() {
    pPlayRecordingButton->setOn(false);
    pRecordButton->isVisible = true;
}

}  // namespace lumka
