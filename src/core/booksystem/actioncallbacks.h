// The forty callbacks that action strings can name.
#pragma once

#include "core/booksystem/actionsmanager.h"

namespace lumka {

struct ActionCall {
    ActionsManager& manager;
    const Action& action;
    /// Empty when the id names nothing.
    Ref<EventSource> target;
    /// Null for a sequence's task.
    const ItemEvent* event;
};

/// An unknown callback does nothing, and so does one whose target cannot do what it asks.
void runActionCallback(const ActionCall& call);

}  // namespace lumka
