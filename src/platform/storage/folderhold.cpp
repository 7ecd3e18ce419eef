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
/// privileges of the user may each forbid it. The file has no name, so that nothing is left if the app is killed.
/// Where the file system cannot make such a file, the right to write is asked instead.
std::string reasonNothingCanBeMadeIn(const std::string& folder) {
    const int file = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file >= 0) {
        ::close(file);
        return {};
    }
    if (errno != EOPNOTSUPP && errno != EISDIR) return std::strerror(errno);
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0 ? std::string{} : std::strerror(errno);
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
