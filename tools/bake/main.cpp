// bake ASSETS PACKAGES OUTPUT THREADS: turns the text sources of art, sound and data into the files that the app loads.
#include <cstdio>
#include <cstdlib>

#include "bake/bakery.h"
#include "platform/storage/disk.h"

int main(int count, char** arguments) {
    if (count != 5) {
        std::fputs("usage: bake ASSETS PACKAGES OUTPUT THREADS\n", stderr);
        return 2;
    }
    const std::size_t version = std::hash<std::string>{}(engine::disk::read("/proc/self/exe").value_or(""));
    const auto threads = static_cast<unsigned>(std::max(1, std::atoi(arguments[4])));
    const bake::Report report = bake::bakeAll({arguments[1], arguments[2], arguments[3]}, threads, version);
    for (const std::string& error : report.errors) std::fprintf(stderr, "%s/%s\n", arguments[1], error.c_str());
    std::printf("bake: %d made, %d up to date, %zu failed\n", report.baked, report.upToDate, report.errors.size());
    return report.errors.empty() ? 0 : 1;
}
