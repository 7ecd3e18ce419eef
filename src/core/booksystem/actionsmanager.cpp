/*
 * Records a scene's items, their parsed actions and its named sequences, and turns the actions
 * into listeners. Adding only stores them; nothing reacts until enableActions. Listeners sit in
 * two scopes, so that those for touches can be dropped and restored alone. A listener that fires
 * and a sequence's task both end in processEvent, which looks each target up by id at that moment
 * and hands it to runActionCallback.
 */
#include "core/booksystem/actionsmanager.h"

#include "core/booksystem/actioncallbacks.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

bool isTouch(const Action& action) { return action.event == "touch" || action.event == "tap"; }

}  // namespace

Ref<EventSource> ActionsManager::getItemById(const std::string& id) const {
    // Empty brackets give an empty id, which must not find an item that has none.
    const auto found =
        std::ranges::find_if(pItems, [&](const auto& item) { return item && !id.empty() && item->pId == id; });
    return found == pItems.end() ? Ref<EventSource>{} : *found;
}

void ActionsManager::addActions(EventSource& source, const std::string& actions) {
    for (Action& action : parseActions(source.pId, actions)) pActions.push_back({&source, std::move(action)});
}

void ActionsManager::addActionsOf(EventSource& source, const Xml& element) {
    if (const auto actions = element.attribute("actions")) addActions(source, *actions);
}

void ActionsManager::enableActions() {
    // Drops the listeners attached before; otherwise a second call would make each action run
    // twice for one event.
    disableActions();
    for (const auto& [source, action] : pActions) {
        // A source that is gone leaves an empty Ref in the list and is passed over.
        if (source) listen(*source, action, isTouch(action) ? pTouchListeners : pOtherListeners);
    }
    pTouchActionsEnabled = true;
}

void ActionsManager::disableActions() {
    pOtherListeners.reset();
    disableTouchActions();
}

void ActionsManager::enableTouchActions() {
    // Without this check a second set of listeners would run each touch action twice.
    if (pTouchActionsEnabled) return;
    for (const auto& [source, action] : pActions) {
        if (source && isTouch(action)) listen(*source, action, pTouchListeners);
    }
    pTouchActionsEnabled = true;
}

void ActionsManager::disableTouchActions() {
    pTouchListeners.reset();
    pTouchActionsEnabled = false;
}

void ActionsManager::removeAction(const EventSource& source, const Action& action) {
    const auto found = std::ranges::find_if(
        pActions, [&](const Wire& wire) { return wire.source.get() == &source && wire.action == action; });
    if (found == pActions.end()) return;
    pActions.erase(found);
    // Listeners hold copies of their actions, so a removed one falls silent only when the
    // listeners are made anew. Touch actions are attached after this even if they were disabled
    // before.
    enableActions();
}

std::vector<Action> ActionsManager::getItemActions(const EventSource& source) const {
    std::vector<Action> actions;
    for (const auto& [from, action] : pActions) {
        if (from.get() == &source) actions.push_back(action);
    }
    return actions;
}

std::vector<Action> ActionsManager::getItemActionsByEvent(const EventSource& source, const std::string& event) const {
    std::vector<Action> actions = getItemActions(source);
    std::erase_if(actions, [&](const Action& action) { return action.event != event; });
    return actions;
}

void ActionsManager::listen(EventSource& source, const Action& action, Scope& listeners) {
    const auto consume = [this, action](const auto&) {
        // Carries the name alone. For a callback that reads more from the event, such as update,
        // the defaults apply.
        const ItemEvent event{action.event};
        processEvent(&event, action);
        return true;
    };
    if (action.event == "tap" && source.pDisplayGroup) source.pDisplayGroup->tapped.connect(listeners, consume);
    if (action.event == "touch" && source.pDisplayGroup) source.pDisplayGroup->touched.connect(listeners, consume);
    // Connected for "tap" and "touch" too, so an item that emits an event of that name itself also
    // sets the action off. The source sends all its events through one signal, hence the
    // comparison of names.
    source.events.connect(listeners, [this, action](const ItemEvent& event) {
        if (event.name == action.event) processEvent(&event, action);
    });
}

void ActionsManager::processEvent(const ItemEvent* event, const Action& action) {
    for (const std::string& id : action.affected) {
        // A callback can end this manager's life, for instance by leaving the scene, so alive() is
        // asked again before each target. An id that names nothing still runs the callback with an
        // empty target, which is enough for one like playMusic. With [a|b] it runs twice, with no
        // ids not at all.
        if (alive()) runActionCallback({*this, action, getItemById(id), event});
    }
}

void ActionsManager::addSequences(const Xml& sequences) {
    for (const Xml& element : sequences.children("sequence")) {
        // An element without a task is left out, as ActionSequence needs at least one. Of two
        // sequences with one id the last is found, the other way round from items.
        if (element.child("task")) pSequences[element.text("id")] = own<ActionSequence>(*this, element);
    }
}

Ref<ActionSequence> ActionsManager::findSequence(const std::string& id) const {
    if (const auto found = pSequences.find(id); found != pSequences.end()) return found->second;
    print("Sequence doesn't exist", id);
    return {};
}

void ActionsManager::playSequence(const std::string& id) {
    if (const auto sequence = findSequence(id)) sequence->play();
}

void ActionsManager::stopSequence(const std::string& id) {
    if (const auto sequence = findSequence(id)) sequence->stop();
}

void ActionsManager::stopAllSequences() {
    // A sequence waiting at a pause is not running, so stop leaves its cursor there and a later
    // play goes on behind the pause.
    for (const auto& [id, sequence] : pSequences) sequence->stop();
}

std::vector<std::string> ActionsManager::getSequencesId() const {
    std::vector<std::string> ids;
    for (const auto& [id, sequence] : pSequences) ids.push_back(id);
    return ids;
}

}  // namespace lumka
