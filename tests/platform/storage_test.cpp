/*
 * Checks that files survive trouble: a full disk, damaged or missing contents, odd JSON and names
 * that point outside their directory. Most tests write real files through files() and read them
 * back. The damaged-file test feeds broken versions of each kind of resource to its loader, then
 * looks at the screen and at the list of files reported as broken. The JSON test compares the
 * lenient reader with a strict one on shared sample texts.
 */
#include "platform/audio/sound.h"
#include "platform/base/strings.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "platform/particles/emitter.h"
#include "platform/skeleton/skeletondata.h"
#include "platform/storage/imagesize.h"
#include "platform/storage/jsonstore.h"
#include "platform/storage/lenientjson.h"
#include "support/enginetest.h"
#include "support/fulldisk.h"
#include "support/lenientjsontexts.h"

namespace engine {
namespace {

class Storage : public EngineTest {};

TEST_F(Storage, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const Path file{"record.json", Directory::Documents};
    ASSERT_TRUE(saveTable({{"coins", 1}}, file));

    // The disk counts as full as long as this object lives. It is held in an optional so that it
    // can be ended before the checks, which need to read and write again.
    std::optional<FullDisk> full{std::in_place};
    const bool saved = saveTable({{"coins", std::string(1000, 'x')}}, file);
    // A second failure on the same file must fail too, but add no second line to what is printed.
    const bool savedAgain = saveTable({{"coins", std::string(1000, 'y')}}, file);
    full.reset();

    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedAgain);
    EXPECT_EQ(std::ranges::count_if(printed, [](const auto& line) { return line.starts_with("record.json: "); }), 1)
        << "said once";
    EXPECT_EQ(loadTable(file)->at("coins"), 1);
    // No unfinished part file may stay behind after the failures.
    EXPECT_FALSE(files().exists({"record.json.part", Directory::Documents}));
    EXPECT_TRUE(saveTable({{"coins", 2}}, file));
    EXPECT_EQ(loadTable(file)->at("coins"), 2);
}

TEST_F(Storage, ACopyKeptAsideGoesOntoTheCopyOfTheSameBytesAndNoOtherWhateverItsSize) {
    // Longer than a piece that is compared at a time, and alike but for the last byte.
    const std::string bytes(100 << 10, 'x');
    // The same length and the same bytes up to the last, so a comparison by size or by the first
    // piece alone would take it for a copy.
    const std::string alike = bytes.substr(0, bytes.size() - 1) + 'y';
    const Path file{"record.json", Directory::Documents};
    struct Case {
        std::string what;
        std::function<std::optional<Path>()> keep;
    };
    const std::vector<Case> cases{
        {"copied", [&] { return files().copyAside(file, "is kept"); }},
        {"kept as it was read", [&] { return files().keepAside(file, bytes); }},
        {"moved", [&] { return files().moveAside(file, "is moved"); }},
    };
    // All four files are written anew for each way of keeping, since the last way moves
    // record.json off and a failed one could have changed the others.
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // The first copy differs in its last byte and the second is one byte shorter but alike as
        // far as it goes. Only the third is the same, so the search must pass the first two by.
        for (const auto& [name, held] : {std::pair{"record.json", bytes},
                                         {"record.json.damaged", alike},
                                         {"record.json.damaged2", bytes.substr(1)},
                                         {"record.json.damaged3", bytes}})
            ASSERT_TRUE(files().write({name, Directory::Documents}, held));
        // Where nothing was kept, value_or() gives back the name record.json, which fails the
        // comparison instead of dereferencing an empty result.
        EXPECT_EQ(sample.keep().value_or(file).name, "record.json.damaged3");
        const auto holds = [](const std::string& name, const std::string& held) {
            return files().read({name, Directory::Documents}) == held;
        };
        EXPECT_TRUE(holds("record.json.damaged", alike));
        EXPECT_TRUE(holds("record.json.damaged2", bytes.substr(1)));
        EXPECT_TRUE(holds("record.json.damaged3", bytes));
        // As an equal copy was there already, no further one may be made.
        EXPECT_FALSE(files().exists({"record.json.damaged4", Directory::Documents}));
    }
}

TEST_F(Storage, NamesCannotLeaveTheirDirectory) {
    sandbox.write("secret", "x");
    // Makes the directory a, so that "a/../../secret" leads through a directory that exists.
    sandbox.write("documents/a/b", "x");
    // A step up, a step up hidden behind a directory, and an absolute path. The file is really
    // there, so an empty read means that the name was refused and not that nothing was found.
    for (const std::string& name : {std::string{"../secret"}, std::string{"a/../../secret"}, sandbox.path("secret")}) {
        EXPECT_FALSE(files().read({name, Directory::Documents})) << name;
        EXPECT_FALSE(files().write({name, Directory::Documents}, "y")) << name;
    }
    EXPECT_FALSE(files().write("fonts/fonts.json", "y"));
}

TEST_F(Storage, ImageSizesComeFromTheHeader) {
    const Bitmap picture(30, 20);
    // The sides differ, so a width and height read in the wrong order would show.
    EXPECT_EQ(imageSizeOf(picture.encodePng()), (Size{30, 20}));
    EXPECT_EQ(imageSizeOf(picture.encodeJpeg()), (Size{30, 20}));
}

TEST_F(Storage, CutOffAndGarbageFilesAreListedAndShowNothing) {
    const std::string rig = "resource/common/lumka";
    const std::string png = *files().read(rig + ".png");
    const auto showImage = [](const std::string& name) { stage().addAt<Image>({100, 100}, name, Size{200, 200}); };
    struct Case {
        // Must stay declared before the cut, whose default is computed from it: members are
        // initialised in the order of their declaration.
        std::string whole;
        std::function<void(const std::string&)> use;
        /// The longest start of it that must still fail.
        std::size_t longestCut = whole.size() / 2;
    };
    // Each case pairs a whole file with the loader that must cope with its damaged forms. By
    // default half of it is cut off, so the 14 characters of the frames text leave {"frame. The
    // sound sets its own cut of 60 bytes.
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
        // The five forms are a long start, the first five bytes, nothing at all, brackets nested
        // deep enough to exhaust a reader that recurses without limit, and sound JSON with values
        // of the wrong kind.
        for (const std::string& damaged :
             {sample.whole.substr(0, sample.longestCut), sample.whole.substr(0, 5), std::string{},
              std::string(100000, '['), std::string{R"({"bones": [{"name": 5}], "frames": 1})"}}) {
            // The number is taken before the name is added, so the first is damaged0. No name
            // comes twice, so nothing loaded earlier under the same name can answer for a new one.
            addResource(names.emplace_back("damaged" + std::to_string(names.size())), damaged);
            sample.use(names.back());
        }
        // This name is never registered, which tests a file that is not there.
        sample.use(names.emplace_back("missing" + std::to_string(names.size())));
    }
    wait(200ms);
    // All the pictures were placed at this point, so black here means that none of them showed.
    EXPECT_EQ(screenshot().at(100, 100), (Pixel{0, 0, 0, 255}));
    expectBrokenFiles(names);
}

TEST(LenientJson, ReadsWhatAStrictReaderReadsAndOddValuesAsNearAsTheyCanBe) {
    for (const std::string& text : lenienttexts::strict()) {
        SCOPED_TRACE(text);
        const auto read = readLeniently(text);
        ASSERT_TRUE(read);
        const KeyedJson strictly = KeyedJson::parse(text);
        EXPECT_TRUE(lenienttexts::alike(read->value, strictly)) << read->value.dump() << " for " << strictly.dump();
        // The message is built only when the check fails, that is when the list has a first
        // element.
        EXPECT_TRUE(read->oddities.empty()) << read->oddities.front();
    }

    for (const auto& [text, meant, oddities] : lenienttexts::odd()) {
        SCOPED_TRACE(text.substr(0, 80));
        const auto read = readLeniently(text);
        ASSERT_TRUE(read);
        EXPECT_TRUE(lenienttexts::alike(read->value, meant)) << read->value.dump() << " for " << meant.dump();
        // With exceptions turned off, a text that the strict reader cannot parse gives a discarded
        // value instead of throwing.
        const KeyedJson strictly = KeyedJson::parse(text, nullptr, false);
        // Where the lenient reader reports something too deep it has left that part out. A strict
        // reader may keep it, so the two are not compared.
        const bool leftOut =
            std::ranges::any_of(read->oddities, [](const auto& line) { return contains(line, "deep"); });
        if (!strictly.is_discarded() && !leftOut) {
            EXPECT_TRUE(lenienttexts::alike(strictly, meant)) << "as a strict reader reads it";
        }
        // An assertion, because the loop indexes both lists together. Only the start of each line
        // is compared, so its ending may vary.
        ASSERT_EQ(read->oddities.size(), oddities.size()) << testing::PrintToString(read->oddities);
        for (std::size_t line = 0; line < oddities.size(); ++line)
            EXPECT_TRUE(read->oddities[line].starts_with(oddities[line])) << read->oddities[line];
    }

    for (const std::string& broken : lenienttexts::broken()) {
        EXPECT_FALSE(readLeniently(broken)) << broken;
        // A strict reader takes a zero byte for the end of the text.
        if (!contains(broken, {"\0", 1})) {
            EXPECT_TRUE(KeyedJson::parse(broken, nullptr, false).is_discarded()) << broken;
        }
    }
}

}  // namespace
}  // namespace engine
