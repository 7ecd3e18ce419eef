/*
 * Turns a card by squeezing it to its narrowest and widening it again, swapping the visible side
 * in between. Each half takes 100 ms, and the second starts from the completion callback of the
 * first. turnUp marks the card as up at once, while turnDown leaves the mark until the widening
 * has ended.
 */
#include "core/booksystem/sceneitems/games/memory/paircard.h"

#include "core/style.h"

namespace lumka {
namespace {

constexpr float kPictureMargin = 10;
constexpr Millis kHalfTurnTime = 100ms;

}  // namespace

PairCard::PairCard(int id, Image& back, Image& face) : pId(id), pBack(&back) {
    insert(back);
    pFront = add<Group>();
    pFront->insert(face);
    pFront->isVisible = false;
}

void PairCard::addPicture(Image& picture) {
    const Size room{pBack->width - kPictureMargin, pBack->height - kPictureMargin};
    if (picture.width > picture.height) {
        // Only the longer side is measured: on a back 160 wide the room is 150, so a picture of
        // 300 by 200 gets scale 0.5.
        if (picture.width > room.width) picture.setScale(room.width / picture.width);
    } else if (picture.height > room.height) {
        picture.setScale(room.height / picture.height);
    }
    pFront->insert(picture);
}

void PairCard::turnUp() {
    pIsUp = true;
    squeeze([this] { flipCard2(); });
}

void PairCard::turnDown() {
    squeeze([this] { unflipCard2(); });
}

void PairCard::squeeze(Callback then) {
    // A quick child sends a card back while it is still turning up.
    cancelTweens();
    to({.xScale = kVanished}, {.time = kHalfTurnTime, .onComplete = std::move(then)});
}

void PairCard::flipCard2() { widen(true); }

void PairCard::unflipCard2() {
    widen(false, [this] { unflipCard3(); });
}

void PairCard::widen(bool faceUp, Callback then) {
    pFront->isVisible = faceUp;
    pBack->isVisible = !faceUp;
    to({.scale = 1}, {.time = kHalfTurnTime, .onComplete = std::move(then)});
}

}  // namespace lumka
