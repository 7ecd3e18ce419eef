#include "drive/players/traceshapes.h"

namespace drive {

using namespace lumka;

bool TracePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<TraceShapesGame>();
    if (!game || !game->pCurrentShape || game->pCurrentShape->pPaths.empty()) return false;
    if (rightly) {
        trace(app, game->pCurrentShape, kQuickPace);
    } else {
        app.drag(AppSimulation::centreOf(*game->pCurrentShape->pPaths[0][0].image),
                 game->pCurrentShape->localToContent({-370, 320}), 1);
    }
    return true;
}

void TracePlayer::trace(AppSimulation& app, Ref<TraceableShape> traced, float pace) {
    // The shape goes as soon as it is finished, which may be before its last point if it was begun by another hand.
    const auto paths = traced->pShapeData.paths;
    for (const auto& path : paths) {
        if (!traced) return;
        Vec2 finger = traced->localToContent(path.front());
        app.press(finger);
        for (const Vec2 point : path) {
            if (!traced) break;
            const Vec2 to = traced->localToContent(point);
            if (to != finger) app.slide(finger, to, static_cast<int>(distance(finger, to) / pace));
            finger = to;
        }
        app.release(finger);
    }
}

}  // namespace drive
