/*
 * Builds book items from short XML elements, or display objects from options, and checks what they
 * hold and show as frames pass, touches arrive and values change. A shared helper parses an
 * element, builds its item and sets it at one fixed point, which is also where the button cases
 * press. Cases move time on by stepping frames or waiting, so the figures expected of moving parts
 * depend on the steps taken before them.
 */
#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/button.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/foldabletext.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/spineobject.h"
#include "core/booksystem/sceneitems/textfielditem.h"
#include "core/display/advancedtext.h"
#include "core/display/elasticbutton.h"
#include "core/libs/xmlparser.h"
#include "core/style.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/particles/emitter.h"
#include "platform/render/bitmap.h"
#include "support/apptest.h"
#include "support/armskeleton.h"

namespace lumka {
namespace {

class SceneItems : public AppTest {
protected:
    static constexpr Vec2 kWhere{300, 300};

    void SetUp() override {
        AppTest::SetUp();
        addArmSkeleton(*this, "test/");
        // The four frames of 2 by 2 pixels described next just fill this sheet: the last begins at
        // x 6 and ends at 8.
        addResource("test/sheet.png", Bitmap(8, 2).encodePng());
        addResource("test/sheet.json", R"({"frames": [{"x": 0, "y": 0, "width": 2, "height": 2},
            {"x": 2, "y": 0, "width": 2, "height": 2}, {"x": 4, "y": 0, "width": 2, "height": 2},
            {"x": 6, "y": 0, "width": 2, "height": 2}]})");
    }

    /// Builds the item of this element on the stage at `kWhere`, its files in "test/" unless it says otherwise.
    template <class T>
    static Ref<T> make(const std::string& element) {
        // The parser returns a root with the text's elements as children, so the item's element is
        // the first. The text must hold at least one.
        const Xml xml = xmlparser::ParseXmlText(element).children().front();
        const auto made = buildItem<T>(stage(), {xml.text("id"), xml, "test/"});
        if (made->pDisplayGroup) made->pDisplayGroup->setPosition(kWhere);
        return made;
    }
};

TEST_F(SceneItems, ASkeletonIsDressedInItsSkinAndItsPartsCanBeChanged) {
    const auto arm = newSpineObject(stage(), {.skeletonFile = "test/arm.json", .skin = "big"});
    EXPECT_EQ(arm->getBounds()->size(), (Size{40, 40}));
    EXPECT_EQ(arm->getSkeleton().skin(), "big");

    // An empty name takes the attachment off the slot. With the hand bare nothing is left to
    // measure, so the bounds have no value.
    ASSERT_TRUE(arm->setAttachment("hand", ""));
    EXPECT_FALSE(arm->getBounds());
    arm->setSkin("default");
    EXPECT_EQ(arm->findSlot("hand")->attachment, "paw") << "a new skin starts from the setup attachments";
    EXPECT_EQ(arm->getAttachment("hand", "paw")->size, (Size{10, 10}));

    arm->pause();
    // This moves the bone in its own pose; updateWorldTransform then carries the change into the
    // position read below. Going back to the setup pose needs no such call.
    arm->findBone("hand")->position.x = 60;
    arm->updateWorldTransform();
    EXPECT_NEAR(arm->getSkeleton().bonePosition("hand")->x, 60, 0.01);
    arm->setToSetupPose();
    EXPECT_NEAR(arm->getSkeleton().bonePosition("hand")->x, 100, 0.01);

    // The item's cross-fade from its idle loop: half way through it, the arm has turned half of 90 degrees.
    const auto item = make<SpineObjectItem>(
        R"(<item id="arm" skeletonfile="arm.json" atlasfile="arm.atlas" imagespath="">
             <mixes><mix from="idle" to="lift" duration="0.5"/><mix from="lift" to="idle" duration="0.2"/></mixes></item>)");
    const auto object = item->pDisplayGroup.as<SpineObject>();
    wait(100ms);
    object->setAnimation(0, "lift", true);
    // 250 ms is half of the 0.5 second mix. At 90 degrees in 500 ms, the 5 degrees of slack stand
    // for about 28 ms.
    wait(250ms);
    EXPECT_NEAR(object->getSkeleton().bonePosition("hand")->angle(), -45, 5);
}

TEST_F(SceneItems, AnAnimationNamesItsSequencesAndShowsAnyFrameOfTheOnePlaying) {
    const auto sprite = make<AnimationItem>(
        R"(<item id="s" autoplay="walk"><spritesheets><spritesheet id="sheet" image="sheet.png" sheetdata="sheet"/></spritesheets>
             <sequences><sequence name="walk" sheet="sheet" start="1" framecount="3" loopcount="0"/>
                        <sequence name="rest" sheet="sheet" start="4" framecount="1" loopcount="0"/></sequences></item>)");
    EXPECT_EQ(sprite->getSequencesName(), (std::vector<std::string>{"walk", "rest"}));
    EXPECT_EQ(sprite->pFramesSecond, 15);
    EXPECT_EQ(sprite->pDefaultImageSheet, sprite->pImageSheets.at("sheet"));
    // The frame asked for, and the one shown: frames outside the sequence are held within it.
    for (const auto& [asked, shown] : {std::pair{2, 2}, {9, 3}, {0, 1}}) {
        // Stopped first, so that the step shows the frame sought and not one after it. Frames
        // count from 1 within "walk", which has three: 9 becomes 3 and 0 becomes 1.
        sprite->stopAnimation();
        sprite->seekToFrame(asked);
        step();
        EXPECT_EQ(sprite->pMainSprite->frame(), shown) << asked;
    }
    sprite->pMainSprite->play();
    // One frame's time at 15 a second, counted from frame 1, where the loop above ended.
    wait(1000ms / 15);
    EXPECT_EQ(sprite->pMainSprite->frame(), 2) << "playing goes on from the frame shown";
}

TEST_F(SceneItems, ACaptionTakesANewTextAndIsBuiltAgainFromItsElement) {
    const auto caption = make<FoldableText>(
        R"(<item id="caption" iscommonresource="1">
             <foldedicon width="99" height="99">pausedicon.png</foldedicon><unfoldedicon width="99" height="99">playingicon.png</unfoldedicon>
             <paragraph color="#000000"><translation lang="en">One</translation></paragraph>
             <speech custompath="resource/">g_2.mp3</speech></item>)");
    ASSERT_TRUE(stepUntil([&] { return !caption->pFoldableGroup->isVisible; }));
    // The text sits with its middle 20 above the group's origin: a text of 100 by 40 stands at
    // -50, -40.
    const auto centred = [&] { return caption->pText->position() == -caption->pText->size().centre() - Vec2{0, 20}; };
    caption->changeText("Two\nlines");
    EXPECT_EQ(caption->pText->text(), "Two\nlines");
    EXPECT_TRUE(centred());

    caption->rebuild();
    EXPECT_EQ(caption->pText->text(), "One");
    EXPECT_TRUE(centred());
    EXPECT_EQ(findAll<Image>(*caption->pDisplayGroup).size(), 3u) << "two icons and the background, once";
    // One playing comes from the first build and one from rebuild; changeText in between adds
    // none.
    EXPECT_EQ(timesPlayed("en/g_2.mp3"), 2) << "it reads again";
    EXPECT_TRUE(stepUntil([&] { return !caption->pFoldableGroup->isVisible; })) << "and folds when it is read";
}

TEST_F(SceneItems, ANumericFieldGivesTheNumberThatItHolds) {
    // The field gives a number only when it is numeric and holds one: an empty text has none, and
    // neither has "12" where numeric is 0.
    const std::vector<std::tuple<std::string, std::string, std::optional<double>>> cases{
        {"1", "12", 12}, {"1", "1.5", 1.5}, {"1", "", std::nullopt}, {"0", "12", std::nullopt}};
    for (const auto& [numeric, text, number] : cases) {
        const auto field = make<TextFieldItem>(R"(<item id="age" numeric=")" + numeric + R"("/>)");
        field->setText(text);
        EXPECT_EQ(field->getNumber(), number) << text << (numeric == "1" ? " in a numeric field" : "");
        field->pDisplayGroup->removeSelf();
    }
}

TEST_F(SceneItems, AButtonCanBeSwitchedOffAndRelabelled) {
    const auto button = make<ButtonItem>(
        R"(<item id="go" width="200" height="80"><btnlabel><translation lang="en">Go</translation></btnlabel></item>)");
    const auto pressed = [&] {
        press(kWhere);
        // Read while the touch is still down, since letting go ends the press.
        const bool down = button->pMainObj->isPressed();
        release(kWhere);
        return down;
    };
    EXPECT_EQ(button->pMainObj->label(), "Go");
    button->setLabel("Stop");
    EXPECT_EQ(button->pMainObj->label(), "Stop");
    button->setEnabled(false);
    EXPECT_FALSE(button->pEnabled);
    EXPECT_FALSE(pressed());
    button->setEnabled(true);
    EXPECT_TRUE(pressed());

    press(kWhere);
    button->setEnabled(false);
    EXPECT_FALSE(button->pMainObj->isPressed()) << "switching it off lets go of a press";
    release(kWhere);
}

TEST_F(SceneItems, ElasticButtonsActOnceSprungBackAndOnlyWhileOn) {
    int below = 0, actions = 0;
    // This rectangle is added first and so lies under the button. It is larger than the button and
    // counts the touches that the button lets through.
    stage().addAt<Rect>(kWhere, Size{300, 300}, kBlack)->onTouch([&](const Touch& touch) {
        below += touch.began();
        return true;
    });
    const auto button = newElasticButton(stage(), "resource/common/restart.png", {100, 100}, [&] { ++actions; });
    button->setPosition(kWhere);
    // Whether it is switched on, and what a tap then does: the actions after a second, and the touches that go below.
    for (const auto& [on, acted, passed] : {std::tuple{false, 0, 1}, {true, 1, 1}}) {
        // The counters run on from one round to the next: switched off, the tap reaches the
        // rectangle; switched on, the action runs and the count below stays at 1.
        on ? button->enable() : button->disable();
        tap(*button);
        wait(1100ms);
        EXPECT_EQ(actions, acted) << on;
        EXPECT_EQ(below, passed) << on;
    }

    const auto item = make<ElasticButtonItem>(
        R"(<item id="e" iscommonresource="1" width="50" height="60"><file>restart.png</file></item>)");
    EXPECT_EQ(item->pMainImage->size(), (Size{50, 60}));
    // No callback is set yet, so this call must leave the count at 1; the later one adds 10,
    // giving 11.
    item->animationEnd();
    item->setCallback([&] { actions += 10; });
    item->animationEnd();
    EXPECT_EQ(actions, 11);
}

TEST_F(SceneItems, AProgressBarStepsTowardsItsTargetAndAFullOneNeverDrains) {
    const auto bar = make<ProgressBar>(R"(<item id="bar"/>)");
    EXPECT_EQ(findAll<Image>(*bar->pDisplayGroup).front()->size(), (Size{92, 537}));
    const auto stars = [&] { return findAll<Emitter>(*bar->pDisplayGroup); };
    const auto update = [&](float value, float maximum) { return [=] { bar->update(value, maximum); }; };
    const auto reset = [&] { bar->reset(); };
    /// What changes, how many frames pass then, and where the target and the level stand after them.
    struct Step {
        std::function<void()> change;
        int frames;
        float target;
        float level;
    };
    // The level moves by 0.02 a frame and stops a step short when rising: 0.58 for 3/5. From there
    // 2/5 lowers it to 0.56 after one frame, and 6/5, held to 1, lifts it by 20 steps to 0.96. The
    // next frame would give 0.98, which is past 0.97, so it jumps to 1. Each row starts from the
    // level that the one before it left, so their order matters.
    const std::vector<Step> steps{
        {{}, 1, kVanished, 1},  // never reset, so full
        {reset, 0, kVanished, kVanished},
        {update(3, 5), 1, 0.6f, 0.02f},
        {{}, 60, 0.6f, 0.58f},  // within a step of it
        {update(2, 5), 1, 0.4f, 0.56f},
        {update(6, 5), 20, 1, 0.96f},
        {{}, 1, 1, 1},                // past 0.97
        {update(2, 5), 30, 0.4f, 1},  // a full bar never drains
        {reset, 0, kVanished, kVanished},
        {update(0.5f, 1), 60, 0.5f, 0.48f},
        {[&] { bar->pDesiredScale = 0.1f; }, 60, 0.1f, 0.1f},
        {[&] { bar->update(); }, 0, 1, 0.1f},
    };
    int bursts = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& [change, frames, target, level] = steps[i];
        const float before = bar->level();
        const Ref<Emitter> latest = stars().empty() ? Ref<Emitter>{} : stars().back();
        if (change) change();
        // A burst is told by a different emitter standing last, not by a count, so it shows even
        // if an older one has gone.
        if (!stars().empty() && stars().back().get() != latest.get()) {
            ++bursts;
            EXPECT_EQ(stars().back()->position(), (Vec2{-3, 260 - 503 * before})) << "at the fill's top, step " << i;
        }
        step(frames);
        EXPECT_NEAR(bar->pDesiredScale, target, 1e-4) << "step " << i;
        EXPECT_NEAR(bar->level(), level, 1e-4) << "step " << i;
        // The mask shrinks about its middle, so it is shifted down by half the height it loses: at
        // level 0.58 that is 251.5 times 0.42, about 105.6.
        EXPECT_NEAR(bar->pBar->mask->y, 251.5 * (1 - level), 0.05) << "the fill grows from the bottom, step " << i;
    }
    // Five updates with values and one without count; the resets and the target written directly
    // do not.
    EXPECT_EQ(bursts, 6) << "one for each update";
}

TEST_F(SceneItems, AProgressBarsStripesDriftUpwardsAndWhatTweensItGoesWithIt) {
    const Xml element = xmlparser::ParseXmlText(R"(<item width="46" height="100"/>)").child("item");
    auto bar = buildItem<ProgressBar>(stage(), {"quiet", element, "test/"}, false);
    EXPECT_EQ(bar->pType, "progressbar");
    EXPECT_EQ(findAll<Image>(*bar->pDisplayGroup).front()->size(), (Size{46, 100}));
    const auto heights = [&] {
        std::vector<float> ys;
        for (const Ref<Image>& stripe : findAll<Image>(*bar->pBar)) ys.push_back(stripe->y);
        return ys;
    };
    std::vector<float> expected = heights();
    ASSERT_EQ(expected.size(), 11u);
    EXPECT_EQ(expected.front(), 300);
    EXPECT_EQ(expected.back(), -300);
    // 31 frames at 2 pixels each make 62. A stripe that would pass -300 comes back 600 lower down:
    // 0 goes to -62, while -300 goes to 238.
    for (float& y : expected) y += y - 62 < -300 ? 600 - 62 : -62;
    step(31);
    EXPECT_EQ(heights(), expected);

    bar->reset();
    bar->update(1, 2);
    EXPECT_TRUE(findAll<Emitter>(*bar->pDisplayGroup).empty()) << "it was made without stars";
    // The tween writes into a field of the bar itself, so it must end when the bar is destroyed,
    // here with half a second still to run.
    bar->tween(bar->pDesiredScale, 1, {.time = 1s});
    wait(500ms);
    EXPECT_GT(bar->pDesiredScale, 0.5);
    EXPECT_LT(bar->pDesiredScale, 1);
    bar.destroy();
    wait(1s);  // with no tween left to write into it
}

TEST_F(SceneItems, AnOutlinedTextKeepsItsShadowAndOutlineInStepAndColoursOnlyItsMainText) {
    const auto text =
        newAdvancedText(stage(), {.text = "Hi", .stroke = TextStroke{2}, .shadow = TextShadow{.color = kPink}});
    text->changeText("Bye");
    text->setTextColor(kWhite);
    const auto copies = findAll<Text>(*text);
    // From the back: the shadow, the outline and the text itself.
    const std::vector<std::pair<Vec2, Color>> expected{{Vec2::fromAngle(45) * 3, kPink},
                                                       {{2, 0}, kBlack},
                                                       {{-2, 0}, kBlack},
                                                       {{0, 2}, kBlack},
                                                       {{0, -2}, kBlack},
                                                       {{0, 0}, kWhite}};
    ASSERT_EQ(copies.size(), expected.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->text(), "Bye") << i;
        // Positions are taken relative to the last copy, the main text. The shadow sets only a
        // colour, so its distance of 3 at 45 degrees is the default, about 2.12 each way.
        EXPECT_EQ(copies[i]->contentPosition() - copies.back()->contentPosition(), expected[i].first) << i;
        EXPECT_EQ(copies[i]->style().color, expected[i].second) << i;
    }
    // Without a stroke the four outline copies go; the shadow and the text stay.
    text->createStroke(std::nullopt);
    EXPECT_EQ(findAll<Text>(*text).size(), 2u);
}

}  // namespace
}  // namespace lumka
