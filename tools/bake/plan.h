// Finds all that the assets ask for.
#pragma once

#include "bake/recipes.h"

namespace bake {

struct Job {
    /// The file, and the row of a table, that asks for it.
    std::string origin;
    Recipe recipe;
    Order order;

    /// The same for two jobs only if they would do the same with the same sources.
    std::string key() const;
};

/// Files and folders whose names begin with "_" are only there to be used by others.
std::vector<Job> planJobs(const Folders& folders);

}  // namespace bake
