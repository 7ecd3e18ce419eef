// The cake's last three screens: a menu of creams, toppings or decorations beside the cake, and the finale.
#pragma once

#include "platform/widgets/scrollview.h"
#include "specialgames/makecake/cakestep.h"

namespace lumka {

/// One kind of layer, and the screen on which it is chosen.
struct CakeCategory {
    /// Its layers' ids are this and a number from 1.
    const char* prefix;
    int count;
    std::optional<int>* choice;
    float menuX;
    /// The neighbouring screens; null where there is none.
    const char* previous;
    const char* next;

    std::string layerId(int number) const { return prefix + std::to_string(number); }
};

constexpr CakeCategory kCakeCreams{"cream", 11, &gSelectedCream, 150, nullptr, cakescene::kTopping};
constexpr CakeCategory kCakeToppings{"topping", 10, &gSelectedTopping, 120, cakescene::kCream, cakescene::kDecoration};
constexpr CakeCategory kCakeDecorations{"deco", 10, &gSelectedDecoration, 120, cakescene::kTopping, nullptr};

class DecorationStep : public CakeStep {
public:
    Ref<ScrollView> pMenu;
    /// On the last screen only.
    Ref<Group> pCheckButton;

protected:
    explicit DecorationStep(const CakeCategory& category) : pCategory(category) {}

private:
    void create() override;
    void didShow() override;

    void bindArrow(const std::string& id, const char* scene);
    void addCheckButton();
    void addMenu();
    void selectItem(int number);

    void startFinale();
    void addSpotlight();
    void bringInLumka();
    void realEndGame();

    const CakeCategory& pCategory;
    bool pFinale = false;
};

/// Gives each category a scene of its own.
template <const CakeCategory& Category>
struct DecorationStepFor : DecorationStep {
    DecorationStepFor() : DecorationStep(Category) {}
};

}  // namespace lumka
