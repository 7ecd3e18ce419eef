// The item types and the games that layer files can name.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"

namespace lumka {

class ItemModules {
public:
    /// For `type`.
    template <std::derived_from<SceneItem> T>
    void defineItem(const std::string& type) {
        pFactories[type] = [] { return std::unique_ptr<SceneItem>{std::make_unique<T>()}; };
    }
    /// For the type "game" with `gamemodule`.
    template <std::derived_from<SceneItem> T>
    void defineGame(const std::string& gameModule) {
        defineItem<T>(kGames + gameModule);
    }

    /// The item that an element asks for, not yet built; empty, and reported, when there is no such module.
    Ref<SceneItem> make(Owner& owner, const Xml& element) const;

private:
    static constexpr const char* kGames = "games.";

    std::map<std::string, std::unique_ptr<SceneItem> (*)()> pFactories;
};

inline ItemModules* gItemModules = nullptr;

}  // namespace lumka
