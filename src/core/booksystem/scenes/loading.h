// The empty scene between a board and a book's scene.
#pragma once

#include "core/namespace.h"
#include "platform/scene/scene.h"

namespace lumka {

class LoadingScene : public Scene {
    void didShow() override;
    void loadScene();
};

}  // namespace lumka
