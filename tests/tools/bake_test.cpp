/*
 * Runs the real bakery on sources written into a sandbox and checks its counts, its files and its
 * error texts. The calls of `bake` within a test share one output folder and one ledger, so a
 * later call sees what an earlier one left. The baker version stays 1 throughout, so a second bake
 * is judged by its sources and outputs alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bake/bakery.h"
#include "drive/sandbox.h"
#include "platform/render/bitmap.h"
#include "platform/storage/disk.h"

namespace bake {
namespace {

class Bakery : public testing::Test {
protected:
    void source(const std::string& name, const std::string& text) { sandbox.write("assets/" + name, text); }
    Report bake() { return bakeAll({sandbox.path("assets"), sandbox.path("packages"), sandbox.path("data")}, 2, 1); }
    std::optional<std::string> baked(const std::string& name) {
        return engine::disk::read(sandbox.path("data/" + name));
    }

    drive::Sandbox sandbox;
};

TEST_F(Bakery, BakesOnlyWhatChangedAndLetsAFinishedFileWin) {
    source("_box.svg", R"(<svg viewBox="0 0 4 4"><rect width="4" height="4" fill="${color=#00f}"/></svg>)");
    source("boxes.table", "red.png _box.svg color=#f00\nblue.png _box.svg");
    // The comment holds a tag that must not reach the output, and n="7" must arrive in the
    // included row as ${n}.
    source("list.xml", R"(<list><!-- <gone> --><include href="_rows/" n="7"/></list>)");
    source("_rows/a.xml", R"(<a n="${n}"/>)");
    // The three are red.png, blue.png and list.xml; the sources that begin with an underscore
    // yield nothing of their own.
    EXPECT_EQ(bake().baked, 3);
    EXPECT_EQ(engine::Bitmap::decode(*baked("red.png"))->at(1, 1), (engine::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(bake().baked, 0);

    // None of the files read before has changed, yet a new one in the included folder must bake
    // list.xml again.
    source("_rows/b.xml", "<b/>");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(baked("list.xml"), R"(<list><a n="7"/><b/></list>)");

    // A finished red.png wins over the table's row of that name, without an error. The row for
    // blue.png is gone, so its picture must go too.
    source("red.png", "a painting");
    source("boxes.table", "red.png _box.svg color=#f00");
    EXPECT_TRUE(bake().errors.empty());
    EXPECT_EQ(baked("red.png"), "a painting");
    EXPECT_FALSE(baked("blue.png"));
}

TEST_F(Bakery, ABadSourceIsNamedWithTheReason) {
    source("_dot.svg", R"(<svg viewBox="0 0 4 4"><g id="dot" data-pivot="0,0"><circle r="2"/></g></svg>)");
    const std::vector<std::array<std::string, 3>> cases{
        {"a.svg", "<svg>\n<g></svg>", "line 2"},
        {"b.svg", R"(<svg viewBox="0 0 4 4"/>)", "blank"},
        {"c.svg", R"(<svg viewBox="0 0 4 4"><part href="c.svg"/></svg>)", "without end"},
        {"d.rig", "art _dot.svg\nmotion idle 1\ntail turn 0:0", "no piece named tail"},
        {"e.table", "quiet.mp3 sox trim 0 1", "silent"},
        {"f.speech", "hello.mp3 | Hello", "eight texts"},
        {"g.xml", "<a><b></a>", "mismatch"},
    };
    // The bad sources are baked together, so one failure must not hide another.
    for (const auto& [name, text, reason] : cases) source(name, text);
    const Report report = bake();
    for (const auto& [name, text, reason] : cases) {
        EXPECT_TRUE(std::ranges::any_of(
            report.errors,
            [&](const std::string& error) { return error.starts_with(name) && error.find(reason) != error.npos; }))
            << name << " in " << testing::PrintToString(report.errors);
    }
}

}  // namespace
}  // namespace bake
