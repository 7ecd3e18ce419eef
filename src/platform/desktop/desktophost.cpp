/*
 * Gathers the desktop's directories, locale and devices into a Host, then drives the engine with
 * it in fixed steps of the real clock. describeDesktop gives a Host without devices, and the
 * DesktopHost constructor adds the window's size, the sound devices and SDL's services before the
 * engine receives it. Each round of run() polls events, makes the steps that are due and draws
 * once, or sleeps while the window is minimised.
 */
#include "platform/desktop/desktophost.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/base/strings.h"
#include "platform/desktop/eventpump.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/storage/disk.h"

namespace engine {
namespace {

/// After a longer hold-up the lost time is dropped, so that a game does not race to catch up.
constexpr int kMostStepsPerDraw = 3;

// The variable counts only when it holds an absolute path. Otherwise the folder lies below HOME,
// or below the working directory when HOME is not set.
std::string userDirectory(const char* variable, const char* belowHome) {
    if (const char* set = std::getenv(variable); set && *set == '/') return set;
    const char* home = std::getenv("HOME");
    return std::string{home ? home : "."} + "/" + belowHome;
}

DeviceFacts desktopFacts(bool simulator) {
    DeviceFacts facts{.id = std::string{trim(disk::read("/etc/machine-id").value_or(""))}, .isSimulator = simulator};
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales->language) facts.interfaceLanguage = facts.localeLanguage = locales->language;
        if (locales->country) facts.localeCountry = locales->country;
        SDL_free(locales);
    }
    return facts;
}

}  // namespace

std::string shippedDataDirectory() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data"; }

Host describeDesktop(const std::string& name, const CommandLine& options) {
    // A chosen DIR is used as it is, without `name`, and the temporary files go to DIR/cache.
    const auto& chosen = options.dataDirectory;
    return {.directories = {.resources = {shippedDataDirectory()},
                            .documents = chosen.value_or(userDirectory("XDG_DATA_HOME", ".local/share") + "/" + name),
                            .temporary =
                                chosen ? *chosen + "/cache" : userDirectory("XDG_CACHE_HOME", ".cache") + "/" + name},
            .seed = static_cast<std::uint64_t>(std::time(nullptr)),
            .facts = desktopFacts(options.simulator),
            .print = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }};
}

// The engine is declared last in the class: withDevices needs the window, speaker and microphone
// to exist, and the engine is destroyed before them.
DesktopHost::DesktopHost(const std::string& title, Host host, const CommandLine& options)
    : window_(title, options.size, options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed),
      engine_(withDevices(std::move(host))) {
    stage().startRendering();
}

Host DesktopHost::withDevices(Host host) {
    host.screenPixels = window_.pixelSize();
    host.speaker = speaker_.get();
    host.microphone = &microphone_;
    host.native.openUrl = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    host.native.keepScreenAwake = [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); };
    return host;
}

void DesktopHost::run() {
    using RealClock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::duration_cast<RealClock::duration>(kFrameTime);
    EventPump events(window_);
    for (auto nextStep = RealClock::now(); !device().exitRequested();) {
        std::this_thread::sleep_until(nextStep);
        events.poll();
        // Moves a late nextStep up to two frames before now. After a hold-up of one second the
        // loop below then makes 3 steps instead of about 30.
        nextStep = std::max(nextStep, RealClock::now() - kFrame * (kMostStepsPerDraw - 1));
        for (const auto now = RealClock::now(); nextStep <= now; nextStep += kFrame) engine_.step();

        if (events.isMinimised()) {
            audio().setSuspended(true);
            while (events.isMinimised() && !device().exitRequested()) events.wait();
            audio().setSuspended(false);
            // Starts the clock afresh, so that the time spent minimised is not made up for.
            nextStep = RealClock::now();
        } else {
            stage().drawToWindow();
            window_.present();
        }
    }
    // No step follows the loop, so the queued event is dispatched here.
    input().post(SystemEvent::Exit);
    input().dispatchQueued();
}

}  // namespace engine
