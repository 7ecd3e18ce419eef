// The photo safari's layers of scenery, and the animals that come out from behind them.
#pragma once

#include "core/display/spineobject.h"
#include "core/libs/assetsdata.h"
#include "core/libs/xmlnode.h"

namespace lumka {

struct HidingPlace {
    Vec2 pHidePosition;
    Vec2 pShowPosition;
    bool pFlying = false;
    /// The place is free again as soon as its animal is destroyed.
    Ref<SpineObject> pAnimal;
    /// Of the animal that came last.
    std::string pKey;
    std::string pSpineName;
};

class SafariLandscape {
public:
    SafariLandscape() = default;
    /// Reads the `gamelayer` elements, back to front.
    explicit SafariLandscape(const std::vector<Xml>& layers);

    /// Adds each layer's picture, with room for its animals just behind it.
    void draw(Group& box, const std::string& resourcePath);

    /// Every animal that a layer names, once.
    std::vector<std::string> keys() const;
    /// Whether a layer that names it has a place of its kind.
    bool hasPlaceFor(const std::string& key, bool flies) const;

    /// Puts the animal, which must have a skeleton, at the hiding point of a free place. Null when there is none, or
    /// when its kind is already out.
    const HidingPlace* admit(const std::string& key, const AssetsData::Record& record);
    std::vector<const HidingPlace*> occupiedPlaces() const;
    void removeAnimals();

private:
    struct Layer {
        Xml pBackground;
        float pScaleFactor = 1;
        std::vector<std::string> pPossibleAnimals;
        std::vector<HidingPlace> pHiddingPlaces;
        Ref<Group> pGroup;

        bool names(const std::string& key) const { return std::ranges::count(pPossibleAnimals, key) > 0; }
    };

    std::vector<Layer> pLayers;
};

/// Takes an animal off the screen, which frees its place.
inline void destroyItem(const Ref<SpineObject>& animal) { animal.destroy(); }

/// Takes the place's animal straight to the showing point, where it is removed.
void flyAcross(const HidingPlace& place, Millis time);

constexpr Millis kSafariJumpTime = 100ms;
/// The place's animal jumps out, goes back after `exposure`, and is removed.
void peekOut(const HidingPlace& place, Millis exposure);

}  // namespace lumka
