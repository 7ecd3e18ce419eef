/*
 * Builds a shuffled grid of face-down cards for each round and judges them two at a time. A tap
 * reaches onTapCard, where pState decides whether the card opens a new pair or completes one; the
 * second card is judged before it starts to turn. A mismatch is turned back by a timer or by the
 * next tap, whichever comes first. A match marks both cards, which later taps and turns then pass
 * over, and the round is won once every card is marked.
 */
#include "core/booksystem/sceneitems/games/memory/pairs.h"

#include <algorithm>

#include "core/libs/particledesigner.h"
#include "core/libs/tablehelper.h"
#include "core/style.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

constexpr float kCardGap = 20;
constexpr float kDefaultGridSide = 500;
constexpr Millis kGrowTime = 300ms;

}  // namespace

Ref<Group> PairsGame::build(const ItemSource& source) {
    beforeBuild(source);
    pXMLObjects = pItemXML.child("objects").children("object");
    // createPuzzle takes the first and the last item of an object, so an object without items must
    // not stay in the list.
    std::erase_if(pXMLObjects, [](const Xml& object) { return !object.child("item"); });
    return pDisplayGroup;
}

void PairsGame::customStartGame() {
    removeCards();
    GameAbstract::customStartGame();
}

void PairsGame::nextIteration() {
    beforeNextIteration();
    removeCards();
    pGameFinished = false;
    createPuzzle(pCurrentPuzzle);
}

void PairsGame::removeCards() {
    pCardsGroup.destroy();
    pCards.clear();
}

std::vector<Xml> PairsGame::orderObjects() { return unsortTable(pXMLObjects); }

void PairsGame::createPuzzle(const Xml& puzzle) {
    const int columns = puzzle.integer("columns", 0);
    // An odd grid leaves its last place empty: 3 by 3 gives 9 / 2 = 4 pairs, so 8 cards.
    const int pairs = columns * puzzle.integer("rows", 0) / 2;
    const std::vector<Xml> objects = orderObjects();
    // Refused before anything is built, which also keeps zero columns out of the division in
    // layOutCards and an empty pCards away from its front().
    if (columns < 1 || pairs < 1 || pairs > std::ssize(objects)) {
        print("The pairs game cannot fill its grid from " + std::to_string(objects.size()) + " objects");
        return;
    }
    pCardsGroup = pGameGroup->add<Group>();
    for (int id = 1; id <= pairs; ++id) {
        const std::vector<Xml> items = objects[static_cast<std::size_t>(id - 1)].children("item");
        // An object with a single item gives two cards with the same picture; with two items, each
        // card of the pair shows its own.
        for (const Xml& item : {items.front(), items.back()}) pCards.push_back(createCard(id, item));
    }
    layOutCards(columns);
    growCards();
    pState = Turn::AllDown;
}

Ref<PairCard> PairsGame::createCard(int id, const Xml& item) {
    const auto image = [this](const Xml& element) -> Image& {
        return *pCardsGroup->add<Image>(resource(element.value()), element.size());
    };
    const auto card =
        pCardsGroup->add<PairCard>(id, image(pItemXML.child("cardback")), image(pItemXML.child("cardfront")));
    card->addPicture(image(item));
    card->onTap([this, card] {
        if (!pIsAnimating) onTapCard(*card);
    });
    return card;
}

void PairsGame::layOutCards(int columns) {
    const Size cardSize = pCards.front()->pBack->size();
    // The shuffle decides places only. With 4 columns, place 5 is row 1, column 1.
    for (int place = 0; const Ref<PairCard>& card : unsortTable(pCards)) {
        const auto [row, column] = std::div(place++, columns);
        card->x = static_cast<float>(column) * (cardSize.width + kCardGap);
        card->y = static_cast<float>(row) * (cardSize.height + kCardGap);
    }
    const Bounds grid = *pCardsGroup->localBounds();
    const Xml objects = pItemXML.child("objects");
    // The tighter limit wins, and 1 keeps a small grid from being enlarged: 1000 by 600 under
    // limits of 500 gives min(1, 0.5, 0.83) = 0.5.
    const float scale = std::min({1.0f, objects.number("maxwidth", kDefaultGridSide) / grid.width(),
                                  objects.number("maxheight", kDefaultGridSide) / grid.height()});
    pCardsGroup->setScale(scale);
    const Vec2 boxCentre = -pGameGroup->position();
    pCardsGroup->setPosition(boxCentre - grid.centre() * scale);
}

void PairsGame::growCards() {
    pIsAnimating = true;
    for (const Ref<PairCard>& card : pCards) {
        card->setScale(kVanished);
        // The cards all grow for the same time, so the first one to finish can release the taps
        // for the whole grid.
        card->to({.scale = 1},
                 {.time = kGrowTime, .ease = easing::outQuad, .onComplete = [this] { pIsAnimating = false; }});
    }
}

void PairsGame::onTapCard(PairCard& card) {
    if (card.pIsOK || card.pIsUp) return;
    if (pState == Turn::OneUp) {
        pCard2 = &card;
        pState = Turn::TwoUp;
        judgePair();
    } else {
        // A third tap does not wait for the timer. A matched pair leaves TwoUp behind as well; its
        // cards then stay up and only the state is reset.
        if (pState == Turn::TwoUp) unFlipCards(*pCard1, *pCard2);
        pCard1 = &card;
        pState = Turn::OneUp;
    }
    flipCard(card);
}

void PairsGame::flipCard(PairCard& card) {
    playSound("flipcard");
    card.turnUp();
}

void PairsGame::judgePair() {
    if (pCard1->pId != pCard2->pId) {
        pTurnBack = pCardsGroup->after(pTurnBackDelay, [this] { unFlipCards(*pCard1, *pCard2); });
        dispatchEvent({"gameKO"});
        return;
    }
    pCard1->pIsOK = pCard2->pIsOK = true;
    // Both cards are captured by value, because a quick tap can put another card into pCard1
    // before the stars are due.
    pCardsGroup->after(pStarsDelay, [this, card1 = pCard1, card2 = pCard2] { makeStars(*card1, *card2); });
    onPairFound(*pCard1);
    if (std::ranges::all_of(pCards, [](const Ref<PairCard>& card) { return card->pIsOK; })) {
        goodAnswer();
    } else {
        dispatchEvent({"gameOK"});
    }
}

void PairsGame::unFlipCards(PairCard& card1, PairCard& card2) {
    // Without this, a pair turned back early by a tap would leave its timer running, to fire on
    // the cards chosen since.
    pTurnBack.cancel();
    playSound("flipcard");
    for (PairCard* card : {&card1, &card2}) {
        if (!card->pIsOK) card->turnDown();
    }
    pState = Turn::AllDown;
}

void PairsGame::makeStars(const PairCard& card1, const PairCard& card2) {
    for (const Vec2 position : {card1.position(), card2.position()}) burstStars(*pCardsGroup, position);
    rewardPair();
}

}  // namespace lumka
