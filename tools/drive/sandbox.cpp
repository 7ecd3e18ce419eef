/*
 * Ties a uniquely named temporary folder to the lifetime of an object.
 */
#include "drive/sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/storage/disk.h"

namespace drive {

Sandbox::Sandbox() : root_(std::filesystem::temp_directory_path() / "lumka-XXXXXX") {
    // Replaces the Xs inside root_ itself, so every later path has the real name.
    if (!::mkdtemp(root_.data())) throw std::runtime_error("cannot make " + root_);
}

Sandbox::~Sandbox() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void Sandbox::write(const std::string& name, std::string_view bytes) const {
    if (!engine::disk::write(path(name), bytes)) throw std::runtime_error("cannot write " + path(name));
}

}  // namespace drive
