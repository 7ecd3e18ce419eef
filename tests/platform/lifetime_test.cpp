/*
 * Checks that callbacks die with the node or scope that owns them, even when a callback itself
 * removes that owner. A table attaches an action to a ball in each supported way, and one test
 * runs the same short scene for every entry: the ball falls on a floor, is tapped, and the first
 * callback leaves the scene. A second test covers scopes.
 */
#include "platform/audio/audio.h"
#include "platform/display/shapes.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenemanager.h"
#include "support/enginetest.h"

namespace engine {
namespace {

using Trigger = std::function<void(Node& ball, Callback action)>;

/// Every kind of callback, each of which comes about for a ball that falls on a floor and is tapped.
const std::map<std::string, Trigger> kTriggers{
    {"touch", [](Node& ball, Callback action) { ball.onTouch([=](const Touch&) { return action(), false; }); }},
    {"tap", [](Node& ball, Callback action) { ball.onTap(action); }},
    {"tween", [](Node& ball, Callback action) { ball.to({.alpha = 0.5f}, {.onComplete = action}); }},
    {"tween start", [](Node& ball, Callback action) { ball.to({.alpha = 0.5f}, {.delay = 100ms, .onStart = action}); }},
    {"timer", [](Node& ball, Callback action) { ball.every(100ms, action); }},
    {"frame", [](Node& ball, Callback action) { ball.onFrame(action); }},
    {"sound",
     [](Node& ball, Callback action) {
         audio().play(loadSound("resource/common/sound/tap.mp3"), {}, ball, [=](const SoundEnd&) { action(); });
     }},
    {"collision",
     [](Node& ball, Callback action) { physics().collided.connect(ball, [=](const Collision&) { action(); }); }},
};

class Lifetimes : public EngineTest {};

TEST_F(Lifetimes, ACallbackMayRemoveItsOwnSceneAndNoOtherRunsAfterThat) {
    scenes().define<Scene>("room");
    physics().start();
    for (const auto& [kind, trigger] : kTriggers) {
        scenes().gotoScene("room");
        Group& view = scenes().scene()->view();
        // The floor's top edge is at 190 and the ball's lowest point at 140, so it falls 50 units
        // before the collision.
        addBody(*view.addAt<Rect>({100, 200}, Size{400, 20}), {.type = BodyType::Static});
        const auto ball = view.addAt<Circle>({100, 100}, 40);
        addBody(*ball, {.radius = 40});
        int calls = 0;
        // The ball is captured by copy, so its reference can be tested after the scene has gone.
        // Going to the same room again still replaces the scene. The timer asked of the removed
        // ball must not run, or calls would reach 2.
        const Callback leave = [&, ball] {
            ++calls;
            scenes().gotoScene("room");
            EXPECT_FALSE(ball) << kind;
            ball->x = 0;
            ball->after(0ms, [&] { ++calls; });
        };
        trigger(*ball, leave);
        // Attached twice on purpose: the first call removes the ball, and the second must then be
        // dropped although it may be due in the same frame.
        trigger(*ball, leave);
        tap({100, 100});
        wait(2s);
        EXPECT_EQ(calls, 1) << kind;
    }
}

TEST_F(Lifetimes, AScopeEndsWhenItIsResetAndWithItsOuterOwner) {
    const auto node = stage().add<Group>();
    Scope round(*node);
    std::string heard;
    round.after(100ms, [&] { heard += 'a'; });
    // Resetting cancels the pending a but leaves the scope usable. The repeating b then fires at
    // 100 and 200 ms and ends with the node.
    round.reset();
    round.every(100ms, [&] { heard += 'b'; });
    wait(200ms);
    node->removeSelf();
    wait(200ms);
    EXPECT_EQ(heard, "bb");
}

}  // namespace
}  // namespace engine
