#include "drive/bench.h"

#include <cstdio>
#include <fstream>

#include "core/navigation.h"
#include "core/usersmanagement/usersmanager.h"

namespace drive {
namespace {

constexpr int kFrames = 200;
constexpr int kTours = 5;

Millis timeOf(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Millis slowestButOnePercent(const Callback& frame) {
    std::vector<Millis> times(kFrames);
    std::ranges::generate(times, [&] { return timeOf(frame); });
    std::ranges::sort(times);
    return times[kFrames * 99 / 100 - 1];
}

double mebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word && word != field;) continue;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// It includes fetching the pixels, which is how a simulation waits for the drawing to be done.
void stepAndDraw(AppSimulation& app) {
    app.step();
    app.screenshot();
}

void measure(const Place& place) {
    AppSimulation app;
    app.boot();
    const Millis entering = timeOf([&] { place.enter(app); });
    app.wait(place.settle);
    const Millis stepping = slowestButOnePercent([&] { app.step(); });
    app.startRendering();
    const Millis firstFrame = timeOf([&] { stepAndDraw(app); });
    const Millis drawing = slowestButOnePercent([&] { stepAndDraw(app); });
    std::printf("%-32s %8.1f %8.2f %8.1f\n", place.name.c_str(), (entering + firstFrame).count(), stepping.count(),
                drawing.count());
    requireNoBrokenFiles();
}

/// A users file of many small objects, such as a later version's lists would make, of about `bytes`.
std::string manySmallObjects(std::size_t bytes) {
    std::string text = R"({"10": {"name": "user1", "coins": 5, "list": [)";
    while (text.size() < bytes) text += R"({"a": 1, "b": "x"}, )";
    return text + "{}]}}";
}

/// The time to read ought to grow with the size of the file, no faster.
void readRecords() {
    AppSimulation app;
    app.boot();
    for (const std::size_t mebibytes : {2, 8}) {
        files().write({"users.json", Directory::Documents}, manySmallObjects(mebibytes << 20));
        lumka::UsersManager users;
        users.load();
        constexpr int kTries = 3;
        Millis reading = Millis::max();
        for (int i = 0; i < kTries; ++i) reading = std::min(reading, timeOf([&] { users.load(); }));
        std::printf("reading a records file of %zu MiB: %.0f ms at best\n", mebibytes, reading.count());
    }
}

void tour(const std::vector<Place>& places) {
    AppSimulation app;
    app.rendersFromBoot = true;
    app.boot();
    for (int round = 1; round <= kTours; ++round) {
        for (const Place& place : places) {
            if (place.game.empty()) continue;
            place.enter(app);
            app.wait(place.settle);
            stepAndDraw(app);
        }
        lumka::fadeToScreen(lumka::scenename::kMainMenu);
        app.wait(1s);
        std::printf("after tour %d of the games: %.0f MiB, peak %.0f MiB\n", round, mebibytes("VmRSS:"),
                    mebibytes("VmHWM:"));
    }
}

}  // namespace

void bench(const std::string& filter) {
    const Millis launch = timeOf([] {
        AppSimulation app;
        app.rendersFromBoot = true;
        app.boot();
        stepAndDraw(app);
    });
    std::printf("launch to the first drawn frame: %.0f ms, %.0f MiB\n", launch.count(), mebibytes("VmHWM:"));
    readRecords();
    const std::vector<Place> places = placesMatching(filter);
    tour(places);
    std::printf("\nin ms at 1280 x 800; steps at the 99th percentile\n%-32s %8s %8s %8s\n", "", "open", "step",
                "drawn");
    for (const Place& place : places) measure(place);
}

}  // namespace drive
