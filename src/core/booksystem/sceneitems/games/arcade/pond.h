// The water of the fishing game: what lies under it, its ripples, and the shore behind.
#pragma once

#include <array>

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/display/image.h"

namespace lumka {

class Pond : public Group {
public:
    /// Its pictures lie in `item`'s folder.
    explicit Pond(const SceneItem& item);

    /// Copies what is under the water anew, and sways the water by one frame.
    void ripple();

    /// The group in which the fish swim.
    Ref<Group> pWaterBackground;

private:
    struct Sway {
        Ref<Group> pImage;
        Vec2 pOriginal;
        float pDirection = 1;
    };

    void makeItemsFloat();

    std::array<Ref<Group>, 2> pCopies;
    std::vector<Sway> pFloatingObjectsData;
    int pAngle = 0;
};

}  // namespace lumka
