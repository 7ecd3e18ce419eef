/*
 * Keeps two strips of scenery moving left and reuses them in turn, so that the ride has no end.
 * When the strip further left has passed out of view, scroll() moves it behind the other and fills
 * it with new coins and obstacles. Their nodes are children of the strips and move with them,
 * while pGameCoins and pObstacles list them for the game, which tests them and sets pTouched. A
 * node and its entry are removed together by the destroy methods.
 */
#include "core/booksystem/sceneitems/games/arcade/runnerlandscape.h"

#include "core/booksystem/scenelayer.h"
#include "core/display/designspace.h"
#include "core/display/spineobject.h"
#include "platform/base/random.h"
#include "platform/display/image.h"

namespace lumka {
namespace {

constexpr float kStripWidth = 2 * kDesignSize.width;
// A strip is moved only when it is half a screen beyond its own width to the left.
constexpr float kWrapX = -kStripWidth - kDesignCentre.x;
constexpr float kGoneX = -20;

constexpr float kCoinMargin = 100;
constexpr float kCoinGap = 5;
constexpr int kLongestRow = 5;
constexpr Millis kCoinStagger = 300ms;

constexpr float kFirstObstacleX = 300;
constexpr float kObstacleEndMargin = 200;
constexpr float kLeastObstacleGap = 600;
constexpr float kObstacleLift = 20;
constexpr float kObstacleImageScale = 0.8f;

float randomGap() { return static_cast<float>(rng().between(1, 1000)); }

// Things are placed only beyond the right edge, so none pops up in view and the first screen of a
// new ride is free of them.
bool isAhead(const Group& strip, float x) { return strip.localToContent({x, 0}).x > kDesignSize.width; }

// The node is tested first because a crash destroys the obstacle's node but leaves its entry.
bool hasGone(const RunnerLandscape::Thing& thing) { return !thing.node || thing.node->contentPosition().x < kGoneX; }

}  // namespace

Ref<SceneLayer> buildLayerAtOrigin(Group& parent, const Xml& element, const std::string& sceneId,
                                   const SceneItem& game) {
    const auto layer = parent.own<SceneLayer>(parent);
    layer->build(element, sceneId, nullptr, game.pResourcePath, game.pBasePath)->setPosition({});
    return layer;
}

// The strips get only their scenery here; coins and obstacles first come with reset().
RunnerLandscape::RunnerLandscape(const SceneItem& game)
    : pGame(game), pWidth(game.pItemXML.child("scenario").number("width", kStripWidth)) {
    for (int id = 1; Ref<Group> & strip : pScenarios) {
        const std::string sceneId = "scenario" + std::to_string(id++);
        strip = buildLayerAtOrigin(*this, game.pItemXML.child("scenario"), sceneId, game)->pDisplayGroup;
    }
    pScenarios[1]->x = kStripWidth;
}

void RunnerLandscape::reset() {
    while (!pObstacles.empty()) destroyObstacle(pObstacles.size() - 1);
    while (!pGameCoins.empty()) destroyCoin(pGameCoins.size() - 1);
    for (const Ref<Group>& strip : pScenarios) {
        strip->x = -designOrigin().x;
        fill(*strip);
    }
    pScenarios[1]->x += pWidth;
}

void RunnerLandscape::scroll(float speed) {
    for (const Ref<Group>& strip : pScenarios) strip->x -= speed;
    // Takes the strip further left. If the design were 1000 wide with its centre at 500, strips
    // would be 2000 wide: one at -2510 with the other at -510 would go to 1490, still off screen,
    // and could be filled along its whole length.
    if (Group& behind = *pScenarios[pScenarios[0]->x < pScenarios[1]->x ? 0 : 1]; behind.x < kWrapX) {
        behind.x = std::max(pScenarios[0]->x, pScenarios[1]->x) + kStripWidth;
        fill(behind);
    }
    // Both loops run backwards, since erasing an entry shifts those after it.
    for (std::size_t i = pGameCoins.size(); i-- > 0;) {
        if (pGameCoins[i].pTouched || hasGone(pGameCoins[i])) destroyCoin(i);
    }
    for (std::size_t i = pObstacles.size(); i-- > 0;) {
        if (hasGone(pObstacles[i])) destroyObstacle(i);
    }
}

void RunnerLandscape::destroyCoin(std::size_t index) {
    pGameCoins[index].node.destroy();
    pGameCoins.erase(pGameCoins.begin() + static_cast<std::ptrdiff_t>(index));
}

void RunnerLandscape::destroyObstacle(std::size_t index) {
    pObstacles[index].node.destroy();
    pObstacles.erase(pObstacles.begin() + static_cast<std::ptrdiff_t>(index));
}

void RunnerLandscape::fill(Group& strip) {
    // The strip before it stays in front, since its last row of coins may reach over onto this one.
    strip.toBack();
    createCoins(strip);
    createObstacles(strip);
}

void RunnerLandscape::createCoins(Group& strip) {
    const Xml heights = pGame.pItemXML.child("coin");
    // `left` also advances inside the loop by the width of each coin, so the random gap is counted
    // from the end of a row.
    for (float left = kCoinMargin; left < pWidth - kCoinMargin; left += randomGap()) {
        if (!isAhead(strip, left)) continue;
        const int count = rng().between(1, kLongestRow);
        // Drawn once per row, so its coins lie level.
        const int top = rng().between(heights.integer("miny", 0) + 1, heights.integer("maxy", 0));
        for (int i = 1; i <= count; ++i) {
            const auto coin = newSpineObject(strip, {.skeletonFile = pGame.pResourcePath + "plataforma/coin.json",
                                                     .position = {left, static_cast<float>(top)}});
            if (!coin) return;
            // Coin i starts its animation i * 300 ms after it is made, so a row moves in a ripple
            // and not in step.
            coin->after(kCoinStagger * i, [coin] { coin->setAnimation(0, "idle", true); });
            pGameCoins.push_back({coin});
            left += coin->size().width + kCoinGap;
        }
    }
}

void RunnerLandscape::createObstacles(Group& strip) {
    const Xml obstacles = pGame.pItemXML.child("obstacles");
    const std::vector<Xml> kinds = obstacles.children("obstacle");
    if (kinds.empty()) return;
    // Starts lie 601 to 1600 units apart, which leaves at least 600 to land and jump again.
    for (float left = kFirstObstacleX; left < pWidth - kObstacleEndMargin; left += kLeastObstacleGap + randomGap()) {
        if (!isAhead(strip, left)) continue;
        if (const Ref<Node> obstacle = newObstacle(strip, rng().pick(kinds))) {
            obstacle->setPosition({left, obstacles.number("top", 0) - kObstacleLift});
            pObstacles.push_back({obstacle});
        }
    }
}

// Gives null when the creature cannot be made; the caller then leaves that place bare.
Ref<Node> RunnerLandscape::newObstacle(Group& strip, const Xml& element) const {
    if (element.text("type") == "image") {
        const auto image = strip.add<Image>(pGame.resource(element.value()), element.size());
        image->width *= kObstacleImageScale;
        image->height *= kObstacleImageScale;
        // Anchored at its foot, the image shrinks towards the ground when flattened, and its top
        // is y minus its height, as RunnerGame::landOn() reckons.
        image->anchor.y = 1;
        return image;
    }
    const auto creature = newSpineObject(strip, {pGame.pResourcePath + element.value()});
    if (creature) {
        creature->setScale(element.number("scale", 1));
        creature->setAnimation(0, "idle", true);
    }
    return creature;
}

}  // namespace lumka
