/*
 * Starts a test copy of the app and checks the services behind its scenes: settings, string
 * tables, sound, rewards and a set of small helpers. What a start reads, such as the options file,
 * the device's language, the seed and the edition, is put in place first and then taken up by
 * another boot. Results are read from the global managers, from the saved files and from the
 * printed lines. Three of the sound cases close all scenes first, so that what they hear comes
 * from their own calls.
 */
#include <filesystem>

#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/analytics/analyticsmanager.h"
#include "core/libs/assetsdata.h"
#include "core/libs/instructions/countdown.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"
#include "core/libs/tabletext.h"
#include "core/libs/wallet/wallet.h"
#include "core/libs/xmlparser.h"
#include "platform/base/random.h"
#include "platform/storage/disk.h"
#include "platform/storage/jsonstore.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class Services : public AppTest {
protected:
    static std::string voice() {
        const SoundPtr sound = audio().soundOn(SoundManager::kVoiceOffChannel);
        return sound ? sound->name : "";
    }
};

TEST_F(Services, TheLanguageComesFromTheDeviceUnlessTheOptionsFileNamesAPlainCode) {
    const auto options = [](const std::string& language) {
        return "<config><language>" + language + "</language></config>";
    };
    // Each row holds the device's language, the options file and the language expected. An
    // unusable file leaves the choice to the device, where "ca" leads to "es" and "ja" to "en". A
    // usable file wins with "tr", but a language that is not a plain code, or an empty one, hands
    // the choice back to the device.
    const std::vector<std::array<std::string, 3>> cases{{"de", "", "de"},
                                                        {"ca", "<config>", "es"},
                                                        {"ja", "\xff garbage", "en"},
                                                        {"de", options("tr"), "tr"},
                                                        {"de", options("../../x"), "de"},
                                                        {"de", options(""), "de"}};
    EXPECT_TRUE(gConfig->pIsFirst);
    EXPECT_FALSE(wasPrinted("options.cfg")) << "a first start has no options file, and that is no fault";
    for (const auto& [deviceLanguage, file, expected] : cases) {
        sandbox.write("documents/options.cfg", file);
        // Else a file that cannot be read is read from the backup of the one before.
        std::filesystem::remove(sandbox.path("documents/options.cfg.backup"));
        host.facts.localeLanguage = deviceLanguage;
        printed.clear();
        boot();
        EXPECT_EQ(gConfig->getLanguage(), expected) << file;
        // A file that cannot be read counts as a first start even though it exists.
        EXPECT_EQ(gConfig->pIsFirst, !file.starts_with("<config><"));
        // An empty language in a usable file is passed over without a word, as the last row shows:
        // neither condition holds for it.
        EXPECT_EQ(wasPrinted("options.cfg"), gConfig->pIsFirst || file == options("../../x"))
            << "a file that is there but unusable, or a language that is left out, is told of";
    }
    gConfig->setMusicOn(false);
    EXPECT_EQ(files().read({"options.cfg", Directory::Documents}),
              "<?xml version=\"1.0\"?>\n<config>\n  <language>de</language>\n  <music>false</music>\n"
              "  <voice>true</voice>\n  <text>true</text>\n</config>");
    boot();
    EXPECT_FALSE(gConfig->getMusicOn());
}

TEST_F(Services, EverySettingIsSavedAtOnceButTheFileKeepsOnlyTheLanguageAndTheSwitches) {
    const auto saved = [](const std::string& name = "options.cfg") {
        return files().read({name, Directory::Documents}).value_or("");
    };
    struct Change {
        Callback make;
        std::string line;
    };
    // The separate text and voice languages still cause a save, but the file goes on naming the
    // main language, "en", until forceLanguage changes it.
    const std::vector<Change> changes{{[] { gConfig->setVoiceOn(false); }, "<voice>false</voice>"},
                                      {[] { gConfig->setTextOn(false); }, "<text>false</text>"},
                                      {[] { gConfig->setTextLanguage("fr"); }, "<language>en</language>"},
                                      {[] { gConfig->setVoiceLanguage("de"); }, "<language>en</language>"},
                                      {[] { gConfig->forceLanguage("it"); }, "<language>it</language>"}};
    EXPECT_EQ(gConfig->getTextLanguage(), std::nullopt);
    for (const auto& [make, line] : changes) {
        // Emptied before each change, so that the line found can only have come from this save.
        sandbox.write("documents/options.cfg", "");
        make();
        EXPECT_TRUE(saved().starts_with("<?xml") && saved().find(line) != std::string::npos) << line;
    }
    EXPECT_EQ(gConfig->getTextLanguage(), "it");
    EXPECT_EQ(gConfig->getVoiceLanguage(), "it");

    gConfig->setFileName("other.cfg");
    const std::string before = saved();
    gConfig->setMusicOn(false);
    EXPECT_EQ(saved(), before);
    EXPECT_NE(saved("other.cfg").find("<music>false</music>"), std::string::npos);

    // The boot reads options.cfg again: there music is still on, since it was switched off only in
    // other.cfg, and the voice language was not stored.
    boot();
    EXPECT_EQ(gConfig->getLanguage(), "it");
    EXPECT_FALSE(gConfig->getVoiceOn() || gConfig->getTextOn());
    EXPECT_TRUE(gConfig->getMusicOn());
    EXPECT_EQ(gConfig->getVoiceLanguage(), std::nullopt);
    EXPECT_EQ(gConfig->getAvailableLanguages().size(), 8u);
}

TEST_F(Services, TextsFallBackOnEnglishAndThenOnTheKey) {
    // Both sides are true for English, whose text equals the key, and false for the others, which
    // need a translation of their own. "tr" is not in the list and falls back.
    for (const std::string& language : gConfig->pAvailableLanguages)
        EXPECT_EQ(_->t("nine", language) == "nine", language == "en");
    EXPECT_EQ(_->t("nine", "tr"), "nine");
    const auto translated = [](const std::string& inside) {
        return _->getTranslationFromXML(xmlparser::ParseXmlText(inside), "fr");
    };
    const std::string german = R"(<translation lang="de">Hallo</translation>)";
    EXPECT_EQ(translated(""), std::nullopt);
    // A lone translation is used whatever its language. Two that are neither "fr" nor English give
    // an empty text, unlike no translation at all, which gives no value; English is taken as soon
    // as it is there.
    EXPECT_EQ(translated(german), "Hallo");
    EXPECT_EQ(translated(german + german), "");
    EXPECT_EQ(translated(german + R"(<translation lang="en">Hello</translation>)"), "Hello");

    addResource("resource/strings.lan", "<strings><string>");
    boot();
    EXPECT_EQ(_->t("nine", "de"), "nine");
    expectBrokenFiles({"resource/strings.lan"});
}

TEST_F(Services, AStringTableElsewhereMayFallBackOnAnotherLanguage) {
    // The same original appears twice. The first entry wins, so "fr" gets the fallback "Hello" and
    // not "Second".
    const std::string entries =
        R"(<string><original>Hallo</original><translations><translation lang="es">Hola</translation>
             <translation lang="en">Hello</translation></translations></string>
           <string><original>Hallo</original><translations><translation lang="fr">Second</translation>
             </translations></string>
           <string><original/><translations><translation lang="en">Lost</translation></translations></string>)";
    sandbox.write("documents/de.lan", R"(<strings originallanguage="de">)" + entries + "</strings>");
    // The fallback language, the language asked for, and the text.
    const std::vector<std::array<std::string, 3>> cases{
        {"en", "de", "Hallo"}, {"en", "ru", "Hello"}, {"es", "ru", "Hola"}, {"en", "fr", "Hello"}};
    for (const auto& [fallback, language, text] : cases) {
        Localize strings("pt");
        strings.setDefaultLanguage(fallback);
        strings.setPath(Directory::Documents, "de.lan");
        strings.init();
        EXPECT_EQ(strings.t("Hallo", language), text) << fallback << " " << language;
        EXPECT_EQ(strings.t(""), "") << "a string without its original is skipped";
    }
}

TEST_F(Services, MusicIsNotRestartedAndObeysItsSwitch) {
    playMainMusic("maintheme");
    playMainMusic("maintheme");
    EXPECT_EQ(timesPlayed("menu_loop"), 1);
    gConfig->setMusicOn(false);
    playMainMusic("endgame");
    resumeMainMusic();
    EXPECT_FALSE(audio().isPlaying(SoundManager::kMusicChannel));
    gConfig->setMusicOn(true);
    resumeMainMusic();
    EXPECT_TRUE(audio().isPlaying(SoundManager::kMusicChannel));
    for (const char* id : {"maintheme", "endgame", "arcademusic", "activitymusic"}) {
        EXPECT_GE(gSoundManager->getHandlerById(id)->duration, 20s) << id;
    }
}

TEST_F(Services, ASwitchThatIsOffSilencesItsChannelWhicheverWayASoundStartsThere) {
    scenes().closeAll();
    gSoundManager->preload("line", "resource/speech/en/g_2.mp3");
    constexpr int kMusic = SoundManager::kMusicChannel;
    constexpr int kVoice = SoundManager::kVoiceOffChannel;
    struct Way {
        std::string sound;
        int channel;
        Callback play;
    };
    const std::vector<Way> ways{
        {"music put on its channel", kMusic, [] { gSoundManager->forcePlaySound("maintheme", kMusic, kForever, 1); }},
        {"music", kMusic, [] { gSoundManager->playMusic("maintheme"); }},
        {"music resumed after a pause", kMusic,
         [] {
             gSoundManager->playMusic("maintheme");
             gSoundManager->pauseMusic();
             gSoundManager->resumeMusic();
         }},
        {"a line put on the voice's channel", kVoice, [] { gSoundManager->forcePlaySound("line", kVoice, 0, 1); }},
        {"a spoken line", kVoice, [] { gSoundManager->playVoiceOff("line"); }},
        {"a spoken line that cuts in", kVoice, [] { gSoundManager->playVoiceOff("line", true); }},
        {"a line of a sequence", kVoice, [] { gSoundManager->playVoiceOffSequence({"line"}); }},
        {"a spoken line resumed after a pause", kVoice,
         [] {
             gSoundManager->playVoiceOff("line");
             gSoundManager->pauseVoiceOff();
             gSoundManager->resumeVoiceOff();
         }},
    };
    for (const auto& [sound, channel, play] : ways) {
        for (const bool on : {false, true}) {
            // The other switch stands the other way, so that it cannot pass for this one.
            gConfig->setMusicOn(on == (channel == kMusic));
            gConfig->setVoiceOn(on == (channel == kVoice));
            // Endless music from the round before would otherwise still fill the channel.
            audio().stopAll();
            play();
            step();
            EXPECT_EQ(audio().isPlaying(channel), on)
                << sound << (on ? " is not heard with its switch on" : " is heard with its switch off");
        }
    }
}

TEST_F(Services, VoicesGiveWayOrCutInAndASequenceEndsWhenItIsCut) {
    scenes().closeAll();
    for (const std::string id : {"g_2", "g_3", "g_4"}) gSoundManager->preload(id, "resource/speech/en/" + id + ".mp3");
    gSoundManager->playVoiceOffSequence({"g_2", "g_3", "g_4"});
    gSoundManager->playVoiceOff("g_4");
    // While the sequence speaks, a line that does not cut in gives way, and directPlayVoiceOff
    // reports that by returning false.
    EXPECT_FALSE(gSoundManager->directPlayVoiceOff("g_5.mp3", "resource/speech/", false));
    ASSERT_TRUE(stepUntil([] { return voice().ends_with("g_3.mp3"); }));

    // Called with its defaults, it does cut in. That ends the sequence, so "g_4", which was still
    // to come, has not played after ten seconds.
    gSoundManager->directPlayVoiceOff("g_5.mp3");
    // A weak pointer does not keep the sound alive, so it expires once the line is over and its
    // holders have let go of it.
    const std::weak_ptr<const Sound> direct = audio().soundOn(SoundManager::kVoiceOffChannel);
    wait(10s);
    EXPECT_EQ(timesPlayed("g_4.mp3"), 0);
    EXPECT_TRUE(direct.expired());
}

TEST_F(Services, TheSoundManagerPausesEverythingAndLetsGoOfAllButWhatItMustKeep) {
    scenes().closeAll();
    gSoundManager->preload("kept", "resource/common/sound/tap.mp3", true);
    gSoundManager->preload("wrong", "resource/common/sound/wrong.mp3");
    // Loading it again without the flag must not undo the mark to keep it: dispose below still
    // leaves "kept".
    gSoundManager->preload("kept", "resource/common/sound/tap.mp3");
    // Ambience, music, voice and effects: playing, paused or idle.
    const auto channels = [] {
        std::string states;
        // One letter for each channel from 1 up to the effects. A paused sound is active but not
        // playing, so playing is ruled out first.
        for (int channel = 1; channel <= SoundManager::kFXChannel; ++channel)
            states += audio().isPlaying(channel) ? 'P' : audio().isActive(channel) ? 'p' : '-';
        return states;
    };
    struct Step {
        std::string what;
        Callback take;
        std::string channels;
        std::vector<std::string> loaded;
    };
    const std::vector<std::string> everything{"activitymusic", "arcademusic", "endgame", "kept", "maintheme", "wrong"};
    // Each pause is taken with all that it should pause still sounding.
    const std::vector<Step> steps{
        {"playing all four",
         [] {
             gSoundManager->playAmbience("wrong");
             gSoundManager->playMusic("maintheme");
             // The voice is given a piece of music, which is long enough to sound through the rows
             // that follow; the effect below is repeated for ever to the same end.
             gSoundManager->playVoiceOff("endgame");
             gSoundManager->playFX("wrong", kForever, true);
         },
         "PPPP", everything},
        {"pausing all", [] { gSoundManager->pauseAll(); }, "pppp", everything},
        {"resuming the music", [] { gSoundManager->resumeMusic(); }, "pPpp", everything},
        {"resuming the effects", [] { audio().resume(SoundManager::kFXChannel); }, "pPpP", everything},
        {"pausing the effects", [] { gSoundManager->pauseFX(); }, "pPpp", everything},
        {"resuming the rest",
         [] {
             gSoundManager->resumeAmbience();
             gSoundManager->resumeVoiceOff();
             audio().resume(SoundManager::kFXChannel);
         },
         "PPPP", everything},
        {"pausing the effects as all four play", [] { gSoundManager->pauseFX(); }, "PPPp", everything},
        {"letting go", [] { gSoundManager->dispose(); }, "----", {"kept"}},
        {"letting go of all", [] { gSoundManager->destroy(); }, "----", {}}};
    for (const auto& [what, take, expected, loaded] : steps) {
        take();
        step();
        EXPECT_EQ(channels(), expected) << "after " << what << ", the ambience, music, voice and effects channels "
                                        << "should be playing (P), paused (p) or idle (-)";
        EXPECT_EQ(gSoundManager->getLoadedSounds(), loaded) << what;
    }

    for (const std::optional<float> volume : {std::optional{0.7f}, std::optional<float>{}}) {
        gSoundManager->setMusicVolume(volume);
        gSoundManager->preload("music", "resource/common/sound/music/win_loop.mp3");
        // In the second round the same piece is still on the channel; stopping it lets playMusic
        // start afresh at the new volume.
        gSoundManager->stopMusic();
        gSoundManager->playMusic("music");
        EXPECT_FLOAT_EQ(audio().volume(SoundManager::kMusicChannel), volume.value_or(1));
    }
}

TEST_F(Services, RandomOrdersAreNeverTheIdentityAndDrawsEnd) {
    std::set<std::vector<int>> orders;
    for (int draw = 0; draw < 200; ++draw) orders.insert(unsortedTable(3));
    // Three items have six orders; without the identity five remain. If these are equally likely,
    // 200 draws miss one with a chance far below one in a billion.
    EXPECT_EQ(orders.size(), 5u);
    EXPECT_FALSE(orders.contains({1, 2, 3}));
    EXPECT_EQ(unsortedTable(1), std::vector{1});
    // Out of 1 to 3 with 1 and 3 used, 2 is left. With all numbers used, the draw ends without a
    // value.
    EXPECT_EQ(randomNotRepeated({1, 3}, 3), 2);
    EXPECT_EQ(randomNotRepeated({1, 2}, 2), std::nullopt);
}

TEST_F(Services, TheSmallHelpersKeepToTheirEdges) {
    const auto box = stage().addAt<Rect>({100, 100}, Size{100, 100});
    // The box is centred on its position, so it spans 50 to 150 both ways. 51 and 149 are inside,
    // while the edges themselves are not.
    const std::vector<std::pair<Vec2, bool>> points{
        {{100, 100}, true}, {{51, 149}, true}, {{50, 100}, false}, {{100, 150}, false}, {{151, 100}, false}};
    for (const auto& [point, inside] : points)
        EXPECT_EQ(isPointInside(point, *box), inside) << point.x << " " << point.y;

    const Color orange = hex2rgb("#FF8000");
    EXPECT_EQ(orange.r, 1);
    // 80 in hexadecimal is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(orange.g, 0.502, 0.001);
    EXPECT_EQ(hex2rgb(std::nullopt), kTransparent);

    struct Table {
        std::string json;
        std::string text;
        std::size_t length;
    };
    // Keys are written bare if they are plain names, such as "_y", and in brackets if they hold a
    // space or begin with a digit. Text with double quotes in it goes in single quotes, and text
    // with both kinds goes in double quotes with the inner ones escaped. The length counts the top
    // level only, so a nested table is one entry.
    const std::vector<Table> tables{
        {R"([1, "a", true, [2]])", R"({1,"a",true,{2}})", 4},
        {R"({"name": 1, "two words": 2, "1x": {"_y": "z"}})", R"({name=1,["two words"]=2,["1x"]={_y="z"}})", 3},
        {R"({"a": "say \"hi\"\n", "b": "it's \"x\""})", R"({a='say "hi"\n',b="it's \"x\""})", 2}};
    for (const auto& [json, text, length] : tables) {
        EXPECT_EQ(tostring(Json::parse(json)), text);
        EXPECT_EQ(getLength(Json::parse(json)), length) << json;
    }
    EXPECT_EQ(getLength(std::map<int, int>{{1, 1}, {5, 5}}), 2u);

    std::vector<int> list{1, 2};
    EXPECT_EQ(&merge(list, {3}), &list);
    // The list is both source and target: the three items it held at the start are appended, not
    // those added meanwhile.
    EXPECT_EQ(merge(list, list), (std::vector{1, 2, 3, 1, 2, 3}));
    // The result is the place of the first match, counted from 0. The second 3, at the end, stays.
    EXPECT_EQ(removeItem(list, 3), 2u);
    EXPECT_EQ(removeItem(list, 7), std::nullopt);
    EXPECT_EQ(list, (std::vector{1, 2, 1, 2, 3}));

    using Pieces = std::vector<std::string>;
    EXPECT_EQ(explode("a,,b,", ","), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(explode("1.5.x", "."), (Pieces{"1", "5", "x"}));
    EXPECT_EQ(explode("", ","), (Pieces{""}));
    EXPECT_EQ(explode("a", ""), std::nullopt);
    EXPECT_EQ(unsortTable(Pieces{"a", "b"}), (Pieces{"b", "a"}));
    EXPECT_EQ(unsortTable(Pieces{"a"}), Pieces{"a"});
    EXPECT_EQ(unsortedTable(0), std::vector<int>{});
}

TEST_F(Services, StartUpThrowsAwayTheFirstTwoNumbersOfTheHostsSeed) {
    for (const std::uint64_t seed : {1u, 20261229u}) {
        host.seed = seed;
        boot();
        // A second generator with the same seed drops two numbers and must then agree on the
        // third. Over a range up to 2 to the power 30, a chance match is unlikely.
        Random expected(seed);
        expected.real();
        expected.real();
        EXPECT_EQ(rng().between(0, 1 << 30), expected.between(0, 1 << 30)) << seed;
        EXPECT_FALSE(gAnalytics->logEvent("Games", "start_game", "clock")) << "this edition sends nothing";
    }
}

TEST_F(Services, AStartAsShippedPrintsNothingNotEvenOnASpoiledOptionsFile) {
    const auto storeEdition = [] {
        return Edition::parse(*engine::disk::read(std::string{LUMKA_EDITIONS_DIR} + "/android.json"));
    };
    const std::vector<std::pair<std::string, std::function<Edition()>>> editions{{"free", Edition::shipped},
                                                                                 {"store", storeEdition}};
    for (const auto& [name, edition] : editions) {
        // Each edition gets a documents folder of its own, so its first start finds no options
        // file from the other.
        const std::string folder = "first-start-" + name;
        host.directories.documents = sandbox.path(folder);
        const auto start = [&](const std::string& on) {
            printed.clear();
            boot([&](Edition& booted) { booted = edition(); });
            wait(5s);
            EXPECT_EQ(printed, std::vector<std::string>{}) << "the " << name << " edition prints on " << on;
        };
        start("its first start");
        EXPECT_TRUE(files().exists({"options.cfg", Directory::Documents})) << name;
        sandbox.write(folder + "/options.cfg", "not a config");
        std::filesystem::remove(sandbox.path(folder + "/options.cfg.backup"));
        start("a spoiled options file");
    }
}

TEST_F(Services, BoxesOverlapAtAnEdgeAndMeetAlongTheShallowerAxis) {
    const auto box = [](Vec2 at) { return stage().addAt<Rect>(at, Size{100, 100}); };
    // Centres 100 apart make boxes of 100 just touch, which counts as an overlap; at 101 there is
    // a gap of 1.
    EXPECT_TRUE(objectsOverlap(box({0, 0}), box({100, 20})));
    EXPECT_FALSE(objectsOverlap(box({0, 0}), box({101, 20})));
    // The boxes share 10 along x and 80 along y, so they meet along x. In the next pair the
    // figures are the other way round.
    EXPECT_EQ(objectsOverlap(box({0, 0}), box({90, 20})).axis, Axis::X);
    EXPECT_EQ(objectsOverlap(box({20, 0}), box({0, 90})).axis, Axis::Y);
}

TEST_F(Services, TheAnimalDictionaryFiltersByLanguageAndMedia) {
    // "base" holds the media and facts, and a language holds the translations. "ANT" is empty in
    // both, so it drops out wherever something is asked of it.
    addResource(
        "animals.json",
        R"({"base": {"OWL": {"image": ["owl.png"], "spine": ["owl", 0.5], "flies": true, "audiofile": "owl.mp3"},
                                              "ANT": {}},
                                    "de": {"OWL": {"translation": "Eule"}, "ANT": {}}})");
    AssetsData animals;
    animals.load("animals.json");
    EXPECT_EQ(animals.getWords({}).size(), 2u);
    const auto german = animals.getWords({.language = "de"});
    ASSERT_EQ(german.size(), 1u);
    EXPECT_EQ(german.front().word, "Eule");
    EXPECT_TRUE(german.front().flies);
    EXPECT_EQ(german.front().audio, "owl.mp3");
    EXPECT_EQ(animals.getWords({.hasSound = true}).size(), 1u);
    EXPECT_FALSE(animals.getItem("ANT", {.language = "base", .hasImage = true}));
    // Without a language getItem finds nothing, though getWords without one counted both.
    EXPECT_FALSE(animals.getItem("OWL", {}));
}

TEST_F(Services, HintsKeepTheirTimes) {
    const auto drag = stage().add<DragHint>(DragHintOptions{.from = {0, 0}, .to = {100, 0}});
    const auto dial = stage().add<Countdown>();
    drag->startAnimation();
    dial->start(4400ms);
    wait(1100ms);
    EXPECT_FLOAT_EQ(drag->x, 100);
    // A quarter of 4400 ms has passed, and a quarter of a turn is 90 degrees.
    EXPECT_NEAR(dial->degrees(), 90, 1);
    EXPECT_TRUE(dial->pActive);
    wait(1100ms);
    // The hint takes 1100 ms for each way, so at 2200 ms it is back at its start.
    EXPECT_FLOAT_EQ(drag->x, 0);
    wait(3s);
    EXPECT_EQ(dial->degrees(), 360);
    EXPECT_FALSE(dial->pActive);
    dial->reset();
    // reset leaves the dial stopped: after another second it is still at 0, and its total time is
    // back at 1000 ms.
    wait(1s);
    EXPECT_EQ(dial->degrees(), 0);
    EXPECT_EQ(dial->pTotalTime, 1000ms);

    for (const bool backVisible : {false, true}) {
        const auto hint = stage().add<DragHint>(DragHintOptions{.to = {100, 0}, .backvisible = backVisible});
        hint->startAnimation();
        // 1800 ms falls in the way back, which runs from 1100 to 2200 ms.
        wait(1100ms + 700ms);
        EXPECT_EQ(hint->alpha, backVisible ? 1 : 0) << "on the way back";
    }
}

TEST_F(Services, ARewardIsCreditedAtOnceAndFliesAsManyCoinsAsItAsksFor) {
    const auto coinsInFlight = [] {
        return std::ranges::count_if(findAll<Image>(stage()), [](const Ref<Image>& image) {
            return image->fileName().ends_with("coinicon.png");
        });
    };
    const auto savedCoins = [] {
        return loadTable({"users.json", Directory::Documents})->at("10")["coins"].get<int>();
    };
    struct Reward {
        std::string platform;
        int amount;
        RewardStyle style;
        long flying;
        int sounds;
    };
    // A plain reward flies one coin whatever its amount; a burst flies one per coin up to ten, so
    // 25 gives 10 and 3 gives 3. Unless muted, there is one sound for each coin in flight and one
    // more, so 10 coins make 11. On "OEM" no coin flies and just the one sound is left.
    const std::vector<Reward> rewards{{"amazonunderground", 15, {}, 1, 2},
                                      {"amazonunderground", 25, {.burst = true}, 10, 11},
                                      {"amazonunderground", 3, {.burst = true}, 3, 4},
                                      {"amazonunderground", 15, {.mute = true}, 1, 0},
                                      {"OEM", 15, {}, 0, 1}};
    for (const auto& [platform, amount, style, flying, sounds] : rewards) {
        boot([&](Edition& edition) { edition.flags.platform = platform; });
        const int before = savedCoins();
        const int soundsBefore = timesPlayed("addgems") + timesPlayed("collectgem");
        gWallet->addCoins(amount, stage().contentCentre(), style);
        EXPECT_EQ(savedCoins(), before + amount);
        EXPECT_EQ(coinsInFlight(), flying);
        EXPECT_EQ(gWallet->pText->text(), std::to_string(before)) << "before the coins arrive";
        wait(2s);
        EXPECT_EQ(coinsInFlight(), 0);
        EXPECT_EQ(timesPlayed("addgems") + timesPlayed("collectgem") - soundsBefore, sounds) << amount;
        // The shown figure rises when the coins land. With none in flight it stays as it was,
        // although the saved balance has grown.
        EXPECT_EQ(gWallet->pText->text(), std::to_string(flying > 0 ? before + amount : before));
        EXPECT_FALSE(gWallet->pEmitterTrash.empty()) << "the star bursts are kept for five seconds";
        wait(5s);
        EXPECT_TRUE(gWallet->pEmitterTrash.empty());
    }
}

}  // namespace
}  // namespace lumka
