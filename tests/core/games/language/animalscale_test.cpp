/*
 * Drags the knob of the animal-scaling tool and taps through its animals, checking the scale each
 * one gets, the lines printed and the word lists behind them. A second scene opens on a replaced
 * dictionary and must report the skeleton it needs.
 */
#include "core/booksystem/sceneitems/games/language/animalscale.h"

#include "support/apptest.h"

namespace lumka {
namespace {

class AnimalScaleTest : public AppTest {
protected:
    static Ref<AnimalScaleTool> tool() { return current<AnimalScaleTool>(); }
    void dragKnob(Vec2 by) { drag(centreOf(*tool()->pSlider), centreOf(*tool()->pSlider) + by); }
};

TEST_F(AnimalScaleTest, ScalesAnAnimalWithinTheTrackAndGoesRoundThemAll) {
    openGame("day/animalscale");
    pressPlay();
    dragKnob({150, -60});
    EXPECT_EQ(tool()->pSlider->position(), (Vec2{816, 800}));
    // The knob's value multiplies the animal's own scale, so 1.5 on an animal of 0.4 gives 0.6.
    EXPECT_FLOAT_EQ(tool()->pAnimal->yScale, 1.5f * 0.4f);
    EXPECT_TRUE(wasPrinted("bat1.5"));
    dragKnob({-600, 0});
    EXPECT_EQ(tool()->pAnimal->xScale, 0);
    dragKnob({800, 0});
    EXPECT_TRUE(wasPrinted("bat2"));

    AssetsData animals;
    animals.load();
    const auto words = animals.getWords({});
    for (std::size_t taps = 1; taps <= words.size(); ++taps) {
        tap(tool()->pGameGroup->localToContent({1100, 800}));
        // The remainder makes the tour a ring: after as many taps as there are words the index is
        // 0, the animal that stood there first.
        EXPECT_EQ(tool()->pAnimal->xScale, words[taps % words.size()].spine->scale);
        for (const char* motion : {"idle", "special"}) EXPECT_TRUE(tool()->pAnimal->getAnimationDuration(motion));
        if (taps == 3) snap("animalscale");
    }
    for (const char* language : {"en", "es", "la", "de", "fr", "it", "pt", "ru"})
        EXPECT_EQ(animals.getWords({.language = language, .hasImage = true}).size(), words.size()) << language;
    leaveToBoard();
}

TEST_F(AnimalScaleTest, RefusesADictionaryWithoutTheBear) {
    addResource("books/common/animalsdata.json", R"({"base": {"ZEBRA": {"spine": ["zebra", 0.4]}}})");
    openGame("day/animalscale");
    EXPECT_TRUE(wasPrinted("needs the skeleton of BEAR"));
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
