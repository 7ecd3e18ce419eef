/*
 * Maps the callback names of action strings to handlers and runs the one that an ActionCall names.
 * The wrappers onItem, onNode and onSounds give plain functions one common signature, so the check
 * of a target's type sits in one place and a target of another kind is passed over without a
 * message. Parameters are read by position from the Action, with a default for a missing number.
 * ActionsManager::processEvent enters through runActionCallback once for each target id. The sound
 * handlers ignore the target and work on gSoundManager, which must be set before one of them runs.
 */
#include "core/booksystem/actioncallbacks.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/soundmanager.h"
#include "core/usersmanagement/progressmanager.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

using Call = const ActionCall&;
using Handler = std::function<void(Call)>;

/// Runs only for a target that is a `T`.
template <class T>
Handler onItem(void (*run)(T&, Call)) {
    return [run](Call call) {
        if (const auto item = call.target.as<T>()) run(*item, call);
    };
}

/// Runs only for a target whose display group is a `T`.
template <class T>
Handler onNode(void (*run)(T&, const Action&)) {
    return [run](Call call) {
        // The target is tested first because its display group is reached through it. An empty Ref
        // then stands for both cases, no target and a group of another type.
        if (const auto node = call.target ? call.target->pDisplayGroup.as<T>() : Ref<T>{}) run(*node, call.action);
    };
}

// gSoundManager is read when the handler runs, not when it is made, so the table can be built
// before the manager exists.
Handler onSounds(void (SoundManager::*operation)()) {
    return [operation](Call) { (gSoundManager->*operation)(); };
}

// Parameter 0 is the duration and parameter 1 the delay, both in milliseconds, and each is 1 when
// missing or not a number. So [500|200] fades for 500 ms after waiting 200, and [500] waits 1 ms.
Timing fadeOf(const Action& action) {
    return {.time = Millis{action.number(0).value_or(1)}, .delay = Millis{action.number(1).value_or(1)}};
}

void show(Group& group, const Action& action) {
    // Raising alpha alone would not bring back a group that hide has finished with, since hide
    // leaves it invisible.
    group.isVisible = true;
    group.to({.alpha = 1}, fadeOf(action));
}

void hide(Group& group, const Action& action) {
    Timing fade = fadeOf(action);
    // The group is switched off only when the fade ends; doing it at once would cut the fade
    // short. The callback holds the group by reference, so it must not run after the group is
    // gone.
    fade.onComplete = [&group] { group.isVisible = false; };
    group.to({.alpha = 0}, fade);
}

void play(AnimationItem& item, Call call) {
    // A delay that is missing or not a number goes on as nullopt, which playAnimation can tell
    // from a delay of 0.
    const auto delay = call.action.number(1);
    item.playAnimation(call.action.text(0), delay ? std::optional{Millis{*delay}} : std::nullopt, call.action.text(2));
}

void playRandomLoop(AnimationItem& item, Call call) {
    const Action& action = call.action;
    item.playAnimationRandomLoop(action.text(0), action.integer(1, 0), action.integer(2, 0), action.text(3));
}

// Takes the call itself instead of going through onItem, so that a missing target, an item without
// transitions and an unknown transition id can each be printed.
void playTransition(Call call) {
    const std::string id = call.action.text(0);
    if (!call.target) return print("Trying to play a transition of a non existing item", id);
    const auto item = call.target.as<SceneItem>();
    if (!item || item->pTransitions.empty()) return print("Item has no transitions", call.target->pId);
    const auto found = item->pTransitions.find(id);
    if (found == item->pTransitions.end()) return print("Item han no transition with id", id);
    item->pDisplayGroup->to(found->second.target, found->second.timing);
}

void playFX(Call call) {
    const Action& action = call.action;
    // Parameter 1 is either "true", which repeats for ever, or a number, 0 when missing. Parameter
    // 2 is switched on by the number 1, not by "true". So [click|true|1] passes kForever and true,
    // while [click|3] passes 3 and false.
    gSoundManager->playFX(action.text(0), action.isTrue(1) ? kForever : action.integer(1, 0), action.number(2) == 1);
}

void notifyProgManager(GameAbstract& game, Call call) {
    // A sequence's task has no event, so nothing is reported for it. An event without a result
    // reports a default GameResult.
    if (call.event && gProgressManager)
        gProgressManager->gameCompleted(game, call.event->params.value_or(GameResult{}));
}

void update(ProgressBar& bar, Call call) {
    // Progress comes with the event, so a sequence's task leaves the bar as it is.
    if (!call.event) return;
    const auto [iteration, maxiterations] = call.event->progress.value_or(GameProgress{});
    bar.update(static_cast<float>(iteration), static_cast<float>(maxiterations));
}

void reset(ProgressBar& bar, Call) { bar.reset(); }

void setAnimation(SpineObject& object, const Action& action) {
    object.setAnimation(0, action.text(0), action.isTrue(1));
}

// Uses track 0 like setAnimation, so the animation queues behind the one started there. The delay
// is in seconds, unlike the milliseconds of the fades.
void addAnimation(SpineObject& object, const Action& action) {
    object.addAnimation(0, action.text(0), action.isTrue(1), Seconds{action.number(2).value_or(0)});
}

/// For the callbacks that no item type answers.
void ignore(Call) {}

// The named functions let onItem and onNode deduce the type of the target. A lambda must first be
// converted to a function pointer, so those entries spell the type out.
const std::map<std::string, Handler> kCallbacks{
    {"show", onNode(show)},
    {"hide", onNode(hide)},
    {"play", onItem(play)},
    {"playRandomLoop", onItem(playRandomLoop)},
    {"stop", onItem<AnimationItem>([](AnimationItem& item, Call) { item.stopAnimation(); })},
    {"playTransition", playTransition},
    {"stopTransitions", onNode<Group>([](Group& group, const Action&) { group.cancelTweens(); })},
    {"playSequence", [](Call call) { call.manager.playSequence(call.action.text(0)); }},
    {"stopSequence", [](Call call) { call.manager.stopSequence(call.action.text(0)); }},
    {"stopAllSequences", [](Call call) { call.manager.stopAllSequences(); }},
    {"nextParagraph", ignore},
    {"previousParagraph", ignore},
    {"resetText", onItem(reset)},
    {"playMusic", [](Call call) { gSoundManager->playMusic(call.action.text(0), call.action.integer(1, kForever)); }},
    {"stopMusic", onSounds(&SoundManager::stopMusic)},
    {"pauseMusic", onSounds(&SoundManager::pauseMusic)},
    {"resumeMusic", onSounds(&SoundManager::resumeMusic)},
    {"playAmbience", [](Call call) { gSoundManager->playAmbience(call.action.text(0)); }},
    {"stopAmbience", onSounds(&SoundManager::stopAmbience)},
    {"pauseAmbience", onSounds(&SoundManager::pauseAmbience)},
    {"resumeAmbience", onSounds(&SoundManager::resumeAmbience)},
    {"playFX", playFX},
    {"stopFX", onSounds(&SoundManager::stopFX)},
    {"playVoiceOff", [](Call call) { gSoundManager->playVoiceOff(call.action.text(0)); }},
    {"playVoiceOffSequence", [](Call call) { gSoundManager->playVoiceOffSequence(call.action.params); }},
    {"stopVoiceOff", onSounds(&SoundManager::stopVoiceOff)},
    {"pauseVoiceOff", onSounds(&SoundManager::pauseVoiceOff)},
    {"resumeVoiceOff", onSounds(&SoundManager::resumeVoiceOff)},
    {"startEmitter", onItem<EmitterItem>([](EmitterItem& item, Call) { item.start(); })},
    {"pauseEmitter", onItem<SceneItem>([](SceneItem& item, Call) {
         // Asks for the interface rather than for EmitterItem, so this name pauses any scene item
         // that implements Pausable.
         if (auto* pausable = dynamic_cast<Pausable*>(&item)) pausable->pause();
     })},
    {"stopEmitter", onItem<EmitterItem>([](EmitterItem& item, Call) { item.stop(); })},
    {"gotoScene", [](Call call) { gBookManager->gotoScene(call.action.text(0)); }},
    {"startReading", [](Call) { gBookManager->startReading(); }},
    {"gotoPage", ignore},
    {"startGame", onItem<GameAbstract>([](GameAbstract& game, Call) { game.startGame(); })},
    {"notifyProgManager", onItem(notifyProgManager)},
    {"update", onItem(update)},
    {"reset", onItem(reset)},
    {"setAnimation", onNode(setAnimation)},
    {"addAnimation", onNode(addAnimation)},
};

}  // namespace

void runActionCallback(const ActionCall& call) {
    // The name must match a key exactly, in case and blanks too: "Show" or " show" finds no entry.
    if (const auto found = kCallbacks.find(call.action.callback); found != kCallbacks.end()) found->second(call);
}

}  // namespace lumka
