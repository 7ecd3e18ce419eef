// The piano's songs, and what a press of a key is worth.
#pragma once

#include <string>
#include <vector>

#include "core/namespace.h"
#include "platform/storage/path.h"

namespace lumka {

struct SongNote {
    /// From 1.
    int key = 1;
    /// The time until the next note, in beats.
    float duration = 1;
};

struct Song {
    std::string name;
    std::vector<SongNote> notes;
};

/// In the file's order. Whatever cannot be played on `keyCount` keys is printed and skipped.
std::vector<Song> loadSongs(const Path& file, int keyCount);
/// As `loadSongs` reads them.
void saveSongs(const std::vector<Song>& songs, const Path& file);

struct NoteJudgement {
    const char* text;
    /// Names the message's colour.
    const char* style;
    /// Percentage points of the score.
    int points;
    bool isHit = false;
};

constexpr NoteJudgement kWrongNote{"Wrong Note!", "wrong", -10};
constexpr NoteJudgement kMissingNote{"Missing!", "wrong", -10};

/// For the right key, pressed when its note is `offset` below the hit line.
NoteJudgement judgeTiming(float offset);

}  // namespace lumka
