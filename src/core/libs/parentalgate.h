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

    Ref<SceneLayer> pSceneLayer;

private:
    static constexpr std::size_t kDigits = 4;

    void reset();
    void enter(int digit);
    void makeKey(const std::string& id, Callback action);
    void setText(const std::string& id, const std::string& text);
    void colourSlots(Color color);

    std::array<int, kDigits> pSolution{};
    std::size_t pCurrentNumber = 0;
    bool pActive = false;
    Handle pTimer;
    Callback pListener;
};

}  // namespace lumka
