// The overlay that takes a photo, or picks one from the library, into a file. Whoever opened it closes it.
#pragma once

#include "core/screen.h"
#include "platform/device/device.h"

namespace lumka {

struct CameraParams : SceneParams {
    /// Called once a picture has been stored.
    Callback callback;
    /// In the temporary directory.
    std::string imagename;
};

class CameraPopup : public Screen {
    void create() override;
    void bindSource(const std::string& buttonId, const std::string& labelId, const PictureSource& source,
                    const std::string& missing);
    void fetchPicture(const PictureSource& source, const std::string& missing);
};

}  // namespace lumka
