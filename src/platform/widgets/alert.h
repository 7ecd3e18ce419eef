// A message with buttons, drawn above everything else until one of them is tapped.
#pragma once

#include <string>
#include <vector>

#include "platform/display/group.h"

namespace engine {

struct AlertText {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// `onChoice` is told the position of the button, from 0. The alert goes unanswered if `owner` goes first.
Ref<Group> showAlert(Owner& owner, const AlertText& text, std::function<void(std::size_t)> onChoice = {});

}  // namespace engine
