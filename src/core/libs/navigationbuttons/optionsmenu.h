// A button behind which a column of option buttons unfolds, and folds up again by itself.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"

namespace lumka {

class OptionsMenu : public Group {
public:
    struct Option {
        /// Its kind and the name of its picture.
        std::string file;
        /// Replaces its own action.
        Callback callback;
    };
    enum class Direction { Down, Up };

    /// Options that the edition has no use for are left out.
    OptionsMenu(const std::vector<Option>& options, Direction direction);

    void toggleOptions();

    Ref<Node> pMainButton;
    std::vector<Ref<Group>> pButtons;
    bool pIsFolded = true;
    /// Told the new `pIsFolded`.
    Signal<void(bool)> toggled;

private:
    void addOption(const Option& option);
    Callback ownActionOf(const std::string& file, Group& button);
    void foldAfter(Millis delay);
    void rateIt();

    float pStep;
    Handle pTimer;
    /// Apart from the buttons' own tweens, which a press cancels.
    Scope pFolding{*this};
};

}  // namespace lumka
