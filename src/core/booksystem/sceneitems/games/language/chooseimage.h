// The word game: a word of a second language is shown and spoken, and the child taps its picture.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class ChooseImageGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    /// This round's; the first is the right one.
    std::vector<Ref<Image>> pObjects;
    Ref<SimpleText> pText;
    Ref<Image> pAudioButton;

    /// Speaks a voice file of the game's language, the current word's unless told another.
    void playAudio(std::optional<std::string> file = {});

private:
    void nextIteration() override;

    void chooseLanguage();
    void addPicture(const Xml& item, const Xml& slot);
    void onTouchObject(Image& picture, const Touch& touch, bool right);
    bool onTouchAudioButton(const Touch& touch);
    void rightAnswer();

    /// Nothing is the app's own.
    std::optional<std::string> pLanguage;
    ShuffledCycle<Xml> pObjectsXML;
    /// The item whose word is asked.
    Xml pWord;
};

}  // namespace lumka
