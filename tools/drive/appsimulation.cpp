/*
 * Drives the app the way a player would: it boots, opens games, taps and steps the simulation
 * until the expected state is reached. Waiting runs through require(), which throws when the time
 * is up. Items are looked up afresh in the scenes that are showing.
 */
#include "drive/appsimulation.h"

#include "app/gamecatalog.h"
#include "core/booksystem/scenes/bookscene.h"
#include "core/navigation.h"
#include "core/screen.h"

namespace drive {
namespace {

using namespace lumka;

Ref<SceneItem> findItem(const std::function<bool(const SceneItem&)>& matches) {
    std::vector<Ref<SceneLayer>> layers;
    // The overlay comes first, so its items win over matching ones in the scene below.
    for (const Ref<Scene>& scene : {scenes().overlay(), scenes().scene()}) {
        if (const auto screen = scene.as<Screen>(); screen && screen->pLayer) layers.push_back(screen->pLayer);
        if (const auto book = scene.as<BookScene>()) std::ranges::copy(book->layers(), std::back_inserter(layers));
    }
    for (const Ref<SceneLayer>& layer : layers) {
        for (const Ref<SceneItem>& item : layer->pItems) {
            if (item && matches(*item)) return item;
        }
    }
    return {};
}

}  // namespace

void AppSimulation::boot(const std::function<void(Edition&)>& adjust, Partners partners) {
    startEngine();
    if (rendersFromBoot) startRendering();
    Edition edition = Edition::shipped();
    edition.flags.debugMode = true;
    // Comes after the defaults, so it has the last word, and before the app is built from the
    // edition.
    if (adjust) adjust(edition);
    app_.emplace(edition, std::move(partners));
}

void AppSimulation::require(const std::function<bool()>& done, const std::string& what, Millis limit) {
    if (!stepUntil(done, limit)) throw std::runtime_error("waited in vain for " + what + " in " + scenes().sceneName());
}

void AppSimulation::awaitScene(const std::string& name) {
    // The name alone is not enough, as the scene may still be in transition.
    require([&] { return scenes().sceneName() == name && !scenes().inTransition(); }, name);
}

void AppSimulation::openGame(const std::string& name) {
    const auto game = findGame(name);
    if (!game) throw std::runtime_error("there is no game " + name);
    // The qualifier is needed: the plain name would mean this method.
    lumka::openGame(*game);
    // A game without a scene of its own is shown in the book scene.
    awaitScene(game->scene.value_or(scenename::kBookScene));
}

void AppSimulation::pressPlay() {
    const auto game = current<GameAbstract>();
    if (!game || !game->pPlayButton) return;
    // The button has to reach its full scale before it is tapped.
    require([&] { return game->pPlayButton->xScale >= 1; }, "the play button");
    tap(*game->pPlayButton);
    wait(1s);
}

Ref<SceneItem> AppSimulation::item(const std::string& id) {
    return findItem([&](const SceneItem& item) { return item.pId == id; });
}

Ref<SceneItem> AppSimulation::findGameItem() {
    return findItem([](const SceneItem& item) { return item.pType == "game"; });
}

}  // namespace drive
