/*
 * Takes each picture in an app of its own, so that nothing carries over from one place or screen
 * to the next.
 */
#include "drive/shots.h"

#include <cstdio>

#include "drive/places.h"
#include "platform/storage/disk.h"

namespace drive {
namespace {

void take(const Place& place, Size screen, const std::string& file) {
    AppSimulation app;
    app.host.screenPixels = screen;
    // Set before boot, as are the screen's pixels, because the engine starts from these settings.
    app.rendersFromBoot = true;
    app.boot();
    place.enter(app);
    app.wait(place.settle);
    if (!disk::write(file, app.screenshot().encodePng())) throw std::runtime_error("cannot be written");
    // Comes after the write, so the picture is on disk even if this check fails.
    requireNoBrokenFiles();
}

}  // namespace

bool takeShots(const std::string& folder, const std::string& filter) {
    bool allTaken = true;
    for (const Place& place : placesMatching(filter)) {
        for (const auto& [shape, screen] : {std::pair{"tablet", kTabletScreen}, {"phone", kPhoneScreen}}) {
            const std::string file = folder + "/" + place.name + "." + shape + ".png";
            // Caught for each picture, so one failure is reported and the rest are still taken.
            try {
                take(place, screen, file);
                std::puts(file.c_str());
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s: %s\n", file.c_str(), error.what());
                allTaken = false;
            }
        }
    }
    return allTaken;
}

}  // namespace drive
