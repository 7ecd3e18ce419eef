#include "core/display/elasticbutton.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/navigation.h"
#include "platform/display/image.h"
#include "support/apptest.h"
#include "support/screenshapes.h"

namespace lumka {
namespace {

/// The album's desk, and its grain.
const auto kDesk = colourNear({217, 160, 102, 255}, 24);
constexpr float kClearing = 12;

Bounds grown(const Bounds& box, float by) { return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by}; }
Bounds shifted(const Bounds& box, Vec2 by) {
    return {box.xMin + by.x, box.yMin + by.y, box.xMax + by.x, box.yMax + by.y};
}

class AlbumLayout : public AppTest {};

TEST_F(AlbumLayout, TheBookAndTheTrayKeepClearOfTheButtonsAndTheEdgesOnEveryScreen) {
    const std::pair<const char*, Size> screens[] = {
        kScreenShapes[0], kScreenShapes[1], {"1280x800", {1280, 800}}, {"1280x720", {1280, 720}}};
    for (const auto& [shape, screen] : screens) {
        SCOPED_TRACE(shape);
        host.screenPixels = screen;
        rendersFromBoot = true;
        boot();
        gotoScene(scenename::kAlbum);
        wait(2s);
        // What lies under the arrows' and the back button's pictures, and a little around them, is the desk alone.
        // Their touch areas, wider than the pictures, may reach over the book's edge.
        const Bounds screenArea = grown(shifted(visibleDesignArea(), designOrigin()), -1);
        std::vector<Ref<Node>> buttons{gBackButton->pDisplayGroup};
        for (const auto& arrow : findAll<ElasticButton>(scenes().scene()->view())) buttons.push_back(arrow);
        ASSERT_EQ(buttons.size(), 3u);
        std::vector<Bounds> around;
        for (const auto& button : buttons) {
            const auto picture = findAll<Image>(*button);
            ASSERT_EQ(picture.size(), 1u);
            around.push_back(grown(picture.front()->contentBounds(), kClearing).intersected(screenArea));
            button->isVisible = false;
        }
        const Bitmap shown = screenshot();
        for (const Bounds& box : around) EXPECT_TRUE(showsOnly(shown, box, kDesk));
        // So is a strip along each edge of the screen, within the side bars of a wide one.
        const Bounds inner = grown(screenArea, -kClearing);
        for (const Bounds& strip : {Bounds{screenArea.xMin, screenArea.yMin, inner.xMin, screenArea.yMax},
                                    Bounds{inner.xMax, screenArea.yMin, screenArea.xMax, screenArea.yMax},
                                    Bounds{screenArea.xMin, screenArea.yMin, screenArea.xMax, inner.yMin},
                                    Bounds{screenArea.xMin, inner.yMax, screenArea.xMax, screenArea.yMax}})
            EXPECT_TRUE(showsOnly(shown, strip, kDesk));
        for (const auto& button : buttons) button->isVisible = true;
    }
}

}  // namespace
}  // namespace lumka
