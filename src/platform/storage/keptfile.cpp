#include "platform/storage/keptfile.h"

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {

Path backupOf(const Path& path) { return {path.name + ".backup", path.directory}; }

std::optional<int> KeptFile::choose(const Rater& rateFile, const Rater& rateBackup) {
    bytes_.reset();
    keepFile_ = keepBackup_ = moveFileAside_ = false;
    files().removeUnfinishedWrites(path_);
    const bool fileThere = files().exists(path_);
    const auto fileBytes = fileThere ? files().read(path_) : std::nullopt;
    const Worth fileWorth = fileBytes ? rateFile(*fileBytes) : Worth::Nothing;
    if (fileWorth == Worth::Full) {
        bytes_ = fileBytes;
        return kFile;
    }
    const Path backup = backupOf(path_);
    const bool backupThere = files().exists(backup);
    const auto backupBytes = backupThere ? files().read(backup) : std::nullopt;
    const Worth backupWorth = backupBytes ? rateBackup(*backupBytes) : Worth::Nothing;
    if (fileWorth == Worth::Wanting && backupWorth != Worth::Full) {
        bytes_ = fileBytes;
        return kFile;
    }
    // Until it is out of the way, nothing is written in its place.
    moveFileAside_ = fileThere && !files().moveAside(path_, "cannot be used");
    if (backupWorth == Worth::Nothing) {
        keepBackup_ = backupThere && !keepBackupAside();
        return std::nullopt;
    }
    print(path_.name + " is read from " + backup.name + ", as it was last read or written whole");
    bytes_ = backupBytes;
    // Else a start that saves nothing would leave the next one with no file at all.
    if (!moveFileAside_) files().write(path_, *bytes_);
    return kBackup;
}

bool KeptFile::keepBackupAside() {
    const Path backup = backupOf(path_);
    const std::string why = bytes_ ? "differs from what was read of " + path_.name : "cannot be used";
    return files().moveAside(backup, why).has_value();
}

void KeptFile::readDone(bool whole) {
    if (!bytes_) return;
    const Path backup = backupOf(path_);
    const bool backupThere = files().exists(backup);
    const bool backupDiffers = backupThere && files().read(backup) != bytes_;
    if (!whole) {
        keepFile_ = true;
        keepBackup_ = backupDiffers;
    } else if (backupDiffers && !keepBackupAside()) {
        keepBackup_ = true;
    } else if (backupDiffers || !backupThere) {
        files().write(backup, *bytes_);
    }
}

void KeptFile::keepWhatWasRead() { keepFile_ = bytes_.has_value(); }

bool KeptFile::write(std::string_view bytes) {
    if (moveFileAside_ && files().exists(path_) && !files().moveAside(path_, "cannot be used")) return false;
    moveFileAside_ = false;
    if (keepFile_ && !files().keepAside(path_, *bytes_)) return false;
    keepFile_ = false;
    if (keepBackup_ && files().exists(backupOf(path_)) && !keepBackupAside()) return false;
    keepBackup_ = false;
    if (!files().write(path_, bytes)) return false;
    bytes_ = bytes;
    files().write(backupOf(path_), bytes);
    return true;
}

}  // namespace engine
