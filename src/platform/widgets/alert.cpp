/*
 * Builds a dialog from a shade over the whole stage, a panel and a column of rows. The rows are
 * stacked first and the panel gets its height from them afterwards. Tapping a button destroys the
 * alert and then reports the choice. Without buttons nothing here closes it, so the caller has to
 * do that through the returned reference.
 */
#include "platform/widgets/alert.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/text/text.h"

namespace engine {
namespace {

constexpr float kWidth = 720;
constexpr float kMargin = 32;
constexpr float kButtonHeight = 88;
constexpr float kRounding = 28;
constexpr Color kInk = Color::hex(0x30303a);
constexpr Color kButtonColor = Color::hex(0x2f7fe0);

}  // namespace

Ref<Group> showAlert(Owner& owner, const AlertText& text, std::function<void(std::size_t)> onChoice) {
    const auto alert = stage().addAt<Group>(stage().contentCentre());
    owner.own<Owner>()->shareFateWith(*alert);
    // The shade takes the input, so that nothing beneath the alert reacts while it is open.
    alert->add<Rect>(stage().contentSize(), kBlack.withAlpha(0.5f))->swallowInput();
    // The panel is added before the column to lie behind it; its height is not known yet.
    const auto panel = alert->add<Rect>(Size{kWidth, 0});
    panel->cornerRadius = kRounding;

    const auto column = alert->add<Group>();
    column->anchorChildren = true;
    float top = 0;
    const auto stack = [&](Node& row) {
        // Nodes are placed by their centre. A row 88 high with its top at 100 gets y = 144, and
        // the next row starts at 100 + 88 + 16 = 204.
        row.y = top + row.size().height / 2;
        top += row.size().height + kMargin / 2;
    };
    constexpr float kInnerWidth = kWidth - 2 * kMargin;
    stack(*column->add<Text>(text.title, TextStyle{.fontSize = 42, .width = kInnerWidth, .color = kInk}));
    stack(*column->add<Text>(text.message, TextStyle{.fontSize = 30, .width = kInnerWidth, .color = kInk}));
    for (std::size_t choice = 0; choice < text.buttons.size(); ++choice) {
        const auto button = column->add<Group>();
        button->add<Rect>(Size{kInnerWidth, kButtonHeight}, kButtonColor)->cornerRadius = kRounding;
        button->add<Text>(text.buttons[choice], TextStyle{.fontSize = 32});
        button->onTap([alert, onChoice, choice] {
            alert.destroy();
            if (onChoice) onChoice(choice);
        });
        stack(*button);
    }
    panel->height = column->size().height + 2 * kMargin;
    return alert;
}

}  // namespace engine
