/*
 * Plays and records sounds on the simulated clock, where time moves only through step and wait, so
 * that lengths can be checked to the frame. Sounds are encoded in memory, and each play is tied to
 * an owner node and may report its end to a listener.
 */
#include "platform/audio/audio.h"

#include "platform/audio/recording.h"
#include "platform/audio/soundfile.h"
#include "support/enginetest.h"

namespace engine {
namespace {

class Sounds : public EngineTest {
protected:
    // A second's worth of silent samples on one channel, so the length follows from the sample
    // rate alone.
    SoundPtr oneSecond() {
        addResource("second.wav", *encodeSound(".wav", std::vector<std::int16_t>(kSampleRate), 1));
        return loadSound("second.wav");
    }
};

TEST_F(Sounds, LastTheirTrueLengthAndReportAStopLater) {
    std::vector<bool> ends;
    const auto note = [&](const SoundEnd& end) { ends.push_back(end.completed); };
    audio().reserveChannels(4);
    // The four reserved channels are skipped, which makes 5 the first free one. One loop means one
    // repeat: two seconds, or 60 frames, and the paused five seconds do not count.
    EXPECT_EQ(audio().play(oneSecond(), {.loops = 1}, stage(), note), 5);
    audio().pause(5);
    wait(5s);
    audio().resume(5);
    step(59);
    EXPECT_TRUE(ends.empty());
    step();
    EXPECT_EQ(ends, std::vector{true});

    audio().play(oneSecond(), {.channel = 2}, stage(), note);
    audio().stop(2);
    // Stopping does not call the listener on the spot; the report, with completed false, arrives
    // in the next step.
    EXPECT_EQ(ends.size(), 1u);
    step();
    EXPECT_EQ(ends, (std::vector{true, false}));
}

TEST_F(Sounds, AnEndlessOneStopsWithItsOwner) {
    const auto owner = stage().add<Group>();
    const int channel = audio().play(oneSecond(), {.loops = kForever}, *owner);
    wait(3s);
    EXPECT_TRUE(audio().isPlaying(channel));
    owner->removeSelf();
    step();
    EXPECT_FALSE(audio().isActive(channel));
}

TEST_F(Sounds, ARecordingPlaysBackAsWavAndAsAiff) {
    EXPECT_FALSE(Recording::start(stage(), {"none.wav", Directory::Temporary})) << "there is no microphone";
    // Static, because the host still holds its address when the test body ends.
    static struct : Microphone {
        bool start() override { return true; }
        void read(std::vector<std::int16_t>& samples) override {
            // Appends one frame's worth of samples and keeps those already in the buffer.
            samples.resize(samples.size() + kSampleRate / kFramesPerSecond, 99);
        }
        void stop() override {}
    } microphone;
    host.microphone = &microphone;
    startEngine();
    for (const Path& file : {Path{"take.wav", Directory::Temporary}, Path{"take.aif", Directory::Temporary}}) {
        const auto recording = Recording::start(stage(), file);
        step(29);
        recording.destroy();
        EXPECT_NEAR(loadSound(file)->duration.count(), 1000, 1);
    }
}

}  // namespace
}  // namespace engine
