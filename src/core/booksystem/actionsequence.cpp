/*
 * Plays a list of tasks in turn. nextSequenceTask sends a task's actions to
 * ActionsManager::processEvent without an event, then moveOn advances the cursor and sets a timer
 * that calls nextSequenceTask again. A pause ends the run with the cursor left on it, so the next
 * play goes on behind it.
 */
#include "core/booksystem/actionsequence.h"

#include "core/booksystem/actionsmanager.h"
#include "core/booksystem/config.h"
#include "platform/base/diagnostics.h"

namespace lumka {

ActionSequence::ActionSequence(ActionsManager& manager, const Xml& element)
    : pManager(manager), pElement(element), pLoops(element.number("loop", 1)) {
    for (const Xml& task : element.children("task")) {
        const std::string actions = task.text("actions");
        const bool isPause = actions == "pause";
        // The word "pause" is not an action and would be printed as a syntax error. A task has no
        // id of its own to pass, so an action without an id list gets no target and never runs.
        pTasks.push_back({task, isPause, Millis{task.number("time", 0)},
                          isPause ? std::vector<Action>{} : parseActions({}, actions)});
    }
}

void ActionSequence::play() {
    if (!pRunning) nextSequenceTask();
}

void ActionSequence::stop() {
    if (!pRunning) return;
    pRunning = false;
    pTimer.cancel();
    pIndex = 0;
}

void ActionSequence::nextSequenceTask() {
    announce();
    if (pIndex == pTasks.size()) return print("No current task assigned. Maybe pause task in last position?");
    if (pTasks[pIndex].isPause) {
        if (++pIndex == pTasks.size()) return print("Warning: Last task of a sequence cannot be pause");
        announce();
    }
    // Running already, so that a task which plays its own sequence does not recurse, and one which stops it is obeyed.
    pRunning = true;
    for (const Action& action : pTasks[pIndex].pActions) pManager.processEvent(nullptr, action);
    // A task may have stopped its sequence, which clears pRunning, or stopped and played it again,
    // which has already set the timer. In both cases moving on here would advance the cursor once
    // too often.
    if (pRunning && !pTimer.active()) moveOn();
}

void ActionSequence::moveOn() {
    const bool passIsOver = ++pIndex == pTasks.size();
    if (passIsOver) pIndex = 0;
    if (pTasks[pIndex].isPause) {
        // This case comes before the loop count, so a pause as the first task ends each pass,
        // however many loops are set.
        pRunning = false;
        if (!passIsOver) announce();
    } else if (passIsOver && pLoops != 0 && static_cast<float>(++pCurrentLoop) >= pLoops) {
        pRunning = false;
        pCurrentLoop = 1;
    } else {
        // The wait is the time of the task about to run. As play starts a task at once, the first
        // task's time counts only between passes.
        pTimer = after(pTasks[pIndex].pTime, [this] { nextSequenceTask(); });
    }
}

void ActionSequence::announce() {
    if (!gConfig->pEditingMode) return;
    pManager.nextSequenceTask.emit({pElement, pIndex < pTasks.size() ? pTasks[pIndex].element : Xml{}, pIndex + 1});
}

}  // namespace lumka
