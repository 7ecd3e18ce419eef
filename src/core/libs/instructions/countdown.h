// A dial that fills clockwise as a time passes. It tells nobody when it is full.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace lumka {

class Countdown : public Group {
public:
    Countdown();

    void start(Millis time);
    /// Empties it and stops it; from now on a full dial stands for `time`.
    void reset(Millis time = 1000ms);
    /// How much of the dial is filled, from 0 to 360.
    int degrees() const { return pDegrees; }

    bool pActive = false;
    Millis pCurrentTime{};
    Millis pTotalTime = 1000ms;
    Ref<Image> pFrontImage;
    /// The filled part, drawn anew every frame.
    Ref<Group> pColorCircle;
    /// The clock at the last frame.
    Millis pLastTime{};
    float pDegreesPerMillisecond = 10;

private:
    void fillTo(int degrees);

    Handle pStep;
    int pDegrees = 0;
};

}  // namespace lumka
