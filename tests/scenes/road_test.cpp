/*
 * Plays whole journeys through the app: splash to sticker album, a win, a defeat and a full turn
 * of the album's pages. The tests reach the game through menus or directly, then check coins,
 * sounds, stored progress and stickers. The first one restarts the app midway, so what it checks
 * afterwards must come from saved data.
 */
#include "core/booksystem/config.h"
#include "core/libs/wallet/wallet.h"
#include "core/navigation.h"
#include "scenes/gamecompleted/gamecompleted.h"
#include "support/clockplayer.h"

namespace lumka {
namespace {

using namespace scenename;

class Road : public ClockPlayer {
protected:
    // Waits first, so that the scene just entered can settle before the tap, and returns only when
    // the next scene is there.
    void goThrough(const std::string& button, const std::string& scene) {
        wait(1500ms);
        tapItem(button);
        awaitScene(scene);
    }

    /// The first sticker's pictures in the album: its place, and then its loose copy if there is one.
    static std::vector<Ref<Image>> firstSticker() {
        auto images = findAll<Image>(scenes().scene()->view());
        // The slash and the full ending keep other numbers out: "/sticker11.png" does not match.
        std::erase_if(images, [](const Ref<Image>& image) { return !image->fileName().ends_with("/sticker1.png"); });
        return images;
    }
};

TEST_F(Road, FromTheSplashToAStickerThatIsStillThereAfterARestart) {
    awaitScene(kMakerSplash);
    awaitScene(kTitle);
    goThrough("playbutton", kMainMenu);
    goThrough("dawnbutton", kActivities);
    goThrough("clock", kBookScene);
    pressPlay();
    winEveryRound();
    EXPECT_EQ(awaitGameOver(), 75);
    const auto overlay = scenes().overlay().as<GameCompleted>();
    wait(6s);
    EXPECT_FALSE(overlay->pScore->isVisible);
    EXPECT_FALSE(gWallet->pScoreBar->isVisible);
    EXPECT_EQ(timesPlayed("coinssound"), 0);
    tap(*overlay->pBackButton);
    awaitScene(kActivities);
    // The board has been shown twice by now, before and after the game, yet its intro played once.
    EXPECT_EQ(timesPlayed("morning_menu.mp3"), 1);
    pressKey(KeyEvent::kBack);
    goThrough("albumbutton", kAlbum);

    ASSERT_EQ(firstSticker().size(), 2u);
    const Vec2 place = centreOf(*firstSticker().front()), column = centreOf(*firstSticker().back());
    // The place accepts a sticker somewhere between 199 and 201 units away: at 201 it returns to
    // the column, at 199 it stays.
    drag(column, place + Vec2{0, 201});
    wait(400ms);
    EXPECT_EQ(centreOf(*firstSticker().back()), column);
    drag(column, place + Vec2{0, 199});

    boot();
    awaitScene(kTitle);
    goThrough("playbutton", kMainMenu);
    goThrough("albumbutton", kAlbum);
    // An unfilled place also shows one picture, so the count alone proves nothing; the brightness
    // of 0 below tells that it is filled.
    ASSERT_EQ(firstSticker().size(), 1u);
    EXPECT_EQ(firstSticker().front()->brightness, 0);
    EXPECT_EQ(coinsEarned(), 75);
    EXPECT_EQ(gProgressManager->pData[kUserId].books["dawn"].at("clock"), GameEntry{});
}

TEST_F(Road, AStoreEditionShowsItsCoinsCountsTheScoreAndReportsEvents) {
    // Static because a member function of a local class cannot use the automatic variables around
    // it.
    static std::vector<std::string> events;
    struct Recorder : AnalyticsClient {
        void init(const std::string&) override {}
        void send(const AnalyticsEvent& event) override { events.push_back(event.action + " " + event.label); }
    };
    boot([](Edition& edition) { edition.flags.platform = "amazonunderground", edition.flags.analyticsEnabled = true; },
         {std::make_unique<Recorder>()});
    openGame("dawn/clock");
    pressPlay();
    winEveryRound();
    awaitGameOver();
    EXPECT_TRUE(gWallet->pScoreBar->isVisible);
    // The 75 coins of this game on top of 3000.
    EXPECT_EQ(gWallet->pText->text(), "3075");
    EXPECT_EQ(timesPlayed("collectgem"), 5);

    const auto overlay = scenes().overlay().as<GameCompleted>();
    wait(4s);
    tap({200, 400});
    wait(3s);
    EXPECT_EQ(overlay->pScore->pNumber->text(), "75");
    EXPECT_EQ(timesPlayed("coinssound"), 19);
    EXPECT_FALSE(overlay->pPlayAgain->isVisible) << "a tap while the panel grows does nothing";
    tap({200, 400});
    playAgain();
    // The second game is still running, so it has a start and no end.
    EXPECT_EQ(events, (std::vector<std::string>{"start_game clock", "end_game clock", "start_game clock"}));
}

TEST_F(Road, ADefeatRecordsNothingAndStillGrantsASticker) {
    openGame("dawn/clock");
    gProgressManager->gameCompleted(*game(), {});
    playAgain();
    EXPECT_EQ(timesPlayed("losefanfare"), 1);
    EXPECT_TRUE(gProgressManager->pData[kUserId].books.empty());
    EXPECT_EQ(gProgressManager->getStickerStatus("sticker1"), StickerState::ToPlace);
}

TEST_F(Road, TheAlbumGoesRoundItsHundredStickers) {
    gotoScene(kAlbum);
    // Holds file contents rather than names, so two stickers with the same picture would count as
    // one.
    std::set<std::string> pictures;
    for (int page = 1; page <= 25; ++page) {
        for (const auto& image : findAll<Image>(scenes().scene()->view())) {
            if (image->brightness > 0) pictures.insert(*files().read(image->fileName()));
        }
        // The first button found turns the page; 25 turns show 100 stickers at four a page and end
        // on the first page again.
        tap(*findAll<ElasticButton>(scenes().scene()->view()).front());
        wait(1100ms);
    }
    EXPECT_EQ(pictures.size(), 100u);
    EXPECT_EQ(firstSticker().size(), 1u);
}

}  // namespace
}  // namespace lumka
