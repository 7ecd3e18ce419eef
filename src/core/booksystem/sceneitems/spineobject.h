// The item "spineobject": an animated character, which starts in its "idle" loop.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "core/display/spineobject.h"

namespace lumka {

class SpineObjectItem : public SceneItemAbstract {
public:
    SpineObjectItem() : SceneItemAbstract("spineobject") {}

    /// The display group is the `SpineObject` itself.
    Ref<Group> build(const ItemSource& source) override;
    /// Sets the cross-fade that a `mix` element gives, in seconds.
    void createMix(const Xml& mix);
};

}  // namespace lumka
