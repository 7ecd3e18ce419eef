// The item "image": one picture.
#pragma once

#include "core/booksystem/itemplacement.h"
#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/display/image.h"

namespace lumka {

// The picture goes into pDisplayGroup, so baseClassBuild has to come first. build returns the
// group around the picture, and pMainImage keeps hold of the picture itself.
class ImageItem : public SceneItemAbstract {
public:
    ImageItem() : SceneItemAbstract("image") {}

    Ref<Group> build(const ItemSource& source) override {
        baseClassBuild(source);
        pMainImage = pDisplayGroup->add<Image>(resource(fileName()), pItemXML.size());
        pMainImage->blendMode = blendModeOf(pItemXML);
        return pDisplayGroup;
    }

    Ref<Image> pMainImage;
};

}  // namespace lumka
