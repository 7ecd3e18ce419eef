// What the eight screens of the cake game share: their names, the child's choices and the way from one to the next.
#pragma once

#include "specialgames/specialgame.h"

namespace lumka {

namespace cakescene {
constexpr const char* kEggs = "specialgames.makecake.makecake";
constexpr const char* kIngredients = "specialgames.makecake.mixingredients";
constexpr const char* kMixer = "specialgames.makecake.creamdough";
constexpr const char* kMould = "specialgames.makecake.pouringdough";
constexpr const char* kOven = "specialgames.makecake.oven";
constexpr const char* kCream = "specialgames.makecake.decoratecream";
constexpr const char* kTopping = "specialgames.makecake.decoratetop";
constexpr const char* kDecoration = "specialgames.makecake.decoratedeco";
}  // namespace cakescene

// The layers that are on the cake, counted from 1. They outlive the screens; a new cake clears them.
inline std::optional<int> gSelectedCream;
inline std::optional<int> gSelectedTopping;
inline std::optional<int> gSelectedDecoration;
/// Whether decorating has been explained for this cake.
inline bool gFinalInstructions = false;

class CakeStep : public SpecialGame {
protected:
    static constexpr Millis kStepPause = 2000ms;
    static inline const Timing kSlideIn{.delay = 1000ms, .ease = easing::outQuad};

    CakeStep() : SpecialGame("makecake", "bakingcake") {}

    void buildKitchen(const std::string& file) { buildLayout(imagePath(file), imagePath()); }
    Group& item(const std::string& id) const { return *pLayer->groupOf(id); }
    /// Makes "ID.mp3" an effect of the sound manager.
    void preloadEffect(const std::string& id) const;

    /// Slides something into the kitchen, and then goes on with `onArrival`.
    static void slideIn(Node& node, const Placement& target, Callback onArrival);
    /// Starts the hint, if it is still wanted, in front of everything.
    void startHint();
    /// Credits one success, and the cook jumps for joy.
    void rewardStep();

    /// At once, and unknown to the back button.
    static void changeTo(const char* scene);
    void changeAfter(Millis delay, const char* scene);
};

}  // namespace lumka
