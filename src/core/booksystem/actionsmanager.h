// Wires a book scene by its data: turns action strings into listeners, and runs the scene's sequences.
#pragma once

#include <map>

#include "core/booksystem/actionsequence.h"
#include "core/booksystem/eventsource.h"

namespace lumka {

class BookScene;

/// What an editing tool hears as a sequence comes to a task.
struct SequenceStep {
    Xml sequence;
    /// Empty past the last task.
    Xml task;
    /// The cursor, from 1.
    std::size_t index;
};

class ActionsManager : public Owner {
public:
    explicit ActionsManager(const Ref<BookScene>& bookScene = {}) : pBookScene(bookScene) {}

    /// The scene that made it; empty outside a book scene.
    Ref<BookScene> pBookScene;

    /// Makes it a target that id lists can name. Of two with one id, the first counts.
    void addItem(EventSource& item) { pItems.emplace_back(&item); }
    Ref<EventSource> getItemById(const std::string& id) const;

    void addActions(EventSource& source, const std::string& actions);
    /// Those in the element's `actions` attribute, if it has one.
    void addActionsOf(EventSource& source, const Xml& element);
    /// Attaches a listener for each action added so far. Its touches and taps go no further.
    void enableActions();
    void disableActions();
    /// The same for the actions on "touch" and "tap" alone, so that a page can scroll without setting them off.
    /// Enabling does nothing while they are attached.
    void enableTouchActions();
    void disableTouchActions();
    bool pTouchActionsEnabled = false;

    /// Removes the first action of the source that equals this one, and attaches the listeners anew.
    void removeAction(const EventSource& source, const Action& action);
    std::vector<Action> getItemActions(const EventSource& source) const;
    std::vector<Action> getItemActionsByEvent(const EventSource& source, const std::string& event) const;

    /// `event` is null for a sequence's task.
    void processEvent(const ItemEvent* event, const Action& action);

    void addSequences(const Xml& sequences);
    void playSequence(const std::string& id);
    void stopSequence(const std::string& id);
    void stopAllSequences();
    /// In no particular order.
    std::vector<std::string> getSequencesId() const;

    /// In editing mode only, for book-editing tools.
    Signal<void(const SequenceStep&)> nextSequenceTask;

private:
    struct Wire {
        Ref<EventSource> source;
        Action action;
    };

    void listen(EventSource& source, const Action& action, Scope& listeners);
    Ref<ActionSequence> findSequence(const std::string& id) const;

    std::vector<Ref<EventSource>> pItems;
    std::vector<Wire> pActions;
    std::map<std::string, Ref<ActionSequence>> pSequences;
    Scope pTouchListeners{*this};
    Scope pOtherListeners{*this};
};

}  // namespace lumka
