#include "core/booksystem/sceneitems/games/nature/photosafari.h"

#include <set>
#include <utility>

#include "drive/players/photosafari.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class PhotoSafariTest : public AppTest {
protected:
    static Ref<PhotoSafariGame> game() { return current<PhotoSafariGame>(); }

    void awaitRound(int round) {
        require([=] { return game()->pIteration == round && !game()->pGameFinished; }, "the round");
    }

    /// Steps until the wanted animal, or another one, is out in the open with nothing else at its middle.
    Ref<SpineObject> awaitAnimal(bool wanted) {
        require([&] { return static_cast<bool>(drive::PhotoSafariPlayer::animalOut(wanted)); }, "an animal", 120s);
        return drive::PhotoSafariPlayer::animalOut(wanted);
    }

    void winRound(int round) {
        awaitRound(round);
        tap(*awaitAnimal(true));
        require([=] { return game()->pCoins == 25 * round; }, "the reward");
    }
};

TEST_F(PhotoSafariTest, PlaysToTheGalleryWithAMistakeAndThenAgain) {
    startRendering();
    openGame("sunset/photosafari");
    pressPlay();
    awaitRound(1);
    awaitAnimal(true);
    wait(200ms);
    EXPECT_TRUE(game()->pInstructions->isVisible);
    snap("safari-hint");

    tap(*awaitAnimal(false));
    wait(3s);
    EXPECT_EQ(timesPlayed("camera.mp3"), 1);
    EXPECT_EQ(timesPlayed("sound/wrong.mp3"), 1);
    EXPECT_TRUE(game()->pGameFinished);
    EXPECT_EQ(coinsEarned(), 0);

    std::set<std::string> wanted;
    for (int round = 1; round <= 5; ++round) {
        winRound(round);
        wanted.insert(game()->pWanted);
        wait(1s);
        if (round == 4) snap("safari-photo");
    }
    EXPECT_FALSE(game()->pInstructions);
    wait(3s);
    snap("safari-gallery");
    for (float x = 200; const Ref<Group>& photo : game()->pPolaroids)
        EXPECT_EQ(photo->position(), (Vec2{std::exchange(x, x + 240), 410}));
    EXPECT_EQ(awaitGameOver(), 125);

    playAgain();
    EXPECT_TRUE(game()->pPolaroids.empty());
    pressPlay();
    winRound(1);
    wanted.insert(game()->pWanted);
    EXPECT_EQ(wanted.size(), 6u);
    leaveToBoard();
}

TEST_F(PhotoSafariTest, PassesOverAnimalsThatCannotAppear) {
    // No layer that names the zebra has a place for a flier.
    addResource("books/common/animalsdata.json", R"({"base": {
        "BEAR": {"image": ["bear.png"], "spine": ["bear", 1]},
        "ZEBRA": {"image": ["zebra.png"], "spine": ["zebra", 1], "flies": true}}})");
    openGame("sunset/photosafari");
    EXPECT_TRUE(wasPrinted("Animal not found in diccionary"));
    EXPECT_TRUE(wasPrinted("Animal can never appear"));
    pressPlay();
    for (int round = 1; round <= 3; ++round) {
        winRound(round);
        EXPECT_EQ(game()->pWanted, "BEAR");
    }
    leaveToBoard();
}

TEST_F(PhotoSafariTest, RefusesADictionaryWithoutAnimals) {
    addResource("books/common/animalsdata.json", "{}");
    openGame("sunset/photosafari");
    EXPECT_TRUE(wasPrinted("no animal to ask for"));
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
