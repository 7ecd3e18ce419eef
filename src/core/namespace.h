// The app's code uses the engine's names as its own.
#pragma once

namespace engine {}

namespace lumka {

using namespace engine;

}  // namespace lumka
