/*
 * Compares the broken files that the diagnostics have gathered with those a test expects.
 */
#include "support/brokenfiles.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/base/diagnostics.h"

namespace engine {

void expectNoBrokenFiles() { EXPECT_EQ(diagnostics().brokenFiles(), std::vector<std::string>{}); }

void expectBrokenFiles(std::vector<std::string> names) {
    std::set<std::string> reported;
    // Cuts each entry at its first ": ", so "a.png: missing" becomes "a.png"; an entry without one
    // stays whole, and repeats merge.
    for (const std::string& entry : diagnostics().brokenFiles()) reported.insert(entry.substr(0, entry.find(": ")));
    EXPECT_EQ(reported, std::set(names.begin(), names.end()));
    diagnostics().forgetBrokenFiles();
}

}  // namespace engine
