/*
 * Plays the picture-choosing game in two languages through taps, drags and a scripted player, and
 * counts the sounds it plays. The fixture opens the scene in a given language, keeps the game and
 * presses play, so each test begins inside a started game.
 */
#include "core/booksystem/sceneitems/games/language/chooseimage.h"

#include <set>

#include "core/booksystem/config.h"
#include "core/booksystem/libs/localize.h"
#include "drive/players/chooseimage.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class ChooseImageTest : public AppTest {
protected:
    void open(const std::string& language) {
        // The language is set before the scene opens, so that the game is built with it.
        gConfig->setLanguage(language);
        openGame("day/words");
        game = current<ChooseImageGame>();
        pressPlay();
    }

    Ref<ChooseImageGame> game;
};

TEST_F(ChooseImageTest, AsksNewWordsInChangingPlacesAndPlaysAgain) {
    open("de");
    std::set<std::string> words;
    std::set<float> places;
    for (int play = 0; play < 2; ++play) {
        ASSERT_TRUE(drive::ChooseImagePlayer().move(*this, false));
        EXPECT_EQ(timesPlayed("wrong.mp3"), play + 1);
        wait(600ms);
        for (int round = 1; round <= game->pIterations; ++round) {
            ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
            // The set outlives both plays, so a word that comes back in the second play fails here
            // too.
            EXPECT_TRUE(words.insert(game->pText->text()).second);
            places.insert(game->pObjects.front()->x);
            ASSERT_TRUE(drive::ChooseImagePlayer().move(*this, true));
            const int spoken = timesPlayed("word_");
            tap(*game->pText->pDisplayGroup);
            EXPECT_EQ(timesPlayed("word_"), spoken)
                << "the word, tapped once its round is won, is spoken over the praise";
        }
        EXPECT_EQ(awaitGameOver(), 0);
        playAgain();
        pressPlay();
    }
    EXPECT_EQ(places.size(), 3u);
    // The last pass of the loop starts a third play, whose word is spoken but is not in the set;
    // hence the one extra.
    EXPECT_EQ(timesPlayed("speech/en/word_"), static_cast<int>(words.size()) + 1);
    leaveToBoard();
}

TEST_F(ChooseImageTest, AnEnglishChildHearsSpanishAsOftenAsItAsks) {
    open("en");
    tap(*game->pAudioButton);
    tap(*game->pText->pDisplayGroup);
    // One for the start of the round and one for each of the two taps.
    EXPECT_EQ(timesPlayed("speech/es/word_"), 3);
    game->playAudio("word_moon.mp3");
    EXPECT_TRUE(played.back().ends_with("speech/es/word_moon.mp3")) << played.back();
}

TEST_F(ChooseImageTest, APressThatEndsOffThePictureStillChoosesIt) {
    open("en");
    // The press begins on a wrong picture, the last in the list, and ends on another control; the
    // picture pressed is what counts. The right picture is the first in the list.
    drag(centreOf(*game->pObjects.back()), centreOf(*game->pAudioButton));
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    wait(600ms);
    drag(centreOf(*game->pObjects.front()), centreOf(*game->pText->pDisplayGroup));
    EXPECT_TRUE(stepUntil([&] { return game->pIteration == 2; }));
}

}  // namespace
}  // namespace lumka
