// The clock game: the hands turn to a time, and the child taps the digital clock that shows the same.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/time/clocktime.h"
#include "core/display/elasticbutton.h"

namespace lumka {

class ClockGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    /// The face and its hands.
    Ref<Group> pClock;
    Ref<Image> pHoursHand;
    Ref<Image> pMinutesHand;
    /// This round's; the first carries the right time.
    std::vector<Ref<ElasticButton>> pButtons;
    /// The minute step of each round.
    std::vector<int> pLevels = kClockLevels;

private:
    void customStartGame() override { pUsedHours.clear(); }
    void nextIteration() override;

    void turnHandsTo(ClockTime time);
    void addButton(ClockTime time, Vec2 slot);
    void checkAnswer(bool right);
    void dismissRound();

    std::vector<ClockTime> pUsedHours;
};

}  // namespace lumka
