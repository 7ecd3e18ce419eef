// Keeps small children from what is meant for adults: four digits, written as words, must be tapped in order.
#pragma once

#include <array>

#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/scenelayer.h"

namespace lumka {

class ParentalGate : public Owner {
public:
    /// Hidden, inside a screen's layout; empty when its own layout cannot be read.
    static Ref<ParentalGate> create(Group& layout);
    ParentalGate(Group& layout, const Xml& scene);

    /// Draws new digits. The listener is called once they have all been entered.
    void show(Callback listener);
    void hide();
    /// Draws new digits and empties the slots.
    void reset();

    static constexpr std::size_t kDigits = 4;

    Ref<SceneLayer> pSceneLayer;
    Ref<Group> pDisplayGroup;
    /// The digits to enter, as words.
    Ref<SimpleText> pTextNumbers;
    /// The digits entered so far.
    std::array<Ref<SimpleText>, kDigits> pNumbers;
    /// The words for one to nine, in the language of the moment the gate was made.
    std::array<std::string, 9> pStringNumbers;

private:
    void enter(int digit);
    void makeKey(const std::string& id, Callback action);
    void colourSlots(Color color);

    std::array<int, kDigits> pSolution{};
    std::size_t pCurrentNumber = 0;
    bool pActive = false;
    Handle pTimer;
    Callback pListener;
};

}  // namespace lumka
