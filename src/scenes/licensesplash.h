// The title: the logo, the play button, the language button and, behind the parental gate, the privacy policy.
#pragma once

#include "core/libs/parentalgate.h"
#include "core/screen.h"

namespace lumka {

class Title : public Screen {
public:
    Ref<ParentalGate> pGate;

private:
    void create() override;
    void didShow() override;
    void activatePlayButton();
    void pulse();

    Ref<Group> pPlayButton;
};

}  // namespace lumka
