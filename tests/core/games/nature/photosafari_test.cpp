#include "core/booksystem/sceneitems/games/nature/photosafari.h"

#include <set>
#include <utility>

#include "core/display/designspace.h"
#include "core/libs/assetsdata.h"
#include "drive/players/photosafari.h"
#include "platform/base/strings.h"
#include "support/apptest.h"

namespace engine {

void PrintTo(const Bounds& bounds, std::ostream* out) {
    *out << bounds.xMin << "," << bounds.yMin << " to " << bounds.xMax << "," << bounds.yMax;
}

}  // namespace engine

namespace lumka {
namespace {

/// Content bounds in design units, each side brought in by the given fraction of the size.
Bounds inDesign(const Bounds& content, float inset) {
    const Vec2 margin = Vec2{content.width(), content.height()} * inset;
    const Vec2 origin = designOrigin();
    return {content.xMin + margin.x - origin.x, content.yMin + margin.y - origin.y, content.xMax - margin.x - origin.x,
            content.yMax - margin.y - origin.y};
}

class PhotoSafariTest : public AppTest {
protected:
    static Ref<PhotoSafariGame> game() { return current<PhotoSafariGame>(); }

    void awaitRound(int round) {
        require([=] { return game()->pIteration == round && !game()->pGameFinished; }, "the round");
    }

    /// Steps until the wanted animal, or another one, is out in the open with nothing else at its middle.
    Ref<SpineObject> awaitAnimal(bool wanted) {
        require([&] { return static_cast<bool>(drive::PhotoSafariPlayer::animalOut(wanted)); }, "an animal", 120s);
        return drive::PhotoSafariPlayer::animalOut(wanted);
    }

    void winRound(int round) {
        awaitRound(round);
        tap(*awaitAnimal(true));
        require([=] { return game()->pCoins == 25 * round; }, "the reward");
    }
};

TEST_F(PhotoSafariTest, PlaysToTheGalleryWithAMistakeAndThenAgain) {
    startRendering();
    openGame("sunset/photosafari");
    pressPlay();
    awaitRound(1);
    awaitAnimal(true);
    wait(200ms);
    EXPECT_TRUE(game()->pInstructions->isVisible);
    snap("safari-hint");

    tap(*awaitAnimal(false));
    wait(3s);
    EXPECT_EQ(timesPlayed("camera.mp3"), 1);
    EXPECT_EQ(timesPlayed("sound/wrong.mp3"), 1);
    EXPECT_TRUE(game()->pGameFinished);
    EXPECT_EQ(coinsEarned(), 0);

    std::set<std::string> wanted;
    for (int round = 1; round <= 5; ++round) {
        winRound(round);
        wanted.insert(game()->pWanted);
        wait(1s);
        if (round == 4) snap("safari-photo");
    }
    EXPECT_FALSE(game()->pInstructions);
    wait(3s);
    snap("safari-gallery");
    for (float x = 200; const Ref<Group>& photo : game()->pPolaroids)
        EXPECT_EQ(photo->position(), (Vec2{std::exchange(x, x + 240), 410}));
    EXPECT_EQ(awaitGameOver(), 125);

    playAgain();
    EXPECT_TRUE(game()->pPolaroids.empty());
    pressPlay();
    winRound(1);
    wanted.insert(game()->pWanted);
    EXPECT_EQ(wanted.size(), 6u);
    leaveToBoard();
}

TEST_F(PhotoSafariTest, TheWantedAnimalComesOutMoreOftenAsTheRoundGoesOnAndEachAnimalKeepsToItsLayers) {
    openGame("sunset/photosafari");
    AssetsData animals;
    animals.load();
    // Each hiding place of the scene, with the animals that its layer names and its layer's picture.
    struct Place {
        Vec2 hide, show;
        bool flying;
        std::vector<std::string> animals;
        std::string picture;
    };
    std::vector<Place> places;
    for (const Xml& layer : game()->pItemXML.child("gamelayers").children("gamelayer")) {
        for (const Xml& place : layer.child("animalpositions").children("animalposition")) {
            places.push_back({{place.number("hideleft", 0), place.number("hidetop", 0)},
                              {place.number("showleft", 0), place.number("showtop", 0)},
                              place.text("type") == "flying",
                              split(layer.text("animals"), ","),
                              layer.child("background").value()});
        }
    }
    pressPlay();
    awaitRound(1);
    std::vector<Ref<SpineObject>> seen;
    int wanted = 0;
    // Twenty-five minutes of a round in which the child takes no photo.
    for (Millis waited{}; waited < 1500s; waited += 1000ms / 30) {
        step();
        for (const HidingPlace* out : game()->pLandscape.occupiedPlaces()) {
            if (std::ranges::find(seen, out->pAnimal) != seen.end()) continue;
            seen.push_back(out->pAnimal);
            wanted += out->pKey == game()->pWanted;
            const auto own = std::ranges::find_if(places, [&](const Place& place) {
                return place.hide == out->pHidePosition && place.show == out->pShowPosition &&
                       place.flying == out->pFlying && std::ranges::count(place.animals, out->pKey) > 0;
            });
            ASSERT_NE(own, places.end()) << out->pKey << " comes out of a place of a layer that does not name it";
            // Drawn just behind its layer's picture, so that the picture hides it and it stands before those behind.
            const Group& drawnIn = *out->pAnimal->parent();
            const auto& box = drawnIn.parent()->children();
            const auto next = std::ranges::find(box, &drawnIn, &std::unique_ptr<Node>::get) + 1;
            const auto* picture = next == box.end() ? nullptr : dynamic_cast<const Image*>(next->get());
            ASSERT_TRUE(picture) << out->pKey << " is drawn in front of every layer";
            EXPECT_TRUE(picture->fileName().ends_with(own->picture))
                << out->pKey << " is drawn in another layer than its place's, behind " << picture->fileName();
            const AssetsData::Record* record = animals.getItem(out->pKey, {.language = AssetsData::kBase});
            ASSERT_TRUE(record) << out->pKey;
            EXPECT_EQ(record->flies, out->pFlying)
                << out->pKey
                << (record->flies ? " flies from a place on the ground" : " walks out of a place in the air");
        }
    }
    // Brought out with a chance that climbs from 9 to 29 in 100, and else drawn as any of the animals, which must
    // wait while one of their kind is out: about 19 in 100 of the animals are the wanted one, not 12 or 14 as with a
    // chance that stays at the start or stops half way up, nor most of them as with one that never stops climbing.
    ASSERT_GT(seen.size(), 600u);
    const double share = static_cast<double>(wanted) / static_cast<double>(seen.size());
    EXPECT_GT(share, 0.155) << wanted << " of " << seen.size() << " animals were the wanted one";
    EXPECT_LT(share, 0.25) << wanted << " of " << seen.size() << " animals were the wanted one";
    leaveToBoard();
}

TEST_F(PhotoSafariTest, PassesOverAnimalsThatCannotAppear) {
    // No layer that names the zebra has a place for a flier.
    addResource("books/common/animalsdata.json", R"({"base": {
        "BEAR": {"image": ["bear.png"], "spine": ["bear", 1]},
        "ZEBRA": {"image": ["zebra.png"], "spine": ["zebra", 1], "flies": true}}})");
    openGame("sunset/photosafari");
    EXPECT_TRUE(wasPrinted("Animal not found in diccionary"));
    EXPECT_TRUE(wasPrinted("Animal can never appear"));
    pressPlay();
    for (int round = 1; round <= 3; ++round) {
        winRound(round);
        EXPECT_EQ(game()->pWanted, "BEAR");
    }
    leaveToBoard();
}

TEST_F(PhotoSafariTest, RefusesADictionaryWithoutAnimals) {
    addResource("books/common/animalsdata.json", "{}");
    openGame("sunset/photosafari");
    EXPECT_TRUE(wasPrinted("no animal to ask for"));
    leaveToBoard();
}

/// A ground animal that stands out in the open: its place, and where it is drawn in design units, brought in by a
/// tenth of its size on each side, where the corners of its outline are mostly empty.
struct AnimalAtRest {
    Vec2 place;
    Bounds drawn;
};

std::vector<AnimalAtRest> animalsAtRest() {
    std::vector<AnimalAtRest> still;
    for (const HidingPlace* place : AppTest::current<PhotoSafariGame>()->pLandscape.occupiedPlaces()) {
        const SpineObject& animal = *place->pAnimal;
        if (place->pFlying || std::abs(animal.x - place->pShowPosition.x) > 0.01f) continue;
        still.push_back({place->pShowPosition, inDesign(animal.contentBounds(), 0.1f)});
    }
    return still;
}

TEST_F(PhotoSafariTest, AnimalsComeOutClearOfEachOtherTheWaterholeAndTheFrameAtBothShapes) {
    // Where the far layer draws it.
    constexpr Bounds kWaterhole{520, 458, 960, 522};
    // What both a phone and a tablet show.
    constexpr Bounds kSeenEverywhere{26, 105, 1306, 855};
    for (const Size screen : {drive::kTabletScreen, drive::kPhoneScreen}) {
        SCOPED_TRACE(screen.width);
        host.screenPixels = screen;
        boot();
        openGame("sunset/photosafari");
        pressPlay();
        std::set<std::pair<float, float>> placesSeen;
        std::set<std::pair<float, float>> pairsSeen;
        for (int look = 0; look < 900; ++look) {
            wait(200ms);
            const Bounds frame = inDesign(game()->pSolutionImage->contentBounds(), 0);
            const auto still = animalsAtRest();
            for (auto animal = still.begin(); animal != still.end(); ++animal) {
                placesSeen.insert({animal->place.x, animal->place.y});
                EXPECT_EQ(animal->drawn.intersected(kSeenEverywhere), animal->drawn);
                EXPECT_EQ(animal->drawn.intersected(kWaterhole), Bounds{});
                EXPECT_EQ(animal->drawn.intersected(frame), Bounds{});
                for (auto other = std::next(animal); other != still.end(); ++other) {
                    pairsSeen.insert(
                        {std::min(animal->place.x, other->place.x), std::max(animal->place.x, other->place.x)});
                    EXPECT_EQ(animal->drawn.intersected(other->drawn), Bounds{})
                        << animal->place.x << " and " << other->place.x;
                }
            }
        }
        EXPECT_EQ(placesSeen.size(), 6u);
        // Among them the neighbours that stand nearest each other.
        for (const auto& neighbours : {std::pair{400.f, 620.f}, {600.f, 620.f}, {620.f, 880.f}})
            EXPECT_TRUE(pairsSeen.contains(neighbours));
    }
}

}  // namespace
}  // namespace lumka
