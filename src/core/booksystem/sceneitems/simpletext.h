// The item "simpletext": a translated text with an optional shadow and outline.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "core/display/advancedtext.h"

namespace lumka {

/// The element's `font`, `fontsize`, `width`, `align` and `color` over the given defaults.
TextStyle textStyleOf(const Xml& element, TextStyle defaults);

class SimpleText : public SceneItemAbstract {
public:
    SimpleText() : SceneItemAbstract("simpletext") {}

    Ref<Group> build(const ItemSource& source) override;

    const std::string& text() const { return pText->text(); }
    void changeText(const std::string& text) { pText->changeText(text); }
    /// Makes the outline of `stroke` and `strokecolor` again; a `stroke` of 0 has none.
    void createStroke();
    /// Of the text and its shadow.
    void setTextColor(Color color);

private:
    Ref<AdvancedText> pText;
};

}  // namespace lumka
