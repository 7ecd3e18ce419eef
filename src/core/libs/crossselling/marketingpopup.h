// The framed panel with a close button in which the maker's other apps are shown.
#pragma once

#include "core/screen.h"

namespace lumka {

class MarketingPopup : public Screen {
protected:
    static inline const std::string kFolder = "resource/marketingpopups/";

    /// False when the layout cannot be read. `onClose` runs just before the close button closes the overlay.
    bool buildPanel(Callback onClose = {});
    /// Puts a node of the layout in front of the panel's background and behind all else.
    void putOnBackground(Node& content) const;
};

}  // namespace lumka
