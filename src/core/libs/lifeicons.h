// A row of icons, one for each life that is left. The first stands at (x, y).
#pragma once

#include "core/style.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace lumka {

class LifeIcons : public Group {
public:
    /// `step` leads from one icon to the next.
    LifeIcons(Path file, std::optional<Size> size, Vec2 step) : pFile(std::move(file)), pSize(size), pStep(step) {}

    int count() const { return static_cast<int>(pIcons.size()); }

    void reset(int lives) {
        removeChildren();
        pIcons.clear();
        for (int i = 0; i < lives; ++i) pIcons.push_back(addAt<Image>(pStep * static_cast<float>(i), pFile, pSize));
    }

    /// The count drops at once; the last icon swells and shrinks away.
    void loseOne() {
        if (pIcons.empty()) return;
        const Ref<Image> icon = pIcons.back();
        pIcons.pop_back();
        icon->setScale(0.7f);
        icon->to({.scale = 1.2f}, {.time = 500ms, .ease = easing::outElastic});
        icon->to({.scale = kVanished},
                 {.time = 300ms, .delay = 500ms, .ease = easing::inQuad, .onComplete = [icon] { icon.destroy(); }});
    }

private:
    Path pFile;
    std::optional<Size> pSize;
    Vec2 pStep;
    std::vector<Ref<Image>> pIcons;
};

}  // namespace lumka
