// The base of the screens and popups that are built from a layout file and wired by code.
#pragma once

#include "core/booksystem/scenelayer.h"
#include "platform/scene/scene.h"

namespace lumka {

class Screen : public Scene {
public:
    /// Empty until the layout is built.
    Ref<SceneLayer> pLayer;

protected:
    /// Takes up the language that is set now.
    Screen();

    /// False, with the failure printed, when the file cannot be read.
    bool buildLayout(const std::string& file, const std::string& resourcePath, const std::string& errorPrefix = "");
    Group& layout() const { return *pLayer->pDisplayGroup; }

    /// Gives an elastic button of the layout its action, and shows or hides it. Empty when there is no such button.
    Ref<Group> bindButton(const std::string& id, Callback action, bool visible = true) const;

    /// Speaks the file the first time in a run, and the first time after a change of language.
    static void speakIntroOnce(const std::string& key, const std::string& file);
    static void showBackButton(bool visible);
};

}  // namespace lumka
