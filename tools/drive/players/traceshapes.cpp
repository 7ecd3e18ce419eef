#include "drive/players/traceshapes.h"

namespace drive {

using namespace lumka;

bool TracePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<TraceShapesGame>();
    if (!game || !game->pCurrentShape || game->pCurrentShape->pPaths.empty()) return false;
    if (rightly) {
        trace(app, *game->pCurrentShape, kQuickPace);
    } else {
        app.drag(AppSimulation::centreOf(*game->pCurrentShape->pPaths[0][0].image),
                 game->pCurrentShape->localToContent({-370, 320}), 1);
    }
    return true;
}

void TracePlayer::trace(AppSimulation& app, const TraceableShape& traced, float pace) {
    for (const auto& path : traced.pShapeData.paths) {
        Vec2 finger = traced.localToContent(path.front());
        app.press(finger);
        for (const Vec2 point : path) {
            const Vec2 to = traced.localToContent(point);
            if (to != finger) app.slide(finger, to, static_cast<int>(distance(finger, to) / pace));
            finger = to;
        }
        app.release(finger);
    }
}

}  // namespace drive
