// Counts how often the water has changed cheeks as the device is tilted.
#pragma once

namespace lumka {

/// As the heroine sees it: her right cheek is on the left of the screen.
enum class RinseSide { Center, Left, Right };

struct Rinse {
    static constexpr float kThreshold = 15;
    static constexpr int kChangesNeeded = 9;

    /// Takes a reading; true when it counts as a change of side.
    bool tilt(float yGravity) {
        const float angle = yGravity * 90;
        pNextSound = pNextSound == 1 ? 2 : 1;
        pLastDirection = angle > kThreshold    ? RinseSide::Right
                         : angle < -kThreshold ? RinseSide::Left
                                               : RinseSide::Center;
        if (pLastDirection == RinseSide::Center || pLastDirection == pActiveSide) return false;
        pActiveSide = pLastDirection;
        ++pMovementSum;
        return true;
    }
    bool isDone() const { return pMovementSum >= kChangesNeeded; }

    RinseSide pLastDirection = RinseSide::Center;
    /// A side stays active until the other is entered.
    RinseSide pActiveSide = RinseSide::Center;
    int pMovementSum = 0;
    /// 1 or 2, from the first reading on.
    int pNextSound = 0;
};

}  // namespace lumka
