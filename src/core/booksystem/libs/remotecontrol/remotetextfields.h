// Text fields that work on a device and, through the connected device's keyboard, in the simulator.
#pragma once

#include "core/booksystem/libs/remotecontrol/command.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/input/touchrouter.h"
#include "platform/text/text.h"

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

/// Black text in a white box whose top left corner is its origin.
class Label : public Group {
public:
    explicit Label(const FieldOptions& options);

    const std::string& text() const { return pText->text(); }
    void setText(std::string text) { pText->setText(std::move(text)); }
    /// Without a colour it has no border. Colours are four numbers from 0 to 255: "0 0 0 255".
    void setBorder(const std::optional<std::string>& color, float width = 2);
    /// On screen, as the device's own field must be.
    float getWidth() const { return pBack->contentBounds().width(); }
    float getHeight() const { return pBack->contentBounds().height(); }

private:
    Ref<Rect> pBack;
    Ref<Text> pText;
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
    void unActivateTextField();
    /// The device's "userInput" command.
    void userInput(Command input);

private:
    class Field;
    void activateTextField(Field& field);

    std::function<void(const std::string&)> pSendToDevice;
    Ref<Field> g_curTextField;
    /// Still true for a moment when the active field has just been removed.
    bool pInputIsOpen = false;
    Ref<Field> g_prevTextField;
};

}  // namespace lumka
