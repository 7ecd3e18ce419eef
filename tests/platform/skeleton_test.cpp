#include "platform/skeleton/skeleton.h"

#include "platform/display/sprite.h"
#include "support/enginetest.h"

namespace engine {
namespace {

constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "paw"}],
  "skins": {"default": {"hand": {"paw": {"width": 10, "height": 10}}},
            "big": {"hand": {"paw": {"width": 40, "height": 40}}}},
  "events": {"clap": {"string": "loud"}},
  "animations": {
    "rest": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1}]}}, "events": [{"time": 0, "name": "clap"}]},
    "lift": {"bones": {"root": {"rotate": [{"time": 0, "angle": 90}, {"time": 1, "angle": 90}]}}},
    "reach": {"bones": {"hand": {"translate": [{"time": 0, "curve": [0.5, 0, 1, 1]}, {"time": 1, "x": 100, "curve": "stepped"}, {"time": 2}]}}}}})";

class Skeletons : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        addResource("arm.json", kArm);
        addResource("arm.png", Bitmap(8, 8).encodePng());
        addResource("arm.atlas", "\narm.png\nsize: 8,8\npaw\n  rotate: false\n  xy: 0, 0\n  size: 8, 8\n");
        skeleton = stage().add<Skeleton>(skeletons().load("arm.json", "arm.atlas", ""));
    }
    const Animation& named(const std::string& name) const { return *skeleton->data().findAnimation(name); }
    Vec2 handAfter(Seconds time) {
        state.advance(time);
        skeleton->setPose(state);
        return *skeleton->bonePosition("hand");
    }
    std::string notices() {
        std::string all;
        while (const auto notice = state.takeNotice()) {
            all += std::array{"start ", "end ", "complete ", "event "}[static_cast<std::size_t>(notice->phase)];
            all += notice->data.text.value_or(notice->animationName) + ", ";
        }
        return all;
    }

    Ref<Skeleton> skeleton;
    AnimationState state;
};

TEST_F(Skeletons, CurvesTracksAndSkinsShapeThePose) {
    state.set(0, named("reach"), false);
    EXPECT_NEAR(handAfter(0.5s).x, 128, 2);
    EXPECT_NEAR(handAfter(1s).x, 200, 0.01);
    state.set(1, named("lift"), true);
    EXPECT_NEAR(handAfter(0s).y, -200, 0.01) << "anticlockwise, and up is negative";
    skeleton->setSkin("big");
    EXPECT_NEAR(skeleton->size().width, 40, 0.01);
}

TEST_F(Skeletons, AQueuedAnimationFadesInBeforeTheLastOneEnds) {
    state.setMix(named("lift"), named("rest"), 0.5s);
    state.set(0, named("lift"), false);
    state.add(0, named("rest"), true, 0s);
    handAfter(0.5s);
    EXPECT_EQ(notices(), "start lift, end lift, start rest, ");
    EXPECT_NEAR(handAfter(0.25s).angle(), -45, 0.01);
    for (int frame = 0; frame < 30; ++frame) handAfter(kFrameTime);
    EXPECT_EQ(notices(), "event loud, complete rest, event loud, ");
}

TEST_F(Skeletons, ASpriteBouncesAndEndsAfterItsLoops) {
    auto sheet = std::make_shared<ImageSheet>(ImageSheet{.frames = std::vector<Bounds>(4)});
    const auto sprite = stage().add<Sprite>(std::vector<SpriteSequence>{{"wag", sheet, 2, 3, 100ms, 1, true}});
    std::string frames;
    sprite->ended.connect(*sprite, [&] { frames += '.'; });
    for (sprite->play(); sprite->isPlaying(); step()) frames += std::to_string(sprite->frame());
    EXPECT_EQ(frames, "1232.");
}

}  // namespace
}  // namespace engine
