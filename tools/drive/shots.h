// Pictures of every screen, and of every game in mid-play, on a tablet and on a phone.
#pragma once

#include <string>

namespace drive {

/// Takes those whose names contain `filter`. False when one went wrong or found a file missing.
bool takeShots(const std::string& folder, const std::string& filter);

}  // namespace drive
