/*
 * Reads and writes songs as a JSON object of note lists, and turns the distance between a note and
 * the hit line into points and a message. loadSongs filters out notes and songs that the piano
 * could not lay out, so its result holds only songs with at least one note. judgeTiming keeps no
 * state and can be called in any order.
 */
#include "core/booksystem/sceneitems/games/music/pianorules.h"

#include <cmath>

#include "platform/base/diagnostics.h"
#include "platform/storage/jsonstore.h"

namespace lumka {
namespace {

constexpr float kPerfectWindow = 10;
constexpr float kWellDoneWindow = 30;
constexpr float kHitWindow = 70;
constexpr float kBestPoints = 10;
constexpr float kUnitsPerPoint = 10;

// Halves go up for negative values too: -21.5 becomes -21.
int roundHalfUp(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

bool isPlayable(const Json& note, int keyCount) {
    if (!note.is_array() || note.size() != 2 || !note[0].is_number() || !note[1].is_number()) return false;
    // Read as a double, so that a key such as 2.5 is turned away instead of being cut to 2.
    const auto key = note[0].get<double>();
    return key == std::floor(key) && key >= 1 && key <= keyCount && note[1].get<double>() >= 0;
}

}  // namespace

std::vector<Song> loadSongs(const Path& file, int keyCount) {
    std::vector<Song> songs;
    readTable(file, [&](const Json& table) {
        if (!table.is_object()) throw std::runtime_error("it is not a table of songs");
        for (const auto& member : table.items()) {
            Song song{member.key(), {}};
            for (const Json& note : member.value()) {
                if (isPlayable(note, keyCount))
                    song.notes.push_back({note[0].get<int>(), note[1].get<float>()});
                else
                    print("piano: skipping a note that cannot be played", song.name, note.dump());
            }
            if (song.notes.empty())
                print("piano: skipping a song without notes", song.name);
            else
                songs.push_back(std::move(song));
        }
    });
    return songs;
}

void saveSongs(const std::vector<Song>& songs, const Path& file) {
    Json table = Json::object();
    for (const Song& song : songs) {
        // Songs that share a name are joined into one list, and a song without notes leaves no
        // entry.
        for (const SongNote& note : song.notes) table[song.name].push_back(Json::array({note.key, note.duration}));
    }
    saveTable(table, file);
}

NoteJudgement judgeTiming(float offset) {
    const float gap = std::abs(offset);
    if (gap >= kHitWindow) {
        // Measured from the window's lower end, so that haste costs more than delay.
        const int penalty = roundHalfUp(-std::abs(offset - kHitWindow) / kUnitsPerPoint);
        return {offset < 0 ? "Too Soon!" : "Too Late!", "wrong", penalty};
    }
    // A gap of 5 earns 10 points, a gap of 60 earns 4.
    const int points = roundHalfUp(kBestPoints - gap / kUnitsPerPoint);
    if (gap < kPerfectWindow) return {"Perfect!", "verygood", points, true};
    if (gap < kWellDoneWindow) return {"Well Done!", "welldone", points, true};
    return {"Not Bad!", "notbad", points, true};
}

}  // namespace lumka
