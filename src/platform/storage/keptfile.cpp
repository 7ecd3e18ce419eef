#include "platform/storage/keptfile.h"

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {

Path backupOf(const Path& path) { return {path.name + ".backup", path.directory}; }

Path previousOf(const Path& path) { return {path.name + ".previous", path.directory}; }

std::optional<int> KeptFile::choose(const Rater& rateFile, const Rater& rateBackup) {
    bytes_.reset();
    backupUsable_ = false;
    keepFile_ = keepBackup_ = moveFileAside_ = false;
    files().removeUnfinishedWrites(path_);
    const bool fileThere = files().exists(path_);
    auto fileBytes = fileThere ? bytesOf(path_) : std::nullopt;
    const Worth fileWorth = rated(rateFile, fileBytes);
    const Path backup = backupOf(path_);
    const bool backupThere = files().exists(backup);
    auto backupBytes = backupThere ? bytesOf(backup) : std::nullopt;
    const bool same = fileBytes && backupBytes == fileBytes;
    const Worth backupWorth = same ? fileWorth : rated(rateBackup, backupBytes);
    if (fileWorth == Worth::Full || (fileWorth == Worth::Wanting && backupWorth != Worth::Full)) {
        bytes_ = std::move(fileBytes);
        backupUsable_ = backupBytes && !same && backupWorth != Worth::Nothing;
        return kFile;
    }
    // Until it is out of the way, nothing is written in its place.
    moveFileAside_ = fileThere && !files().moveAside(path_, "cannot be used");
    if (backupWorth == Worth::Nothing) {
        keepBackup_ = backupThere && !files().moveAside(backup, "cannot be used");
        return std::nullopt;
    }
    print(path_.name + " is read from " + backup.name + ", as it was last read or written whole");
    bytes_ = std::move(backupBytes);
    // Else a start that saves nothing would leave the next one with no file at all.
    if (!moveFileAside_) files().write(path_, *bytes_);
    return kBackup;
}

KeptFile::Worth KeptFile::rated(const Rater& rate, const std::optional<std::string>& bytes) {
    if (!bytes) return Worth::Nothing;
    try {
        return rate(*bytes);
    } catch (const std::bad_alloc&) {
        // Bytes that the memory cannot hold as read cannot be used.
        return Worth::Nothing;
    }
}

std::optional<std::string> KeptFile::bytesOf(const Path& path) const {
    const bool bounded = largest_ != std::string::npos;
    try {
        auto bytes = files().read(path, bounded ? largest_ + 1 : largest_);
        if (bytes && bytes->size() > largest_) return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void KeptFile::readDone(bool whole, bool holdsNothingMore) {
    if (!bytes_) return;
    const Path backup = backupOf(path_);
    const bool backupThere = files().exists(backup);
    const bool backupDiffers = backupThere && !files().holds(backup, *bytes_);
    if (!whole) {
        keepFile_ = true;
        keepBackup_ = backupDiffers;
        return;
    }
    if (backupDiffers) {
        // One write behind its file, as a write cut short leaves it: only the latest such copy is kept. One that
        // cannot be used is kept as any other copy.
        const Path previous = previousOf(path_);
        const bool kept = !backupUsable_      ? keepBackupAside().has_value()
                          : !holdsNothingMore ? files().copy(backup, previous)
                                              : true;
        if (!kept) {
            keepBackup_ = true;
            return;
        }
        if (backupUsable_ && !holdsNothingMore)
            print(backup.name + " is one write behind " + path_.name + ", and is kept as " + previous.name);
    }
    // The copy is written over the backup only once what the backup held is kept.
    if (backupDiffers || !backupThere) files().write(backup, *bytes_);
}

std::optional<Path> KeptFile::keepBackupAside() const {
    return files().copyAside(backupOf(path_), "differs from what was read of " + path_.name);
}

void KeptFile::keepWhatWasRead() { keepFile_ = bytes_.has_value(); }

bool KeptFile::write(std::string_view bytes) {
    // The steps of a save, in this order. Before the new file stands, a start finds the file as this run read it
    // (or none, where it could not be used) beside the backup that it had; after, the new file whole. No step
    // before that renames or removes a copy that can be used.
    const Path backup = backupOf(path_);
    // 1. A file that cannot be used, still in the way, is moved aside: its backup, which stays, was read instead.
    if (moveFileAside_ && files().exists(path_) && !files().moveAside(path_, "cannot be used")) return false;
    moveFileAside_ = false;
    // 2. The file as it was read is copied aside, written and synced, where reading did not take it whole. The
    //    file and the backup are as they were.
    if (keepFile_ && !files().keepAside(path_, *bytes_)) return false;
    keepFile_ = false;
    // 3. A backup that differs from what was read is copied aside too. The file and the backup are as they were.
    if (keepBackup_ && files().exists(backup) && !keepBackupAside()) return false;
    keepBackup_ = false;
    // 4. The file is written under a temporary name, synced and renamed into its place. From here a start finds the
    //    new file whole, beside a backup one write behind, which it keeps as the latest NAME.previous.
    if (!files().write(path_, bytes)) return false;
    bytes_ = bytes;
    // 5. The backup is written the same way, and the two are alike again.
    files().write(backup, bytes);
    return true;
}

}  // namespace engine
