// The item "elasticbutton": a picture that squashes when pressed and acts shortly after its release.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/display/image.h"

namespace lumka {

class ElasticButtonItem : public SceneItemAbstract {
public:
    ElasticButtonItem() : SceneItemAbstract("elasticbutton") {}

    Ref<Group> build(const ItemSource& source) override;
    void setCallback(Callback callback) { pCallback = std::move(callback); }
    /// What it does once it has sprung back: calls the callback, if one is set.
    void animationEnd() {
        if (pCallback) pCallback();
    }

    Ref<Image> pMainImage;
    /// While it is false, touches are consumed without effect.
    bool pActive = true;

private:
    void onButtonTouch(const Touch& touch);

    Callback pCallback;
    Handle pTimer;
};

}  // namespace lumka
