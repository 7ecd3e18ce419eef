// The app's name at the top of the title and of the main menu.
#pragma once

#include "core/booksystem/config.h"
#include "core/display/designspace.h"
#include "platform/display/image.h"

namespace lumka {

inline void addLogo(Group& layout, float x) {
    const std::string& language = gConfig->getLanguage();
    const std::string spelling = language == "uk" ? "en" : language == "la" ? "es" : language;
    fromDeviceTop(*layout.addAt<Image>({x, 0}, "resource/mainmenu/logo_" + spelling + ".png", Size{571, 177}), 100);
}

}  // namespace lumka
