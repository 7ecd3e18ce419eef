// The flying-operation game: characters cross the screen with numbers, and the child taps the one with the answer.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/maths/operations.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace lumka {

class TapFlyingOperation : public GameAbstract {
public:
    struct FlyingObject : Group {
        Ref<SpineObject> pSpine;
        Ref<Text> pText;
        std::string pValue;
        bool pTouched = false;
    };

    Ref<Group> build(const ItemSource& source) override;

    Ref<SimpleText> pOperation;
    /// As a character shows it: a number, or another expression of the same value.
    std::string pSolution;
    /// Flying or stopped by a tap, the oldest first.
    std::vector<Ref<FlyingObject>> pFlyingObjects;

private:
    void customStartGame() override;
    void nextIteration() override;
    void onDestroy() override;

    /// Sends a character after `delay`, with the answer as it stands now. The timer keeps copies of what it passes on.
    void scheduleFlyingObject(Millis delay, int max, const Xml& puzzle);
    void createFlyingObject(int max, const std::string& solution, const Xml& puzzle);
    std::string drawValue(int max, const std::string& solution);
    Ref<FlyingObject> buildCharacter(const Xml& look, const std::string& value);
    void followWithHint(Vec2 from, float toX, Millis time);
    void destroyFlyingObject(const Ref<FlyingObject>& character);
    void onTouchObject(FlyingObject& character);

    bool isHintFree() const { return pInstructions && !pHintCrossing.active(); }

    std::vector<Operation> pOldOperations;
    /// The chance, in percent, that the next character carries the answer.
    int pProb = 0;
    Handle pCreationTimer;
    Handle pHintCrossing;
};

}  // namespace lumka
