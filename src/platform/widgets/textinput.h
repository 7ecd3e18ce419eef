// A line of text that the keyboard edits while it has the focus, centred on its own origin.
#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/text/text.h"

namespace engine {

enum class EditPhase { Began, Editing, Submitted, Ended };

class TextInput : public Group {
public:
    /// The style's width and height are the field's.
    TextInput(std::string text, const TextStyle& style);

    const std::string& text() const { return label_->text(); }
    void setText(std::string text);
    /// The next key replaces the whole text.
    void selectAll() { selected_ = true; }

    /// Takes the keyboard until Enter is pressed or something else is touched.
    void focus();
    void blur() { finish(EditPhase::Ended); }

    Signal<void(EditPhase)> edited;

private:
    void edit(std::string_view kept, std::string_view typed);
    void finish(EditPhase how);

    Ref<Text> label_;
    Ref<Rect> caret_;
    Scope editing_{*this};
    bool focused_ = false;
    bool selected_ = false;
};

/// Gives the keyboard to a text input, or with null takes it away.
void setKeyboardFocus(Node* node);

}  // namespace engine
