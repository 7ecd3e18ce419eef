// The pairs game with sounds: a found pair plays its own sound and earns coins, and a card may carry a caption.
#pragma once

#include "core/booksystem/sceneitems/games/memory/pairs.h"

namespace lumka {

class SoundPairsGame : public PairsGame {
public:
    SoundPairsGame();

private:
    std::vector<Xml> orderObjects() override;
    Ref<PairCard> createCard(int id, const Xml& item) override;
    void onTapCard(PairCard& card) override;
    void onPairFound(const PairCard& first) override { audio().play(first.pSoundHandler); }
    void rewardPair() override;
    void onDestroy() override { audio().stopAll(); }

    void addCaption(PairCard& card, const std::string& text) const;
};

}  // namespace lumka
