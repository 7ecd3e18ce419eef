/*
 * Runs every callback in the table below from an action string in a real scene and checks its
 * effect on items, sounds or the scene shown. A row names a callback, its ids and parameters, a
 * preparation and a test of the effect. The fixture turns the rows into the action string of one
 * trigger item, with an event named after the callback, and opens a book made of that scene. The
 * test then walks the rows in order: it prepares, sees that the effect is not there yet, fires the
 * event and looks again. Rows share the running app, so each one starts from what the earlier ones
 * left behind.
 */
#include "core/booksystem/actioncallbacks.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/scenes/bookscene.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/spineobject.h"
#include "core/globals.h"
#include "core/navigation.h"
#include "platform/render/bitmap.h"
#include "scenes/gamecompleted/gamecompleted.h"
#include "support/apptest.h"

namespace lumka {
namespace {

/// Two scenes alike, with an item of each kind that a callback acts on, and the item "trigger", whose action string
/// `ACTIONS` fills in. "a" is a short sound, "b" another, "long" one that lasts.
constexpr std::string_view kScene = R"x(<scene type="bookscene">
    <preloading><sound id="a" iscommonresource="1">sound/tap.mp3</sound>
                <sound id="b" iscommonresource="1">sound/wrong.mp3</sound>
                <sound id="long" iscommonresource="1">sound/music/menu_loop.mp3</sound></preloading>
    <sequences><sequence id="s" loop="0"><task time="100" actions="t:(playFX,[],[a])"/></sequence>
               <sequence id="q" loop="0"><task time="100" actions="t:(playFX,[],[b])"/></sequence></sequences>
    <layers><layer deep="1">
      <item type="image" id="shown" iscommonresource="1" width="10" height="10" visible="0" alpha="0">restart.png</item>
      <item type="image" id="hidden" iscommonresource="1" width="10" height="10">restart.png</item>
      <item type="image" id="moved" iscommonresource="1" width="10" height="10" top="400"><file>restart.png</file>
        <transitions><transition id="up" y="200" time="300"/></transitions></item>
      <item type="animation" id="sprite"><spritesheets><spritesheet id="s" image="sheet.png" sheetdata="sheet"/></spritesheets>
        <sequences><sequence name="idle" sheet="s" start="1" framecount="1" loopcount="1"/>
                   <sequence name="walk" sheet="s" start="1" framecount="2" loopcount="1" framessecond="4"/>
                   <sequence name="rest" sheet="s" start="2" framecount="1" loopcount="0"/></sequences></item>
      <item type="emitter" id="sparks" path="resource/particles/">drag</item>
      <item type="progressbar" id="bar"/>
      <item type="spineobject" id="fox" iscommonresource="1" skeletonfile="lumka.json"/>
      <item type="game" id="game" gamemodule="sortandclassify.classify"/>
      <item type="image" id="trigger" iscommonresource="1" width="10" height="10" actions="ACTIONS">restart.png</item>
    </layer></layers></scene>)x";

class ActionCallbacks : public AppTest {
protected:
    /// A callback, what it is given, what is made ready before it runs, what it brings about, and what a child
    /// would notice when it does not, where the callback's name does not say it.
    struct Row {
        // Serves both as the callback's name and as the name of the event that sets it off, so two
        // rows with the same callback would fire together.
        std::string callback;
        // Several ids or parameters are joined by "|", as in "walk|0|rest". An empty string gives
        // an empty pair of brackets in the action.
        std::string ids;
        std::string params;
        // Left as {} when nothing has to be made ready; the loop skips an empty function.
        std::function<void()> prepare;
        // Called twice for a row, first expecting false and then true, so it must give an honest
        // answer before the callback has run. It may let time pass itself.
        std::function<bool()> done;
        std::string otherwise;
    };

    /// Opens scene "one", whose trigger runs each row's callback on the event named after it.
    void open(const std::vector<Row>& rows) {
        // The row for "show" becomes show:(show,[shown],[300]); and the others follow it, so a
        // single item holds the whole table.
        std::string actions;
        for (const Row& row : rows) {
            actions += row.callback + ":(" + row.callback + ",[" + row.ids + "],[" + row.params + "]);";
        }
        // Takes off the semicolon behind the last action. The table must have at least one row,
        // since an empty string has no last character to remove.
        actions.pop_back();
        // The scene text is a constant, so the action string goes into a copy. The placeholder is
        // found by its capitals, as the attribute's own name is in small letters, and 7 is its
        // length.
        std::string scene{kScene};
        scene.replace(scene.find("ACTIONS"), 7, actions);
        // Position 7 is just behind "<scene ", so the id becomes the first attribute. The
        // insertion works on a fresh copy, which lets one text yield both scenes.
        const auto withId = [&](const std::string& id) { return std::string{scene}.insert(7, "id=\"" + id + "\" "); };
        // The sheet is 4 by 2 pixels, cut by the JSON below into two frames of 2 by 2 that start
        // at x 0 and x 2.
        addResource("books/test/sheet.png", Bitmap(4, 2).encodePng());
        addResource(
            "books/test/sheet.json",
            R"({"frames": [{"x": 0, "y": 0, "width": 2, "height": 2}, {"x": 2, "y": 0, "width": 2, "height": 2}]})");
        // Scene "two" has its own trigger with the same actions. The last row depends on it,
        // because by then "gotoScene" has left scene "one".
        addResource("books/test/scenes.xml",
                    R"(<book id="test"><scenes>)" + withId("one") + withId("two") + "</scenes></book>");
        gBookManager->loadBook("test");
        gBookManager->gotoScene("one");
        awaitScene(scenename::kBookScene);
    }

    // The event carries a progress of 3 out of 5 and a result of 7 coins whichever callback it is
    // meant for. The "update" row expects the 3/5 and the "notifyProgManager" row the 7.
    void fire(const std::string& event) {
        item("trigger")->dispatchEvent(
            {.name = event, .progress = GameProgress{3, 5}, .params = GameResult{.coins = 7}});
    }

    // These helpers look their object up at every call and keep nothing, so they still work after
    // a row has changed the scene.
    static BookScene& scene() { return *current<BookScene>(); }
    static ActionsManager& actions() { return *scene().getActionsManager(); }
    static Group& group(const std::string& id) { return *item(id)->pDisplayGroup; }
    static Sprite& sprite() { return *item("sprite").as<AnimationItem>()->pMainSprite; }
    static Emitter& sparks() { return *item("sparks").as<EmitterItem>()->pEmitter; }
    static ProgressBar& bar() { return *item("bar").as<ProgressBar>(); }
    static SpineObject& fox() { return *item("fox")->pDisplayGroup.as<SpineObject>(); }
    // Gives "" for a channel without a sound, the file name while it plays, and "paused " before
    // the name when it is held. One string comparison thus checks both the file and its state.
    static std::string on(int channel) {
        const SoundPtr sound = audio().soundOn(channel);
        return !sound ? "" : (audio().isPlaying(channel) ? "" : "paused ") + sound->name;
    }
    bool heard(std::string_view part) const { return timesPlayed(part) > 0; }
    /// Whether the sound on the channel still plays once as long again as it lasts has passed.
    bool outlasts(int channel) {
        // Keeps the sound found at the start and compares it with the one there after its full
        // length. A sound that plays once has left the channel by then, while a looping one is
        // still the same object.
        const SoundPtr sound = audio().soundOn(channel);
        if (!sound) return false;
        wait(sound->duration);
        return audio().soundOn(channel) == sound;
    }
    // Takes two readings of y half a second apart. The row that uses it sets off a move lasting 60
    // seconds, so the item is still under way unless the callback has stopped it.
    bool standsStill(const Node& node) {
        const float y = node.y;
        wait(500ms);
        return node.y == y;
    }
};

TEST_F(ActionCallbacks, EachRunsByItsNameAndDoesWhatItSays) {
    using S = SoundManager;
    // The scene gives "sound/tap.mp3" and marks it as a common resource; the sound system knows it
    // by this full path. The menu file is what both "long" and "maintheme" play.
    const std::string tap = "resource/common/sound/tap.mp3";
    const std::string wrong = "resource/common/sound/wrong.mp3";
    const std::string menu = "resource/common/sound/music/menu_loop.mp3";
    // The inner function copies the channel and the file name. It is stored in a row and called
    // long after this one has returned, so references to the parameters would dangle.
    const auto playing = [&](int channel, const std::string& file) { return [=] { return on(channel) == file; }; };
    // Relies on the prefix that on() puts before the name of a held sound, so a sound that goes on
    // playing does not pass.
    const auto paused = [&](int channel, const std::string& file) { return playing(channel, "paused " + file); };
    const auto silent = [](int channel) { return [=] { return !audio().isActive(channel); }; };
    const auto startedOnce = [&](int channel, const std::string& file) {
        return [=, this] { return on(channel) == file && timesPlayed(file) == 1; };
    };
    const auto music = [] { gSoundManager->playMusic("maintheme"); };
    const auto ambience = [] { gSoundManager->playAmbience("long"); };
    const auto voice = [] { gSoundManager->playVoiceOff("long"); };
    // Starts both sequences, one heard as tap and the other as wrong. Stopping "s" must silence
    // the first and leave the second going, which playing "s" alone could not show.
    const auto both = [this] { actions().playSequence("s"), actions().playSequence("q"); };
    // Compares the whole list, so a wrong order, a repeat or a further sound fails as well.
    const auto inTurn = [&] { return played == std::vector{tap, wrong}; };
    // The name is checked first, so the cast and the coins are reached only when the
    // game-completed overlay is the one showing.
    const auto gameOverWithItsCoins = [] {
        return scenes().overlayName() == scenename::kGameCompleted &&
               scenes().overlay().as<GameCompleted>()->pCoins == 7;
    };
    // Both counters are captured by reference in the rows and in the listener connected below, so
    // they are declared ahead of them. Preparations set okRuns back to 0; starts is used by one
    // row and needs no reset.
    int starts = 0;
    int okRuns = 0;

    // "nextParagraph", "previousParagraph" and "gotoPage" ask for what no item of this app does.
    const std::vector<Row> rows{
        {"show", "shown", "300", {}, [] { return group("shown").isVisible && group("shown").alpha == 1; }},
        {"hide", "hidden", "", {}, [] { return !group("hidden").isVisible; }},
        {"play", "sprite", "walk|0|rest", {}, [] { return sprite().sequence() == "rest"; }},
        {"stop", "sprite", "", [] { sprite().play(); }, [] { return !sprite().isPlaying(); }},
        // What is playing goes on after a "play", but not after this.
        {"playRandomLoop", "sprite", "walk|100|100", [this] { fire("play"); },
         [] { return sprite().sequence() == "walk"; }},
        {"playTransition", "moved", "up", {}, [] { return group("moved").y == 200; }},
        {"stopTransitions", "moved", "", [] { group("moved").to({.y = 900}, {.time = 60s}); },
         [this] { return standsStill(group("moved")); }},
        {"playSequence", "", "s", {}, [&] { return heard(tap) && !heard(wrong); }},
        {"stopSequence", "", "s", both, [&] { return !heard(tap) && heard(wrong); }},
        {"stopAllSequences", "", "", both, [&] { return played.empty(); }},
        {"resetText", "bar", "", [] { bar().update(); }, [] { return bar().level() < 0.01f; }},
        {"reset", "bar", "", [] { bar().update(); }, [] { return bar().level() < 0.01f; }},
        {"update", "bar", "", [] { bar().reset(); }, [] { return bar().pDesiredScale == 3.f / 5; }},
        {"playMusic", "", "maintheme", [] { gSoundManager->stopMusic(); },
         [&] { return on(S::kMusicChannel) == menu && outlasts(S::kMusicChannel); },
         "the music stops after playing once"},
        {"stopMusic", "", "", music, silent(S::kMusicChannel)},
        {"pauseMusic", "", "", music, paused(S::kMusicChannel, menu)},
        {"resumeMusic", "", "", [&] { music(), gSoundManager->pauseMusic(); }, playing(S::kMusicChannel, menu)},
        {"playAmbience", "", "long", {}, playing(S::kAmbienceChannel, menu)},
        {"stopAmbience", "", "", ambience, silent(S::kAmbienceChannel)},
        {"pauseAmbience", "", "", ambience, paused(S::kAmbienceChannel, menu)},
        {"resumeAmbience", "", "", [&] { ambience(), gSoundManager->pauseAmbience(); },
         playing(S::kAmbienceChannel, menu)},
        // Two ids run it twice: the second time the effect is playing, and goes on undisturbed.
        {"playFX", "x|x", "a|true|1", {}, startedOnce(S::kFXChannel, tap), "the effect restarts at every stroke"},
        {"stopFX", "", "", [] { gSoundManager->playFX("a", kForever, true); }, silent(S::kFXChannel)},
        {"playVoiceOff", "", "long", {}, playing(S::kVoiceOffChannel, menu)},
        {"playVoiceOffSequence", "", "a|b", {}, inTurn},
        {"stopVoiceOff", "", "", voice, silent(S::kVoiceOffChannel)},
        {"pauseVoiceOff", "", "", voice, paused(S::kVoiceOffChannel, menu)},
        {"resumeVoiceOff", "", "", [&] { voice(), gSoundManager->pauseVoiceOff(); },
         playing(S::kVoiceOffChannel, menu)},
        {"stopEmitter", "sparks", "", {}, [] { return sparks().state() == Emitter::State::Stopped; }},
        {"startEmitter", "sparks", "", {}, [] { return sparks().state() == Emitter::State::Playing; }},
        {"pauseEmitter", "sparks", "", {}, [] { return sparks().state() == Emitter::State::Paused; }},
        {"setAnimation", "fox", "ok|true", [&] { fox().setAnimation(0, "idle", true), okRuns = 0; },
         [&] {
             // Leaves before the wait below when another animation is showing, which is the case
             // in the check before the callback runs.
             if (fox().getCurrentAnimation() != "ok") return false;
             // Gives "ok" the time for one more full run. A count above 1 then means that it came
             // round again instead of stopping after the first.
             wait(*fox().getAnimationDuration("ok"));
             return okRuns > 1;
         },
         "Lumka's \"ok\" stops after one go"},
        // Only once "ok" has run its course.
        {"addAnimation", "fox", "wrong|true|0", [&] { fox().setAnimation(0, "ok", false), okRuns = 0; },
         [&] { return okRuns == 1 && fox().getCurrentAnimation() == "wrong"; }},
        {"startGame", "game", "",
         [&] {
             // Connected while the rows run, since the item does not exist when the table is
             // built. The comparison adds 1 for "startgame" and 0 for other events.
             item("game")->events.connect(scene(),
                                          [&](const ItemEvent& event) { starts += event.name == "startgame"; });
         },
         [&] { return starts == 1; }},
        {"notifyProgManager", "game", "", {}, gameOverWithItsCoins},
        {"gotoScene", "", "two", [] { scenes().hideOverlay(); },
         [] { return gBookManager->getCurrentSceneName() == "two"; }},
        {"startReading", "", "", [] { gBackTo.bookId = "day"; },
         [] { return scenes().sceneName() == scenename::kActivities; }},
    };
    // The table was built before any scene was open, so its functions must not touch an item until
    // they are called. From here on the items exist.
    open(rows);
    // Counts the completed runs of "ok" alone, for the two rows that deal with the fox's
    // animations.
    fox().spine.connect(scene(), [&](const AnimationNotice& notice) {
        okRuns += notice.phase == AnimationPhase::Complete && notice.animationName == "ok";
    });
    // The order matters. "gotoScene" closes the overlay that "notifyProgManager" opened and leaves
    // scene "one" with the listeners' items, and "startReading" leaves the book, so these two
    // stand at the end.
    for (const auto& [callback, ids, params, prepare, done, otherwise] : rows) {
        // Forgets the sounds of earlier rows, so that the check before the callback sees just what
        // this row's preparation has set off.
        played.clear();
        if (prepare) prepare();
        wait(1s);
        // An effect that is already there would prove nothing about the callback, so a row whose
        // test holds too early fails here.
        EXPECT_FALSE(done()) << callback << " before it runs";
        // Drops the sounds that the preparation made. "stopSequence" needs this: tap was heard
        // while both sequences ran, and must not be heard from now on.
        played.clear();
        fire(callback);
        wait(2s);
        EXPECT_TRUE(done()) << callback << (otherwise.empty() ? "" : ": " + otherwise);
    }
}

}  // namespace
}  // namespace lumka
