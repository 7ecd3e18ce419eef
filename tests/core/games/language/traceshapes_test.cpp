/*
 * Traces shapes with simulated strokes, both inside the shipped scenes and on single shapes placed
 * on the stage. The fixture opens a scene, can build one shape from a puzzle's XML, and records
 * each event that shape sends, so a test can compare the sequence with what the finger did. Some
 * tests replace a shape's file with paths of their own, which has to happen before the shape is
 * created. Others cover editing mode, sequences of several shapes, and a round that has nothing to
 * trace.
 */
#include "core/booksystem/sceneitems/games/language/traceshapes.h"

#include <map>

#include "core/display/designspace.h"
#include "core/libs/xmlparser.h"
#include "drive/players/traceshapes.h"
#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using Type = TraceEvent::Type;
using Cause = TraceEvent::Cause;

/// In units a frame.
constexpr float kSlowPace = 3;
// Shared with the scripted player, so tests that trace whole shapes quickly move at the pace it
// uses in the game.
constexpr float kQuickPace = drive::TracePlayer::kQuickPace;

// Holds the open game, an optional shape of its own and that shape's events. Tests that play
// rounds use only the game; tests of single strokes call show() or showLetterL() first, because
// at() and the event list refer to the shape made there.
class TracingTest : public AppTest {
protected:
    void open(const std::string& name) {
        openGame(name);
        game = current<TraceShapesGame>();
    }

    std::vector<Xml> puzzles() const { return game->pItemXML.child("puzzles").children("puzzle"); }

    /// One of the game's shapes on its own, above everything else.
    void show(const Xml& puzzle, TraceStyle style = kBoldTrace, bool editing = false) {
        // The previous shape goes first, so that calling show() in a loop leaves one test shape at
        // a time on the stage.
        shape.destroy();
        shape = TraceableShape::create(
            stage(), {puzzle.child("shape"), game->pItemXML.text("shapespath"), game->pItemXML.child("referencepoints"),
                      game->pResourcePath, game->pBasePath, editing, style});
        shape->setPosition(contentCentre());
        // Emptied for each shape, so counts and sequences start from nothing at every call of
        // show().
        events.clear();
        // Connected before init() and startTracing(), so no event those calls may send is missed.
        shape->traceableshape.connect(*shape, [this](const TraceEvent& event) { events.push_back(event); });
        shape->init();
        // A shape in editing mode is not started for tracing: taps on it place points instead.
        if (!editing) shape->startTracing();
    }

    /// Down from (-120, -225) to (-120, 225), and then to the right.
    void showLetterL(TraceStyle style = kBoldTrace, bool editing = false) {
        open("day/traceletters");
        // The puzzles stand in alphabetical order, so the letter's distance from 'a' is its index:
        // 11 for 'l'.
        show(puzzles()['l' - 'a'], style, editing);
    }

    // Points in the tests are in the shape's own coordinates, as in its file; touches need them in
    // content coordinates.
    Vec2 at(Vec2 point) const { return shape->localToContent(point); }
    auto count(Type type) const { return std::ranges::count(events, type, &TraceEvent::type); }

    void trace(Ref<TraceableShape> traced, float pace) { drive::TracePlayer::trace(*this, std::move(traced), pace); }

    void awaitRound(int round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
    }

    Ref<TraceShapesGame> game;
    Ref<TraceableShape> shape;
    std::vector<TraceEvent> events;
};

// Runs each of its tests once for every scene listed below, with the scene's name as the
// parameter.
class ShippedTracingTest : public TracingTest, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(Scenes, ShippedTracingTest, testing::Values("dawn/animaltrace", "day/traceletters"));

TEST_P(ShippedTracingTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    open(GetParam());
    pressPlay();
    awaitRound(1);
    EXPECT_TRUE(game->pInstructions);
    wait(500ms);
    // The first three letters, "daw" or "day", keep the pictures of the two scenes apart.
    snap(GetParam().substr(0, 3) + "-start");
    ASSERT_TRUE(drive::TracePlayer().move(*this, false));
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_FALSE(game->pInstructions);
    // Gives the wrong stroke time to be taken back before round 1 is traced properly.
    wait(1100ms);
    for (int round = 1; round <= 5; ++round) {
        awaitRound(round);
        trace(game->pCurrentShape, kQuickPace);
        wait(1500ms);
        snap(GetParam().substr(0, 3) + "-won" + std::to_string(round));
        EXPECT_TRUE(game->pHiddenLayer);
        // One result even in later rounds: those of earlier rounds are gone by then.
        EXPECT_EQ(game->pResultShapes.size(), 1u);
        // The part after the slash names the sound, as in "day/speech/en/animaltrace_". Both
        // scenes take it from the same folder, and the total rises by one with each round won.
        EXPECT_EQ(timesPlayed("day/speech/en/" + split(GetParam(), "/")[1] + "_"), round);
    }
    // Five rounds at 15 coins each; the mistake costs nothing.
    EXPECT_EQ(awaitGameOver(), 75);

    playAgain();
    pressPlay();
    awaitRound(1);
    EXPECT_TRUE(game->pInstructions);
    EXPECT_FALSE(game->pHiddenLayer);
    leaveToBoard();
}

TEST_P(ShippedTracingTest, EveryShapeCanBeTracedAtAChildsPace) {
    open(GetParam());
    for (const Xml& puzzle : puzzles()) {
        // Names the shape in any failure below, since one test goes through them all.
        SCOPED_TRACE(puzzle.child("shape").text("id"));
        show(puzzle);
        trace(shape, kSlowPace);
        EXPECT_EQ(count(Type::Wrong), 0);
        EXPECT_EQ(count(Type::Completed), 1);
    }
}

/// What a shape said, in order: s for a path started, a for the next point, p for a path completed, c for the
/// shape completed, and w with its cause for a wrong trace.
std::string toLetters(const std::vector<TraceEvent>& events) {
    std::string said;
    for (const TraceEvent& event : events) {
        // The event type's number picks the letter, so this string must keep the order of the
        // enum. The last letter, e, stands for the end of editing.
        said += "sapcwe"[static_cast<int>(event.type)];
        // The cause is written as its number in the enum, so "w3" is the direction error;
        // reordering the causes would change the expected strings.
        if (event.type == Type::Wrong) said += std::to_string(static_cast<int>(event.cause));
        said += ' ';
    }
    return said;
}

/// The file of the letter L, with other paths.
std::string letterLWith(const std::vector<std::vector<Vec2>>& paths) {
    std::string json = R"({"id": "l", "mask": "maskl.png", "paths": [)";
    for (std::size_t path = 0; path < paths.size(); ++path) {
        json += path > 0 ? ", [" : "[";
        for (std::size_t point = 0; point < paths[path].size(); ++point) {
            // One path of one point {-120, 0} becomes [{"x": -120.000000, "y": 0.000000}]. Commas
            // go before every element but the first, so the JSON has no trailing comma.
            json += (point > 0 ? ", {\"x\": " : "{\"x\": ") + std::to_string(paths[path][point].x) +
                    ", \"y\": " + std::to_string(paths[path][point].y) + "}";
        }
        json += "]";
    }
    return json + "]}";
}

TEST_F(TracingTest, EachStrokeSaysWhatHappenedAsTheChildTracesOrStrays) {
    open("day/traceletters");
    // The letter L: its upright from (-120, -225) to (-120, 225) and its foot to the right; its box is 760 x 660.
    const std::string shapeFile = game->pResourcePath + game->pItemXML.text("shapespath") + "l.json";
    using Paths = std::vector<std::vector<Vec2>>;
    const Paths upright{{{-120, -200}, {-120, 200}}};
    const Paths fromTheMiddle{{{-120, 0}, {-120, 200}}};
    // Moves of one frame each, from `from` by `step`.
    const auto moves = [this](Vec2 from, Vec2 step, int count) {
        // Starts at 1 because the press has already touched `from`; 31 moves of -3 end 93 units
        // away.
        for (int i = 1; i <= count; ++i) moveTo(at(from + step * static_cast<float>(i)));
    };
    struct Case {
        std::string what;
        Paths paths;
        std::function<void()> touch;
        std::string said;
    };
    // Each case has its own paths, a touch and the events expected from it. Neighbouring cases
    // differ in one detail and so pin down a limit, such as 31 or 32 moves backwards.
    const std::vector<Case> cases{
        {"a shape of one point, touched",
         {{{-120, 0}}},
         [&] {
             press(at({-120, 0}));
         },
         "s c "},
        {"a path of one point, touched, and the first point of the next",
         {{{-120, -200}}, {{-120, 0}, {-120, 200}}},
         [&] {
             tap(at({-120, -200}));
             press(at({-120, 0}));
         },
         "s p s a "},
        {"the first point of a longer path, touched", upright,
         [&] {
             press(at({-120, -200}));
         },
         "s a "},
        {"31 moves backwards after a point", fromTheMiddle,
         [&] {
             press(at({-120, 0}));
             moves({-120, 0}, {0, -3}, 31);
         },
         "s a "},
        {"32 moves backwards after a point", fromTheMiddle,
         [&] {
             press(at({-120, 0}));
             // One move more than the case before, and the stroke counts as going the wrong way. A
             // smaller number of backward moves is forgiven as a wobble.
             moves({-120, 0}, {0, -3}, 32);
         },
         "s a w3 "},
        {"a stroke square across its path", upright,
         [&] {
             press(at({-120, -200}));
             // The path runs straight down and the stroke straight to the right, so it makes no
             // progress but does not go back either. Forty moves cover only 20 units.
             moves({-120, -200}, {0.5f, 0}, 40);
         },
         "s a "},
        {"a stroke a little more than square across its path", upright,
         [&] {
             press(at({-120, -200}));
             // Each move also rises by 0.05 against a path that runs down, which is enough to make
             // it a backward move; forty of them pass the limit of 32.
             moves({-120, -200}, {0.5f, -0.05f}, 40);
         },
         "s a w3 "},
        {"a touch let go beside the letter", upright,
         [&] {
             press(at({-120, -200}));
             release(at({200, -200}));
         },
         "s a w1 "},
        {"a finger that slides off the letter and is let go there", upright,
         [&] {
             press(at({-120, -200}));
             // 200 is off the letter but still inside the box, whose half width is 380, so the
             // shape notices the stray. The release that follows adds no second error.
             moveTo(at({200, -200}));
             moveTo(at({210, -200}));
             release(at({210, -200}));
         },
         "s a w2 "},
        {"a finger that jumps beyond the letter's box and is let go there", upright,
         [&] {
             press(at({-120, -200}));
             // 600 lies outside the box, and neither the move nor the release there is reported.
             moveTo(at({600, -200}));
             release(at({600, -200}));
         },
         "s a "},
        {"a stray after the first point, and the second after the restart", upright,
         [&] {
             press(at({-120, -200}));
             slide(at({-120, -200}), at({-120, -100}));
             moveTo(at({200, -100}));
             // The restart comes after a delay. Only then are the lines gone and the first point
             // is the next one due, so the second press can start the path again.
             wait(1100ms);
             EXPECT_TRUE(findAll<Line>(*shape).empty()) << "the stray stroke is not erased";
             EXPECT_EQ(shape->pCurrentPoint, 1u);
             press(at({-120, -200}));
         },
         "s a w2 s a "},
    };
    for (const auto& [what, paths, touch, said] : cases) {
        // The file must be in place before show(), which creates the shape that reads it.
        addResource(shapeFile, letterLWith(paths));
        show(puzzles()['l' - 'a']);
        touch();
        EXPECT_EQ(toLetters(events), said) << what;
    }
}

TEST_F(TracingTest, AFinishedPathStaysGreenWhenALaterOneGoesWrong) {
    static constexpr Color kFinished{29 / 255.f, 167 / 255.f, 11 / 255.f}, kWrong{0.8f, 0, 0};
    open("day/traceletters");
    // Two paths, so that the first can be finished before the second goes wrong. The second begins
    // at x = -100, a little aside from the end of the first.
    addResource(game->pResourcePath + game->pItemXML.text("shapespath") + "l.json",
                letterLWith({{{-120, -200}, {-120, 200}}, {{-100, 225}, {150, 225}}}));
    show(puzzles()['l' - 'a']);
    press(at({-120, -200}));
    slide(at({-120, -200}), at({-120, 200}), 40);
    release(at({-120, 200}));
    const auto colours = [this] {
        std::map<std::string, int> count;
        for (const Ref<Line>& line : findAll<Line>(*shape)) {
            // The colours are compared exactly; a line in any third colour falls under "other" and
            // fails the checks that expect none.
            ++count[line->color == kFinished ? "green" : line->color == kWrong ? "red" : "other"];
        }
        return count;
    };
    // Each call counts the lines afresh into a new map, so asking for a missing colour gives 0 and
    // does not disturb the size checked below.
    const int finished = colours()["green"];
    ASSERT_GT(finished, 0);
    EXPECT_EQ(colours().size(), 1u) << "the finished path is not all green";

    press(at({-100, 225}));
    slide(at({-100, 225}), at({0, 225}), 20);
    // 95 units below the foot, so off the letter, but within the 330 units from the middle to the
    // edge of the box, where a stray is still noticed.
    moveTo(at({0, 320}));
    EXPECT_EQ(toLetters(events), "s a p s a w2 ");
    EXPECT_EQ(colours()["green"], finished) << "the finished path has changed colour";
    EXPECT_GT(colours()["red"], 0) << "the stray path is not red";
    EXPECT_EQ(colours()["other"], 0);
    wait(1100ms);
    EXPECT_EQ(colours()["green"], finished) << "the restart has changed the finished path";
}

TEST_F(TracingTest, GoingBackwardsTakesTheChildBackToTheLastPointPassed) {
    showLetterL();
    press(at({-120, -225}));
    slide(at({-120, -225}), at({-120, -20}), 20);
    // Back by 120 units in 40 steps, 3 a step, which is more than the 32 backward moves allowed.
    slide(at({-120, -20}), at({-120, -140}), 40);
    release(at({-120, -140}));
    ASSERT_EQ(count(Type::Wrong), 1);
    EXPECT_EQ(events.back().cause, Cause::WrongDirection);
    const auto drawn = findAll<Line>(*shape).size();
    // This tap on a point falls between the mistake and the restart and must not move the trace
    // on: the current point is checked to be 2 afterwards.
    tap(*shape->pPaths[0][2].image);
    wait(1100ms);
    EXPECT_EQ(shape->pCurrentPoint, 2u);
    const auto left = findAll<Line>(*shape);
    ASSERT_FALSE(left.empty());
    EXPECT_LT(left.size(), drawn);
    // The lines kept from before the mistake are back in the tracing colour.
    EXPECT_EQ(left.front()->color, (Color{0, 0.5f, 0.71f}));
}

TEST_F(TracingTest, TheThinShapeJudgesFromTheStartAndKeepsItsFirstPoint) {
    showLetterL(kThinTrace);
    // Begins in the middle of the upright instead of at the first point, so it draws nothing and
    // sends no event.
    drag(at({-120, 0}), at({-120, -225}));
    EXPECT_TRUE(findAll<Line>(*shape).empty());
    tap(at({200, -200}));
    // The single event belongs to the tap beside the letter: in this style a touch is judged
    // before any path has begun.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.back().cause, Cause::EndedOutside);
    wait(1100ms);
    EXPECT_EQ(shape->pCurrentPoint, 1u);
    trace(shape, kQuickPace);
    EXPECT_EQ(count(Type::Completed), 1);
    EXPECT_EQ(findAll<Line>(*shape).front()->width, 20);
}

TEST_F(TracingTest, EditingSavesTheTappedPointsPathByPath) {
    showLetterL(kBoldTrace, true);
    // The second tap is off the letter and leaves no point. The tap on the button closes the first
    // path, so the last point opens a second one.
    for (const Vec2 point : {Vec2{-120, -200}, {200, -200}, {-120, 200}, kBoldTrace.nextPathButton, {100, 225}})
        tap(at(point));
    tap(at(kBoldTrace.finishButton));
    EXPECT_EQ(count(Type::EndEditing), 1);
    // Editing writes to the documents directory, so the result is read from there and not from the
    // game's own resources.
    const auto saved = ShapeFile::load({"l.json", Directory::Documents});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mask, "maskl.png");
    EXPECT_EQ(saved->paths, (std::vector<std::vector<Vec2>>{{{-120, -200}, {-120, 200}}, {{100, 225}}}));
}

TEST_F(TracingTest, ARestartGoesBackAPointAndAStoppedShapeDrawsNoMore) {
    showLetterL();
    press(at({-120, -225}));
    slide(at({-120, -225}), at({-120, 100}), 30);
    release(at({-120, 100}));
    // Read from the shape, since how many points lie on the way down to y = 100 depends on its
    // file. More than 2 leaves room to go back one.
    const std::size_t reached = shape->pCurrentPoint;
    ASSERT_GT(reached, 2u);
    const auto drawn = findAll<Line>(*shape).size();
    shape->restartShape();
    EXPECT_EQ(shape->pCurrentPoint, reached - 1);
    EXPECT_LT(findAll<Line>(*shape).size(), drawn);

    shape->stopTracing();
    const auto left = findAll<Line>(*shape).size();
    // After the restart the next point is reached - 1, so reached - 2 is the last one passed. With
    // 4 reached, 3 is next and the drag starts on 2.
    const Vec2 from = centreOf(*shape->pPaths[0][reached - 2].image);
    drag(from, from + Vec2{0, 60});
    EXPECT_EQ(findAll<Line>(*shape).size(), left);
    // The stroke after the stop is still recorded as begun, though it adds no line and no error.
    EXPECT_EQ(shape->pKidPaths.size(), 2u) << "one for each stroke begun on a point";
    EXPECT_EQ(count(Type::Wrong), 0);
}

TEST_F(TracingTest, ASequenceLinesUpItsResultsAndPaysOnce) {
    open("day/traceletters");
    addResource("word.xml", R"(<item shapespath="traceletters/shapes/"><referencepoints>
        <progresspoint width="100" height="100">traceletters/point.png</progresspoint>
        <endpoint>traceletters/endpoint.png</endpoint></referencepoints>
        <puzzles><puzzle resultleft="-500" resulttop="0" resultxoffset="90" resultyoffset="10" resultscale="0.2">
          <reference left="100" top="200" width="80" height="80">traceletters/point.png</reference>
          <shape id="i" left="670" top="470" width="760" height="660" audiofile="traceletters_i.mp3"/>
          <shape id="t" left="670" top="470" width="760" height="660" audiofile="traceletters_t.mp3"/>
        </puzzle></puzzles></item>)");
    // The game is started again after its XML is replaced, so the rounds are built from this one
    // puzzle with two shapes.
    game->pItemXML = xmlparser::loadFile("word.xml").child("item");
    game->startGame(1);
    pressPlay();
    for (int letter = 0; letter < 2; ++letter) {
        // The next letter appears only after a pause, and tracing needs it to be the current
        // shape.
        wait(2100ms);
        EXPECT_TRUE(game->pInstructions);
        trace(game->pCurrentShape, kQuickPace);
    }
    wait(300ms);
    ASSERT_EQ(game->pResultShapes.size(), 2u);
    // The second result is shifted once by the offsets: -500 + 90 = -410 and 0 + 10 = 10.
    EXPECT_EQ(game->pResultShapes[1]->position(), (Vec2{-410, 10}));
    EXPECT_EQ(game->pReference->position(), (Vec2{100, 200}));
    // The two shapes make one round, which pays 15 once and speaks only the last shape's sound.
    EXPECT_EQ(game->pCoins, 15);
    EXPECT_EQ(timesPlayed("traceletters_i.mp3"), 0);
    EXPECT_EQ(timesPlayed("traceletters_t.mp3"), 1);

    game->pEditingMode = true;
    awaitRound(2);
    // In editing mode each shape ends at its finish button, so two taps go through the pair; the
    // current shape is read anew for each.
    for (int letter = 0; letter < 2; ++letter) tap(game->pCurrentShape->localToContent(kBoldTrace.finishButton));
    EXPECT_TRUE(wasPrinted("All Shapes created."));
}

TEST_F(TracingTest, ARoundWithNothingToTraceIsRefusedAndPaysNothing) {
    open("dawn/animaltrace");
    for (const Xml& puzzle : puzzles()) {
        // Each puzzle gets a file with one path that has no points, so whichever puzzle the round
        // picks is refused.
        addResource("books/dawn/animaltrace/shapes/" + puzzle.child("shape").text("id") + ".json",
                    R"({"mask": "maskcat.png", "paths": [[]]})");
    }
    pressPlay();
    wait(5s);
    EXPECT_TRUE(wasPrinted("a path has no points"));
    EXPECT_TRUE(wasPrinted("tracing game needs a shape"));
    // The round ends without a shape, but with no coins and without moving on to a second round.
    EXPECT_TRUE(game->pGameFinished);
    EXPECT_EQ(game->pCoins, 0);
    EXPECT_EQ(game->pIteration, 1);
    // These files were broken on purpose, so their record is cleared before the scene is left.
    diagnostics().forgetBrokenFiles();
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
