/*
 * Drives simulated fingers and steering keys through the engine and checks which nodes hear of
 * them. Listeners append a letter to one shared string, lower case for a touch and upper case for
 * a tap, so a single comparison covers both who was called and in what order. Taking the string
 * also empties it, so each check starts afresh.
 */
#include "platform/input/input.h"

#include "platform/display/shapes.h"
#include "support/enginetest.h"

namespace engine {
namespace {

class Touching : public EngineTest {
protected:
    /// Notes its name at each touch, and in capitals at each tap.
    void listen(Node& node, char name, bool consumes = false) {
        // The comma operator notes the name first and then returns whether the touch is consumed.
        node.onTouch([=, this](const Touch&) { return heard += name, consumes; });
        node.tapped.connect(node,
                            [=, this](const Tap&) { return heard += static_cast<char>(std::toupper(name)), consumes; });
    }
    static Ref<Rect> box(Group& parent) { return parent.addAt<Rect>(kSpot, Size{100, 100}); }
    std::string take() { return std::exchange(heard, {}); }

    static constexpr Vec2 kSpot{100, 100};
    static constexpr Vec2 kElsewhere{600, 600};
    std::string heard;
};

TEST_F(Touching, GoesFromTheTopDownAndOutThroughGroupsUntilConsumed) {
    listen(*box(stage()), 'z');
    listen(*box(stage()), 'f', true);
    const auto group = stage().add<Group>();
    listen(*group, 'g');
    listen(*box(*group), 'b');
    const auto top = box(*group);
    listen(*top, 't');
    tap(kSpot);
    // The press and the release each run through t, b, their group g and then f, and the tap
    // follows in capitals. As f consumes all three, z behind it hears nothing.
    EXPECT_EQ(take(), "tbgftbgfTBGF");

    // A node with alpha 0 is passed over until isHitTestable is set; the next move of the same
    // finger then finds it again.
    top->alpha = 0;
    press(kSpot);
    EXPECT_EQ(take(), "bgf");
    top->isHitTestable = true;
    moveTo(kSpot);
    EXPECT_EQ(take(), "tbgf");
}

TEST_F(Touching, FocusHoldsATouchUntilItsNodeIsRemoved) {
    listen(*stage().addAt<Rect>(kElsewhere, Size{100, 100}), 'e');
    const auto held = box(stage());
    listen(*held, 'h');
    // A second listener on the same node. Focus brings the move to h although the finger is by
    // then over e; once the node is gone, the release goes to whatever lies under the finger.
    held->onTouch([held](const Touch& touch) { return held->takeFocus(touch), true; });
    press(kSpot);
    moveTo(kElsewhere);
    EXPECT_EQ(take(), "hh");
    held->removeSelf();
    release(kElsewhere);
    EXPECT_EQ(take(), "e");
}

TEST_F(Touching, OneMoveAFrameOneFingerUnlessAskedAndNoTapAfterALongPress) {
    listen(*box(stage()), 'b');
    press(kSpot);
    // Twenty moves are posted with no step between them and arrive as one b, after the b of the
    // press. The second finger adds nothing while multitouch is off.
    for (float x = 90; x < 110; ++x) input().post(Touch{TouchPhase::Moved, {x, 100}});
    press(kSpot, 1);
    EXPECT_EQ(take(), "bb");
    input().touches.setMultitouch(true);
    press(kSpot, 2);
    wait(1s);
    release(kSpot);
    EXPECT_EQ(take(), "bb");
    // Only finger 2 is cancelled: finger 0 has lifted, and finger 1 went down before multitouch
    // was on, so it was never followed.
    suspendAndResume();
    EXPECT_EQ(take(), "b") << "the finger that was still down is cancelled";
}

TEST_F(Touching, AFingerThatStraysBeyondATapsReachOnItsWayTapsNothingEvenIfItComesBack) {
    listen(*box(stage()), 'b');
    struct Way {
        std::string name;
        /// From the spot where it went down, one a frame, and last where it lifts.
        std::vector<Vec2> moves;
        bool taps;
    };
    // A tap reaches 24 points from where the finger went down, and the box 50 each way. The ways that tap follow ones
    // that strayed, so that a stray left over from an earlier finger shows.
    const std::vector<Way> ways{
        {"held still", {{0, 0}}, true},
        {"slid away in small steps and brought back",
         {{8, 0}, {16, 0}, {24, 4}, {32, 8}, {40, 8}, {24, 4}, {8, 0}, {0, 0}},
         false},
        {"wobbled within reach", {{15, 0}, {15, 15}, {-15, 10}, {0, -15}, {5, 5}}, true},
        {"slid away and lifted there", {{20, 0}, {40, 0}}, false},
        {"moved a little once", {{2, 1}, {2, 1}}, true},
        {"moved off at one go and back", {{0, 45}, {0, 0}}, false},
        {"held still again", {{0, 0}}, true},
    };
    for (const auto& [name, moves, taps] : ways) {
        press(kSpot);
        // The last entry is left for the release, so each list needs at least one. Adding to i
        // instead of subtracting from the size avoids wrapping below zero.
        for (std::size_t i = 0; i + 1 < moves.size(); ++i) moveTo(kSpot + moves[i]);
        release(kSpot + moves.back());
        EXPECT_EQ(take().find('B') != std::string::npos, taps)
            << "a finger " << name << (taps ? " does not press" : " presses") << " what is under it";
    }
}

TEST_F(Touching, KeysEaseTheTiltAtTheAppsRateAndJoltEnoughToDismissAHint) {
    int readings = 0;
    float jolt = 0;
    Tilt last;
    input().accelerometer.setInterval(100);
    input().accelerometer.tilted.connect(stage(), [&](const Tilt& tilt) {
        ++readings;
        jolt += std::abs(tilt.xInstant) + std::abs(tilt.yInstant);
        last = tilt;
    });
    for (const Vec2 direction : {Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0}}) {
        input().accelerometer.steerTowards(direction);
        wait(1s);
        // The axes are swapped and negated: steering towards {0, 1} settles at an xGravity of -1
        // and a yGravity of 0.
        EXPECT_NEAR(last.yGravity, -direction.x, 1e-3);
        EXPECT_NEAR(last.xGravity, -direction.y, 1e-3);
    }
    // Three directions, a second each, at 100 readings a second.
    EXPECT_EQ(readings, 300);
    EXPECT_GT(jolt, 40);
}

}  // namespace
}  // namespace engine
