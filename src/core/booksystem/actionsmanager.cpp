#include "core/booksystem/actionsmanager.h"

#include "core/booksystem/actioncallbacks.h"
#include "platform/base/diagnostics.h"

namespace lumka {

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
    disableActions();
    for (const auto& [source, action] : pActions) {
        if (source) listen(*source, action);
    }
}

void ActionsManager::listen(EventSource& source, const Action& action) {
    const auto consume = [this, action](const auto&) {
        const ItemEvent event{action.event};
        processEvent(&event, action);
        return true;
    };
    if (action.event == "tap" && source.pDisplayGroup) source.pDisplayGroup->tapped.connect(pListeners, consume);
    if (action.event == "touch" && source.pDisplayGroup) source.pDisplayGroup->touched.connect(pListeners, consume);
    source.events.connect(pListeners, [this, action](const ItemEvent& event) {
        if (event.name == action.event) processEvent(&event, action);
    });
}

void ActionsManager::processEvent(const ItemEvent* event, const Action& action) {
    for (const std::string& id : action.affected) {
        if (alive()) runActionCallback({*this, action, getItemById(id), event});
    }
}

void ActionsManager::addSequences(const Xml& sequences) {
    for (const Xml& element : sequences.children("sequence")) {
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
    for (const auto& [id, sequence] : pSequences) sequence->stop();
}

}  // namespace lumka
