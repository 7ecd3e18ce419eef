// A button with a normal and a pressed look and a label, centred on its own origin.
#pragma once

#include "platform/display/group.h"
#include "platform/text/text.h"

namespace engine {

struct PushButtonLook {
    Size size;
    /// Without it the button is only its label.
    std::optional<Path> image;
    std::optional<Path> pressedImage;
    std::string label;
    TextStyle labelStyle;
    Color pressedLabelColor = kWhite;
};

/// It lets its touches go on, so that the groups around it can listen too.
class PushButton : public Group {
public:
    explicit PushButton(const PushButtonLook& look);

    /// A disabled button ignores touches, and lets go of a press that it holds.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setLabel(std::string label) { label_->setText(std::move(label)); }
    const std::string& label() const { return label_->text(); }
    bool isPressed() const { return pressed_; }

    /// It was pressed and let go without the finger leaving it.
    Signal<void()> released;

private:
    void setPressed(bool pressed);

    Ref<Node> normalFace_;
    Ref<Node> pressedFace_;
    Ref<Text> label_;
    Color labelColor_;
    Color pressedLabelColor_;
    Handle watchForRelease_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
