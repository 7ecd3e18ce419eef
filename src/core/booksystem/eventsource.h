// Something that action strings can name: a book's scene, one of its pages, or an item.
#pragma once

#include <optional>
#include <string>

#include "core/namespace.h"
#include "platform/display/group.h"

namespace lumka {

/// 0 coins is a defeat.
struct GameResult {
    int coins = 0;
    /// What a game may tell about itself; nothing in the app reads them.
    std::optional<bool> hasSticker;
    std::optional<bool> hasLevels;
    std::optional<bool> hasReward;
};

struct GameProgress {
    int iteration = 1;
    int maxiterations = 1;
};

struct GameStart {
    int level = 1;
    std::string sceneName;
    std::string module;
    std::string book;
};

struct Page;

/// An event that is known by the name which data files give it.
struct ItemEvent {
    std::string name;
    /// For "gameIterationOK".
    std::optional<GameProgress> progress;
    /// For "gameCompleted".
    std::optional<GameResult> params;
    /// For "startgame".
    std::optional<GameStart> start;
    /// For "enterPage" and "leavePage": the page itself.
    const Page* page = nullptr;
};

class EventSource : public Owner {
public:
    std::string pId;
    /// Its touches and taps are this source's "touch" and "tap".
    Ref<Group> pDisplayGroup;

    Signal<void(const ItemEvent&)> events;
    void dispatchEvent(const ItemEvent& event) { events.emit(event); }

    /// From now on the two are destroyed together.
    Ref<Group> setDisplayGroup(const Ref<Group>& group) {
        shareFateWith(*group);
        return pDisplayGroup = group;
    }
};

}  // namespace lumka
