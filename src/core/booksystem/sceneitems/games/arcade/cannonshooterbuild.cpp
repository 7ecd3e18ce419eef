// How the cannon shooter makes its scenery, ball and constructions from its element.
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/arcade/cannonshooter.h"
#include "core/style.h"
#include "platform/base/diagnostics.h"
#include "platform/physics/physics.h"

namespace lumka {
namespace {

constexpr Vec2 kGravity{0, 15};
constexpr float kCannonAnchor = 0.3f;
constexpr float kCannonShift = 0.15f;
constexpr float kDefaultTarget = 500;
/// Of a construction's own coordinates, from its target position.
constexpr Vec2 kConstructionOrigin{-300, -90};
constexpr int kFirstPieceChannel = 3;

// A missing or unknown bodytype gives a static body, so a block that should fall has to say
// "dynamic".
BodyOptions bodyOf(const Xml& element) {
    const std::string type = element.text("bodytype");
    return {.type = type == "dynamic"     ? BodyType::Dynamic
                    : type == "kinematic" ? BodyType::Kinematic
                                          : BodyType::Static,
            .density = element.number("density", 1),
            .friction = element.number("friction", 1),
            .bounce = element.number("bounce", 0.5f)};
}

}  // namespace

Ref<Group> CannonShooterGame::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    physics().setGravity(kGravity);
    pScenery = own<CannonScenery>();
    for (const Xml& element : pItemXML.child("scenario").children("item")) buildSceneryItem(element);
    // Both cannons are used without further checks from here on. Returning now also leaves out the
    // touch handlers and the frame callback, and customStartGame() makes the same test before it
    // starts.
    if (!pFrontCannon || !pBackCannon) {
        print("The cannon shooter's scenario needs a frontcannon and a backcannon");
        return pDisplayGroup;
    }
    if (pCharacter) {
        pDisplayGroup->insert(*pCharacter);
        pScenery->add(*pCharacter, 1);
    }
    pBulletRest = pItemXML.child("bullet").position();
    // buildSceneryItem() has already shifted the cannon, so this distance starts from its shifted
    // x.
    pBulletDiff = pBulletRest.x - pFrontCannon->x;

    pFrontCannon->onTouch([this](const Touch& touch) {
        // Aiming and dragging both work only in Shooting, so the player can't disturb a flying
        // ball or a construction that is still being shown.
        if (pState == State::Shooting) onTouchCannon(touch);
        return true;
    });
    pDisplayGroup->onTouch([this](const Touch& touch) {
        if (pState == State::Shooting) pScenery->onDragScenario(*pDisplayGroup, touch);
        return true;
    });
    physics().collided.connect(*this, [this](const Collision& collision) { onGlobalCollision(collision); });
    if (const Xml element = pItemXML.child("restartbutton")) buildRestartButton(element);
    onFrame([this] { enterFrame(); });
    return pDisplayGroup;
}

void CannonShooterGame::buildSceneryItem(const Xml& element) {
    const auto image = pDisplayGroup->addAt<Image>(element.position(), resource(element.value()), element.size());
    image->alpha = element.number("alpha", 1);
    image->xScale = element.number("xscale", 1);
    image->yScale = element.number("yscale", 1);
    if (element.flag("frontgroup")) pFrontGroup.push_back(image);
    if (element.flag("physics")) addBody(*image, bodyOf(element));
    if (const std::string id = element.text("id"); id == "frontcannon" || id == "backcannon") {
        (id == "frontcannon" ? pFrontCannon : pBackCannon) = image;
        image->anchor.x = kCannonAnchor;
        image->x -= image->width * kCannonShift;
    }
    // Comes after the cannon's shift, because the scenery remembers the x it finds now. Added
    // earlier, a cannon would jump back to its unshifted place at the next scroll.
    pScenery->add(*image, element.number("deep", 1));
}

void CannonShooterGame::buildRestartButton(const Xml& element) {
    pRestartButton = newImageFromXML(element, kCommonFolder, *pDisplayGroup);
    pRestartButton->x = visibleDesignArea(0).xMax - element.number("fromdeviceright", 0);
    // On a screen with side bars that edge is under the bar.
    pRestartButton->x = std::min(pRestartButton->x, visibleDesignArea().xMax - pRestartButton->width / 2);
    fromDeviceBottom(*pRestartButton, element.number("fromdevicebottom", 0));
    pRestartButton->swallowInput();
    pRestartButton->onTap([this] { restartLevel(); });
}

void CannonShooterGame::buildWorld() {
    // A new start throws away the old layer with the ball in it. Its entry in pScenery is left to
    // moveScenario(), which drops items whose node is gone.
    pBulletGroup.destroy();
    pBulletGroup = pDisplayGroup->add<Group>();
    pScenery->add(*pBulletGroup, 1);
    const Xml element = pItemXML.child("bullet");
    pBullet = pBulletGroup->addAt<Image>(pBulletRest, resource(element.value()), element.size());
    BodyOptions options = bodyOf(element);
    // Asks the physics for continuous collision checks, so that a fast ball doesn't skip through a
    // thin block between two steps.
    options.isBullet = true;
    pBulletBody = addBody(*pBullet, options);
    pBulletBody->collided.connect(*this, [this](const Collision& collision) { onBulletCollision(collision); });
    // The new layer was added on top of everything, so the front scenery and the restart button
    // have to be raised again.
    updateZIndex();
}

// Serves the next puzzle and a retry alike: it clears what is left of the last construction and
// builds pCurrentPuzzle from the start, with the ball back at rest.
void CannonShooterGame::buildConstruction() {
    for (const Piece& piece : pConstructionItems) {
        // An enemy that has burst has no body any more, and its node went with it.
        if (piece.body) piece.body->node().removeSelf();
    }
    pConstructionItems.clear();
    pEnemiesItems.clear();
    pIsStrongCrash = false;
    resetBullet();

    pTargetPosition = pCurrentPuzzle.number("left", kDefaultTarget);
    // A target at 500 gives the origin (200, -90), so a piece placed at (100, 600) in the puzzle
    // stands at (300, 510).
    const Vec2 origin = kConstructionOrigin + Vec2{pTargetPosition, 0};
    // Only pieces with a sound use up a channel. If the second of three is silent, they get 3, 0
    // and 4, and 0 tells onGlobalCollision() to play nothing.
    for (int channel = kFirstPieceChannel; const Xml& element : pCurrentPuzzle.children("item")) {
        const auto image =
            pBulletGroup->addAt<Image>(origin + element.position(), resource(element.value()), element.size());
        image->rotation = element.number("rotation", 0);
        BodyOptions options = bodyOf(element);
        // The element gives half sizes and the body wants full ones. Without them the box is a
        // little smaller than the picture: 96 by 58 for an image of 100 by 60.
        options.box = {2 * element.number("halfwidth", image->width / 2 - 2),
                       2 * element.number("halfheight", image->height / 2 - 1)};
        options.offset = {element.number("boxx", 0), element.number("boxy", 0)};
        const std::string sound = element.text("audio");
        pConstructionItems.push_back(
            {addBody(*image, options), element.flag("enemy"), sound, sound.empty() ? 0 : channel++});
        // This is the same node that the piece's body belongs to, which is how kill() finds an
        // enemy from a collision.
        if (element.flag("enemy")) pEnemiesItems.push_back(image);
    }
    pBullet->toFront();
    // The camera stays on the construction for the two seconds before Shooting begins, and then
    // drift() takes it back to the cannon.
    pScenery->showTarget(pTargetPosition);
    pTimer = after(2000ms, [this] { pState = State::Shooting; });
}

}  // namespace lumka
