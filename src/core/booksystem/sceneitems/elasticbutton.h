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

    /// While it is false, touches are consumed without effect.
    bool pActive = true;

private:
    void onButtonTouch(const Touch& touch);

    Callback pCallback;
    Handle pTimer;
};

}  // namespace lumka
