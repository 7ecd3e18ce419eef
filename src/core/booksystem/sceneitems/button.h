// The item "button": a push button with a translated label. What it does is wired by actions on its group.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/widgets/pushbutton.h"

namespace lumka {

class ButtonItem : public SceneItemAbstract {
public:
    ButtonItem() : SceneItemAbstract("button") {}

    Ref<Group> build(const ItemSource& source) override;

    void setEnabled(bool enabled) {
        pEnabled = enabled;
        pMainObj->setEnabled(enabled);
    }
    void setLabel(const std::string& text) { pMainObj->setLabel(text); }

    Ref<PushButton> pMainObj;
    bool pEnabled = true;
};

}  // namespace lumka
