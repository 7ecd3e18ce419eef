// The addition game: a sum is shown, and the child taps the card that holds that many things.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/maths/operations.h"

namespace lumka {

class AdditionAndItemsCount : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    /// This round's cards; the first is the right one.
    std::vector<Ref<Group>> pSolutionItems;
    /// The three pictures of the addition.
    Ref<Group> pTextItem;

    /// What a round may ask.
    struct LevelData {
        std::vector<OperationType> operationTypes;
        int maxValue = 0;
    };
    /// Of each round; later rounds take the last.
    std::vector<LevelData> pLevelData;

private:
    void customStartGame() override { pOldOperations.clear(); }
    void nextIteration() override;

    void showOperation(const Operation& operation);
    void dealCards(int result);
    void addCard(int count, const Xml& thing, Vec2 slot);
    Ref<Group> addPicture(Group& parent, const Xml& element) const;
    void onTapSolution(Group& card, bool isSolution);

    std::vector<Vec2> pStatementPositions;
    std::vector<Xml> pXMLCountableItems;
    std::vector<Operation> pOldOperations;
};

}  // namespace lumka
