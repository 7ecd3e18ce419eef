// Bakes what has changed since the last time, on several threads, and removes what no source asks for any more.
#pragma once

#include "bake/workshop.h"

namespace bake {

struct Report {
    int baked = 0;
    int upToDate = 0;
    /// Each names a source and says what is wrong with it.
    std::vector<std::string> errors;
};

/// Everything is baked again when `bakerVersion` is not that of the last run.
Report bakeAll(const Folders& folders, unsigned threads, std::size_t bakerVersion);

}  // namespace bake
