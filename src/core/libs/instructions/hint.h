// An animation that shows a child, without words, what to do. It is made hidden.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"

namespace lumka {

class Hint : public Group {
public:
    /// Shows it, moving, until it is hidden or destroyed.
    virtual void startAnimation() = 0;
    virtual void hide() = 0;

protected:
    static inline const std::string kFolder = "resource/common/instructions/";
    static constexpr Millis kFadeOutTime = 500ms;

    Hint() { isVisible = false; }
};

}  // namespace lumka
