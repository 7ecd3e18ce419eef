// Wires a book scene by its data: turns action strings into listeners, and runs the scene's sequences.
#pragma once

#include <map>

#include "core/booksystem/actionsequence.h"
#include "core/booksystem/eventsource.h"

namespace lumka {

class ActionsManager : public Owner {
public:
    /// Makes it a target that id lists can name. Of two with one id, the first counts.
    void addItem(EventSource& item) { pItems.emplace_back(&item); }
    Ref<EventSource> getItemById(const std::string& id) const;

    void addActions(EventSource& source, const std::string& actions);
    /// Those in the element's `actions` attribute, if it has one.
    void addActionsOf(EventSource& source, const Xml& element);
    /// Attaches a listener for each action added so far. Its touches and taps go no further.
    void enableActions();
    void disableActions() { pListeners.reset(); }

    /// `event` is null for a sequence's task.
    void processEvent(const ItemEvent* event, const Action& action);

    void addSequences(const Xml& sequences);
    void playSequence(const std::string& id);
    void stopSequence(const std::string& id);
    void stopAllSequences();

private:
    struct Wire {
        Ref<EventSource> source;
        Action action;
    };

    void listen(EventSource& source, const Action& action);
    Ref<ActionSequence> findSequence(const std::string& id) const;

    std::vector<Ref<EventSource>> pItems;
    std::vector<Wire> pActions;
    std::map<std::string, Ref<ActionSequence>> pSequences;
    Scope pListeners{*this};
};

}  // namespace lumka
