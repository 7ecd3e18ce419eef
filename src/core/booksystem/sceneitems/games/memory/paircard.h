// A card of the pairs games: its two sides, and how far through a turn it is.
#pragma once

#include "core/namespace.h"
#include "platform/audio/audio.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace lumka {

class PairCard : public Group {
public:
    /// Starts face down, with `back` and `face` taken in as its two sides.
    PairCard(int id, Image& back, Image& face);

    /// Lays a picture on the face, shrunk if it would cross the margin.
    void addPicture(Image& picture);
    void turnUp();
    void turnDown();

    /// The number of its pair, from 1.
    const int pId;
    /// From the moment it is turned until it lies fully face down again.
    bool pIsUp = false;
    /// Its pair has been found.
    bool pIsOK = false;
    Ref<Image> pBack;
    Ref<Group> pFront;
    /// Null for a silent card.
    SoundPtr pSoundHandler;

private:
    /// The first half of a turn: edge on, when `then` shows the other side.
    void squeeze(Callback then);
    /// The second half of turning up.
    void flipCard2();
    /// The second half of turning down, and then its end.
    void unflipCard2();
    void unflipCard3() { pIsUp = false; }
    void widen(bool faceUp, Callback then = {});
};

}  // namespace lumka
