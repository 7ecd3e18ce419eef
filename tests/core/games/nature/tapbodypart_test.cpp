/*
 * Plays a whole session of the body part game through the app, with one deliberate mistake and a
 * replay, and separately checks what a round shows and says. A scripted player makes the right or
 * wrong tap, while the tests read the live game's fields to learn which round is on. They step
 * until those fields change before they act, so a tap does not land between two rounds.
 */
#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"

#include <algorithm>
#include <cctype>

#include "drive/players/tapbodypart.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using TapBodyPartTest = AppTest;

TEST_F(TapBodyPartTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/tapbodyparts");
    const auto game = current<TapBodyPartGame>();
    drive::TapBodyPartPlayer player;
    pressPlay();
    wait(300ms);
    // The word has been said once before this tap, and the prefix matches any body part, so the
    // tap brings the count to two.
    tap(*game->pText->pDisplayGroup);
    EXPECT_EQ(timesPlayed("speech/en/body-"), 2);

    EXPECT_TRUE(player.move(*this, false));
    // The hinted spot is tapped right after the mistake, so coins that stay at 0 show the tap was
    // ignored. The wait that follows must outlast the lock, or the first right move below would be
    // lost too.
    tap(game->pGameGroup->localToContent(game->hintPosition()));
    EXPECT_EQ(game->pCoins, 0) << "a mistake locks the input for a while";
    wait(2600ms);
    EXPECT_EQ(timesPlayed("tapbodyparts/comment"), 1);

    for (int round = 1; round <= 6; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
        snap("body-round" + std::to_string(round));
        EXPECT_TRUE(player.move(*this, true));
    }
    // Six rounds at 15 coins each; the mistake before round 1 takes nothing off.
    EXPECT_EQ(awaitGameOver(), 90);

    playAgain();
    pressPlay();
    wait(300ms);
    EXPECT_FALSE(game->pInstructions);
    EXPECT_TRUE(player.move(*this, true));
    EXPECT_EQ(game->pCoins, 15);
    leaveToBoard();
}

TEST_F(TapBodyPartTest, EachRoundShowsItsPartBesideTheWordAndATapOnEitherSaysTheWord) {
    openGame("day/tapbodyparts");
    const auto game = current<TapBodyPartGame>();
    drive::TapBodyPartPlayer player;
    pressPlay();
    for (int round = 1; round <= 6; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round && !game->pGameFinished; }));
        std::string part = game->pText->text();
        // The word on screen may have capitals, while picture and sound names are in lower case.
        // The parameter is an unsigned char because std::tolower is undefined for negative values.
        std::ranges::transform(part, part.begin(), [](unsigned char letter) { return std::tolower(letter); });
        ASSERT_TRUE(game->pWordPicture);
        EXPECT_TRUE(game->pWordPicture->fileName().ends_with("/" + part + "picture.png")) << part;
        const Bounds picture = game->pWordPicture->contentBounds(), word = game->pText->pDisplayGroup->contentBounds();
        EXPECT_LT(picture.centre().x, word.xMin);
        // The point takes its x from the word and its y from the picture, so this checks nothing
        // but that the picture's middle lies within the word's height.
        EXPECT_TRUE(word.contains({word.centre().x, picture.centre().y}));

        // Counted anew in each round, because the round may have said the word by itself already;
        // the two taps must add exactly two.
        const int said = timesPlayed("speech/en/body-" + part);
        for (Node* saying :
             {static_cast<Node*>(&*game->pWordPicture), static_cast<Node*>(&*game->pText->pDisplayGroup)})
            tap(*saying);
        EXPECT_EQ(timesPlayed("speech/en/body-" + part), said + 2);
        EXPECT_EQ(timesPlayed("sound/wrong.mp3"), 0);
        EXPECT_TRUE(player.move(*this, true));
    }
    EXPECT_EQ(awaitGameOver(), 90);
}

}  // namespace
}  // namespace lumka
