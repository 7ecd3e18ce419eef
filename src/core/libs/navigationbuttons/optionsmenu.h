// A button behind which a column of option buttons unfolds, and folds up again by itself.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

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

    /// Options that the edition has no use for are left out. `callback`, if any, is told the new `pIsFolded`.
    OptionsMenu(const std::vector<Option>& options, std::function<void(bool)> callback, Direction direction);

    void toggleOptions();
    /// Switches the music, and shows the switch on `musicButton`.
    static void toggleMusic(Image& musicButton);
    /// Asks for a rating in the store.
    void rateIt();

    /// Its picture, and an invisible margin around it that a finger may hit too.
    Ref<Group> pMainButton;
    std::vector<Ref<Group>> pButtons;
    bool pIsFolded = true;
    std::function<void(bool)> pCallback;

private:
    void addOption(const Option& option);
    Callback ownActionOf(const std::string& file, Group& button);
    void foldAfter(Millis delay);

    float pStep;
    Handle pTimer;
    /// Apart from the buttons' own tweens, which a press cancels.
    Scope pFolding{*this};
};

}  // namespace lumka
