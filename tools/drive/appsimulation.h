// The whole app in a simulation, with the steps that take a player into and out of a game.
#pragma once

#include "app/app.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "drive/simulation.h"
#include "platform/scene/scenemanager.h"

namespace drive {

constexpr Size kTabletScreen{1280, 960};
constexpr Size kPhoneScreen{1625, 750};

/// A step that cannot be taken throws, saying what it waited for.
class AppSimulation : public Simulation {
public:
    ~AppSimulation() override { stopEngine(); }

    /// Starts a new run on the same player's files, as the shipped edition after `adjust` has had its way.
    /// Diagnostics are printed unless `adjust` turns them off.
    void boot(const std::function<void(lumka::Edition&)>& adjust = {}, lumka::Partners partners = {});

    /// Steps until that scene has come in.
    void awaitScene(const std::string& name);
    /// Goes to "BOOK/ID" as if from its board, and steps until it has come in.
    void openGame(const std::string& name);
    /// Taps the game's play button, if it has one, and steps through the second that follows.
    void pressPlay();

    /// The scene that is showing, or the game in it, if it is a `T`.
    template <class T>
    static Ref<T> current() {
        if constexpr (std::derived_from<T, Scene>) {
            return scenes().scene().as<T>();
        } else {
            return findGameItem().as<T>();
        }
    }
    /// An item of the book scene or the screen that is showing.
    static Ref<lumka::SceneItem> item(const std::string& id);

    void require(const std::function<bool()>& done, const std::string& what, Millis limit = 20s);

    /// Whether each run starts rendering at once, so that captures have their pictures.
    bool rendersFromBoot = false;

private:
    static Ref<lumka::SceneItem> findGameItem();
    void willStopEngine() override { app_.reset(); }

    std::optional<lumka::App> app_;
};

}  // namespace drive
