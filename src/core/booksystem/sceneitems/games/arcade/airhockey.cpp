/*
 * Runs an air hockey match in which collisions drive the play. The puck is the one moving body
 * among static walls, goals and pushers; its contact with a pusher leads to hit, and with a goal
 * to scoreGoal. Each point opens in resetGame, which glides the pieces into place and sets pActive
 * when the puck arrives; until then hits and goals are ignored. After a goal a delayed step
 * chooses between the next point, the defeat screen and the gameCompleted event.
 */
#include "core/booksystem/sceneitems/games/arcade/airhockey.h"

#include <utility>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/drag.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/display/shapes.h"
#include "platform/motion/clock.h"
#include "platform/physics/physics.h"

namespace lumka {
namespace {

// Left, top, right, bottom. The goals are strips 20 wide, and the walls leave the puck the height
// from 176 to 788.
constexpr Bounds kLeftGoal{-100, 0, -80, 960};
constexpr Bounds kRightGoal{1412, 0, 1432, 960};
constexpr Bounds kBottomWall{-100, 788, 1333, 808};
constexpr Bounds kTopWall{-100, 156, 1333, 176};
/// A puck outside this has been squeezed through a wall.
constexpr Bounds kPuckLimits{-200, -100, 1500, 1060};

// Static, so that a hit does not push them away: the pushers are moved by drags, glides and the
// computer's play.
constexpr BodyOptions kPusherBody{.type = BodyType::Static, .radius = 70};
constexpr float kLeastUserX = 700;
constexpr float kForcePerSpeed = 10;
constexpr int kServeSpread = 200;
constexpr int kDefaultScoreToWin = 5;

constexpr Millis kHitPause = 100ms;
constexpr Millis kGoalPause = 2000ms;
constexpr Millis kDefeatTime = 3000ms;

}  // namespace

Ref<Group> AirHockeyGame::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    // Without gravity, the puck moves by hits and bounces alone.
    physics().setGravity({});
    buildTable();

    pComputer.pusher = buildPiece(pItemXML.child("computerpusher"), kPusherBody);
    whenPuckMeets(*pComputer.pusher.body, [this] { onComputerCollision(); });
    pUser.pusher = buildPiece(pItemXML.child("userpusher"), kPusherBody);
    whenPuckMeets(*pUser.pusher.body, [this] { onPuckCollision(); });
    pUser.pusher.node->onTouch([this](const Touch& touch) {
        onPusherTouch(touch);
        return true;
    });
    const Xml puck = pItemXML.child("puck");
    // A picture 100 wide gives a radius of 50. Sleeping is off because a resting puck could
    // otherwise miss a static pusher that is moved onto it.
    pPuck = buildPiece(
        puck, {.friction = 0, .bounce = 0.5f, .radius = puck.number("width", 0) / 2, .isSleepingAllowed = false});
    pBrain = own<HockeyBrain>(*pComputer.pusher.node, *pPuck.body);

    pComputer.score = buildScore(pItemXML.child("computerscore"));
    pUser.score = buildScore(pItemXML.child("userscore"));
    pDragInstructions = pGameGroup->add<DragHint>(DragHintOptions{pUser.pusher.rest, pUser.pusher.rest - Vec2{200, 0}});
    pDragInstructions->startAnimation();
    onFrame([this] { onEnterFrame(); });
    buildDefeatScreen();
    return pDisplayGroup;
}

void AirHockeyGame::buildTable() {
    const auto addWall = [this](const Bounds& area) {
        const auto wall = pGameGroup->addAt<Rect>(area.centre(), area.size());
        wall->isVisible = false;
        return addBody(*wall, {.type = BodyType::Static});
    };
    // The computer defends the left, so a puck that arrives there is the child's goal.
    whenPuckMeets(*addWall(kLeftGoal), [this] { scoreGoal(Side::User); });
    whenPuckMeets(*addWall(kRightGoal), [this] { scoreGoal(Side::Computer); });
    addWall(kBottomWall);
    addWall(kTopWall);
}

AirHockeyGame::Piece AirHockeyGame::buildPiece(const Xml& element, const BodyOptions& options) {
    const auto image = pGameGroup->addAt<Image>(element.position(), resource(element.value()), element.size());
    // The starting place is kept as the rest position to which resetGame returns the piece.
    return {image, addBody(*image, options), image->position()};
}

Ref<Text> AirHockeyGame::buildScore(const Xml& element) {
    // The height counts from the top of the visible area, not of the design. The display group has
    // its origin in the design's centre, hence the subtraction below.
    const Vec2 position{element.position().x, visibleDesignArea().yMin + element.number("fromdevicetop", 0)};
    const auto score = pDisplayGroup->addAt<Text>(position - kDesignCentre, "0", textStyleOf(element, {}));
    score->anchor.y = 0;
    return score;
}

void AirHockeyGame::buildDefeatScreen() {
    pDefeatScreen = pDisplayGroup->add<Group>();
    pDefeatScreen->isVisible = false;
    pDefeatScreen->add<Rect>(Size{kDesignSize.width + 200, kDesignSize.height}, kBlack.withAlpha(0.8f));
    const Xml message = pItemXML.child("defeattext"), winner = pItemXML.child("computerpusher");
    Group& text =
        *buildItem<SimpleText>(*pDefeatScreen, {"defeattext", message, pResourcePath, pBasePath})->pDisplayGroup;
    text.setPosition(message.position());
    // Puts the winner's picture 100 to the left of the text's edge: for a text 400 wide, 300 from
    // its middle.
    pDefeatScreen->addAt<Image>(text.position() - Vec2{text.size().width / 2 + 100, 0}, resource(winner.value()),
                                winner.size());
}

void AirHockeyGame::whenPuckMeets(Body& body, Callback action) {
    // Everything else on the table is static, so only the puck can collide.
    body.collided.connect(*this, [action = std::move(action)](const Collision& collision) {
        // A contact also reports its end, which would run the action a second time.
        if (collision.phase == CollisionPhase::Began) action();
    });
}

void AirHockeyGame::customStartGame() {
    // Without puzzles an empty element stands in, and the score to win becomes the default of 5.
    const Xml puzzle = pXMLPuzzles.empty() ? Xml{} : pXMLPuzzles.front();
    // It is still showing when this match follows a defeat.
    pDefeatScreen->isVisible = false;
    pBrain->startMatch(puzzle);
    pScoreToWin = puzzle.integer("scoretowin", kDefaultScoreToWin);
    pGameFinished = false;
    resetScore();
    // Naming the computer as scorer gives the child the first puck.
    nextPoint(Side::Computer);
}

void AirHockeyGame::resetScore() {
    for (Player* player : {&pUser, &pComputer}) {
        player->pNumber = 0;
        player->score->setText("0");
    }
}

void AirHockeyGame::nextPoint(Side scorer) {
    playSound("whistle");
    resetGame(scorer);
}

void AirHockeyGame::resetGame(Side scorer) {
    pActive = false;
    Timing glide{.time = 500ms, .ease = easing::outQuad};
    for (const Piece& pusher : {pUser.pusher, pComputer.pusher}) pusher.node->to({.position = pusher.rest}, glide);

    Vec2 target = pPuck.rest;
    // The puck rests on the child's side, so the computer's side is its mirror image: on a width
    // of 1300, x 900 becomes 400. The height varies by -199 to 200, so 480 ends up between 281 and
    // 680.
    if (scorer == Side::User)
        target = {kDesignSize.width - target.x,
                  target.y + static_cast<float>(rng().between(1 - kServeSpread, kServeSpread))};
    // Out of the world while it glides, or a pusher that it passed would send it off before the point began.
    pPuck.body->setLinearVelocity({});
    pPuck.body->setActive(false);
    // Set after the pushers have taken their copy of the timing, so that the point opens on the
    // puck's arrival and not on theirs as well.
    glide.onComplete = [this] {
        pPuck.body->setActive(true);
        pActive = pPuck.node->isVisible = true;
    };
    pPuck.node->to({.position = target}, glide);
    pBrain->alert();
}

void AirHockeyGame::onEnterFrame() {
    if (!pActive) return;
    pBrain->think();
    if (kPuckLimits.contains(pPuck.node->position())) return;
    print("Force reset due a physics engine error");
    // Neither score changes; the puck is just served again, to the computer's side.
    nextPoint(Side::User);
}

void AirHockeyGame::onPusherTouch(const Touch& touch) {
    // A release still gets through between points, so that a drag begun earlier can end.
    if (!pActive && !touch.released()) return;
    Image& pusher = *pUser.pusher.node;
    const DragStep step = pDrag.follow(pusher, touch);
    if (step == DragStep::None) return;
    // Picking up and dropping both clear the track, so a hit is measured from the present drag and
    // a pusher let go has no speed left.
    if (step != DragStep::Moved) pVelocityTracker.clear();
    if (step != DragStep::Dropped) pVelocityTracker.addVelocityPoint(gameClock().now(), touch.position);
    if (step != DragStep::Moved) return;
    // Keeps the pusher on the child's side, whatever the finger does.
    pusher.x = std::max(pusher.x, kLeastUserX);
    // The exchange empties the member, so the hint is told to hide just once, on the first real
    // move.
    if (const auto hint = std::exchange(pDragInstructions, {})) hint->hide();
}

// The force grows with the speed of the drag: a speed of 30 gives 300.
void AirHockeyGame::onPuckCollision() { hit(pUser, kForcePerSpeed * pVelocityTracker.getVelocity(gameClock().now())); }

void AirHockeyGame::onComputerCollision() { hit(pComputer, pBrain->hitForce()); }

void AirHockeyGame::hit(Player& player, float force) {
    if (player.pPaused || !pActive) return;
    player.pPaused = true;
    // Taken at the moment of contact, from pusher to puck. With the pusher at 1000, 480 and the
    // puck at 900, 480 it is -1, 0, and a force of 300 pushes by -300, 0.
    const Vec2 direction = (pPuck.node->position() - player.pusher.node->position()).normalized();
    // The push waits until the collision callback has returned, so that the body is not changed in
    // the middle of a physics step.
    after(1ms, [this, &player, push = direction * force] {
        playSound("shoot");
        pPuck.body->applyForce(push);
        if (&player == &pUser) pBrain->alert();
        after(kHitPause, [&player] { player.pPaused = false; });
    });
}

void AirHockeyGame::scoreGoal(Side scorer) {
    if (pUser.pPaused || !pActive) return;
    // Closes the point at once, so that a further contact with a goal cannot score again.
    pActive = pPuck.node->isVisible = false;
    const bool byUser = scorer == Side::User;
    playSound(byUser ? "goal" : "losegame");
    react(byUser ? "ok" : "wrong");
    Player& player = byUser ? pUser : pComputer;
    player.score->setText(std::to_string(++player.pNumber));
    player.score->setScale(0.2f);
    player.score->to({.scale = 1}, {.time = 700ms, .ease = easing::outElastic});

    pGameFinished = player.pNumber >= pScoreToWin;
    // Ends the child's hold on the pusher before the result is shown.
    if (pGameFinished) pUser.pusher.node->releaseFocus();
    // The outcome waits 2 seconds. With 5 to win, a score of 4 leads to another point; at 5 the
    // child's win is announced, while the computer's leads to the defeat screen.
    pTimer = after(kGoalPause, [this, scorer] {
        if (!pGameFinished) return nextPoint(scorer);
        if (scorer == Side::Computer) return defeatAnimation1();
        dispatchEvent({"gameCompleted"});
    });
}

void AirHockeyGame::defeatAnimation1() {
    pDefeatScreen->isVisible = true;
    gSoundManager->directPlayVoiceOff("gamebetter.mp3");
    pTimer = after(kDefeatTime, [this] { startGame(1); });
}

}  // namespace lumka
