#include "drive/players/listenandrecognize.h"

namespace drive {

using namespace lumka;

bool ListenPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<ListenAndRecognize>();
    if (!game || game->pPlaying || game->pObjects.empty()) return false;
    // The pictures are dimmed until the statement has been heard.
    if (game->pObjects.front().picture->alpha < 1) {
        app.tap(*game->pPlayStatementButton);
    } else {
        app.tap(*(rightly ? game->pObjects.front() : game->pObjects.back()).picture);
    }
    return true;
}

}  // namespace drive
