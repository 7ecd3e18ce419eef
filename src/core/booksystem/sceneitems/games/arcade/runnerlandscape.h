// The runner's endless landscape: two strips that take turns, with the coins and obstacles on them.
#pragma once

#include <array>

#include "core/booksystem/scenelayer.h"

namespace lumka {

/// Builds an element as a layer whose origin is that of `parent`.
Ref<SceneLayer> buildLayerAtOrigin(Group& parent, const Xml& element, const std::string& sceneId,
                                   const SceneItem& game);

class RunnerLandscape : public Group {
public:
    /// A coin or an obstacle.
    struct Thing {
        Ref<Node> node;
        /// Collected, or flattened.
        bool pTouched = false;
    };

    /// Builds the strips from the game's element.
    explicit RunnerLandscape(const SceneItem& game);

    /// Back to the start, with new coins and obstacles.
    void reset();
    /// Also removes the coins that were collected, and whatever has left the screen.
    void scroll(float speed);
    void destroyCoin(std::size_t index);
    void destroyObstacle(std::size_t index);

    std::vector<Thing> pGameCoins;
    std::vector<Thing> pObstacles;

private:
    void fill(Group& strip);
    void createCoins(Group& strip);
    void createObstacles(Group& strip);
    Ref<Node> newObstacle(Group& strip, const Xml& element) const;

    const SceneItem& pGame;
    std::array<Ref<Group>, 2> pScenarios;
    float pWidth;
};

}  // namespace lumka
