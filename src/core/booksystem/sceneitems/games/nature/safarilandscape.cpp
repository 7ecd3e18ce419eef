/*
 * Holds the hiding places of each layer and lends them to animals. The constructor reads the
 * places, and draw must follow before admit, because it creates the groups that the animals are
 * put in. A place is taken while its pAnimal is set, and flyAcross and peekOut free it by
 * destroying the animal when the movement ends.
 */
#include "core/booksystem/sceneitems/games/nature/safarilandscape.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/animalskeleton.h"
#include "core/libs/tablehelper.h"
#include "platform/base/strings.h"

namespace lumka {
namespace {

// The share of its full size at which a peeking animal starts and ends.
constexpr float kHiddenScale = 0.4f;

// Shuffles pointers and leaves the list itself alone, so pointers to its elements stay valid. The
// list must outlive the result.
template <class T>
std::vector<T*> inRandomOrder(std::vector<T>& list) {
    std::vector<T*> elements;
    for (T& element : list) elements.push_back(&element);
    return unsortTable(elements);
}

/// Readies a new animal at its hiding point, facing the way that it will go.
void lieInWait(const HidingPlace& place, float scale) {
    SpineObject& animal = *place.pAnimal;
    // A negative horizontal scale mirrors the animal when it has to go right.
    animal.xScale = place.pHidePosition.x < place.pShowPosition.x ? -scale : scale;
    animal.yScale = std::abs(scale);
    // An animal stands on its origin, but the points of a place that it rises from are for its middle.
    const bool rises = place.pHidePosition.y != place.pShowPosition.y;
    // An animal 200 high at scale 0.5 is moved down by 50. A place whose two points are level gets
    // no shift.
    animal.setPosition(place.pHidePosition + Vec2{0, rises ? animal.size().height / 2 * animal.yScale : 0});
    // Plays once, and the idle animation queued behind it then loops.
    animal.setAnimation(0, "special", false);
    animal.addAnimation(0, "idle", true);
}

}  // namespace

SafariLandscape::SafariLandscape(const std::vector<Xml>& layers) {
    for (const Xml& element : layers) {
        Layer layer{.pBackground = element.child("background"), .pScaleFactor = element.number("scale", 1)};
        // A layer that names no animals keeps an empty list and is only scenery.
        if (const std::string keys = element.text("animals"); !keys.empty()) layer.pPossibleAnimals = split(keys, ",");
        for (const Xml& place : element.child("animalpositions").children("animalposition")) {
            layer.pHiddingPlaces.push_back({.pHidePosition = {place.number("hideleft", 0), place.number("hidetop", 0)},
                                            .pShowPosition = {place.number("showleft", 0), place.number("showtop", 0)},
                                            .pFlying = place.text("type") == "flying"});
        }
        pLayers.push_back(std::move(layer));
    }
}

void SafariLandscape::draw(Group& box, const std::string& resourcePath) {
    for (Layer& layer : pLayers) {
        // The group must be added before the picture. The other way round, animals would stand in
        // front of the scenery that should hide them.
        layer.pGroup = box.add<Group>();
        newImageFromXML(layer.pBackground, resourcePath, box);
    }
}

std::vector<std::string> SafariLandscape::keys() const {
    std::vector<std::string> keys;
    for (const Layer& layer : pLayers) {
        for (const std::string& key : layer.pPossibleAnimals) {
            // Keeps the order of first mention: layers with "a,b" and "b,c" give a, b, c.
            if (std::ranges::count(keys, key) == 0) keys.push_back(key);
        }
    }
    return keys;
}

bool SafariLandscape::hasPlaceFor(const std::string& key, bool flies) const {
    // One and the same layer must meet both conditions. Whether its places are taken at the moment
    // does not matter here.
    return std::ranges::any_of(pLayers, [&](const Layer& layer) {
        return layer.names(key) && std::ranges::count(layer.pHiddingPlaces, flies, &HidingPlace::pFlying) > 0;
    });
}

const HidingPlace* SafariLandscape::admit(const std::string& key, const AssetsData::Record& record) {
    const AssetsData::Spine& spine = *record.spine;
    // Compares skeletons and not keys, so two keys that share a skeleton cannot be out together.
    if (std::ranges::count(occupiedPlaces(), spine.name, &HidingPlace::pSpineName) > 0) return nullptr;
    for (Layer* layer : inRandomOrder(pLayers)) {
        if (!layer->names(key)) continue;
        for (HidingPlace* place : inRandomOrder(layer->pHiddingPlaces)) {
            if (place->pAnimal || place->pFlying != record.flies) continue;
            place->pAnimal = newAnimal(*layer->pGroup, spine);
            // A failed load ends the search, since another place would need the same skeleton.
            if (!place->pAnimal) return nullptr;
            // These stay behind when the animal goes, so they mean something only while pAnimal is
            // set.
            place->pKey = key;
            place->pSpineName = spine.name;
            // The three scales multiply: 0.5 for the layer, 0.8 for the skeleton and 1.5 for the
            // record give 0.6.
            lieInWait(*place, layer->pScaleFactor * spine.scale * record.scalecorrection);
            return place;
        }
    }
    return nullptr;
}

std::vector<const HidingPlace*> SafariLandscape::occupiedPlaces() const {
    std::vector<const HidingPlace*> occupied;
    for (const Layer& layer : pLayers) {
        for (const HidingPlace& place : layer.pHiddingPlaces) {
            if (place.pAnimal) occupied.push_back(&place);
        }
    }
    return occupied;
}

void SafariLandscape::removeAnimals() {
    for (const HidingPlace* place : occupiedPlaces()) destroyItem(place->pAnimal);
}

void flyAcross(const HidingPlace& place, Millis time) {
    // The handler keeps the animal and not the place, so it cannot remove a later animal that has
    // moved in.
    const Ref<SpineObject> animal = place.pAnimal;
    animal->to({.position = place.pShowPosition}, {.time = time, .onComplete = [animal] { destroyItem(animal); }});
}

void peekOut(const HidingPlace& place, Millis exposure) {
    const Ref<SpineObject> animal = place.pAnimal;
    // Adds the distance between the two points to the current position, which keeps the shift made
    // by lieInWait. It must be worked out before the shrinking below, because it takes the full
    // scales.
    const Placement shown{.position = animal->position() + place.pShowPosition - place.pHidePosition,
                          .xScale = animal->xScale,
                          .yScale = animal->yScale};
    animal->xScale *= kHiddenScale;
    animal->yScale *= kHiddenScale;
    const Placement hidden{.position = animal->position(), .xScale = animal->xScale, .yScale = animal->yScale};
    animal->to(shown, {.time = kSafariJumpTime, .ease = easing::outQuad});
    // The delay counts from now and not from the end of the jump. With an exposure of 1000 ms the
    // animal is fully out from 100 to 1000 ms and gone at 1100.
    animal->to(hidden, {.time = kSafariJumpTime, .delay = exposure, .ease = easing::inQuad, .onComplete = [animal] {
                            destroyItem(animal);
                        }});
}

}  // namespace lumka
