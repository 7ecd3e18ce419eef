/*
 * Winds the hands of a clock to a time, slides in three digital buttons and waits for the one that
 * matches. The first time drawn in nextIteration is the right one, and the shuffled slots hide
 * that order from the child. The steps are timed to follow each other: winding, buttons, then the
 * hint. A right answer runs through checkAnswer to dismissRound, which clears the scene for the
 * next round.
 */
#include "core/booksystem/sceneitems/games/time/clock.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"
#include "platform/text/text.h"

namespace lumka {
namespace {

constexpr int kCoinsPerRound = 15;

constexpr Vec2 kClockPosition{396, 480};
/// Where the hands turn, below the middle of the picture because of its bells.
constexpr Vec2 kAxle{0, 55};
// The hand turns about a point near its lower end, 93% of the way down: about 95 of the hour
// hand's 102.
constexpr Vec2 kHandAnchor{0.5f, 0.93f};

const std::vector<Vec2> kSlots{{930, 280}, {930, 480}, {930, 680}};
/// Beyond the right edge of any screen.
constexpr float kParkedX = 1700;

constexpr Millis kWindingTime = 1000ms;
constexpr Millis kSlideTime = 300ms;
constexpr Millis kDismissDelay = 500ms;

}  // namespace

Ref<Group> ClockGame::build(const ItemSource& source) {
    beforeBuild(source);
    pClock = pGameGroup->addAt<Group>(kClockPosition);
    pClock->add<Image>(resource("clock/clockbackground.png"), Size{365, 510})->rotation = -3;
    pHoursHand = pClock->addAt<Image>(kAxle, resource("clock/hourshand.png"), Size{37, 102});
    pMinutesHand = pClock->addAt<Image>(kAxle, resource("clock/minuteshand.png"), Size{40, 147});
    pHoursHand->anchor = pMinutesHand->anchor = kHandAnchor;
    pInstructions = pGameGroup->add<TapHint>();
    return pDisplayGroup;
}

void ClockGame::nextIteration() {
    beforeNextIteration();
    // The buttons have to be cleared first, since an empty pButtons marks the time drawn next as
    // the right one.
    resetDisplayObjectsTable(pButtons);
    const std::vector<Vec2> slots = unsortTable(kSlots);
    for (const Vec2 slot : slots) {
        const ClockTime time = createHour(pIteration, pUsedHours, rng(), pLevels);
        if (pButtons.empty()) turnHandsTo(time);
        addButton(time, slot);
    }
    if (pInstructions) {
        // The first slot holds the right button. The hint waits 1300 ms, until the winding and the
        // slide are over.
        pInstructions->setPosition(slots.front());
        pInstructions->toFront();
        pInstructions->after(kWindingTime + kSlideTime, [this] { pInstructions->startAnimation(); });
    }
    pGameFinished = false;
}

void ClockGame::turnHandsTo(ClockTime time) {
    // Both hands wind up from twelve each round. For 3:30 the hour hand turns to 105 degrees and
    // the minute hand to 180.
    pHoursHand->rotation = pMinutesHand->rotation = 0;
    pHoursHand->to({.rotation = time.hourHandAngle()}, {.time = kWindingTime});
    pMinutesHand->to({.rotation = time.minuteHandAngle()}, {.time = kWindingTime});
    playSound("windclock");
}

void ClockGame::addButton(ClockTime time, Vec2 slot) {
    // Whether the button is right is settled here, before it joins pButtons, and kept in its
    // handler.
    const auto button = newElasticButton(*pGameGroup, resource("clock/digitalbutton.png"), {387, 180},
                                         [this, right = pButtons.empty()] { checkAnswer(right); });
    button->changeSoundFX(nullptr);
    button->add<Text>(timeTableToString(time), TextStyle{.font = "Digitaldream", .fontSize = 60});
    button->setPosition({kParkedX, slot.y});
    // Not the button's own tween, which a press would cancel and leave it half way in.
    button->own<Owner>()->tween(button->x, slot.x,
                                {.time = kSlideTime, .delay = kWindingTime, .ease = easing::outQuad});
    pButtons.push_back(button);
}

void ClockGame::checkAnswer(bool right) {
    if (pGameFinished) return;
    gSoundManager->stopVoiceOff();
    if (!right) {
        badAnswer([this] { pGameFinished = false; }, 100ms);
        return;
    }
    reward(kCoinsPerRound, contentCentre());
    destroyInstructions();
    goodAnswer(2000ms);
    dismissRound();
}

void ClockGame::dismissRound() {
    for (Millis delay = kDismissDelay; const Ref<ElasticButton>& button : pButtons) {
        button->disable();
        // The delay grows inside the loop, so the three buttons leave after 600, 700 and 800 ms
        // and the last is out at 1100.
        button->to({.x = kParkedX}, {.time = kSlideTime, .delay = delay += 100ms, .ease = easing::inQuad});
    }
    // A full turn looks the same as the zero from which turnHandsTo starts, so the hands do not
    // jump when the next round begins.
    for (const Ref<Image>& hand : {pHoursHand, pMinutesHand}) hand->to({.rotation = 360}, {.delay = kDismissDelay});
}

}  // namespace lumka
