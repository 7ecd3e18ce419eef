#include "platform/storage/keptfile.h"

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {

Path backupOf(const Path& path) { return {path.name + ".backup", path.directory}; }

bool KeptFile::readUsable(const Usable& take, const Usable& check) {
    bytesRead_.clear();
    copyAside_ = CopyAside::NotNeeded;
    if (files().exists(path_)) {
        if (auto bytes = files().read(path_); bytes && take(*bytes)) {
            refreshBackup(*bytes, check);
            bytesRead_ = std::move(*bytes);
            return true;
        }
        files().moveAside(path_);
    }
    const Path backup = backupOf(path_);
    if (!files().exists(backup)) return false;
    auto bytes = files().read(backup);
    if (!bytes || !take(*bytes)) {
        files().moveAside(backup);
        return false;
    }
    print(path_.name + " is read from " + backup.name + ", as it was last read or written whole");
    // Else a start that saves nothing would leave the next one with no file at all.
    files().write(path_, *bytes);
    bytesRead_ = std::move(*bytes);
    return true;
}

void KeptFile::refreshBackup(const std::string& bytes, const Usable& check) const {
    const Path backup = backupOf(path_);
    const auto before = files().read(backup);
    if (before == bytes) return;
    if (files().exists(backup) && !(before && check(*before))) files().moveAside(backup);
    files().write(backup, bytes);
}

void KeptFile::readInPart() {
    if (copyAside_ == CopyAside::NotNeeded) copyAside_ = CopyAside::Needed;
}

bool KeptFile::write(std::string_view bytes) {
    if (copyAside_ == CopyAside::Needed) {
        if (!files().keepAside(path_, bytesRead_)) return false;
        copyAside_ = CopyAside::Kept;
    }
    if (!files().write(path_, bytes)) return false;
    files().write(backupOf(path_), bytes);
    return true;
}

}  // namespace engine
