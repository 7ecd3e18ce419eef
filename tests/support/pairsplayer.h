// Plays either of the pairs games by taps.
#pragma once

#include "drive/players/pairs.h"
#include "support/apptest.h"

namespace lumka {

class PairsPlayer : public AppTest {
protected:
    static Ref<PairsGame> game() { return current<PairsGame>(); }
    /// Cards 0 and 1 are a pair, then 2 and 3, and so on.
    static PairCard& card(std::size_t index) { return *game()->pCards.at(index); }

    void turn(std::initializer_list<std::size_t> indices) {
        for (const std::size_t index : indices) tap(card(index).contentPosition());
    }

    void awaitRound(int round) {
        require([round] { return game()->pIteration == round && !game()->pIsAnimating; }, "the cards");
    }

    /// Finds the pairs that are left in this round, snapping half way when given a name.
    void winRound(const std::string& snapName = "") {
        const auto isFound = [](const Ref<PairCard>& card) { return card->pIsOK; };
        drive::PairsPlayer player;
        for (std::size_t turned = 1; !std::ranges::all_of(game()->pCards, isFound); ++turned) {
            ASSERT_TRUE(player.move(*this, true));
            wait(200ms);
            if (!snapName.empty() && turned == game()->pCards.size() / 2) snap(snapName);
        }
    }

    /// Finds the pairs that are left, in this round and in all that follow. The last one is snapped half way.
    void winEveryRound(const std::string& snapName) {
        for (int round = game()->pIteration; round <= game()->pIterations; ++round) {
            awaitRound(round);
            winRound(round == game()->pIterations ? snapName : "");
        }
    }
};

}  // namespace lumka
