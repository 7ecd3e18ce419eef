// What the app remembers for one run, beside its services. Start-up gives each its first value.
#pragma once

#include <array>
#include <set>
#include <string>

#include "core/namespace.h"
#include "platform/audio/sound.h"

namespace lumka {

inline std::string gAppBundleId;

/// The screens that have spoken their intro: "mainmenu", "album" and the books' ids.
inline std::set<std::string> gSoundInstructions;

inline constexpr std::array gGameWrongAudios{"g_13.mp3", "g_15.mp3", "g_16.mp3", "g_17.mp3", "general_23.mp3"};

/// Two sounds that everything plays, outside the sound manager.
struct SoundHandlers {
    SoundPtr tap;
    SoundPtr crowd;
};
inline SoundHandlers gSoundHandlers;

/// The board from which the current game was started.
struct BackTo {
    std::string scene;
    std::string bookId;
};
inline BackTo gBackTo;

/// The album's page that was shown last, from 1.
inline int gLastAlbumPage = 1;

}  // namespace lumka
