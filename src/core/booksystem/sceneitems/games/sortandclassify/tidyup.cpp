/*
 * Drops a shuffled set of objects into the scene and lets the child drag each into the container
 * with the same id. A touch runs through onTouchObject: moving opens the container under the
 * object, and dropping hands over to release, which sends the object home or puts it away. Putting
 * away is finished by objectInContainer when the flight ends; it counts the object and, after the
 * last one, ends the round. pGameFinished stops dragging during that flight, and the containers
 * are kept in front of the resting objects.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/tidyup.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/particledesigner.h"
#include "core/libs/tablehelper.h"
#include "platform/base/random.h"

namespace lumka {
namespace {

constexpr int kCoinsPerObject = 8;
constexpr float kDropY = -200;
constexpr Vec2 kLetterPosition{0, 15};
constexpr Millis kFallTime = 700ms;
constexpr Millis kFlightTime = 300ms;

}  // namespace

void TidyUpGame::Object::showWrapping(bool shown) const {
    pBack->isVisible = shown;
    // The front is optional: buildObject leaves it null when the element has none.
    if (pFront) pFront->isVisible = shown;
}

Ref<Group> TidyUpGame::build(const ItemSource& source) {
    beforeBuild(source);
    for (const Xml& element : listInLanguage("containers").children("container")) {
        const auto node = pGameGroup->add<Group>();
        pContainers.push_back({.node = node,
                               .open = newImageFromXML(element.child("open"), pResourcePath, *node),
                               .close = newImageFromXML(element.child("closed"), pResourcePath, *node),
                               .id = element.integer("id", 0),
                               .pCenter = {element.number("centerx", 0), element.number("centery", 0)}});
    }
    closeContainers();
    pInstructions = pGameGroup->add<DragHint>(DragHintOptions{});
    return pDisplayGroup;
}

// A list made for the current language wins over the common one: if the language is "fr",
// "containersfr" is tried before "containers".
Xml TidyUpGame::listInLanguage(const std::string& tag) const {
    const Xml variant = pItemXML.child(tag + gConfig->getLanguage());
    return variant ? variant : pItemXML.child(tag);
}

void TidyUpGame::nextIteration() {
    beforeNextIteration();
    pCollectedObjects = 0;
    // Objects put away were only hidden, so the nodes of the whole last round are still there to
    // be destroyed.
    for (const Object& object : pObjects) object.node.destroy();
    pObjects.clear();

    const auto pool = unsortTable(listInLanguage("objects").children("item"));
    const auto places = unsortTable(pItemXML.child("initialpositions").children("position"));
    const auto wanted = static_cast<std::size_t>(pCurrentPuzzle.integer("numobjects", 0));
    // The shortest of the three sets the number: five wanted out of eight objects with four places
    // deals four. Without "numobjects" none are dealt.
    for (std::size_t i = 0; i < std::min({wanted, pool.size(), places.size()}); ++i) {
        pObjects.push_back(buildObject(pool[i], {places[i].number("x", 0), places[i].number("y", 0)}));
        dropIn(pObjects.back());
    }
    // The objects were added after the containers and would otherwise lie in front of them; the
    // hint then goes above both.
    raiseContainers();
    showHint();
    pGameFinished = false;
}

TidyUpGame::Object TidyUpGame::buildObject(const Xml& element, Vec2 home) {
    // The node starts at its home's x but high up at kDropY; pOriginal keeps the home itself, for
    // dropIn and for sendHome.
    Object object{.node = pGameGroup->addAt<Group>({home.x, kDropY}),
                  .id = element.integer("id", 0),
                  .pAudioFile = element.attribute("audiofile"),
                  .pOriginal = home};
    Group& node = *object.node;
    node.anchorChildren = true;
    object.pBack = newImageFromXML(element.child("back"), pResourcePath, node);
    // Added between back and front, so that the wrapping encloses the item.
    newImageFromXML(element.child("item"), pResourcePath, node);
    if (const Xml front = element.child("front")) object.pFront = newImageFromXML(front, pResourcePath, node);
    if (const auto letter = element.attribute("letter")) {
        const auto text = buildItem<SimpleText>(node, {"text", pItemXML.child("textstyle"), pResourcePath, pBasePath});
        text->changeText(*letter);
        text->pDisplayGroup->setPosition(kLetterPosition);
    }
    return object;
}

void TidyUpGame::dropIn(const Object& object) {
    // The random delay of up to 600 ms keeps the objects from all landing at once.
    object.node->to({.y = object.pOriginal.y},
                    {.time = kFallTime, .delay = Millis(rng().between(1, 600)), .ease = easing::outBounce});
    // The handler holds its own copy of the object, because the elements of pObjects may move in
    // memory as more are added. The copy refers to the same node.
    onDragTouch(*object.node,
                [this, object](Drag& drag, const Touch& touch) { return onTouchObject(object, drag, touch); });
}

bool TidyUpGame::onTouchObject(const Object& object, Drag& drag, const Touch& touch) {
    switch (drag.carry(*object.node, touch, !pGameFinished)) {
        // The wrapping comes off while the object is carried, and sendHome puts it back on after
        // landing.
        case DragStep::Grabbed: object.showWrapping(false); break;
        case DragStep::Moved: openOnly(containerUnder(object)); break;
        case DragStep::Dropped: release(object); break;
        case DragStep::None: break;
    }
    return true;
}

void TidyUpGame::showHint() {
    // The hint is gone once an object has been put away, so later rounds start without it.
    if (!pInstructions || pObjects.empty()) return;
    const Container* target = getContainerById(pObjects.front().id);
    if (!target) return;
    pInstructions.as<DragHint>()->changePositions(pObjects.front().pOriginal, target->pCenter);
    pInstructions->after(1000ms, [this] { pInstructions->startAnimation(); });
}

const TidyUpGame::Container* TidyUpGame::getContainerById(int id) const {
    const auto found = std::ranges::find(pContainers, id, &Container::id);
    return found == pContainers.end() ? nullptr : &*found;
}

// When the object touches two containers, the one listed first in the XML wins.
const TidyUpGame::Container* TidyUpGame::containerUnder(const Object& object) const {
    for (const Container& container : pContainers) {
        if (objectsOverlap(container.node, object.node)) return &container;
    }
    return nullptr;
}

// At most one container is open afterwards; null closes them all.
void TidyUpGame::openOnly(const Container* opened) {
    for (const Container& container : pContainers) {
        container.open->isVisible = &container == opened;
        container.close->isVisible = &container != opened;
    }
}

void TidyUpGame::raiseContainers() {
    for (const Container& container : pContainers) container.node->toFront();
    if (pInstructions) pInstructions->toFront();
}

void TidyUpGame::release(const Object& object) {
    const Container* target = containerUnder(object);
    // The container is left open here for the object to fly into; objectInContainer closes it.
    if (target && target->id == object.id) {
        putAway(object, *target);
        return;
    }
    closeContainers();
    sendHome(object, target != nullptr);
    // A drop outside all containers is no mistake: the object just flies home. Only a wrong
    // container brings a bad answer, and play goes on meanwhile.
    if (target) badAnswer({}, kAnswerDelay, /*keepPlaying=*/true);
}

void TidyUpGame::sendHome(const Object& object, bool behindContainers) {
    // An object dropped on a wrong container goes back behind the containers only when it is home,
    // so it does not slip under them on its way.
    const auto settle = [this, object, behindContainers] {
        if (behindContainers) raiseContainers();
        object.showWrapping(true);
    };
    object.node->to({.position = object.pOriginal},
                    {.time = kFlightTime, .ease = easing::outQuad, .onComplete = settle});
}

void TidyUpGame::putAway(const Object& object, const Container& container) {
    playSound("gameok");
    react("ok");
    // No other object can be grabbed until objectInContainer clears this at the end of the flight.
    pGameFinished = true;
    burstStars(*pGameGroup, container.pCenter);
    object.node->to(
        {.position = container.pCenter, .scale = 0},
        {.time = kFlightTime, .ease = easing::outQuad, .onComplete = [this, object] { objectInContainer(object); }});
    // The centre is in the game group's coordinates, while the reward is given a place in content
    // coordinates.
    reward(kCoinsPerObject, pGameGroup->localToContent(container.pCenter));
    destroyInstructions();
}

void TidyUpGame::objectInContainer(const Object& object) {
    closeContainers();
    pGameFinished = false;
    if (object.pAudioFile) gSoundManager->directPlayVoiceOff(*object.pAudioFile, "books/common/speech/");
    // The count is raised before it is compared, so with five objects the fifth starts the end of
    // the round. pObjects must keep its length until then.
    if (++pCollectedObjects == pObjects.size()) pTimer = after(1000ms, [this] { goodAnswer(); });
    object.node->isVisible = false;
}

}  // namespace lumka
