/*
 * Drums by tapping the keys and watches what the game gives back: sounds, dance, coins, recordings
 * and their playback. Recording is driven by a fake microphone that a test has to plug in before
 * it opens the game. Time passes through waits, so the limits are tested by looking shortly before
 * and shortly after them.
 */
#include "core/booksystem/sceneitems/games/music/drumkit.h"

#include "core/usersmanagement/progressmanager.h"
#include "platform/device/device.h"
#include "support/apptest.h"

namespace lumka {
namespace {

// Each read appends one frame's worth of samples, so a recorder that reads once a frame gets a
// second of sound for a second of play. That is what makes the recorded lengths predictable.
// isOpen shows whether the game has let go of the microphone.
struct HummingMicrophone : Microphone {
    bool start() override { return isOpen = true; }
    void read(std::vector<std::int16_t>& samples) override {
        samples.insert(samples.end(), kSampleRate / kFramesPerSecond, 99);
    }
    void stop() override { isOpen = false; }
    bool isOpen = false;
};

class DrumKitTest : public AppTest {
protected:
    static Ref<DrumKitGame> game() { return current<DrumKitGame>(); }
    // Reads the length from the written file, so a recording must have been finished first.
    static double secondsRecorded() {
        return Seconds{loadSound({game()->pRecordFileName, Directory::Temporary})->duration}.count();
    }
    void drum(std::size_t hits) {
        // Goes round the keys, starting again at the first when there are more hits than keys.
        for (std::size_t hit = 0; hit < hits; ++hit) tap(*game()->pKeys[hit % game()->pKeys.size()]);
    }
    void plugInMicrophone() {
        host.microphone = &microphone;
        boot();
    }

    // The host keeps its address. As a static it outlives the fixture's own members, which are
    // destroyed before the base class.
    static inline HummingMicrophone microphone;
};

TEST_F(DrumKitTest, BriskDrummingBringsTheDanceAndACoinAtMostEveryFiveSeconds) {
    openGame("day/drumkit");
    EXPECT_TRUE(game()->pInstructions->isVisible);
    drum(13);
    EXPECT_FALSE(game()->pInstructions);
    EXPECT_EQ(timesPlayed("drumset/"), 13);
    require([] { return coinsEarned() == 1; }, "a coin", 1s);
    EXPECT_EQ(game()->pChicken->getCurrentAnimation(), "dance");
    EXPECT_NE(game()->pCharacter->getCurrentAnimation(1), "normalface");
    drum(5);
    snap("drumkit-brisk");
    // With the five above, this is another 13 hits, as many as earned the first coin, but too soon
    // after it to earn a second.
    drum(8);
    wait(11s);
    snap("drumkit-calm");
    EXPECT_EQ(coinsEarned(), 1);
    EXPECT_EQ(game()->pChicken->getCurrentAnimation(), "idle");
    drum(13);
    wait(1s);
    EXPECT_EQ(coinsEarned(), 2);

    // This reference does not keep the chicken alive, so it turns false once leaving the game
    // destroys it.
    const auto chicken = game()->pChicken;
    leaveToBoard();
    EXPECT_FALSE(chicken);
    openGame("day/drumkit");
    EXPECT_TRUE(game()->pInstructions);
    leaveToBoard();
    ProgressRecord& record = gProgressManager->pData[kUserId];
    EXPECT_EQ(record.finishedGames, 2);
    EXPECT_EQ(record.books["day"]["drumkit"], (GameEntry{false, 1}));
}

TEST_F(DrumKitTest, TwoFingersHitTwoDrumsAtOnceEvenWithoutAMicrophone) {
    openGame("day/drumkit");
    tap(*game()->pRecordButton);
    EXPECT_FALSE(game()->pRecordButton->isOn());
    // Neither finger is lifted, so the second drum is hit while the first is still held.
    press(centreOf(*game()->pKeys[0]), 0);
    press(centreOf(*game()->pKeys[1]), 1);
    EXPECT_EQ(timesPlayed("drumset/bass.mp3"), 1);
    EXPECT_EQ(timesPlayed("drumset/snare.mp3"), 1);
}

TEST_F(DrumKitTest, RecordsForAMinuteAtMostAndPlaysBack) {
    plugInMicrophone();
    openGame("day/drumkit");
    const auto record = game()->pRecordButton;
    const auto play = game()->pPlayRecordingButton;
    EXPECT_FALSE(play->isVisible);
    tap(*record);
    wait(59s);
    EXPECT_TRUE(record->isOn());
    // Now 60.4 seconds in, past the limit: the recording has stopped by itself and its playback
    // has begun.
    wait(1400ms);
    snap("drumkit-playback");
    EXPECT_TRUE(play->isOn());
    EXPECT_FALSE(record->isVisible);
    EXPECT_NEAR(secondsRecorded(), 60, 0.2);
    tap(*play);
    step();
    EXPECT_TRUE(record->isVisible);

    tap(*record);
    EXPECT_FALSE(play->isVisible);
    wait(2s);
    tap(*record);
    // About 2 seconds and not 62, as a new recording replaces the old one.
    EXPECT_NEAR(secondsRecorded(), 2, 0.2);
    wait(3s);
    EXPECT_FALSE(play->isOn());
    tap(*play);
    // Once by itself after each of the two recordings, and once for this tap.
    EXPECT_EQ(timesPlayed("drumsrecord.wav"), 3);
    wait(3s);
    // Leaves in the middle of a recording, which must close the microphone too.
    tap(*record);
    EXPECT_TRUE(microphone.isOpen);
    leaveToBoard();
    EXPECT_FALSE(microphone.isOpen);

    device().facts.platformName = "iPhone OS";
    openGame("day/drumkit");
    EXPECT_EQ(game()->pRecordFileName, "drumsrecord.aif");
}

}  // namespace
}  // namespace lumka
