#include "core/booksystem/libs/remotecontrol/remotetextfields.h"

#include <array>
#include <sstream>
#include <utility>

#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/widgets/textinput.h"

namespace lumka {
namespace {

Color colorOf(const std::string& text) {
    Color color = kTransparent;
    std::istringstream{text} >> color.r >> color.g >> color.b >> color.a;
    return color * Color{1.f / 255, 1.f / 255, 1.f / 255, 1.f / 255};
}

Ref<Group> createNativeField(Group& parent, const FieldOptions& options, RemoteTextFields::Listener listener) {
    // On the one phone whose content is this wide, native fields are measured in points of two units.
    const float points = stage().contentSize().width == 640 ? 0.5f : 1;
    const TextStyle style{options.font, std::floor(options.fontsize * points), options.size.width * points,
                          options.size.height * points, Align::Left};
    const auto field = parent.addAt<TextInput>(options.position, options.text, style);
    field->anchorChildren = true;
    field->anchor = {0, 0};
    field->edited.connect(*field, [field, listener = std::move(listener)](EditPhase phase) {
        constexpr std::array kPhases{"began", "editing", "submitted", "ended"};
        if (listener) listener({{{"phase", kPhases[static_cast<std::size_t>(phase)]}, {"text", field->text()}}});
    });
    return field;
}

}  // namespace

Label::Label(const FieldOptions& options)
    : pBack(add<Rect>(options.size)),
      pText(addAt<Text>({1, 1}, options.text,
                        TextStyle{.font = options.font, .fontSize = options.fontsize, .color = kBlack})) {
    pBack->anchor = pText->anchor = {0, 0};
    setPosition(options.position);
}

void Label::setBorder(const std::optional<std::string>& color, float width) {
    pBack->strokeWidth = color ? width : 0;
    if (color) pBack->strokeColor = colorOf(*color);
}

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
    void onDestroy() override {
        if (pFields) pFields->unActivateTextField();
    }

    Ref<RemoteTextFields> pFields;
};

RemoteTextFields::RemoteTextFields(std::function<void(const std::string&)> sendToDevice)
    : pSendToDevice(std::move(sendToDevice)) {
    if (!device().facts.isSimulator) return;
    input().keyboardFocusReplacement = [this](Node* node) {
        auto* field = dynamic_cast<Field*>(node);
        field ? activateTextField(*field) : unActivateTextField();
        return field != nullptr;
    };
}

RemoteTextFields::~RemoteTextFields() { input().keyboardFocusReplacement = nullptr; }

Ref<Group> RemoteTextFields::createTextField(Group& parent, const FieldOptions& options, Listener listener) {
    const Ref<Group> field = device().facts.isSimulator
                                 ? Ref<Group>{parent.add<Field>(*this, options, std::move(listener))}
                                 : createNativeField(parent, options, std::move(listener));
    field->setScale(options.scale);
    return field;
}

void RemoteTextFields::activateTextField(Field& field) {
    if (g_curTextField.get() == &field) return;
    unActivateTextField();
    g_curTextField = &field;
    pInputIsOpen = true;
    field.setBorder("100 255 0 255");
    pSendToDevice("cmd=openInput text=\"" + field.text() + "\" w=" + toText(field.getWidth()) +
                  " h=" + toText(field.getHeight()) + " x=" + toText(field.x) + " y=" + toText(field.y) +
                  " fontsize=" + toText(field.pFontSize));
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
