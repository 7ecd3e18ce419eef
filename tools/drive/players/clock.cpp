/*
 * Turns the angles of the two hands into a time, then taps the first text in the game's group that
 * equals it, or, for a mistake, the first that differs.
 */
#include "drive/players/clock.h"

#include "platform/text/text.h"

namespace drive {

using namespace lumka;

bool ClockPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<ClockGame>();
    if (!game || game->pGameFinished || game->pIteration == 0) return false;
    // Hands at 105 and 180 degrees give 105 / 30 = 3 and 180 / 6 = 30; the division drops the
    // rest.
    const ClockTime shown{static_cast<int>(game->pHoursHand->rotation) / 30,
                          static_cast<int>(game->pMinutesHand->rotation) / 6};
    const auto texts = findAll<Text>(*game->pGameGroup);
    const auto chosen = std::ranges::find_if(
        texts, [&](const auto& text) { return (text->text() == timeTableToString(shown)) == rightly; });
    if (chosen == texts.end()) return false;
    app.tap(**chosen);
    return true;
}

}  // namespace drive
