// A timed list of action strings, with pauses and repetition.
#pragma once

#include "core/booksystem/actionstring.h"
#include "core/libs/xmlnode.h"
#include "platform/base/owner.h"

namespace lumka {

class ActionsManager;

class ActionSequence : public Owner {
public:
    /// The element must hold at least one task.
    ActionSequence(ActionsManager& manager, const Xml& element);

    /// Runs the task at the cursor, or the one after a pause, at once; nothing while it is running.
    void play();
    /// Puts a running sequence back to its first task. The passes already run still count.
    void stop();

private:
    struct Task {
        Xml element;
        bool isPause;
        /// After the task before it.
        Millis pTime;
        std::vector<Action> pActions;
    };

    void nextSequenceTask();
    void moveOn();
    /// Tells editing tools where the cursor stands.
    void announce();

    ActionsManager& pManager;
    Xml pElement;
    std::vector<Task> pTasks;
    /// 0 is for ever; N makes N - 1 passes, and at least one.
    float pLoops;
    int pCurrentLoop = 1;
    std::size_t pIndex = 0;
    bool pRunning = false;
    Handle pTimer;
};

}  // namespace lumka
