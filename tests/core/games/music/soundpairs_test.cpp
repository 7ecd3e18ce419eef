/*
 * Plays the memory game whose pairs are found by turning cards and are rewarded with a sound. The
 * base class turns cards and wins rounds, while this fixture can open the game with other objects
 * written into the shipped book. Sounds are recognised by the instrument in their file name, which
 * shows what was dealt and which card of a pair was heard.
 */
#include <optional>
#include <ranges>
#include <set>

#include "platform/storage/files.h"
#include "support/pairsplayer.h"

namespace lumka {
namespace {

class SoundPairsTest : public PairsPlayer {
protected:
    // Has to match the shipped book letter for letter, as it is searched for as plain text.
    static constexpr const char* kObjects = R"(<objects maxwidth="740" maxheight="510" random="1">)";

    /// The shipped game, with the opening tag of its objects, and the objects too when given, put in their place.
    void openWith(const std::string& opening, const std::optional<std::string>& objects = {}) {
        // Kept from the first call on, so that a later call edits the shipped text again and not
        // the result of an earlier replacement.
        static const std::string shipped = files().read("books/night/scenes.xml").value_or("");
        std::string book = shipped;
        const std::size_t from = book.find(kObjects), to = book.find("</objects>", from);
        // Catches a missing opening tag as well: from is then npos, and a search that starts there
        // finds nothing either.
        ASSERT_NE(to, std::string::npos) << "the game's objects are not where they were";
        // With new objects the cut runs up to the closing tag, which stays. Without them only the
        // opening tag is exchanged.
        book.replace(from, objects ? to - from : std::string_view{kObjects}.size(), opening + objects.value_or(""));
        addResource("books/night/scenes.xml", book);
        openGame("night/soundpairs");
    }

    /// The instrument of each pair dealt, by the name of its sound.
    static std::set<std::string> instrumentsDealt() {
        std::set<std::string> instruments;
        // The two cards of a pair share a sound, so the set holds each pair once.
        for (const Ref<PairCard>& card : game()->pCards) instruments.insert(instrumentOf(card->pSoundHandler->name));
        return instruments;
    }
    static std::string instrumentOf(const std::string& sound) {
        // For "soundpairs/guitar.mp3" the name starts at 11 and the dot is at 17, which leaves the
        // six letters "guitar". Without a slash, npos + 1 wraps to 0 and the name starts at the
        // beginning.
        const std::size_t name = sound.rfind('/') + 1;
        return sound.substr(name, sound.rfind('.') - name);
    }
};

TEST_F(SoundPairsTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    // The pairs of the five rounds, 18 in total. At 15 coins each the game pays 270.
    constexpr int kPairs = 2 + 3 + 3 + 4 + 6;
    openGame("night/soundpairs");
    EXPECT_EQ(timesPlayed("speech/en/soundpairs.mp3"), 1);
    pressPlay();
    awaitRound(1);
    // These two do not match. They stay up for at least 1.8 seconds, are down again by 2.4, and
    // make no sound.
    turn({0, 2});
    wait(1800ms);
    EXPECT_TRUE(card(0).pFront->isVisible);
    wait(600ms);
    EXPECT_FALSE(card(0).pIsUp);
    EXPECT_EQ(timesPlayed("soundpairs/"), 0);

    // The pair sounds at once, and is paid later although the next turn has begun.
    turn({0, 1, 2});
    EXPECT_EQ(timesPlayed("soundpairs/"), 1);
    EXPECT_EQ(coinsEarned(), 0);
    wait(700ms);
    EXPECT_EQ(coinsEarned(), 15);
    EXPECT_EQ(timesPlayed("gameok.mp3"), 0);
    winEveryRound("soundpairs");
    EXPECT_EQ(awaitGameOver(), 15 * kPairs);
    EXPECT_EQ(timesPlayed("soundpairs/"), kPairs);

    playAgain();
    pressPlay();
    awaitRound(1);
    EXPECT_EQ(game()->pCoins, 0);
    // Leaves while the coins for this pair are still to come.
    turn({0, 1});
    leaveToBoard();
}

TEST_F(SoundPairsTest, InARandomGameEachRoundDealsInstrumentsAfreshAndInAnOrderedOneTheFirstOnes) {
    const std::vector<std::string> inOrder{"guitar", "violin", "trumpet", "saxophone", "piano", "accordion"};
    for (const bool random : {true, false}) {
        if (random) {
            openGame("night/soundpairs");
        } else {
            openWith(R"(<objects maxwidth="740" maxheight="510">)");
        }
        pressPlay();
        std::vector<std::set<std::string>> rounds;
        for (int round = 1; round <= game()->pIterations; ++round) {
            awaitRound(round);
            rounds.push_back(instrumentsDealt());
            winRound();
        }
        awaitGameOver();
        ASSERT_EQ(rounds.size(), 5u);
        int firstOnes = 0, keptFromTheRoundBefore = 0;
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            // As many instruments from the head of the list as this round has pairs.
            const std::set<std::string> first(inOrder.begin(), inOrder.begin() + std::ssize(rounds[round]));
            firstOnes += rounds[round] == first;
            // std::ranges::includes needs sorted input, which a std::set gives. The test for round
            // > 0 comes first, because round - 1 would wrap at 0.
            keptFromTheRoundBefore += round > 0 && std::ranges::includes(rounds[round], rounds[round - 1]);
        }
        if (random) {
            // Chance may deal the first instruments once, so a random game is allowed one such
            // round, while the ordered one must have five.
            EXPECT_LE(firstOnes, 1) << "rounds of a random game that deal the first instruments of the list";
            EXPECT_LE(keptFromTheRoundBefore, 2) << "rounds of a random game that deal all of the round before";
        } else {
            EXPECT_EQ(firstOnes, 5) << "rounds of an ordered game that deal the first instruments of the list";
        }
        leaveToBoard();
    }
}

TEST_F(SoundPairsTest, AFoundPairPlaysTheSoundOfTheCardTurnedFirst) {
    // Each pair is two cards of its own: the guitar and the violin, and the drum and a silent bell.
    const std::string objects = R"(
          <object><item width="176" height="176" soundfile="soundpairs/guitar.mp3">soundpairs/guitar.png</item>
            <item width="176" height="176" soundfile="soundpairs/violin.mp3">soundpairs/violin.png</item></object>
          <object><item width="176" height="176" soundfile="soundpairs/drum.mp3">soundpairs/drum.png</item>
            <item width="176" height="176">soundpairs/bell.png</item></object>
        )";
    struct Turn {
        std::size_t first, second;
        // Empty when the pair must stay silent.
        std::string heard;
    };
    for (const auto& turns :
         {std::vector<Turn>{{0, 1, "guitar"}, {3, 2, ""}}, std::vector<Turn>{{1, 0, "violin"}, {2, 3, "drum"}}}) {
        // Without random="1", so that the cards lie in the order of the list and the indices above
        // hold.
        openWith(R"(<objects maxwidth="740" maxheight="510">)", objects);
        pressPlay();
        awaitRound(1);
        for (const auto& [first, second, heard] : turns) {
            const int before = timesPlayed("soundpairs/");
            turn({first, second});
            EXPECT_EQ(timesPlayed("soundpairs/"), before + (heard.empty() ? 0 : 1))
                << "cards " << first << " and " << second;
            if (!heard.empty()) {
                // Searches from the end, as the sounds of earlier turns are still in the list.
                const auto sound = std::ranges::find_if(played | std::views::reverse, [](const std::string& name) {
                    return name.find("soundpairs/") != std::string::npos;
                });
                EXPECT_EQ(instrumentOf(*sound), heard) << "cards " << first << " and " << second;
            }
            wait(800ms);
        }
        leaveToBoard();
    }
}

}  // namespace
}  // namespace lumka
