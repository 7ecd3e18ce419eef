// Two small overlays: the credits, and a question with yes and no.
#pragma once

#include "core/screen.h"
#include "platform/audio/sound.h"

namespace lumka {

class CopyrightPopup : public Screen {
    void create() override;
};

struct MessageParams : SceneParams {
    std::string message;
    /// Told true for yes.
    std::function<void(bool)> callback;
    /// Plays while the popup is open.
    SoundPtr audioHandler;
    /// Its presence asks for a no button.
    std::optional<std::string> cancelbuttontext;
};

class GenericPopup : public Screen {
    void create() override;
    void willHide() override;
    void answer(bool yes);

    std::shared_ptr<const MessageParams> pQuestion;
    int pChannel = 0;
};

}  // namespace lumka
