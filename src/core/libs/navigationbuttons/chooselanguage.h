// Changing the language: the overlay that offers the choice, and the scene that then rebuilds the screen below.
#pragma once

#include "core/namespace.h"
#include "platform/scene/scene.h"

namespace lumka {

/// `scene` is the screen to rebuild after a change; by default the main menu.
void showLanguageChooser(const std::optional<std::string>& scene = {});

class ChooseLanguage : public Scene {
    void create() override;
    void addButton(Group& block, const std::string& code, Vec2 position);
    void choose(Node& button, const std::string& code);
};

class LanguageReload : public Scene {
    void willShow() override;
    void didShow() override;
};

}  // namespace lumka
