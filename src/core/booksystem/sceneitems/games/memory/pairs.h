// The pairs game: the child turns two cards of a face-down grid at a time, and those that match stay up.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/memory/paircard.h"

namespace lumka {

class PairsGame : public GameAbstract {
public:
    enum class Turn { AllDown, OneUp, TwoUp };

    Ref<Group> build(const ItemSource& source) override;

    Ref<Group> pCardsGroup;
    /// The two cards of a pair follow one another.
    std::vector<Ref<PairCard>> pCards;
    /// Taps wait while the cards grow in.
    bool pIsAnimating = true;
    Turn pState = Turn::AllDown;

protected:
    /// The objects in the order in which this round takes its pairs from them.
    virtual std::vector<Xml> orderObjects();
    virtual Ref<PairCard> createCard(int id, const Xml& item);
    virtual void onTapCard(PairCard& card);
    /// Runs at the moment a pair is found, with the card that was turned first.
    virtual void onPairFound(const PairCard&) {}
    /// Runs with the stars of a found pair.
    virtual void rewardPair() { playSound("gameok"); }

    std::vector<Xml> pXMLObjects;
    Millis pTurnBackDelay = 1200ms;
    Millis pStarsDelay = 200ms;

private:
    void customStartGame() override;
    void nextIteration() override;

    void removeCards();
    void createPuzzle(const Xml& puzzle);
    void layOutCards(int columns);
    void growCards();
    void flipCard(PairCard& card);
    void judgePair();
    /// Turns those of them that are not matched face down.
    void unFlipCards(PairCard& card1, PairCard& card2);
    void makeStars(const PairCard& card1, const PairCard& card2);

    Ref<PairCard> pCard1;
    Ref<PairCard> pCard2;
    Handle pTurnBack;
};

}  // namespace lumka
