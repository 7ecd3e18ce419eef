#include "platform/storage/folderhold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

/// Tries to make a file in the folder, which is the only sure test: permissions, a read-only disk or the
/// privileges of the user may each forbid it.
std::string reasonNothingCanBeMadeIn(const std::string& folder) {
    std::string probe = folder + "/.writable.XXXXXX";
    const int file = ::mkstemp(probe.data());
    if (file < 0) return std::strerror(errno);
    ::close(file);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

FolderHold::FolderHold(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        whyUnwritable_ = reasonNothingCanBeMadeIn(folder);
        return;
    }
    const int reason = errno;
    if (descriptor_ >= 0) ::close(descriptor_);
    throw Taken(reason == EWOULDBLOCK ? "the data folder " + folder + " is in use by another running copy of the app"
                                      : "cannot use the data folder " + folder + ": " + std::strerror(reason));
}

FolderHold::~FolderHold() { ::close(descriptor_); }

}  // namespace engine
