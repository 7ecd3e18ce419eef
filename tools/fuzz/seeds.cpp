// Writes the texts that the lenient reader's tests read into a folder, a file each, for its fuzzing to start from.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/lenientjsontexts.h"

int main(int count, char** arguments) {
    if (count != 2) {
        std::fputs("usage: seeds FOLDER\n", stderr);
        return 2;
    }
    namespace texts = engine::lenienttexts;
    std::vector<std::string> all = texts::strict();
    for (const texts::Odd& odd : texts::odd()) all.push_back(odd.text);
    std::ranges::copy(texts::broken(), std::back_inserter(all));
    const std::filesystem::path folder = arguments[1];
    std::filesystem::create_directories(folder);
    for (std::size_t number = 0; number < all.size(); ++number)
        std::ofstream(folder / std::to_string(number), std::ios::binary) << all[number];
    return 0;
}
