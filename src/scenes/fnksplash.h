// The maker's splash, the first screen of a run.
#pragma once

#include "core/screen.h"

namespace lumka {

class MakerSplash : public Screen {
    void create() override;
    void didShow() override;
    void swapPicture();
};

}  // namespace lumka
