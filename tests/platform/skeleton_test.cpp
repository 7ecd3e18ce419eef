/*
 * Poses a small test arm through animations and checks where its hand ends up, which notices come
 * out and what its slots hold. The animation state keeps the time and the tracks, and the skeleton
 * takes its pose from it, so time is advanced first and the pose set afterwards. A last test steps
 * a sprite through a bouncing sequence.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/display/sprite.h"
#include "support/armskeleton.h"
#include "support/enginetest.h"

namespace engine {
namespace {

class Skeletons : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The arm's files must be registered before the next line loads them by name.
        addArmSkeleton(*this);
        skeleton = stage().add<Skeleton>(skeletons().load("arm.json", "arm.atlas", ""));
    }
    // Dereferences the result of the search, so the name must be one that the arm has.
    const Animation& named(const std::string& name) const { return *skeleton->data().findAnimation(name); }
    // Moves time on, poses the bones and returns the hand's position. A time of zero applies a
    // newly set track without moving on.
    Vec2 handAfter(Seconds time) {
        state.advance(time);
        skeleton->setPose(state);
        return *skeleton->bonePosition("hand");
    }
    // Empties the queue of notices into one string, so each call tells only what came since the
    // last. The phase is the index into the array, whose words must keep the order of the phases.
    // An event gives its own text if it has one, otherwise the animation's name.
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
    // Track 0 still holds the arm stretched to 200 and track 1 turns it upwards, so the hand lands
    // at -200 only if both tracks apply.
    EXPECT_NEAR(handAfter(0s).y, -200, 0.01) << "anticlockwise, and up is negative";
    skeleton->setSkin("big");
    EXPECT_NEAR(skeleton->size().width, 40, 0.01);
}

TEST_F(Skeletons, ChangesToBonesLastUntilTheNextPoseAndToSlotsUntilTheSetupPose) {
    skeleton->findBone("hand")->position.x = 50;
    // Moving a bone does not move what is computed from it until the world transform is updated.
    skeleton->updateWorldTransform();
    EXPECT_NEAR(skeleton->bonePosition("hand")->x, 50, 0.01);
    EXPECT_FALSE(skeleton->findBone("foot"));

    EXPECT_FALSE(skeleton->setAttachment("hand", "claw"));
    EXPECT_FALSE(skeleton->setAttachment("foot", "paw"));
    // An unknown attachment or slot is refused, but an empty name is valid and clears the slot.
    ASSERT_TRUE(skeleton->setAttachment("hand", ""));
    state.set(0, named("rest"), true);
    handAfter(0.5s);
    // Posing moves the hand back from 50 to 100 but leaves the cleared slot alone; only the setup
    // pose brings the paw back.
    EXPECT_EQ(skeleton->findSlot("hand")->attachment, "");
    EXPECT_FALSE(skeleton->localBounds()) << "nothing shows";
    EXPECT_NEAR(skeleton->bonePosition("hand")->x, 100, 0.01) << "the animation posed the bones again";

    skeleton->setToSetupPose();
    EXPECT_EQ(skeleton->findSlot("hand")->attachment, "paw");
    skeleton->setSkin("big");
    EXPECT_EQ(skeleton->getAttachment("hand", "paw")->size, (Size{40, 40}));
    EXPECT_FALSE(skeleton->getAttachment("foot", "paw"));
}

TEST_F(Skeletons, AQueuedAnimationFadesInBeforeTheLastOneEnds) {
    state.setMix(named("lift"), named("rest"), 0.5s);
    state.set(0, named("lift"), false);
    state.add(0, named("rest"), true, 0s);
    handAfter(0.5s);
    // With a delay of zero rest starts at 0.5 s, early enough to fade in over lift. The end of
    // lift is told at the handover, before the start of rest.
    EXPECT_EQ(notices(), "start lift, end lift, start rest, ");
    // Half of the 0.5 s mix has passed, so the hand is halfway between -90 and 0 degrees.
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
    // Three frames there and back give 1, 2, 3, 2, with no second 1 at the end. They count from 1
    // within the sequence, not in the sheet, and the dot shows that the end was signalled once,
    // after the last frame.
    EXPECT_EQ(frames, "1232.");
}

}  // namespace
}  // namespace engine
