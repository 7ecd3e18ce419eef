#include "drive/soak.h"

#include <cstdio>

#include "core/libs/navigationbuttons/backbutton.h"
#include "drive/players/player.h"
#include "platform/base/random.h"
#include "platform/motion/clock.h"
#include "scenes/gamecompleted/gamecompleted.h"

namespace drive {
namespace {

using namespace lumka;

/// Small, so that drawing is exercised without taking all the time.
const std::vector<Size> kScreens{{320, 240}, {320, 200}, {390, 180}};
/// Long enough for what a game has left behind to show itself.
constexpr Millis kLongestAbsence = 6s;

/// The games that ended, by whether they paid anything.
struct Endings {
    int won = 0;
    int lost = 0;
};

class Child {
public:
    /// Knows how to win the game, if it has a player; otherwise it only starts it and plays it again.
    Child(AppSimulation& app, Random& random, std::unique_ptr<Player> player)
        : app_(app), random_(random), player_(std::move(player)) {
        chooseMood();
    }

    void act() {
        if (gameClock().now() >= moodEnds_) chooseMood();
        if (random_.between(1, 4000) <= 12) return leave(random_.between(1, 3));
        // A careful child keeps its mind on the game, as a long game without a slip needs.
        if (mood_ == Mood::Careful || random_.between(1, 2) == 1) return playASpell();
        const int whim = random_.between(1, 2000);
        if (whim <= 20) return (void)app_.screenshot();
        if (whim <= 120) return pinch();
        if (whim <= 220) return app_.lean({random_.real(-1, 1), random_.real(-1, 1)});
        if (whim <= 500) return app_.wait(Millis{random_.between(0, 1500)});
        if (whim <= 600) return scribble();
        if (whim <= 1150) return drag();
        app_.tap(spot());
    }

private:
    /// A few moves with purpose, a moment apart, as when a child's mind is on the game.
    void playASpell() {
        for (int moves = random_.between(1, 10); moves > 0; --moves) {
            actOnPurpose();
            app_.wait(Millis{random_.between(100, 700)});
        }
    }

    /// Starts the game, makes its player's next move, or plays again.
    void actOnPurpose() {
        if (const auto ending = scenes().overlay().as<GameCompleted>()) {
            // A tap on the veil skips the score.
            const bool offered = ending->pPlayAgain->isVisible && ending->pPlayAgain->xScale == 1;
            offered ? app_.tap(*ending->pPlayAgainButton) : app_.tap(stage().contentCentre());
            chooseMood();
            return;
        }
        const auto game = AppSimulation::current<GameAbstract>();
        if (game && game->pPlayButton && game->pBlackBg->isVisible && game->pPlayButton->xScale >= 1) {
            return app_.tap(*game->pPlayButton);
        }
        if (player_ && mood_ != Mood::Distracted)
            player_->move(app_, mood_ == Mood::Careful || random_.between(1, 10) <= 6);
    }

    /// For each game, and for a while in it.
    void chooseMood() {
        mood_ = static_cast<Mood>(random_.between(0, 2));
        moodEnds_ = gameClock().now() + std::chrono::seconds{random_.between(20, 120)};
    }

    /// Mostly on something that is there, so that games get somewhere; never on the back button.
    Vec2 spot() {
        const Size screen = stage().contentSize();
        Vec2 point{random_.real(0, screen.width), random_.real(0, screen.height)};
        if (const Ref<Scene> top = scenes().overlay() ? scenes().overlay() : scenes().scene();
            top && random_.between(1, 4) > 1) {
            std::vector<Ref<Node>> nodes = findAll<Node>(top->view());
            std::erase_if(nodes, [](const Ref<Node>& node) { return !node->isVisible; });
            if (!nodes.empty()) point = Simulation::centreOf(*random_.pick(nodes));
        }
        const bool usable =
            stage().contentArea().contains(point) && !gBackButton->pDisplayGroup->contentBounds().contains(point);
        return usable ? point : stage().contentCentre();
    }

    void drag() {
        const Vec2 from = spot(), to = spot();
        app_.drag(from, to, random_.between(1, 15));
    }

    void scribble() {
        const Vec2 centre = spot();
        app_.press(spot());
        for (int moves = random_.between(5, 60); moves > 0; --moves)
            app_.moveTo(centre + Vec2{random_.real(-80, 80), random_.real(-80, 80)});
        app_.touch({random_.between(0, 3) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, centre});
    }

    void pinch() {
        app_.press(spot(), 1);
        drag();
        app_.moveTo(spot(), 1);
        app_.release(spot(), 1);
    }

    void leave(int how) {
        if (how == 1) return app_.tap(*gBackButton->pDisplayGroup);
        // With a finger still down.
        app_.press(spot());
        how == 2 ? app_.pressKey(KeyEvent::kBack) : app_.suspendAndResume();
        app_.release(spot());
    }

    AppSimulation& app_;
    Random& random_;
    std::unique_ptr<Player> player_;
    /// A careful child plays and does nothing else but leave now and then. A careless one also makes mistakes and
    /// random touches, and loses the games that mistakes lose. A distracted one leaves the game to random touches, and
    /// lets a game that a good player would never finish run out of time.
    enum class Mood { Careful, Careless, Distracted } mood_ = Mood::Careful;
    Millis moodEnds_{};
};

/// The screens of one special game share the start of their names, and the games of the books share a scene.
std::string whereabouts() {
    const std::string scene = scenes().sceneName();
    if (scene.starts_with("specialgames.")) return scene.substr(0, scene.find('.', scene.find('.') + 1));
    const auto game = AppSimulation::current<GameAbstract>();
    return game ? scene + " " + game->pGameModule : scene;
}

}  // namespace

void soak(const Place& place, Millis length, std::uint64_t seed) {
    Random random(seed);
    AppSimulation app;
    app.rendersFromBoot = true;
    app.host.print = nullptr;
    int visits = 0;
    Endings endings;
    for (Millis played{}; played < length; played += gameClock().now(), ++visits) {
        app.host.seed = static_cast<std::uint64_t>(random.between(1, 1 << 30));
        app.host.screenPixels = random.pick(kScreens);
        app.boot();
        place.enter(app);
        const std::string area = whereabouts();
        Child child(app, random, playerOf(place.game));
        Ref<Scene> lastEnding;
        for (Millis lastSeen = gameClock().now();
             gameClock().now() < std::min(length - played, lastSeen + kLongestAbsence);) {
            child.act();
            if (whereabouts() == area) lastSeen = gameClock().now();
            if (const auto ending = scenes().overlay().as<GameCompleted>(); ending && ending != lastEnding) {
                lastEnding = ending;
                ++(ending->pCoins > 0 ? endings.won : endings.lost);
            }
        }
        requireNoBrokenFiles();
    }
    std::printf("%-32s %3d visits, %3d games over: %3d won, %3d lost\n", place.name.c_str(), visits,
                endings.won + endings.lost, endings.won, endings.lost);
}

}  // namespace drive
