// Text fields that work on a device and, through the connected device's keyboard, in the simulator.
#pragma once

#include "core/booksystem/libs/remotecontrol/command.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/input/touchrouter.h"
#include "platform/text/text.h"
#include "platform/widgets/textinput.h"

namespace lumka {

struct FieldOptions {
    /// Of its top left corner.
    Vec2 position;
    Size size{100, 22};
    std::string font;
    float fontsize = 16;
    float scale = 1;
    std::string text;
};

/// A label's colours, each four numbers from 0 to 255: red, green, blue and alpha.
struct LabelColors {
    std::string textcolor = "0 0 0 255";
    std::string bkcolor = "255 255 255 255";
};

/// A text in a box whose top left corner is its origin.
class Label : public Group {
public:
    explicit Label(const FieldOptions& options, const LabelColors& colors = {});

    const std::string& text() const { return pText->text(); }
    /// Without a text it is empty.
    void setText(std::string text = {}) { pText->setText(std::move(text)); }
    void setTextColor(const std::string& color);
    void setBKColor(const std::string& color);
    /// Without a colour it has no border.
    void setBorder(const std::optional<std::string>& color, float width = 2);
    /// On screen, as the device's own field must be.
    float getWidth() const { return pBack->contentBounds().width(); }
    float getHeight() const { return pBack->contentBounds().height(); }

private:
    Ref<Rect> pBack;
    Ref<Text> pText;
};

Ref<Label> createLable(Group& parent, const FieldOptions& options, const LabelColors& colors = {});

/// A device's own field where the content area is 640 units wide: there such fields are measured in points of two
/// units.
class HalfSizeTextInput final : public TextInput {
public:
    /// Its size and its font size are halved, but not the position that it is given here.
    explicit HalfSizeTextInput(const FieldOptions& options);
    /// Halves the position, as it does the size.
    void setPos(Vec2 position) { setPosition(position / 2); }
};

/// In the simulator it serves the keyboard focus for as long as it lives.
class RemoteTextFields : public Owner {
public:
    /// Is told the `phase`, and the `text` while editing.
    using Listener = std::function<void(const Command&)>;

    explicit RemoteTextFields(std::function<void(const std::string&)> sendToDevice);
    ~RemoteTextFields() override;

    /// A `Label` in the simulator, the platform's `TextInput` on a device.
    Ref<Group> createTextField(Group& parent, const FieldOptions& options, Listener listener = {});
    /// Makes a field of the simulator's the active one, and has the device open its keyboard for it. False, and
    /// nothing happens, for any other node.
    bool activateTextField(Node& field);
    void unActivateTextField();
    /// The device's "userInput" command.
    void userInput(Command input);

private:
    class Field;

    std::function<void(const std::string&)> pSendToDevice;
    /// Whether a device's own fields are half-size ones.
    const bool g_isiphone4;
    Ref<Field> g_curTextField;
    /// Still true for a moment when the active field has just been removed.
    bool pInputIsOpen = false;
    Ref<Field> g_prevTextField;
};

}  // namespace lumka
