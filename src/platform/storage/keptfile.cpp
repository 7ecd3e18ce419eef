#include "platform/storage/keptfile.h"

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {

Path backupOf(const Path& path) { return {path.name + ".backup", path.directory}; }

Path previousOf(const Path& path) { return {path.name + ".previous", path.directory}; }

std::optional<int> KeptFile::choose(const Rater& rateFile, const Rater& rateBackup) {
    bytes_.reset();
    differingBackup_.reset();
    backupUsable_ = false;
    keepFile_ = keepBackup_ = moveFileAside_ = false;
    files().removeUnfinishedWrites(path_);
    const bool fileThere = files().exists(path_);
    const auto fileBytes = fileThere ? bytesOf(path_) : std::nullopt;
    const Worth fileWorth = fileBytes ? rateFile(*fileBytes) : Worth::Nothing;
    const Path backup = backupOf(path_);
    const bool backupThere = files().exists(backup);
    const auto backupBytes = backupThere ? bytesOf(backup) : std::nullopt;
    const bool same = fileBytes && backupBytes == fileBytes;
    Worth backupWorth = Worth::Nothing;
    if (backupBytes) backupWorth = same ? fileWorth : rateBackup(*backupBytes);
    if (fileWorth == Worth::Full || (fileWorth == Worth::Wanting && backupWorth != Worth::Full)) {
        bytes_ = fileBytes;
        if (backupBytes && !same) {
            differingBackup_ = backupBytes;
            backupUsable_ = backupWorth != Worth::Nothing;
        }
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

std::optional<std::string> KeptFile::bytesOf(const Path& path) const {
    const bool bounded = largest_ != std::string::npos;
    auto bytes = files().read(path, bounded ? largest_ + 1 : largest_);
    if (bytes && bytes->size() > largest_) return std::nullopt;
    return bytes;
}

bool KeptFile::keepBackupAside() {
    const Path backup = backupOf(path_);
    const std::string why = bytes_ ? "differs from what was read of " + path_.name : "cannot be used";
    return files().moveAside(backup, why).has_value();
}

void KeptFile::readDone(bool whole, bool holdsNothingMore) {
    if (!bytes_) return;
    const Path backup = backupOf(path_);
    const bool backupThere = files().exists(backup);
    const bool backupDiffers = backupThere && bytesOf(backup) != bytes_;
    if (!whole) {
        keepFile_ = true;
        keepBackup_ = backupDiffers;
        return;
    }
    if (backupDiffers && backupUsable_ && differingBackup_) {
        // One write behind its file, as a write cut short leaves it: only the latest such copy is kept.
        if (!holdsNothingMore) {
            const Path previous = previousOf(path_);
            if (!files().write(previous, *differingBackup_)) {
                keepBackup_ = true;
                return;
            }
            print(backup.name + " is one write behind " + path_.name + ", and is kept as " + previous.name);
        }
    } else if (backupDiffers && !keepBackupAside()) {
        keepBackup_ = true;
        return;
    }
    if (backupDiffers || !backupThere) files().write(backup, *bytes_);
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
