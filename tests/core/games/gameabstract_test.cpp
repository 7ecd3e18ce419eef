/*
 * Tests the round cycle shared by the games through a minimal game that does nothing but record.
 * Each test builds it from a piece of XML, starts it, and answers by calling win() or badAnswer()
 * directly. The base class then deals puzzles, sends events, plays sounds and schedules the next
 * round, while the probe collects puzzle ids and event names in strings. Because the rounds follow
 * on timers, the tests advance the simulated time between answers.
 */
#include "core/booksystem/sceneitems/games/gameabstract.h"

#include "core/globals.h"
#include "core/libs/xmlparser.h"
#include "platform/base/strings.h"
#include "platform/display/shapes.h"
#include "support/apptest.h"

namespace lumka {
namespace {

/// A game whose rounds only note the puzzle that they were dealt, and which answers when told to.
class ProbeGame final : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override {
        beforeBuild(source);
        events.connect(*this, [this](const ItemEvent& event) {
            // Coins are added only for events that carry parameters, so a finished game with 15
            // coins is noted as "gameCompleted15 ".
            heard += event.name + (event.params ? std::to_string(event.params->coins) : "") + " ";
        });
        return pDisplayGroup;
    }

    void win(int coins) {
        // The reward goes first, so that the coins are already counted when the answer ends the
        // round.
        reward(coins, {});
        goodAnswer();
    }
    using GameAbstract::badAnswer;

    /// The `id` of each round's puzzle, "-" for none.
    std::string dealt;
    std::string heard;
    int preparations = 0;

private:
    void customStartGame() override {
        ++preparations;
        GameAbstract::customStartGame();
    }
    void nextIteration() override {
        beforeNextIteration();
        // beforeNextIteration() has to run first, since it picks the puzzle read here. Clearing
        // pGameFinished opens the round for answers.
        dealt += pCurrentPuzzle ? pCurrentPuzzle.text("id") : "-";
        pGameFinished = false;
    }
};

class GameBase : public AppTest {
protected:
    Ref<ProbeGame> build(const std::string& inside, const std::string& attributes = "") {
        const Xml element = xmlparser::ParseXmlText("<item " + attributes + ">" + inside + "</item>").child("item");
        return buildItem<ProbeGame>(stage(), {"probe", element, "resource/common/"});
    }

    /// Wins every round that is left.
    void winTheRest(ProbeGame& game) {
        // The loop looks at everything heard so far, so it would stop at once if the text still
        // held the end of an earlier game.
        while (!contains(game.heard, "gameCompleted")) {
            game.win(0);
            wait(GameAbstract::kAnswerDelay);
        }
    }
};

TEST_F(GameBase, RoundsTakeTheLevelsPuzzlesInTurn) {
    const std::string three = R"(<puzzle id="1"/><puzzle id="2"/><puzzle id="3" level="1"/><puzzle id="4" level="2"/>)";
    struct Case {
        std::string puzzles;
        std::string attributes;
        /// 0: none given.
        int level;
        std::string dealt;
    };
    // Puzzles without a level belong to level 1, so level 1 deals 1, 2, 3 and starts over, while
    // level 3 has none and deals "-". A lone puzzle is dealt although its level is 2. With random
    // the order is mixed once and then repeated. A game has five rounds unless iterations says
    // otherwise.
    const std::vector<Case> cases{{three, "", 1, "12312"},
                                  {three, "", 0, "12312"},
                                  {three, "", 2, "44444"},
                                  {three, "", 3, "-----"},
                                  {R"(<puzzle id="1" level="2"/>)", "", 1, "11111"},
                                  {R"(<puzzle id="1"/><puzzle id="2"/>)", R"(random="1")", 1, "21212"},
                                  {"", "", 1, "-----"},
                                  {three, R"(iterations="1")", 1, "1"}};
    for (const auto& [puzzles, attributes, level, dealt] : cases) {
        const auto game = build("<puzzles>" + puzzles + "</puzzles>", attributes);
        level == 0 ? game->startGame() : game->startGame(level);
        EXPECT_EQ(game->pLevel, std::max(level, 1));
        winTheRest(*game);
        EXPECT_EQ(game->dealt, dealt) << puzzles << attributes << " at level " << level;
        game->pDisplayGroup.destroy();
    }
}

TEST_F(GameBase, ThePlayButtonHoldsTheFirstRoundAndPlayingAgainStartsAfresh) {
    scenes().closeAll();
    const auto game = build(R"(<playbutton left="666" top="480" width="280" height="280">playbutton.png</playbutton>)",
                            R"(iterations="2")");
    game->pDisplayGroup->setPosition(stage().contentCentre());
    for (int play = 1; play <= 2; ++play) {
        // With true as the second argument the game is prepared but its first round waits for the
        // play button, so pIteration stays at 0.
        game->startGame(play, true);
        EXPECT_EQ(game->pLevel, play);
        EXPECT_EQ(game->pCoins, 0);
        EXPECT_EQ(game->pIteration, 0);
        EXPECT_EQ(game->preparations, play);
        EXPECT_TRUE(game->pBlackBg->isVisible);
        // Emptied for the second play, which would otherwise start with the puzzle noted in the
        // first.
        game->dealt.clear();
        wait(1500ms);
        tap(*game->pPlayButton);
        wait(900ms);
        EXPECT_EQ(game->dealt, "") << "the first round comes a second after the play button";
        wait(200ms);
        EXPECT_EQ(game->dealt, "-");

        bool called = false;
        // With these arguments the game accepts answers again at once, while the callback still
        // waits for the delay, which ends between 2.4 and 2.6 s.
        game->badAnswer([&] { called = true; }, GameAbstract::kAnswerDelay, true);
        EXPECT_FALSE(game->pGameFinished);
        wait(2400ms);
        EXPECT_FALSE(called);
        wait(200ms);
        EXPECT_TRUE(called);
        game->badAnswer();
        wait(10s);
        EXPECT_TRUE(game->pGameFinished) << "nothing unlocks a wrong answer without a callback";

        game->win(10);
        wait(GameAbstract::kAnswerDelay);
        game->win(5);
        // Both rounds are won by now, but the end is announced only after the same delay, with the
        // coins added up: 10 + 5 = 15.
        wait(2400ms);
        EXPECT_FALSE(contains(game->heard, "gameCompleted"));
        wait(200ms);
        EXPECT_EQ(game->heard, "startgame gameKO gameKO gameIterationOK gameIterationOK gameCompleted15 ");
        game->heard.clear();
    }
    game->setLevel();
    EXPECT_EQ(game->pLevel, 1);

    // Taken before the game is destroyed, because it could not be reached through the game
    // afterwards. Both references turn empty, so holding one does not keep its object alive.
    const Ref<Group> box = game->pGameGroup;
    game->afterDestroy();
    EXPECT_FALSE(game);
    EXPECT_FALSE(box);
}

TEST_F(GameBase, AnswersSoundFlashReactAndSpeakAsTheyShould) {
    scenes().closeAll();
    const auto game = build(R"(<sound><file id="gameok" iscommonresource="1">sound/gameok.mp3</file>
        <file id="gamecompleted" iscommonresource="1">sound/gamecompleted.mp3</file>
        <file id="wrong" iscommonresource="1">sound/wrong.mp3</file></sound>
        <character type="spineobject" iscommonresource="1" skeletonfile="lumka.json" atlasfile="lumka.atlas"
                   imagespath="" left="100" top="100"/>)",
                            R"(iterations="2")");
    game->pDisplayGroup->setPosition(stage().contentCentre());
    game->startGame(1);
    const auto flashes = [&] {
        auto lights = findAll<Rect>(*game->pDisplayGroup);
        // The flash is recognised by its additive blending; other rectangles of the game are
        // dropped.
        std::erase_if(lights, [](const Ref<Rect>& light) { return light->blendMode != BlendMode::Add; });
        return lights;
    };
    const auto acting = [&] { return game->pCharacter->getCurrentAnimation().value_or(""); };
    const auto wrongVoices = [&] {
        int played = 0;
        // Any one of the voices may be chosen, so the plays of all of them are added up.
        for (const char* file : gGameWrongAudios) played += timesPlayed(std::string{"en/"} + file);
        return played;
    };
    struct Flash {
        Color color;
        float peak;
    };
    const auto expectFlash = [&](Flash expected) {
        ASSERT_EQ(flashes().size(), 1u);
        const Ref<Rect> light = flashes().front();
        EXPECT_EQ(light->fill, expected.color);
        EXPECT_EQ(Size(light->width, light->height), stage().contentSize());
        EXPECT_EQ(light->contentPosition(), stage().contentCentre());
        // Light is near its peak 100 ms after the answer and gone by 250 ms. Callers must
        // therefore check the flash straight after answering, and their later waits count from 250
        // ms.
        wait(100ms);
        EXPECT_NEAR(light->alpha, expected.peak, 0.05f);
        wait(150ms);
        EXPECT_TRUE(flashes().empty());
    };

    game->win(0);
    EXPECT_EQ((std::array{timesPlayed("gameok.mp3"), timesPlayed("gamecompleted.mp3")}), (std::array{1, 0}));
    EXPECT_EQ(acting(), "ok");
    expectFlash({{0.95f, 0.9f, 0.1f}, 0.5f});
    // Lets the second and last round begin, so that the wrong answer falls within it.
    wait(GameAbstract::kAnswerDelay);

    game->badAnswer();
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_EQ(acting(), "wrong");
    expectFlash({{1, 0, 0}, 0.7f});
    EXPECT_EQ(wrongVoices(), 0);
    wait(300ms);
    EXPECT_EQ(wrongVoices(), 1) << "one of the wrong-answer voices, half a second after the answer";
    wait(5s);
    EXPECT_EQ(acting(), "idle");

    game->win(0);
    // The winning answer of the last round plays the completion sound in place of the usual one,
    // so the first count stays at 1.
    EXPECT_EQ((std::array{timesPlayed("gameok.mp3"), timesPlayed("gamecompleted.mp3")}), (std::array{1, 1}));
}

}  // namespace
}  // namespace lumka
