// Runs the app without a window.
#include <cstdio>
#include <vector>

#include "drive/shots.h"

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words.size() == 3 && words[0] == "shots") return drive::takeShots(words[1], words[2]) ? 0 : 1;
    std::fputs("usage: drive shots FOLDER FILTER\n", stderr);
    return 2;
}
