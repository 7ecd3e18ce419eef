/*
 * Draws small scenes on the stage and compares screenshots with colours and boxes worked out by
 * hand. The fixture starts the renderer and supplies a half-light mask picture, a colour check for
 * one pixel and a finder of lit rows. Each test places nodes, takes a screenshot, then samples
 * points that would tell a wrong order, place or clipping from the right one. The text tests first
 * measure lines alone and then predict from those measures where the lines of a block must show.
 * Nodes that would disturb a later screenshot are removed first.
 */
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/render/texture.h"
#include "platform/text/text.h"
#include "support/enginetest.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// The base set-up runs first, then the renderer starts, and only then is the mask registered, so a
// test can use "lefthalf.png" from its first line.
class Rendering : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        startRendering();
        // 100 x 100, light in its left half.
        Bitmap mask(100, 100, {0, 0, 0, 255});
        // One counter walks the left 50 columns of all 100 rows: i = 49 is the end of row 0, i =
        // 50 starts row 1, and i = 4999 is the pixel at 49, 99.
        for (int i = 0; i < 50 * 100; ++i) mask.at(i % 50, i / 50) = {255, 255, 255, 255};
        addResource("lefthalf.png", mask.encodePng());
    }

    // Compares red, green and blue with a colour given in parts of one, and leaves alpha out. Each
    // channel may be off by 3 of 255, to allow for rounding: 0.45 is 114.75, so bytes 112 to 117
    // pass.
    static testing::AssertionResult shows(const Bitmap& picture, int x, int y, Color color) {
        const Pixel pixel = picture.at(x, y);
        const auto near = [](int byte, float part) { return std::abs(static_cast<float>(byte) - part * 255) <= 3; };
        if (near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b))
            return testing::AssertionSuccess();
        // The unary plus promotes a channel to int, so that a byte prints as a number and not as a
        // character.
        return testing::AssertionFailure() << "it is " << +pixel.r << ", " << +pixel.g << ", " << +pixel.b;
    }

    /// The boxes of the rows of the screen that show anything brighter than half, one box for each run of such rows.
    static std::vector<Bounds> litRuns(const Bitmap& screen) {
        std::vector<Bounds> runs;
        for (int y = 0; y < screen.height; ++y) {
            // Each screen row is copied into a blank picture one pixel high, so that visibleArea()
            // finds the left and right ends of just that row.
            Bitmap row(screen.width, 1);
            for (int x = 0; x < screen.width; ++x) {
                // Only red is tested, which is enough for white text on black; pure blue would
                // count as dark.
                if (screen.at(x, y).r > 127) row.at(x, 0) = {255, 255, 255, 255};
            }
            const Bounds lit = row.visibleArea();
            // A dark row adds nothing, and so leaves the gap that separates two runs.
            if (lit.width() == 0) continue;
            const Bounds here{lit.xMin, static_cast<float>(y), lit.xMax, static_cast<float>(y + 1)};
            // A row's box reaches from y to y + 1, so neighbours touch. After row 10 the run ends
            // at 11: row 11 begins at 11 and joins it, while row 12 begins at 12 and opens a new
            // run. The test for an empty list must come first, because back() needs an element.
            if (runs.empty() || runs.back().yMax < here.yMin) {
                runs.push_back(here);
            } else {
                runs.back() = runs.back().united(here);
            }
        }
        return runs;
    }
};

// Four patches of 0.4, 0, 1 lie on a strip of half grey, each with one way of blending, so every
// expected colour can be worked out from these two.
TEST_F(Rendering, BlendsTintsAndBrightens) {
    stage().addAt<Rect>({300, 50}, Size{600, 100}, Color{0.5f, 0.5f, 0.5f});
    const auto patch = [](float x) { return stage().addAt<Rect>({x, 50}, Size{50, 50}, Color{0.4f, 0, 1}); };
    patch(50)->alpha = 0.5f;
    patch(150)->blendMode = BlendMode::Add;
    patch(250)->blendMode = BlendMode::Multiply;
    patch(350)->brightness = 1.2f;
    stage().addAt<Image>({500, 50}, "lefthalf.png")->tint = kRed;

    const Bitmap screen = screenshot();
    // Half of each: 0.2 + 0.25 = 0.45 for red, 0 + 0.25 for green and 0.5 + 0.25 for blue.
    EXPECT_TRUE(shows(screen, 50, 50, {0.45f, 0.25f, 0.75f}));
    // The sums are 0.9, 0.5 and 1.5, and the last is held at 1.
    EXPECT_TRUE(shows(screen, 150, 50, {0.9f, 0.5f, 1}));
    // The products with 0.5 are 0.2, 0 and 0.5.
    EXPECT_TRUE(shows(screen, 250, 50, {0.2f, 0, 0.5f}));
    // At brightness 1.2 a channel c is expected as 0.8 + 0.2 c, so 0.4 gives 0.88, 0 gives 0.8,
    // and 1 stays 1.
    EXPECT_TRUE(shows(screen, 350, 50, {0.88f, 0.8f, 1}));
    // The picture spans 450 to 550, so 470 lies in its white half, which the tint turns into pure
    // red.
    EXPECT_TRUE(shows(screen, 470, 50, kRed));
}

TEST_F(Rendering, APictureWithClearMarginsShowsInItsPlaceOnceItsMarginsAreKnown) {
    // A red square from 60 to 80 across and 10 to 30 down, in 100 x 100 clear pixels.
    Bitmap corner(100, 100);
    for (int y = 10; y < 30; ++y) {
        for (int x = 60; x < 80; ++x) corner.at(x, y) = {255, 0, 0, 255};
    }
    addResource("corner.png", corner.encodePng());
    const auto picture = stage().addAt<Image>({300, 300}, "corner.png");
    // The scale mirrors the picture about its centre and doubles its width. Column 60 goes to 300
    // - 2 * 10 = 280 and column 80 to 240, while rows 10 to 30 go to 260 to 280, so the red must
    // fill 240 to 280 across.
    picture->xScale = -2;

    // Two screenshots in a row must agree, so that the picture does not jump once its margins are
    // known. Two points lie inside the red, and the others just left of it, right of it and above
    // it.
    for (int frame = 1; frame <= 2; ++frame) {
        const Bitmap screen = screenshot();
        for (const auto& [x, y, red] :
             {std::tuple{250, 270, true}, {275, 262, true}, {236, 270, false}, {284, 270, false}, {260, 256, false}}) {
            EXPECT_TRUE(shows(screen, x, y, red ? kRed : kBlack)) << "frame " << frame << " at " << x << ", " << y;
        }
    }
}

// The outer mask leaves 150 to 200 across. The inner one turns with its node by 90 degrees, which
// brings its light left half to the top and leaves 150 to 200 down. Only the square common to both
// may show, though the rectangle itself is 300 wide.
TEST_F(Rendering, MasksNestAndLimitTouchesToWhatShows) {
    const auto outer = stage().addAt<Group>({200, 200});
    outer->setMask("lefthalf.png");
    const auto inner = outer->add<Rect>(Size{300, 300}, kRed);
    inner->setMask("lefthalf.png");
    inner->rotation = 90;

    const Bitmap screen = screenshot();
    // In turn: inside both masks, cut by the outer one, cut by the inner one, and beyond both mask
    // pictures but still within the rectangle.
    for (const auto& [x, y, visible] :
         {std::tuple{175, 175, true}, {225, 175, false}, {175, 225, false}, {120, 175, false}}) {
        EXPECT_TRUE(shows(screen, x, y, visible ? kRed : kBlack)) << x << ", " << y;
        // Touch must agree with sight: the rectangle heads the list of nodes hit exactly where it
        // shows.
        EXPECT_EQ(stage().nodesAt({static_cast<float>(x), static_cast<float>(y)}).front() == inner, visible);
    }
}

TEST_F(Rendering, CapturesKeepWhatWasThereTheRightWayUp) {
    const auto flag = stage().addAt<Group>({100, 100});
    flag->addAt<Rect>({0, -25}, Size{100, 50}, kRed);
    flag->addAt<Rect>({0, 25}, Size{100, 50}, kBlue);
    const auto ofNode = stage().addAt<Image>({300, 100}, stage().capture(*flag));
    // The region starts at the screen's left edge, 50 left of the flag, so its left half is black
    // and its right half holds the left half of the flag.
    stage().addAt<Image>({500, 100}, stage().captureRegion({0, 50, 100, 150}));
    // The flag goes before the screenshot, so the pictures can only show what was captured, not
    // the live node.
    flag->removeSelf();

    EXPECT_EQ(ofNode->size(), (Size{100, 100}));
    const Bitmap screen = screenshot();
    // Red above blue proves that the capture is not upside down.
    EXPECT_TRUE(shows(screen, 300, 75, kRed));
    EXPECT_TRUE(shows(screen, 300, 125, kBlue));
    // The second picture spans 450 to 550: 475 is column 25 of the region, still black, and 525 is
    // column 75, on the flag.
    EXPECT_TRUE(shows(screen, 475, 75, kBlack));
    EXPECT_TRUE(shows(screen, 525, 75, kRed));

    // An assertion, because the next line dereferences the file's contents and the decoded
    // picture.
    ASSERT_TRUE(stage().saveScreenAsJpeg({"screen.jpg", Directory::Temporary}));
    EXPECT_TRUE(shows(*Bitmap::decode(*files().read({"screen.jpg", Directory::Temporary})), 300, 125, kBlue));
}

TEST_F(Rendering, APictureFollowsItsMovedCornersInPerspective) {
    // Blue in its left half, red in its right.
    Bitmap halves(100, 100, {255, 0, 0, 255});
    for (int i = 0; i < 50 * 100; ++i) halves.at(i % 50, i / 50) = {0, 0, 255, 255};
    addResource("halves.png", halves.encodePng());
    const auto picture = stage().addAt<Image>({300, 300}, "halves.png");
    // The right edge shrinks to 40 high about its middle, as if it turned away.
    picture->distortCorners({}, {0, 30}, {0, -30}, {});

    const Bitmap screen = screenshot();
    // The right edge now runs from 280 to 320 down. As it is 40 high against 100 on the left, it
    // counts as 2.5 times as far away, which moves the middle of the picture to about 321 across.
    // So 310 is still blue, where a flat stretch would already show red. At 345 the picture covers
    // only about 278 to 322 down, which leaves 260 and 340 black.
    for (const auto& [x, y, color] : {std::tuple{260, 300, kBlue},
                                      {310, 300, kBlue},
                                      {340, 300, kRed},
                                      {345, 300, kRed},
                                      {345, 260, kBlack},
                                      {345, 340, kBlack}}) {
        EXPECT_TRUE(shows(screen, x, y, color)) << x << ", " << y;
        const auto hits = stage().nodesAt({static_cast<float>(x), static_cast<float>(y)});
        // Touches follow the moved corners too. The list may be empty outside the picture, so that
        // is tested before front().
        EXPECT_EQ(!hits.empty() && hits.front() == picture, color != kBlack) << x << ", " << y;
    }
    // Moving the corners changes the look, not the size that layout sees.
    EXPECT_EQ(picture->size(), (Size{100, 100}));
}

TEST_F(Rendering, ShapesHaveSoftEdgesAndMayBeConcave) {
    // The half pixel in the centre puts the right edge at 150.5, through the middle of pixel 150.
    // That pixel is about half covered and comes out near 128, while 148 is fully white.
    stage().addAt<Circle>({100.5f, 100.5f}, 50);
    // The fourth point cuts a notch from below up to 250, 70 on the screen. At 100 down the right
    // leg begins near 269, so 290 is red and 250, inside the notch, is black.
    stage().addAt<Polygon>({200, 50}, std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}, {50, 20}, {0, 100}}, kRed);
    // The appended point is in the same coordinates as the first two. The second stretch runs down
    // at 500 and, 10 thick, covers 495 to 505.
    stage().add<Line>(Vec2{400, 50}, Vec2{500, 50}, 10, kBlue)->append({500, 150});

    const Bitmap screen = screenshot();
    EXPECT_TRUE(shows(screen, 148, 100, kWhite));
    EXPECT_NEAR(screen.at(150, 100).r, 128, 40);
    EXPECT_TRUE(shows(screen, 290, 100, kRed));
    EXPECT_TRUE(shows(screen, 250, 100, kBlack));
    EXPECT_TRUE(shows(screen, 503, 120, kBlue));
}

TEST_F(Rendering, TextWrapsAlignsAndSurvivesBadBytes) {
    // The empty text serves as the measure of one line's height.
    const auto line = stage().add<Text>("", TextStyle{.fontSize = 40});
    const auto block = stage().addAt<Text>({200, 200}, "MMM \xff\xfe MMM",
                                           TextStyle{.fontSize = 40, .width = 200, .align = Align::Right});
    EXPECT_GE(block->size().height, 2 * line->size().height);
    // The end of the text is measured from the block's centre, so a right-aligned line in a block
    // of 200 ends at 100.
    EXPECT_FLOAT_EQ(block->endOfText().x, 100);
    const TextStyle plain{.fontSize = 40};
    // The length 3 is needed: made from the bare literal, the string would end at its zero byte.
    EXPECT_FLOAT_EQ(stage().add<Text>(std::string{"M\0M", 3}, plain)->size().width,
                    stage().add<Text>("M\uFFFDM", plain)->size().width)
        << "a zero byte shows as the replacement mark";
    const Bitmap screen = screenshot();
    // Measures alone could be right with nothing drawn, so a good number of pure white pixels must
    // show as well.
    EXPECT_GT(std::ranges::count(screen.pixels, Pixel{255, 255, 255, 255}), 1000);
}

TEST_F(Rendering, ALineAsWideAsItsBlockStaysWholeAndAHairWiderWraps) {
    const TextStyle plain{.fontSize = 40};
    const auto measured = stage().add<Text>("MM MM", plain);
    // Without a block width the text stays on one line, which gives the exact width that the cases
    // are built around.
    const float exact = measured->size().width, lineHeight = measured->size().height;
    struct Case {
        std::string text;
        float blockWidth;
        int lines;
    };
    // One unit less than the exact width must wrap. A third word goes to a second line even with
    // one unit to spare, and a line break adds no empty line when the line before it fills the
    // block.
    for (const auto& [text, blockWidth, lines] : {Case{"MM MM", exact, 1},
                                                  {"MM MM", exact - 1, 2},
                                                  {"MM MM MM", exact, 2},
                                                  {"MM MM MM", exact + 1, 2},
                                                  {"MM MM\nMM MM", exact, 2}}) {
        TextStyle style = plain;
        style.width = blockWidth;
        const auto block = stage().add<Text>(text, style);
        EXPECT_FLOAT_EQ(block->size().height / lineHeight, static_cast<float>(lines))
            << "\"" << text << "\" in a block " << blockWidth - exact << " wider than \"MM MM\"";
        block->removeSelf();
    }
}

TEST_F(Rendering, EachLineOfATextShowsInItsOwnBandDownFromTheTopOfItsBlock) {
    // Of three widths, so that a line out of its place shows.
    const std::vector<std::string> lines{"MMMMM", "M", "MMM"};
    const TextStyle style{.fontSize = 40};
    std::vector<float> widths;
    float lineHeight = 0;
    // Each line is measured alone and removed again, or it would show in the screenshots below.
    // All share one style, so the last height stands for every line.
    for (const std::string& line : lines) {
        const auto alone = stage().add<Text>(line, style);
        widths.push_back(alone->size().width);
        lineHeight = alone->size().height;
        alone->removeSelf();
    }

    // Each with how much of the room beside a line is left of it.
    for (const auto& [align, name, roomLeft] :
         {std::tuple{Align::Left, "left", 0.f}, {Align::Center, "centred", 0.5f}, {Align::Right, "right", 1.f}}) {
        // As high as its lines, and higher, where the lines stand at its top.
        for (const float height : {0.f, 300.f}) {
            TextStyle blockStyle = style;
            blockStyle.width = 300;
            blockStyle.height = height;
            blockStyle.align = align;
            const auto block =
                stage().addAt<Text>({400, 300}, lines[0] + '\n' + lines[1] + '\n' + lines[2], blockStyle);
            const Bounds box = block->contentBounds();
            // The end of the text is relative to the block's position, and is turned into stage
            // coordinates to compare with the line's place.
            const Vec2 end = block->position() + block->endOfText();
            const std::vector<Bounds> runs = litRuns(screenshot());
            block->removeSelf();

            const std::string text = std::string(name) + " text" + (height > 0 ? " in a higher block" : "");
            // An assertion, because the loop below indexes the runs by line. The capitals leave
            // dark rows between lines, so each line should give one run.
            ASSERT_EQ(runs.size(), lines.size()) << text << " shows as many lines as it has";
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const float top = box.yMin + lineHeight * static_cast<float>(i);
                const float indent = (box.width() - widths[i]) * roomLeft;
                const Bounds place{box.xMin + indent, top, box.xMin + indent + widths[i], top + lineHeight};
                const Bounds& shown = runs[i];
                // Down the screen the line must stay strictly within its band, but across it may
                // be off by 8, since letters have some clear space at their sides.
                EXPECT_TRUE(shown.yMin >= place.yMin && shown.yMax <= place.yMax)
                    << text << ": line " << i + 1 << " shows " << (shown.yMax > place.yMax ? "lower" : "higher")
                    << " than its place, from " << shown.yMin << " to " << shown.yMax << " down in place of "
                    << place.yMin << " to " << place.yMax;
                EXPECT_NEAR(shown.xMin, place.xMin, 8)
                    << text << ": line " << i + 1 << ", " << lines[i] << ", starts elsewhere across";
                EXPECT_NEAR(shown.xMax, place.xMax, 8)
                    << text << ": line " << i + 1 << ", " << lines[i] << ", ends elsewhere across";
                if (i + 1 == lines.size()) {
                    EXPECT_NEAR(end.y, place.centre().y, 1) << text << ": the caret is not beside the last line";
                    EXPECT_NEAR(end.x, place.xMax, 1) << text << ": the caret is not at the end of the last line";
                }
            }
        }
    }
}

TEST_F(Rendering, AWordWiderThanItsBlockIsSqueezedIntoItAndRunsOverNothingBeside) {
    constexpr float kBlockWidth = 150;
    const Vec2 centre{400, 300};
    // The block spans 325 to 475 across, whatever the alignment, and a squeezed word should fill
    // just that.
    const Bounds area{centre.x - kBlockWidth / 2, 0, centre.x + kBlockWidth / 2, 600};
    // The middle word alone is some three times as wide as the block.
    for (const std::string& text : {std::string{"MMMMMMMMMM"}, std::string{"MM MMMMMMMMMM MM"}}) {
        for (const auto& [align, name] :
             {std::pair{Align::Left, "left"}, {Align::Center, "centred"}, {Align::Right, "right"}}) {
            const auto block = stage().addAt<Text>(
                centre, text, TextStyle{.fontSize = 40, .width = kBlockWidth, .height = 0, .align = align});
            const std::vector<Bounds> runs = litRuns(screenshot());
            block->removeSelf();

            const std::string what = std::string(name) + " \"" + text + "\" in a block " +
                                     std::to_string(static_cast<int>(kBlockWidth)) + " wide";
            ASSERT_FALSE(runs.empty()) << what << " shows nothing";
            // For a range std::ranges::max returns a copy, which the reference keeps alive. It
            // needs at least one element, hence the assertion before it. The widest run is taken
            // for the long word.
            const Bounds& widest = std::ranges::max(runs, {}, &Bounds::width);
            for (const Bounds& run : runs) {
                // One pixel of grace on each side allows for soft edges.
                EXPECT_TRUE(run.xMin >= area.xMin - 1 && run.xMax <= area.xMax + 1)
                    << what << " runs over what stands beside it: it shows from " << run.xMin << " to " << run.xMax
                    << " across, beyond its block's " << area.xMin << " to " << area.xMax;
            }
            EXPECT_NEAR(widest.xMin, area.xMin, 8) << what << ": its long word does not start at the block's side";
            EXPECT_NEAR(widest.xMax, area.xMax, 8) << what << ": its long word does not reach the block's side";
        }
    }
}

TEST_F(Rendering, ATextureIsSharedAndGoesWithItsLastUser) {
    const auto image = stage().add<Image>("lefthalf.png");
    // The pointer is weak so that the test is not itself a user: the strong one returned by load()
    // ends with this statement.
    const std::weak_ptr<Texture> shared = textures().load("lefthalf.png");
    screenshot();
    EXPECT_FALSE(shared.expired());
    image->removeSelf();
    // The texture is looked for only after a further step, not straight after the removal.
    step();
    EXPECT_TRUE(shared.expired());
}

// The first two screens come out 1280 wide with the height following their shape, 768 * 1.25 =
// 960. The wider two come out 750 high: 1920 * 750 / 1080 is 1333.3 and comes out as 1334, and
// 2340 gives exactly 1625.
TEST(ContentArea, FollowsTheShapeOfTheScreen) {
    EXPECT_EQ(contentSizeFor({1024, 768}), (Size{1280, 960}));
    EXPECT_EQ(contentSizeFor({1280, 800}), (Size{1280, 800}));
    EXPECT_EQ(contentSizeFor({1920, 1080}), (Size{1334, 750}));
    EXPECT_EQ(contentSizeFor({2340, 1080}), (Size{1625, 750}));
}

}  // namespace
}  // namespace engine
