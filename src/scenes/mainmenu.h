// The main menu: the four books, the album and the options.
#pragma once

#include "core/libs/navigationbuttons/optionsmenu.h"
#include "core/screen.h"

namespace lumka {

class MainMenu : public Screen {
public:
    Ref<OptionsMenu> pOptionsMenu;

private:
    void create() override;
    void willShow() override;
    void didShow() override { speakIntroOnce("mainmenu", "main_menu.mp3"); }
    void addOptionsMenu();
};

}  // namespace lumka
