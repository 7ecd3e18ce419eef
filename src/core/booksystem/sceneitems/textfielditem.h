// The item "textfielditem": a line of text to type in, with a placeholder, a length limit and a digits-only filter.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/widgets/textinput.h"

namespace lumka {

class TextFieldItem : public SceneItem {
public:
    TextFieldItem() : SceneItem("textfield") {}

    Ref<Group> build(const ItemSource& source) override;

    void onEditText();
    void setText(const std::string& value);
    const std::string& getText() const { return pText->text(); }
    /// The text of a numeric field, when it reads as a number.
    std::optional<double> getNumber() const;

private:
    void onChangeTextField(EditPhase phase);
    std::string filtered(const std::string& text) const;

    std::string pWildCard;
    std::size_t pMaxChars = 0;
    bool pNumeric = false;
    Ref<Text> pText;
    Ref<TextInput> pTextField;
};

}  // namespace lumka
