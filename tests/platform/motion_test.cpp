/*
 * Moves nodes by tweens, easing curves, anchoring, physics and particle emitters, and compares the
 * outcome with values worked out by hand. Simulated time advances only through wait and step, so
 * the checks at given moments are repeatable. Each effect belongs to a node on the stage.
 */
#include "platform/display/shapes.h"
#include "platform/motion/tweens.h"
#include "platform/particles/emitter.h"
#include "platform/physics/physics.h"
#include "support/enginetest.h"

namespace engine {
namespace {

class Motion : public EngineTest {};

TEST_F(Motion, ATweenReadsItsStartAfterItsDelayAndRepeatsFromThere) {
    float value = 0;
    std::string heard;
    stage().tween(value, 200,
                  {.time = 1s,
                   .delay = 500ms,
                   .iterations = 2,
                   .onStart = [&] { value = 100; },
                   .onRepeat = [&] { heard += 'r'; },
                   .onComplete = [&] { heard += 'c'; }});
    // The delay ends at 0.5 s, when onStart sets 100 before the start is read, hence 150 halfway.
    // The second run begins at 1.5 s from 100 again, without another delay, and is over at 2.5 s.
    for (const float expected : {100.f, 150.f, 200.f, 150.f, 200.f, 200.f}) {
        wait(500ms);
        EXPECT_NEAR(value, expected, 0.01);
    }
    EXPECT_EQ(heard, "rc");
}

TEST_F(Motion, TweensAreCancelledByHandleOwnerAndTag) {
    const auto a = stage().add<Group>(), b = stage().add<Group>();
    a->to({.x = 1});
    b->to({.x = 1}).cancel();
    b->to({.y = 1}, {.tag = "pulse"});
    // The only tween left alone, which shows that cancelling by handle and by tag spares the
    // others on the same node.
    b->to({.rotation = 1});
    a->cancelTweens();
    tweens().cancelTagged("pulse");
    wait(500ms);
    EXPECT_EQ((std::array{a->x, b->x, b->y, b->rotation}), (std::array{0.f, 0.f, 0.f, 1.f}));
}

TEST(Easing, CurvesMatchTheirStandardValues) {
    using namespace easing;
    // Most combined curves at 0.25 are half the simple curve at 0.5: outInQuad is 0.75 / 2 =
    // 0.375. inOutBack and inOutElastic are not: half of inBack would be -0.0439, not -0.0997, so
    // they need formulas of their own.
    const std::vector<std::pair<Easing, float>> atOneQuarter{
        {inQuad, 0.0625f},     {outQuad, 0.4375f},    {inOutQuad, 0.125f},    {outInQuad, 0.375f},
        {inBack, -0.0641f},    {outBack, 0.8174f},    {inOutBack, -0.0997f},  {outInBack, 0.5438f},
        {inElastic, -0.0055f}, {outElastic, 0.9116f}, {inOutElastic, 0.012f}, {outInElastic, 0.5078f},
        {inBounce, 0.0273f},   {outBounce, 0.4727f},  {inOutBounce, 0.1172f}, {outInBounce, 0.3828f}};
    for (const auto& [curve, expected] : atOneQuarter) {
        EXPECT_NEAR(curve(0.25f), expected, 1e-3);
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(1), 1, 1e-5);
    }
    // Where the two halves of a combined curve meet, and where the simple ones are furthest from a straight line.
    const std::vector<std::pair<Easing, float>> atOneHalf{
        {linear, 0.5f},        {continuousLoop, 1},   {inQuad, 0.25f},      {outQuad, 0.75f},     {inOutQuad, 0.5f},
        {outInQuad, 0.5f},     {inBack, -0.0877f},    {outBack, 1.0877f},   {inOutBack, 0.5f},    {outInBack, 0.5f},
        {inElastic, -0.0156f}, {outElastic, 1.0156f}, {inOutElastic, 0.5f}, {outInElastic, 0.5f}, {inBounce, 0.2344f},
        {outBounce, 0.7656f},  {inOutBounce, 0.5f},   {outInBounce, 0.5f}};
    for (const auto& [curve, expected] : atOneHalf) EXPECT_NEAR(curve(0.5f), expected, 1e-3);
    // This curve climbs to 1 at half time and returns to 0, so it cannot join the first table,
    // whose curves must end at 1.
    EXPECT_NEAR(continuousLoop(0.25f), 0.5f, 1e-5);
    EXPECT_NEAR(continuousLoop(1), 0, 1e-5);
}

TEST_F(Motion, AnAnchoredGroupFollowsItsChildrenEvenInvisibleOnes) {
    const auto group = stage().addAt<Group>({500, 500});
    group->anchorChildren = true;
    const auto box = group->add<Rect>(Size{100, 100});
    group->addAt<Rect>({200, 0}, Size{100, 100})->isVisible = false;
    // The children span -50 to 250 across, with their centre at 100. Putting that centre on the
    // group's 500 shifts the box to 400; leaving out the invisible child would keep it at 500.
    EXPECT_EQ(box->contentPosition(), (Vec2{400, 500}));
}

TEST_F(Motion, BodiesUseThirtyUnitsAMetreFollowTheirNodesAndReportCollisions) {
    physics().start();
    physics().setGravity({0, 10});
    const auto floor = stage().addAt<Rect>({0, 1000}, Size{400, 20});
    addBody(*floor, {.type = BodyType::Static});
    const auto ball = stage().add<Circle>(10);
    const auto body = addBody(*ball, {.bounce = 0, .radius = 10});
    int contacts = 0;
    body->collided.connect(*ball, [&](const Collision& hit) {
        contacts += hit.phase == CollisionPhase::Began && &hit.other->node() == floor.get();
    });
    wait(1s);
    // One second at 10 metres per second squared gives 10 metres per second, or 300 units. The
    // ball has fallen only about 150 units and is still clear of the floor.
    EXPECT_NEAR(body->linearVelocity().y, 300, 0.1);

    // Moving the node takes its static body along. The floor's top is now at 290, so a ball of
    // radius 10 comes to rest at 280.
    floor->y = 300;
    wait(3s);
    EXPECT_NEAR(ball->y, 280, 1);
    EXPECT_GE(contacts, 1);
    body->applyForce({1, 0});
    step();
    EXPECT_GT(body->linearVelocity().x, 0) << "a body of density 0 can be pushed";

    body->setAngularVelocity(90);
    EXPECT_NEAR(body->angularVelocity(), 90, 0.01);
    EXPECT_TRUE(physics().isRunning());
    physics().pause();
    // The push and the spin have left the ball in motion, so a world that kept running would show
    // in x.
    const float x = ball->x;
    wait(1s);
    EXPECT_FALSE(physics().isRunning());
    EXPECT_FLOAT_EQ(ball->x, x) << "a paused world holds still";
}

TEST_F(Motion, AnEmitterBurstsAgainWhenStartedAndCanRemoveItself) {
    addResource("fx/dot.png", Bitmap(2, 2).encodePng());
    // The texture is named relative to the folder of the JSON file.
    addResource("fx/burst.json",
                R"({"textureFileName": "dot.png", "maxParticles": 12, "duration": 0.1, "lifespan": 1})");
    const auto emitter = stage().add<Emitter>("fx/burst.json");
    wait(500ms);
    emitter->start();
    emitter->removeWhenSpent();
    wait(300ms);
    // The emitter bursts once on its own. Those 12 particles live for a second, so after 0.8 s
    // they are still there beside the 12 of the second burst: the maximum limits a burst, not the
    // total.
    EXPECT_NEAR(static_cast<double>(emitter->particleCount()), 24, 1);
    wait(1s);
    // The second burst is spent about 1.1 s after the restart, and only then does the emitter
    // remove itself.
    EXPECT_FALSE(emitter);
}

}  // namespace
}  // namespace engine
