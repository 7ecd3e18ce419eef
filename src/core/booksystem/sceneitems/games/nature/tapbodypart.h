// The body game: a part of a picture is named, and the child taps it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "platform/display/image.h"

namespace lumka {

class TapBodyPartGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    /// Where the hint points at this round's part, in the game box.
    Vec2 hintPosition() const { return {pCurrentPuzzle.number("refx", 0), pCurrentPuzzle.number("refy", 0)}; }

    Ref<SimpleText> pText;
    /// Beside the word, for a child who cannot read it: a close look at the part. A tap on it too says the word.
    Ref<Image> pWordPicture;

private:
    void nextIteration() override;

    void showPicture();
    void layTouchArea();
    void showWordPicture();
    void playAudio() const;

    /// Of the word and its voice.
    std::string pLanguage;
    Ref<Image> pBackground;
    Ref<Image> pTouchArea;
};

}  // namespace lumka
