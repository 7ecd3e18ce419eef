// Measures how long places take to open, to step and to draw, and how much memory a tour of the games takes.
#pragma once

#include "drive/places.h"

namespace drive {

void bench(const std::string& filter);

}  // namespace drive
