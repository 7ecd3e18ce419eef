// The name of a file within one of the app's three directories.
#pragma once

#include <string>

namespace engine {

enum class Directory {
    /// What ships with the app; never written.
    Resource,
    /// What the player must not lose.
    Documents,
    /// Downloads and recordings.
    Temporary,
};

struct Path {
    Path(std::string fileName, Directory in = Directory::Resource) : name(std::move(fileName)), directory(in) {}
    Path(const char* fileName, Directory in = Directory::Resource) : name(fileName), directory(in) {}

    /// The name up to and including its last "/".
    std::string folder() const { return name.substr(0, name.rfind('/') + 1); }
    /// Differs for any two different files.
    std::string key() const { return std::to_string(static_cast<int>(directory)) + name; }

    std::string name;
    Directory directory;
};

}  // namespace engine
