// A file of the player's that keeps a copy of itself beside it, NAME.backup: its bytes as they were last read or
// written whole. When the file is cut short, spoiled or removed from outside, that copy takes its place. No bytes
// that the file or its backup held are lost, but those of a file read whole that a write replaces: whatever else
// must give way is first kept aside, as NAME.damaged... or NAME.backup.damaged..., the same bytes only once. A
// backup that a write cut off from its file left one write behind is kept as the one NAME.previous, the latest.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/path.h"

namespace engine {

Path backupOf(const Path& path);
/// Where a backup one write behind its file is kept.
Path previousOf(const Path& path);

class KeptFile {
public:
    /// What a file's bytes hold.
    template <class T>
    struct Reading {
        /// Nothing when they cannot be used.
        std::optional<T> value;
        /// They can be used, but lack what matters most, so they are read only when the backup lacks it too.
        bool wanting = false;
    };
    template <class T>
    using Parser = std::function<Reading<T>(const std::string& bytes)>;
    /// What was read, and beside it, when it was read from the file, the backup where it differs and can be used.
    template <class T>
    struct Read {
        std::optional<T> value;
        std::optional<T> differingBackup;
    };

    /// A file larger than `largest` bytes cannot be used.
    explicit KeptFile(Path path, std::size_t largest = std::string::npos) : path_(std::move(path)), largest_(largest) {}

    /// What `parse` makes of the file. A file that is there but cannot be used, or that is wanting beside a backup
    /// that is not, is moved aside; then, as when the file is missing, its backup is read in its place and put
    /// back whole at once, which is said. A backup that cannot be used is moved aside too. Nothing when neither
    /// can be used. What the file's own unfinished writes left behind is removed first.
    template <class T>
    std::optional<T> read(const Parser<T>& parse) {
        return readBoth(parse).value;
    }
    template <class T>
    Read<T> readBoth(const Parser<T>& parse) {
        std::optional<T> values[2];
        const auto rater = [&](std::optional<T>& value) {
            return [&](const std::string& bytes) {
                Reading<T> reading = parse(bytes);
                value = std::move(reading.value);
                return !value ? Worth::Nothing : reading.wanting ? Worth::Wanting : Worth::Full;
            };
        };
        const auto source = choose(rater(values[kFile]), rater(values[kBackup]));
        if (!source) return {};
        if (*source == kBackup || !backupUsable_) return {std::move(values[*source]), std::nullopt};
        return {std::move(values[kFile]), std::move(values[kBackup])};
    }

    /// Once what was read has been understood: whether it was read whole, with nothing left out, changed, repaired
    /// or taken from elsewhere. The backup then becomes a copy of a file read whole; where it differs, it is kept
    /// aside first, as the one NAME.previous when it can be used, unless it `holdsNothingMore` than the file. A file
    /// read in part is kept aside before the next write replaces it, and so is its backup where it differs; until
    /// then the backup is left as it is.
    void readDone(bool whole, bool holdsNothingMore = false);
    /// The bytes that were read, or last written, are kept aside before the next write replaces them, as for a
    /// file read in part.
    void keepWhatWasRead();

    /// Copies aside what must be kept, then writes the file, then its backup. Gives false, leaving the file and its
    /// backup as they were, when the file, or what must be kept aside first, cannot be written; the next write, or
    /// the next start, tries all of it again.
    bool write(std::string_view bytes);

    const Path& path() const { return path_; }

private:
    enum class Worth { Nothing, Wanting, Full };
    using Rater = std::function<Worth(const std::string& bytes)>;
    static constexpr int kFile = 0;
    static constexpr int kBackup = 1;

    /// Which of the file and its backup is read: `kFile`, `kBackup` or nothing.
    std::optional<int> choose(const Rater& rateFile, const Rater& rateBackup);
    /// What `rate` makes of bytes that could be read; nothing when they cannot be held as read.
    static Worth rated(const Rater& rate, const std::optional<std::string>& bytes);
    /// Copies aside the backup, which differs from what was read and holds what must not be lost.
    std::optional<Path> keepBackupAside() const;
    /// The file's bytes, or its backup's; nothing when it is missing, cannot be read or is larger than `largest_`.
    std::optional<std::string> bytesOf(const Path& path) const;

    Path path_;
    std::size_t largest_;
    /// What the file holds: what was read, from the file or from its backup, or else what was last written;
    /// nothing when neither was.
    std::optional<std::string> bytes_;
    /// Beside a file that was read, whether its backup differs and can be used.
    bool backupUsable_ = false;
    /// What a write must keep aside before it replaces the file and the backup, or move out of the way.
    bool keepFile_ = false;
    bool keepBackup_ = false;
    bool moveFileAside_ = false;
};

}  // namespace engine
