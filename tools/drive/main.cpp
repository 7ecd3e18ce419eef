// Runs the app without a window.
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "drive/bench.h"
#include "drive/heldmemory.h"
#include "drive/shots.h"
#include "drive/soak.h"

namespace drive {
namespace {

// Both counters are constant-initialized, so an operator new that runs before main already finds
// them at 0.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

}  // namespace

std::size_t peakHeld() { return peak; }
// Lowers the peak to what is held now. The caller subtracts the returned figure from a later
// `peakHeld`: 10 MiB here and a peak of 14 MiB afterwards mean that the work took 4 MiB more.
std::size_t startPeak() {
    peak = held.load();
    return peak;
}

namespace {

int run(const std::vector<std::string>& words) {
    // The number of arguments must match exactly, so a missing or an extra one ends in the usage
    // text and exit code 2.
    const auto is = [&](const char* job, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == job;
    };
    if (is("shots", 2)) return takeShots(words[1], words[2]) ? 0 : 1;
    if (is("bench", 1)) {
        bench(words[1]);
    } else if (is("places", 1)) {
        for (const Place& place : placesMatching(words[1])) std::puts(place.name.c_str());
    } else if (is("soak", 3)) {
        const std::vector<Place> places = placesMatching(words[1]);
        // The filter matches parts of names, so "title" also brings "title-ru"; the exact name is
        // picked here. The iterator points into `places`, which therefore has to last as long as
        // the soak.
        const auto place = std::ranges::find(places, words[1], &Place::name);
        if (place == places.end()) throw std::runtime_error("there is no place " + words[1]);
        soak(*place, std::chrono::minutes{std::stoi(words[2])}, std::stoull(words[3]));
    } else {
        std::fputs("usage: drive shots FOLDER FILTER | bench FILTER | places FILTER | soak PLACE MINUTES SEED\n",
                   stderr);
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace drive

#ifndef __SANITIZE_ADDRESS__
// The other forms of new and delete that the library has come here, but for those aligned, which it does not use.
void* operator new(std::size_t size) {
    // malloc may answer a request for 0 bytes with null, which new may not return, so it asks for
    // 1.
    void* const block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    // Counts the usable size, not the requested one, because delete can ask for the same figure
    // again and take off exactly what was added.
    const std::size_t now = drive::held += malloc_usable_size(block);
    // A failed exchange reloads `most`, so the loop ends once the peak is at least `now`,
    // whichever thread raised it.
    for (std::size_t most = drive::peak; now > most && !drive::peak.compare_exchange_weak(most, now);) continue;
    return block;
}

// For a null block the usable size is 0 and free does nothing, so the count stays right.
void operator delete(void* block) noexcept {
    drive::held -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
#endif

int main(int count, char** arguments) {
    try {
        return drive::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
}
