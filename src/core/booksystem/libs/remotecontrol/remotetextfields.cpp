#include "core/booksystem/libs/remotecontrol/remotetextfields.h"

#include <array>
#include <utility>

#include "core/booksystem/libs/remotecontrol/utilities.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"

namespace lumka {
namespace {

Color colorOf(const std::string& text) {
    std::array<float, 4> rgba{};
    const auto numbers = getTableFromStr(text, fromstrbytype<float>);
    for (std::size_t i = 0; i < std::min(rgba.size(), numbers.size()); ++i) rgba[i] = numbers[i].value_or(0) / 255;
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

/// Tells the listener how the device's own field is edited.
Ref<Group> listenTo(const Ref<TextInput>& field, RemoteTextFields::Listener listener) {
    field->anchorChildren = true;
    field->anchor = {0, 0};
    field->edited.connect(*field, [field, listener = std::move(listener)](EditPhase phase) {
        constexpr std::array kPhases{"began", "editing", "submitted", "ended"};
        if (listener) listener({{{"phase", kPhases[static_cast<std::size_t>(phase)]}, {"text", field->text()}}});
    });
    return field;
}

}  // namespace

Label::Label(const FieldOptions& options, const LabelColors& colors)
    : pBack(add<Rect>(options.size)),
      pText(addAt<Text>({1, 1}, options.text, TextStyle{.font = options.font, .fontSize = options.fontsize})) {
    pBack->anchor = pText->anchor = {0, 0};
    setTextColor(colors.textcolor);
    setBKColor(colors.bkcolor);
    setPosition(options.position);
}

void Label::setTextColor(const std::string& color) { pText->setColor(colorOf(color)); }
void Label::setBKColor(const std::string& color) { pBack->fill = colorOf(color); }

void Label::setBorder(const std::optional<std::string>& color, float width) {
    pBack->strokeWidth = color ? width : 0;
    if (color) pBack->strokeColor = colorOf(*color);
}

Ref<Label> createLable(Group& parent, const FieldOptions& options, const LabelColors& colors) {
    return parent.add<Label>(options, colors);
}

HalfSizeTextInput::HalfSizeTextInput(const FieldOptions& options)
    : TextInput(options.text, {options.font, std::floor(options.fontsize / 2), options.size.width / 2,
                               options.size.height / 2, Align::Left}) {}

class RemoteTextFields::Field : public Label, public TouchMethod {
public:
    Field(RemoteTextFields& fields, const FieldOptions& options, Listener listener)
        : Label(options), pListener(std::move(listener)), pFontSize(options.fontsize), pFields(&fields) {
        onTouch([this](const Touch& event) { return touch(event); });
    }

    bool touch(const Touch& event) override {
        if (event.began() && pFields) pFields->activateTextField(*this);
        return true;
    }

    const Listener pListener;
    const float pFontSize;

private:
    Ref<RemoteTextFields> pFields;
};

RemoteTextFields::RemoteTextFields(std::function<void(const std::string&)> sendToDevice)
    : pSendToDevice(std::move(sendToDevice)), g_isiphone4(stage().contentSize().width == 640) {
    if (!device().facts.isSimulator) return;
    input().keyboardFocusReplacement = [this](Node* node) {
        const bool isField = node && activateTextField(*node);
        if (!isField) unActivateTextField();
        return isField;
    };
}

RemoteTextFields::~RemoteTextFields() { input().keyboardFocusReplacement = nullptr; }

Ref<Group> RemoteTextFields::createTextField(Group& parent, const FieldOptions& options, Listener listener) {
    Ref<Group> field;
    if (device().facts.isSimulator) {
        field = parent.add<Field>(*this, options, std::move(listener));
        extend_removeSelf(field, [fields = Ref<RemoteTextFields>{this}](Node&) {
            if (fields) fields->unActivateTextField();
        });
    } else if (g_isiphone4) {
        field = listenTo(parent.addAt<HalfSizeTextInput>(options.position, options), std::move(listener));
    } else {
        const TextStyle style{options.font, options.fontsize, options.size.width, options.size.height, Align::Left};
        field = listenTo(parent.addAt<TextInput>(options.position, options.text, style), std::move(listener));
    }
    field->setScale(options.scale);
    return field;
}

bool RemoteTextFields::activateTextField(Node& node) {
    auto* field = dynamic_cast<Field*>(&node);
    if (!field) return false;
    if (g_curTextField.get() == field) return true;
    unActivateTextField();
    g_curTextField = field;
    pInputIsOpen = true;
    field->setBorder("100 255 0 255");
    pSendToDevice("cmd=openInput text=\"" + field->text() + "\" w=" + toText(field->getWidth()) +
                  " h=" + toText(field->getHeight()) + " x=" + toText(field->x) + " y=" + toText(field->y) +
                  " fontsize=" + toText(field->pFontSize));
    return true;
}

void RemoteTextFields::unActivateTextField() {
    if (!std::exchange(pInputIsOpen, false)) return;
    g_prevTextField = std::exchange(g_curTextField, {});
    if (g_prevTextField) g_prevTextField->setBorder({});
    pSendToDevice("cmd=closeInput");
}

void RemoteTextFields::userInput(Command input) {
    if (!g_curTextField) return;
    const std::string phase = input.text("phase");
    const Ref<Field> field = phase == "ended" && g_prevTextField ? g_prevTextField : g_curTextField;
    const bool isOver = phase == "submitted" || phase == "ended";
    if (isOver || phase == "editing") field->setText(input.text("text"));
    if (isOver) input.values.erase("text");
    if (phase == "submitted") setKeyboardFocus(nullptr);
    if (field->pListener) field->pListener(input);
}

}  // namespace lumka
