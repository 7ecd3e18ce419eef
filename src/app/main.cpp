/*
 * Runs the desktop program from its command line. The options that only print are served first and
 * return before any window exists. Otherwise the edition and the game are settled, then the
 * desktop host, the remote control and the app are made in that order, and the host's loop runs
 * until the end. Errors travel as exceptions to main, which turns them into an exit code.
 */
#include <cstdio>

#include "app/app.h"
#include "app/gamecatalog.h"
#include "core/booksystem/libs/remotecontrol/remoter.h"
#include "platform/desktop/desktophost.h"
#include "platform/display/stage.h"
#include "platform/storage/disk.h"
#include "platform/storage/folderhold.h"

namespace lumka {
namespace {

std::optional<Edition> chosenEdition(const CommandLine& options) {
    if (!options.editionFile) return std::nullopt;
    const auto text = disk::read(*options.editionFile);
    if (!text) throw CommandLine::Error("cannot read the edition file " + *options.editionFile);
    try {
        return Edition::parse(*text);
    } catch (const std::exception& error) {
        // Rethrown as a command line error, so that a malformed edition file ends with code 2.
        throw CommandLine::Error(*options.editionFile + " is no edition file: " + error.what());
    }
}

std::optional<CatalogEntry> chosenGame(const CommandLine& options, const Host& host) {
    if (!options.game) return std::nullopt;
    // This engine lives only until the function returns, so it is gone before the real host starts
    // its own.
    const Engine withoutWindow(host);
    if (auto game = findGame(*options.game)) return game;
    throw CommandLine::Error("there is no game " + *options.game + "; --list-games names them all");
}

void printGames(const Host& host) {
    const Engine withoutWindow(host);
    for (const CatalogEntry& game : listGames())
        std::printf("%s\t%s\n", game.name().c_str(), game.scene.value_or(game.module).c_str());
}

void startRemoteControl(const CommandLine::Remote& remote) {
    const int port = remote.port.value_or(Remoter::kDefaultPort);
    if (const auto started = stage().own<Remoter>()->startService(remote.protocol, port); !started) {
        throw std::runtime_error("the remote control cannot use port " + std::to_string(port) + ": " + *started.error);
    }
}

void run(const CommandLine& options) {
    if (options.help) {
        std::fputs(CommandLine::usage("lumka").c_str(), stdout);
        return;
    }
    const Host host = describeDesktop("lumka", options);
    if (options.listGames) return printGames(host);
    const FolderHold hold(host.directories.documents);
    if (!hold.whyUnwritable().empty()) {
        std::fprintf(stderr, "lumka: nothing can be saved in the data folder %s: %s\n",
                     host.directories.documents.c_str(), hold.whyUnwritable().c_str());
    }
    // Both choices can throw, and doing so here reports a wrong option before a window opens.
    const auto edition = chosenEdition(options);
    const auto game = chosenGame(options, host);

    DesktopHost desktop("Lumka", host, options);
    if (!desktop.hasSound()) std::fputs("lumka: no sound device could be opened, so it plays without sound\n", stderr);
    if (options.remote) startRemoteControl(*options.remote);
    // Declared after the desktop, so it is destroyed first, while the engine it needs still runs.
    const App app(edition ? *edition : Edition::shipped());
    if (game) openGame(*game);
    desktop.run();
}

}  // namespace
}  // namespace lumka

int main(int count, char** arguments) {
    try {
        lumka::run(engine::CommandLine::parse({arguments + 1, arguments + count}));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumka: %s\n", error.what());
        // An unknown game gives 2, a remote control port that cannot be used gives 1.
        return dynamic_cast<const engine::CommandLine::Error*>(&error) ? 2 : 1;
    }
}
