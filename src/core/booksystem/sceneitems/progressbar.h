// The item "progressbar": a glass tube that fills as the child gets on. It is full until it is reset.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "core/style.h"
#include "platform/display/image.h"

namespace lumka {

class ProgressBar : public SceneItem {
public:
    explicit ProgressBar(bool showParticles = true) : SceneItem("progressbar"), pShowParticles(showParticles) {}

    Ref<Group> build(const ItemSource& source) override;

    /// Aims at `value` / `maximum` and bursts stars.
    void update(float value = 1, float maximum = 1);
    /// Empties it at once. Nothing else empties a full bar.
    void reset();
    /// How full it shows, from 0 to 1.
    float level() const { return pBar->mask->yScale; }

    /// The level that it moves towards, which may be set or tweened.
    float pDesiredScale = kVanished;
    /// The fill.
    Ref<Group> pBar;

private:
    void enterFrame();
    void setLevel(float level);

    bool pShowParticles;
    std::vector<Ref<Image>> pMiniRects;
};

}  // namespace lumka
