#include "platform/storage/folderhold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

/// Only ever locked, never written: its presence says nothing.
constexpr const char* kHoldFile = "/running.lock";

}  // namespace

FolderHold::FolderHold(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = ::open((folder + kHoldFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    if (descriptor_ >= 0) ::close(descriptor_);
    throw Taken(reason == EWOULDBLOCK ? "the data folder " + folder + " is in use by another running copy of the app"
                                      : "cannot use the data folder " + folder + ": " + std::strerror(reason));
}

FolderHold::~FolderHold() { ::close(descriptor_); }

}  // namespace engine
