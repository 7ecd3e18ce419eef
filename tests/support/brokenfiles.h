// Every test fails on a missing or broken file that it did not expect.
#pragma once

#include <string>
#include <vector>

namespace engine {

void expectNoBrokenFiles();
/// Expects exactly these files to have been reported since the last call, in any order.
void expectBrokenFiles(std::vector<std::string> names);

}  // namespace engine
