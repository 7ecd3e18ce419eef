// The moving figure of one of the dictionary's animals.
#pragma once

#include "core/display/spineobject.h"
#include "core/libs/assetsdata.h"

namespace lumka {

inline std::string skeletonFileOf(const AssetsData::Spine& spine) {
    return "books/common/animals/" + spine.name + ".json";
}

/// At its own scale, in its setup pose and facing left; empty when its files cannot be read.
inline Ref<SpineObject> newAnimal(Group& parent, const AssetsData::Spine& spine, Vec2 feet = {}) {
    const auto animal = newSpineObject(parent, {.skeletonFile = skeletonFileOf(spine), .position = feet});
    if (animal) animal->setScale(spine.scale);
    return animal;
}

}  // namespace lumka
