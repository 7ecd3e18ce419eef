/*
 * Bakes a cake through its chain of scenes, from breaking eggs to the final decoration, and checks
 * what carries over between them. The helpers follow the order of the recipe, each expecting the
 * scene in which the one before it ended. Other tests jump straight to a scene to leave it in mid
 * action, to measure the cook on various screens, or to check tilt input and menu pictures. The
 * chosen decorations are globals, so they outlive a single scene.
 */
#include "drive/players/makecake.h"

#include "core/booksystem/config.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/navigation.h"
#include "platform/display/shapes.h"
#include "specialgames/makecake/decorationstep.h"
#include "support/apptest.h"
#include "support/screenshapes.h"

namespace lumka {
namespace {

using namespace cakescene;

class CakeTest : public AppTest {
protected:
    static Group& node(const std::string& id) { return *item(id)->pDisplayGroup; }
    static Ref<Hint> hint() { return current<CakeStep>()->pHint; }
    // Read anew at each call, because every decoration scene has its own menu.
    static std::vector<Ref<Image>> entries() { return findAll<Image>(current<DecorationStep>()->pMenu->content()); }

    void jumpTo(const char* scene) {
        openGame("night/bakingcake");
        // The game opens on the eggs, so that scene needs no jump. std::string makes this a
        // comparison of text, not of pointers, and History::Skip keeps the jump out of the back
        // button's history.
        if (scene != std::string{kEggs}) gotoScene(scene, {}, History::Skip);
        awaitScene(scene);
        wait(2s);
    }

    void dropEgg(Vec2 offBowl) { drive::CakePlayer::dropEgg(*this, offBowl); }
    void stir(int moves) { drive::CakePlayer::stir(*this, moves); }

    // Counts from 1, to match the numbers in names such as "cream11".
    void choose(std::size_t number) {
        tap(*entries()[number - 1]);
        wait(300ms);
    }

    void follow(const std::string& arrow, const char* scene) {
        tapItem(arrow);
        awaitScene(scene);
    }

    void breakEggs() {
        wait(2s);
        // An egg 201 units from the bowl misses and brings the hint, while 199 is near enough, so
        // the limit lies between them.
        dropEgg({0, -201});
        EXPECT_TRUE(hint()->isVisible);
        wait(1s);
        snap("cake-1");
        for (int egg = 1; egg <= 3; ++egg) {
            dropEgg({0, -199});
            dropEgg({});  // Too soon: one egg breaks at a time.
            wait(1200ms);
            snap("cake-2");
            wait(1700ms);
        }
        awaitScene(kIngredients);
        EXPECT_EQ(timesPlayed("splashegg"), 3);
        // Two cracks for each of the three eggs; the eggs dropped too soon add none.
        EXPECT_EQ(timesPlayed("crashegg"), 6);
    }

    void pourIngredients() {
        // Leaning the wrong way tips the flour back only to -10, and the level in the bowl must
        // not move from 750.
        lean({-1, 0});
        wait(3s);
        EXPECT_EQ(node("flour").rotation, -10);
        EXPECT_EQ(node("harinafill").y, 750);
        lean({1, 0});
        wait(3s);
        EXPECT_EQ(node("flour").rotation, 75);
        snap("cake-3");
        // The pouring goes on without further input as long as the device stays tilted; 75 coins
        // mark its end.
        require([] { return coinsEarned() == 75; }, "the butter", 40s);
        snap("cake-4");
        EXPECT_NEAR(node("harinafill").y, 750 - 45.4, 0.05);
        EXPECT_NEAR(item("harinafill").as<ImageItem>()->pMainImage->tint.b, 0.596, 0.001);
        awaitScene(kMixer);
    }

    void mixAndBake() {
        wait(2s);
        snap("cake-5");
        // Just short of enough: 666 moves earn nothing, and five more bring the 15 coins.
        stir(666);
        EXPECT_EQ(coinsEarned(), 75);
        stir(5);
        EXPECT_EQ(coinsEarned(), 90);
        awaitScene(kMould);
        wait(3500ms);
        // The mould asks for nothing and passes on to the oven by itself, whereas the oven waits
        // for its button.
        snap("cake-6");
        awaitScene(kOven);
        wait(1s);
        tapItem("ovenbutton");
        wait(2500ms);
        snap("cake-7");
        awaitScene(kCream);
    }
};

TEST_F(CakeTest, IsBakedFromItsTileToTheOverlayAndThenAfresh) {
    fadeToBoard("night");
    awaitScene(scenename::kActivities);
    wait(2s);
    tapItem("bakingcake");
    awaitScene(kEggs);
    breakEggs();
    pourIngredients();
    mixAndBake();
    choose(1);
    const float menuX = centreOf(*current<DecorationStep>()->pMenu).x;
    // The swipes start and end on menu entries, so scrolling must not be taken for a tap.
    for (int swipe = 0; swipe < 3; ++swipe) drag({menuX, 650}, {menuX, 100});
    EXPECT_EQ(gSelectedCream, 1) << "scrolling chooses nothing";
    choose(11);
    EXPECT_EQ(node("cream1").alpha, 0);
    follow("rightarrow", kTopping);
    choose(1);
    // Choosing the same entry again takes the topping off.
    choose(1);
    EXPECT_FALSE(gSelectedTopping);
    choose(3);
    snap("cake-8");
    follow("leftarrow", kCream);
    EXPECT_EQ(node("cream11").alpha, 1);
    EXPECT_EQ(node("topping3").alpha, 1);
    // The cream scene has been entered twice, but its instruction is spoken only the first time.
    EXPECT_EQ(timesPlayed("baking_cake_9"), 1);
    follow("rightarrow", kTopping);
    follow("rightarrow", kDecoration);
    choose(1);
    tap(*current<DecorationStep>()->pCheckButton);
    wait(3s);
    snap("cake-9");
    EXPECT_EQ(awaitGameOver(), 150);
    EXPECT_EQ(coinsEarned(), 150);

    playAgain();
    EXPECT_EQ(scenes().sceneName(), kEggs);
    EXPECT_TRUE(hint());
    // A new round must start with these globals cleared, or the last cake's decorations would show
    // up on the next one.
    EXPECT_FALSE(gSelectedCream || gSelectedTopping || gSelectedDecoration || gFinalInstructions);
    leaveToBoard();
}

TEST_F(CakeTest, LeavingAnyScreenInMidActionReachesAQuietBoard) {
    // Set before the first scene, so that the ingredients are already pouring when the test leaves
    // them.
    lean({1, 0});
    for (const char* scene : {kEggs, kIngredients, kMixer, kMould, kOven, kCream, kTopping, kDecoration}) {
        SCOPED_TRACE(scene);
        jumpTo(scene);
        // These comparisons are of pointers, which works because the list is built from the same
        // constants.
        if (scene == kEggs) dropEgg({});
        if (scene == kMixer) stir(20);
        if (scene == kOven) tapItem("ovenbutton");
        if (scene == kDecoration) tap(*current<DecorationStep>()->pCheckButton);
        // The mixer is left at once, while the stirring is still fresh; the others get time to be
        // in the middle of their animation.
        wait(scene == kMixer ? 0ms : 1200ms);
        leaveToBoard();
    }
}

TEST_F(CakeTest, TheCookStandsWhollyOnEveryShapeOfScreenInEveryKitchen) {
    for (const auto& [shape, screen] : kScreenShapes) {
        SCOPED_TRACE(shape);
        host.screenPixels = screen;
        // Started again for each shape, so that the layout is made for the new screen size.
        boot();
        for (const char* scene : {kEggs, kIngredients, kMixer, kMould, kOven}) {
            SCOPED_TRACE(scene);
            jumpTo(scene);
            // Over a breath and a swing of her tail.
            Bounds reach = designBoundsOf(node("cook"));
            // Joins the cook's bounds at 36 moments, so a part that sticks out only at the far end
            // of a movement is still caught.
            for (int frame = 0; frame < 180; frame += 5) {
                step(5);
                reach = reach.united(designBoundsOf(node("cook")));
            }
            EXPECT_TRUE(liesWithin(reach, kShownByEveryShape, 12));
        }
    }
}

TEST_F(CakeTest, TheSimulatorsCircleCountsOnlyOnceDragged) {
    host.facts.isSimulator = true;
    boot();
    jumpTo(kIngredients);
    lean({1, 0});
    step(3);
    // The simulator still obeys the device's tilt until the circle is touched; dragging it 300
    // units left then changes the angle from 75 to 45.
    EXPECT_EQ(node("flour").rotation, 75);
    const Vec2 circle = centreOf(*findAll<Circle>(*current<CakeStep>()->pLayer->pDisplayGroup).front());
    drag(circle, circle - Vec2{300, 0});
    EXPECT_EQ(node("flour").rotation, 45);
}

TEST_F(CakeTest, SugarLettersFollowTheAlphabet) {
    for (const auto& [language, picture] : {std::pair{"ru", "menutopping2.png"}, {"de", "menutopping11.png"}}) {
        // Set before the scene is opened, since the menu's order depends on the language: its
        // second entry is picture 2 in Russian and 11 in German.
        gConfig->setLanguage(language);
        jumpTo(kTopping);
        EXPECT_TRUE(entries()[1]->fileName().ends_with(picture));
    }
}

}  // namespace
}  // namespace lumka
