#include "drive/bench.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/navigation.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/heldmemory.h"
#include "platform/storage/keptfile.h"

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

/// A records file of about `bytes` in one of the shapes that JSON allows, such as a long array, one object of many
/// keys, or many values nested as deep as a table may be.
struct RecordsShape {
    std::string name;
    std::string begin;
    std::string element;
    std::string end;

    /// With each element's # numbered, so that keys differ.
    std::string fill(std::size_t bytes) const {
        std::string text = begin;
        for (int number = 0; text.size() < bytes; ++number) {
            if (number > 0) text += ", ";
            for (const char c : element) {
                if (c == '#') {
                    text += std::to_string(number);
                } else {
                    text += c;
                }
            }
        }
        return text + end;
    }
};

std::string nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

struct RecordsFileToMeasure {
    std::string name;
    Callback load;
    Callback save;
    /// The start of the player's record, up to where a shape begins.
    std::string record;
    /// Begins within the record.
    RecordsShape manyKeys;
    /// A record of another user, whose id is "2" and a number, so that none is the player's.
    std::string otherRecord;
};

std::vector<RecordsShape> shapesOf(const RecordsFileToMeasure& file) {
    // Three levels are the table, the user's record and the list that holds the shape.
    const std::string deepest = nested(engine::kDeepestNesting - 3);
    const std::string list = file.record + R"("list": [)";
    const std::string longKey(16 << 10, 'k');
    return {
        {"a long array", list, R"({"a": 1, "b": "x"})", "]}}"},
        {file.manyKeys.name, file.record + file.manyKeys.begin, file.manyKeys.element, file.manyKeys.end},
        {"values 61 deep", file.record + R"("deep": [)", deepest, "]}}"},
        {"numbers past a double under a 16 KiB key", file.record + '"' + longKey + R"(": [)", "1e400", "]}}"},
        {"lone surrogates", list, R"("\ud800")", "]}}"},
        {"many records", file.record + R"("x": 0}, )", file.otherRecord, "}"},
    };
}

/// Removes the copies that reading and saving the file kept aside.
void removeCopiesOf(const std::string& name) {
    const std::filesystem::path folder{*files().locate({name, Directory::Documents})};
    for (const auto& entry : std::filesystem::directory_iterator{folder.parent_path()}) {
        if (entry.path().filename().string().starts_with(name + ".")) std::filesystem::remove(entry.path());
    }
}

/// Keeping a file aside ought to take time and memory that grow with it, not with the copies beside it.
void measureKeepingAside() {
    AppSimulation app;
    app.boot();
    const Path users{"users.json", Directory::Documents};
    for (const std::size_t besideMebibytes : {0, 256}) {
        removeCopiesOf(users.name);
        if (besideMebibytes > 0)
            files().write({users.name + ".damaged", Directory::Documents}, std::string(besideMebibytes << 20, ' '));
        files().write(users, R"({"10": {"coins": "odd"}})");
        files().write(backupOf(users), R"({"10": {"coins": 5}})");
        lumka::gUsersManager->load();
        const std::size_t before = startPeak();
        const Millis saving = timeOf([] { lumka::gUsersManager->addCoinsToCurrentUser(1); });
        std::printf(
            "the first save of an odd users.json beside a copy of %zu MiB: %.0f ms holding at most %.1f MiB more\n",
            besideMebibytes, saving.count(), static_cast<double>(peakHeld() - before) / (1 << 20));
    }
    removeCopiesOf(users.name);
}

/// The time to read and to save ought to grow with the size of the file, no faster, whatever its shape, and so ought
/// the memory that reading takes.
void measureRecords() {
    AppSimulation app;
    app.boot();
    const std::vector<RecordsFileToMeasure> measured{
        {"users.json",
         [] { lumka::gUsersManager->load(); },
         [] { lumka::gUsersManager->addCoinsToCurrentUser(1); },
         R"({"10": {"name": "user1", "coins": 5, )",
         {"one object of many keys", "", R"("key#": "value")", "}}"},
         R"("2#": {"name": "user1", "coins": 5})"},
        {"usersdata.json",
         [] { lumka::gProgressManager->load(); },
         [] { lumka::gProgressManager->completeGame(lumka::kUserId, "dawn", "clock", 1); },
         R"({"10": {"finishedGames": 1, )",
         {"one object of many keys", R"("dawn": {)", R"("game#": {"completed": true, "level": 1})", "}}}"},
         R"("2#": {"finishedGames": 1, "stickers": {"sticker1": "PLACED"}})"},
    };
    constexpr int kTries = 3;
    const auto best = [](const Callback& work) {
        Millis fastest = Millis::max();
        for (int i = 0; i < kTries; ++i) fastest = std::min(fastest, timeOf(work));
        return fastest;
    };
    for (const RecordsFileToMeasure& file : measured) {
        for (const RecordsShape& shape : shapesOf(file)) {
            std::printf("%s, %s:", file.name.c_str(), shape.name.c_str());
            std::array<Millis, 2> reading{};
            std::array<Millis, 2> saving{};
            for (const std::size_t size : {0, 1}) {
                const std::size_t mebibytes = size == 0 ? 2 : 8;
                // As a save leaves it, with its backup the same, so that it alone is read.
                const std::string bytes = shape.fill(mebibytes << 20);
                removeCopiesOf(file.name);
                files().write({file.name, Directory::Documents}, bytes);
                files().write(backupOf({file.name, Directory::Documents}), bytes);
                // The first reading alone, as the next ones replace a table that it leaves.
                const std::size_t before = startPeak();
                const Millis first = timeOf(file.load);
                const double held = static_cast<double>(peakHeld() - before) / (1 << 20);
                // A file that would take more memory than its size allows is moved aside, and its backup too.
                const Path aside{file.name + ".damaged", Directory::Documents};
                if (files().exists(aside)) {
                    std::printf(" %zu MiB refused in %.0f ms holding at most %.0f MiB more;", mebibytes, first.count(),
                                held);
                    continue;
                }
                reading[size] = std::min(first, best(file.load));
                saving[size] = best(file.save);
                std::printf(" %zu MiB read in %.0f ms holding at most %.0f MiB more, and saved in %.0f ms;", mebibytes,
                            reading[size].count(), held, saving[size].count());
            }
            if (reading[0] > Millis{} && reading[1] > Millis{}) {
                std::printf(" 4 times the size takes %.1f times as long to read and %.1f to save",
                            reading[1] / reading[0], saving[1] / saving[0]);
            }
            std::printf("\n");
        }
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
    measureRecords();
    measureKeepingAside();
    const std::vector<Place> places = placesMatching(filter);
    tour(places);
    std::printf("\nin ms at 1280 x 800; steps at the 99th percentile\n%-32s %8s %8s %8s\n", "", "open", "step",
                "drawn");
    for (const Place& place : places) measure(place);
}

}  // namespace drive
