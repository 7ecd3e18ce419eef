// The listening game: a sound plays while the pictures are hidden, and the child taps the one that made it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace lumka {

class ListenAndRecognize : public GameAbstract {
public:
    struct SoundingObject {
        Ref<Image> picture;
        SoundPtr pSoundHandler;
    };

    Ref<Group> build(const ItemSource& source) override;

    /// This round's; the first makes the sound to recognise, the statement.
    std::vector<SoundingObject> pObjects;
    Ref<Image> pPlayStatementButton;
    /// Whether the statement is playing.
    bool pPlaying = false;

private:
    void nextIteration() override;
    void onDestroy() override;

    void addObject(const Xml& element, Vec2 place);
    void fadePictures(float alpha);
    /// Silences everything else. A sound that cannot be played has run to its end at once.
    void playAlone(const SoundPtr& sound, const std::function<void(bool completed)>& onEnd);
    void playStatement();
    void statementComplete();
    void onTapItem(const SoundingObject& object);
    void checkAnswer(bool completed, const Ref<Image>& picture);

    std::vector<Vec2> pPositions;
    /// In the order in which they are asked for, which a replay keeps.
    std::vector<Xml> pXMLObjects;
};

}  // namespace lumka
