/*
 * Drives widgets, scenes and the command line as a user would, by taps, drags, waiting and
 * arguments, and checks what they report. Widget callbacks count or store what happened, and the
 * checks compare that with the moves made. The scene tests replace one transition by another
 * before it ends and follow the order of steps, or the colour in the middle of the screen. The
 * command line is parsed directly, without the stage.
 */
#include "platform/desktop/commandline.h"
#include "platform/display/shapes.h"
#include "platform/scene/scenemanager.h"
#include "platform/widgets/alert.h"
#include "platform/widgets/pushbutton.h"
#include "platform/widgets/scrollview.h"
#include "support/enginetest.h"

namespace engine {
namespace {

class Widgets : public EngineTest {};

TEST_F(Widgets, APushButtonActsOnlyWhenLetGoOnItself) {
    const auto button = stage().addAt<PushButton>({100, 100}, PushButtonLook{.size = {100, 50}, .label = "OK"});
    int releases = 0;
    button->released.connect(*button, [&] { ++releases; });
    // The press begins on the button, which spans 50 to 150 across, and ends far outside it. That
    // must neither count as a release nor leave the button pressed, so the tap afterwards is the
    // only one counted.
    drag({100, 100}, {400, 100});
    EXPECT_FALSE(button->isPressed());
    tap(*button);
    EXPECT_EQ(releases, 1);
}

TEST_F(Widgets, AScrollViewGlidesToItsEndAndHidesWhatIsOutside) {
    const auto view = stage().add<ScrollView>(Size{200, 300}, 15);
    int taps = 0;
    view->content().addAt<Rect>({100, 250}, Size{200, 500})->onTap([&] { ++taps; });
    // The rectangle is 500 high and reaches this point, but the view ends at 300, so the tap must
    // not arrive.
    tap({100, 400});
    drag({100, 250}, {100, 150}, 3);
    wait(2s);
    // The drag covers only 100, and the glide does the rest during the wait. The end is at 500 + 2
    // * 15 - 300 = 230: the rectangle and the 15 above and below it, less the height of the view.
    EXPECT_FLOAT_EQ(view->scrolled(), 230);
    tap({100, 100});
    // Only the tap inside the view counts, not the one outside it, nor the drag.
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, AnAlertReportsItsButtonAndGoes) {
    std::optional<std::size_t> choice;
    const auto alert =
        showAlert(stage(), {"Title", "Message", {"Yes", "No"}}, [&](std::size_t button) { choice = button; });
    // The last text in the alert is the label of its last button, "No", which is number 1 counted
    // from 0.
    tap(*findAll<Text>(*alert).back());
    EXPECT_EQ(choice, 1u);
    // The reference turns empty when its node goes, so this shows that the alert has closed
    // itself.
    EXPECT_FALSE(alert);
}

TEST_F(Widgets, ScenesHearTheirStepsInOrderEvenWhenATransitionIsCutShort) {
    // Static, because the member functions of a local class cannot use the ordinary local
    // variables around it.
    static std::string steps;
    struct Noting : Scene {
        void create() override { steps += name() + "+ "; }
        void didShow() override { steps += name() + "! "; }
        void onDestroy() override { steps += name() + "- "; }
    };
    for (const char* name : {"a", "b", "over"}) scenes().define<Noting>(name);
    scenes().gotoScene("a", SceneOptions::fade(300ms));
    wait(100ms);
    // Comes 100 ms into a fade of 300, so a is destroyed without ever having been told that it was
    // shown.
    scenes().gotoScene("b", {SceneEffect::SlideLeft, 300ms});
    wait(300ms);
    // The slide has run its full 300 ms, and the view must rest exactly in place.
    EXPECT_EQ(scenes().scene()->view().x, 0);
    scenes().showOverlay("over");
    scenes().gotoScene("a");
    // The log has + for created, ! for shown and - for destroyed. Without an effect the last
    // change is done at once: the overlay goes first, then b, and only then is a made anew.
    EXPECT_EQ(steps, "a+ a- b+ b! over+ over! over- b- a+ a! ");
    EXPECT_FALSE(scenes().inTransition());
}

TEST_F(Widgets, AFadeBeginsWithWhatWasOnScreenEvenWhenTheScreenBeforeWasLeftUnseen) {
    struct Coloured : Scene {
        explicit Coloured(Color colour) : colour_(colour) {}
        void create() override {
            view().add<Rect>(stage().contentSize(), colour_)->setPosition(stage().contentCentre());
        }
        Color colour_;
    };
    // These scenes are defined by functions that build them, since Coloured needs its colour when
    // it is made.
    scenes().define("red", [] { return std::make_unique<Coloured>(Color{1, 0, 0}); });
    scenes().define("blue", [] { return std::make_unique<Coloured>(Color{0, 0, 1}); });
    scenes().define("empty", [] { return std::make_unique<Scene>(); });
    startRendering();
    const auto middle = [this] {
        const Bitmap screen = screenshot();
        return screen.at(screen.width / 2, screen.height / 2);
    };
    scenes().gotoScene("red", SceneOptions::fade(300ms));
    // The fade has only just begun, so the screen is still black although the red scene is already
    // current.
    EXPECT_EQ(middle(), (Pixel{0, 0, 0, 255})) << "the first screen comes out of the dark";
    wait(300ms);
    scenes().gotoScene("blue", SceneOptions::fade(300ms));
    // Follows at once, before blue was ever drawn. The fade must therefore start from red, the
    // last picture really on the screen.
    scenes().gotoScene("empty", SceneOptions::fade(300ms));
    // The limits are loose because the fade may already have begun to darken the red, but a start
    // from blue would fail both.
    EXPECT_GT(middle().r, 200);
    EXPECT_LT(middle().b, 50);
}

TEST(CommandLineOptions, AreReadOrRefused) {
    EXPECT_EQ(CommandLine::parse(std::array{"--size", "1024x768", "--simulator"}).size, (Size{1024, 768}));
    // Covers options without their value, sizes that are no size or higher than wide, an unknown
    // option, ports outside 1 to 65535 and empty values. "--remote tcp" is refused for want of
    // --simulator: together with it the same value is accepted in the next test.
    for (const std::vector<const char*>& bad : {std::vector{"--size"},
                                                {"--size", "big"},
                                                {"--size", "600x800"},
                                                {"--what"},
                                                {"--remote", "tcp"},
                                                {"--simulator", "--remote", "udp:70000"},
                                                {"--simulator", "--remote", "tcp:65536"},
                                                {"--simulator", "--remote", "tcp:0"},
                                                {"--simulator", "--remote", "tcp:"},
                                                {"--data-dir", ""},
                                                {"--edition", ""},
                                                {"--game", ""}}) {
        EXPECT_THROW(CommandLine::parse(bad), CommandLine::Error) << bad.back();
    }
}

TEST(CommandLineOptions, TakeEveryPortAndLetHelpAnswerWhateverStandsBesideIt) {
    struct Case {
        std::vector<const char*> arguments;
        Socket::Protocol protocol;
        std::optional<int> port;
    };
    // The ports are the two ends of the range, and a protocol alone leaves the port empty. The
    // last case also shows that --simulator may come after --remote.
    for (const auto& [arguments, protocol, port] :
         {Case{{"--simulator", "--remote", "tcp:65535"}, Socket::Protocol::Tcp, 65535},
          Case{{"--simulator", "--remote", "udp:1"}, Socket::Protocol::Udp, 1},
          Case{{"--remote", "tcp", "--simulator"}, Socket::Protocol::Tcp, std::nullopt}}) {
        const CommandLine options = CommandLine::parse(arguments);
        // An assertion, because the checks below look inside the optional.
        ASSERT_TRUE(options.remote) << arguments.back();
        EXPECT_EQ(options.remote->protocol, protocol) << arguments.back();
        EXPECT_EQ(options.remote->port, port) << arguments.back();
    }
    // The first two would be refused without --help, as they ask for a remote without the
    // simulator. Help must win whether it comes first or last.
    for (const std::vector<const char*>& asking :
         {std::vector{"--help", "--remote", "tcp"}, {"--remote", "udp:1974", "--help"}, {"--fullscreen", "--help"}}) {
        EXPECT_TRUE(CommandLine::parse(asking).help) << asking.front() << " " << asking.back();
    }
}

}  // namespace
}  // namespace engine
