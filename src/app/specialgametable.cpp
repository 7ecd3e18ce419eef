/*
 * Registers the scenes of the special games, which are scenes in their own right and so go to
 * scenes() instead of the ItemModules table. The cake game is split into steps with one scene
 * each; the others registered here have a single scene.
 */
#include "app/modules.h"
#include "core/navigation.h"
#include "specialgames/brushteeth/brushteeth.h"
#include "specialgames/gardengrowing/gardengrowing.h"
#include "specialgames/makecake/decorationstep.h"
#include "specialgames/makecake/eggstep.h"
#include "specialgames/makecake/mixerstep.h"
#include "specialgames/makecake/ovenstep.h"
#include "specialgames/makecake/pouring.h"
#include "specialgames/sheepcounting/sheepcounting.h"
#include "specialgames/specialgame.h"

namespace lumka {

void defineSpecialGames() {
    // The way into a game that is played again.
    scenes().define<ReloadScene>(scenename::kReloadScene);

    scenes().define<EggStep>(cakescene::kEggs);
    scenes().define<IngredientsStep>(cakescene::kIngredients);
    scenes().define<MixerStep>(cakescene::kMixer);
    scenes().define<MouldStep>(cakescene::kMould);
    scenes().define<OvenStep>(cakescene::kOven);
    // The three decorating steps share one template and differ only in the content given as its
    // argument.
    scenes().define<DecorationStepFor<kCakeCreams>>(cakescene::kCream);
    scenes().define<DecorationStepFor<kCakeToppings>>(cakescene::kTopping);
    scenes().define<DecorationStepFor<kCakeDecorations>>(cakescene::kDecoration);

    scenes().define<BrushTeeth>("specialgames.brushteeth.brushteeth");
    scenes().define<GardenGrowing>("specialgames.gardengrowing.gardengrowing");
    // The name comes from the class itself, unlike the two literals above.
    scenes().define<SheepCounting>(SheepCounting::kSceneName);
}

}  // namespace lumka
