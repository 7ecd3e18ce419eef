#include "platform/audio/sound.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "platform/particles/emitter.h"
#include "platform/skeleton/skeletondata.h"
#include "platform/storage/imagesize.h"
#include "platform/storage/jsonstore.h"
#include "platform/storage/lenientjson.h"
#include "support/enginetest.h"
#include "support/fulldisk.h"

namespace engine {
namespace {

class Storage : public EngineTest {};

TEST_F(Storage, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const Path file{"record.json", Directory::Documents};
    ASSERT_TRUE(saveTable({{"coins", 1}}, file));

    std::optional<FullDisk> full{std::in_place};
    const bool saved = saveTable({{"coins", std::string(1000, 'x')}}, file);
    const bool savedAgain = saveTable({{"coins", std::string(1000, 'y')}}, file);
    full.reset();

    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedAgain);
    EXPECT_EQ(std::ranges::count_if(printed, [](const auto& line) { return line.starts_with("record.json: "); }), 1)
        << "said once";
    EXPECT_EQ(loadTable(file)->at("coins"), 1);
    EXPECT_FALSE(files().exists({"record.json.part", Directory::Documents}));
    EXPECT_TRUE(saveTable({{"coins", 2}}, file));
    EXPECT_EQ(loadTable(file)->at("coins"), 2);
}

TEST_F(Storage, NamesCannotLeaveTheirDirectory) {
    sandbox.write("secret", "x");
    sandbox.write("documents/a/b", "x");
    for (const std::string& name : {std::string{"../secret"}, std::string{"a/../../secret"}, sandbox.path("secret")}) {
        EXPECT_FALSE(files().read({name, Directory::Documents})) << name;
        EXPECT_FALSE(files().write({name, Directory::Documents}, "y")) << name;
    }
    EXPECT_FALSE(files().write("fonts/fonts.json", "y"));
}

TEST_F(Storage, ImageSizesComeFromTheHeader) {
    const Bitmap picture(30, 20);
    EXPECT_EQ(imageSizeOf(picture.encodePng()), (Size{30, 20}));
    EXPECT_EQ(imageSizeOf(picture.encodeJpeg()), (Size{30, 20}));
}

TEST_F(Storage, CutOffAndGarbageFilesAreListedAndShowNothing) {
    const std::string rig = "resource/common/lumka";
    const std::string png = *files().read(rig + ".png");
    const auto showImage = [](const std::string& name) { stage().addAt<Image>({100, 100}, name, Size{200, 200}); };
    struct Case {
        std::string whole;
        std::function<void(const std::string&)> use;
        /// The longest start of it that must still fail.
        std::size_t longestCut = whole.size() / 2;
    };
    const std::vector<Case> cases{
        {png, showImage},
        {Bitmap::decode(png)->encodeJpeg(), showImage},
        {*files().read("resource/common/sound/gameok.mp3"), [](const auto& name) { EXPECT_FALSE(loadSound(name)); },
         60},
        {*files().read(rig + ".json"),
         [&](const auto& name) { EXPECT_FALSE(skeletons().load(name, rig + ".atlas", "resource/common/")); }},
        {R"({"frames": []})", [&](const auto& name) { EXPECT_FALSE(ImageSheet::load(rig + ".png", name)); }},
        {R"({"textureFileName": "a"})", [](const auto& name) { stage().add<Emitter>(name); }},
    };
    std::vector<std::string> names;
    for (const Case& sample : cases) {
        for (const std::string& damaged :
             {sample.whole.substr(0, sample.longestCut), sample.whole.substr(0, 5), std::string{},
              std::string(100000, '['), std::string{R"({"bones": [{"name": 5}], "frames": 1})"}}) {
            addResource(names.emplace_back("damaged" + std::to_string(names.size())), damaged);
            sample.use(names.back());
        }
        sample.use(names.emplace_back("missing" + std::to_string(names.size())));
    }
    wait(200ms);
    EXPECT_EQ(screenshot().at(100, 100), (Pixel{0, 0, 0, 255}));
    expectBrokenFiles(names);
}

TEST(LenientJson, ReadsWhatAStrictReaderReadsAndOddValuesAsNearAsTheyCanBe) {
    for (const std::string text :
         {R"({"a": [1, -2, 3.5, -0.25e2, 1E3, true, false, null, {}, []], "b": {"c": "d"}, "": ""})",
          R"(  {"text": "\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00 é"}  )", "\xEF\xBB\xBF{\"after a mark\": 1}",
          R"({"big": 18446744073709551615, "low": -9223372036854775808, "beyond": -9223372036854775809})",
          R"({"brackets in a text": "[[[{{{", "k": 0})"}) {
        SCOPED_TRACE(text);
        const auto read = readLeniently(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->value, KeyedJson::parse(text));
        EXPECT_TRUE(read->oddities.empty()) << read->oddities.front();
    }

    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string deep = nested(70);
    // What is kept of `deep` beneath `above` arrays and objects, and where the array that would lie 65 deep stood.
    const auto keptOfDeep = [&](int above) { return KeyedJson::parse(nested(64 - above)); };
    const auto leftOutOfDeep = [](int above) {
        std::string place;
        for (int depth = above; depth < 64; ++depth) place += "/0";
        return place + ": nested more than 64 deep, is left out";
    };
    struct Odd {
        std::string text;
        KeyedJson meant;
        std::string oddity;
    };
    const double most = std::numeric_limits<double>::max();
    const std::vector<Odd> odd{
        {R"({"a": 1e400, "b": 2})", {{"a", most}, {"b", 2}}, "/a: 1e400 is beyond the largest number"},
        {R"({"a": [-1.5E+309]})", {{"a", {-most}}}, "/a/0: -1.5E+309 is beyond the largest number"},
        {"{\"a\": 1" + std::string(400, '0') + "}", {{"a", most}}, "/a: 1000"},
        {R"({"a": 1e-400})", {{"a", 0.0}}, "/a: 1e-400 is too small to hold, and read as 0"},
        {R"({"a": "x\ud800y"})", {{"a", "x\uFFFDy"}}, "/a: holds half a surrogate pair, read as U+FFFD"},
        {R"({"a": "\udc00\ud83d"})", {{"a", "\uFFFD\uFFFD"}}, "/a: holds half a surrogate pair"},
        {R"({"a": "\q\u12"})", {{"a", "qu12"}}, "/a: holds an unknown escape"},
        {"{\"a\": \"Jos\xe9\"}", {{"a", "Jos\uFFFD"}}, "/a: holds a byte that is no UTF-8"},
        {"{\"a\": \"two\nlines\"}", {{"a", "two\nlines"}}, "/a: holds a control character"},
        {R"({"a": {"b": 1, "b": 2}})", {{"a", {{"b", 2}}}}, "/a/b: is given more than once, and the last is read"},
        {R"({"a": 1, "deep": )" + deep + "}", {{"a", 1}, {"deep", keptOfDeep(1)}}, "/deep" + leftOutOfDeep(1)},
        {"{\"a\": [1, " + deep + ", 3]}", {{"a", {1, keptOfDeep(2), 3}}}, "/a/1" + leftOutOfDeep(2)},
    };
    for (const auto& [text, meant, oddity] : odd) {
        SCOPED_TRACE(text.substr(0, 80));
        const auto read = readLeniently(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->value, meant);
        ASSERT_EQ(read->oddities.size(), 1u);
        EXPECT_TRUE(read->oddities.front().starts_with(oddity)) << read->oddities.front();
    }

    for (const std::string& broken :
         std::vector<std::string>{"", "{", R"({"a": 1,})", R"({"a": [1, 2,]})", R"({"a": 01})", R"({"a": tru})",
                                  R"({"a": "x)", R"({"a" 1})", R"({a: 1})", "[1] x", R"({"a": -})", R"({"a": 1.})",
                                  R"({"a": 1e})", "{\"deep\": " + deep.substr(0, 100) + "}"})
        EXPECT_FALSE(readLeniently(broken)) << broken;
}

}  // namespace
}  // namespace engine
