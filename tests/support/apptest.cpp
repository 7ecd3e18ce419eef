/*
 * Boots the app for a test and carries it through the steps that games share: a new start with one
 * puzzle, the game-over overlay, playing again and going back to the board. Waiting is done by
 * stepping until a condition holds. The play-again helpers need the game-over overlay to be open
 * already.
 */
#include "support/apptest.h"

#include "core/booksystem/soundmanager.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/navigation.h"
#include "platform/storage/disk.h"
#include "scenes/gamecompleted/gamecompleted.h"

namespace lumka {

void AppTest::SetUp() {
    // Screen and rendering are chosen before the boot. Any shape but "phone" gives the tablet;
    // with none set the host's screen stays as it is.
    rendersFromBoot = std::getenv("SNAPS") != nullptr;
    if (const char* shape = std::getenv("SNAPS_SHAPE")) {
        host.screenPixels = std::string_view{shape} == "phone" ? drive::kPhoneScreen : drive::kTabletScreen;
    }
    boot();
}

void AppTest::restartWithOnlyPuzzle(std::vector<Xml::Property> puzzle) {
    const auto game = current<GameAbstract>();
    const Xml& old = game->pItemXML;
    XmlNode element{.name = old.name(), .value = old.value(), .properties = old.properties()};
    std::ranges::copy_if(old.children(), std::back_inserter(element.children),
                         [](const Xml& child) { return child.name() != "puzzles"; });
    XmlNode puzzles{.name = "puzzles"};
    puzzles.addChild({.name = "puzzle", .properties = std::move(puzzle)});
    element.addChild(std::move(puzzles));
    // `old` refers to this very element, so all that is kept of it has been copied by now.
    game->pItemXML = Xml(std::move(element));
    printed.clear();
    game->startGame(1);
    pressPlay();
}

int AppTest::awaitGameOver(Millis limit) {
    require([] { return scenes().overlayName() == scenename::kGameCompleted; }, "the game-over overlay", limit);
    return scenes().overlay().as<GameCompleted>()->pCoins;
}

void AppTest::awaitPlayAgainOffer() {
    const auto overlay = scenes().overlay().as<GameCompleted>();
    // Being visible is not enough: the panel must also have reached its full scale of 1.
    const auto offered = [&] { return overlay->pPlayAgain->isVisible && overlay->pPlayAgain->xScale == 1; };
    require(offered, "the play-again panel");
}

void AppTest::playAgain() {
    awaitPlayAgainOffer();
    tap(*scenes().overlay().as<GameCompleted>()->pPlayAgainButton);
    require(
        [] {
            // The overlay closes on the way through a reload scene, so the new game counts as back
            // only once that scene and the transition are over.
            return !scenes().overlay() && scenes().sceneName() != scenename::kReloadScene && !scenes().inTransition();
        },
        "the new game");
}

void AppTest::leaveToBoard() {
    tap(*gBackButton->pDisplayGroup);
    awaitScene(scenename::kActivities);
    // Cleared only once the board is there, so that a sound in the next 10 seconds shows something
    // of the game still running.
    played.clear();
    wait(10s);
    EXPECT_EQ(played, std::vector<std::string>{});
    EXPECT_EQ(scenes().sceneName(), scenename::kActivities);
    EXPECT_FALSE(scenes().overlay());
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        EXPECT_EQ(audio().isPlaying(channel), channel == SoundManager::kMusicChannel) << "channel " << channel;
    }
}

// Subtracts what a fresh record holds: if that were 50, a user with 59 would have earned 9.
int AppTest::coinsEarned() { return gUsersManager->getCurrentUserCoins() - UserRecord{}.coins; }

void AppTest::snap(const std::string& name) {
    if (const char* folder = std::getenv("SNAPS"))
        disk::write(folder + ("/" + name + ".png"), screenshot().encodePng());
}

}  // namespace lumka
