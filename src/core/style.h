// The app's colours, lettering and shared folders.
#pragma once

#include <string>

#include "core/namespace.h"
#include "platform/base/color.h"

namespace lumka {

constexpr Color kMagenta = Color::hex(0xc31c8d);
constexpr Color kYellow = Color::hex(0xfcd209);
constexpr Color kPink = Color::hex(0xda72b8);

constexpr const char* kHeadingFont = "BubbleboddyNeue-Bold";

inline const std::string kCommonFolder = "resource/common/";

/// The scale of something that is about to grow from nothing. At 0 its transform could not be inverted.
constexpr float kVanished = 0.00001f;

/// The tag of tweens above the scenes, which go on when a scene cancels all others.
constexpr const char* kAboveScenesTag = "abovescenes";

}  // namespace lumka
