// A file of the player's that keeps a copy of itself beside it, NAME.backup: its bytes as they were last read or
// written whole. When the file is cut short, spoiled or removed from outside, that copy takes its place.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/path.h"

namespace engine {

Path backupOf(const Path& path);

class KeptFile {
public:
    /// What the file's bytes hold; nothing when they cannot be used.
    template <class T>
    using Parser = std::function<std::optional<T>(const std::string& bytes)>;

    explicit KeptFile(Path path) : path_(std::move(path)) {}

    /// What `parse` makes of the file. A file that is there but cannot be used is moved aside; then, as when the
    /// file is missing, its backup is read in its place and put back whole at once, which is said. A backup that
    /// cannot be used is moved aside too. Nothing when neither can be used.
    template <class T>
    std::optional<T> read(const Parser<T>& parse) {
        std::optional<T> value;
        const bool found = readUsable([&](const std::string& bytes) { return (value = parse(bytes)).has_value(); },
                                      [&](const std::string& bytes) { return parse(bytes).has_value(); });
        return found ? std::move(value) : std::nullopt;
    }

    /// Reading has left out or changed something that the file holds, so before the next write the bytes that were
    /// read are kept aside, once.
    void readInPart();

    /// Writes the file, then its backup. Gives false, leaving the file as it was, when the file or the copy that
    /// must be kept aside first cannot be written.
    bool write(std::string_view bytes);

    const Path& path() const { return path_; }

private:
    using Usable = std::function<bool(const std::string& bytes)>;
    /// `take` is asked of the file and then of its backup, until it takes one; `check` of a backup that is about
    /// to be replaced.
    bool readUsable(const Usable& take, const Usable& check);
    void refreshBackup(const std::string& bytes, const Usable& check) const;

    enum class CopyAside { NotNeeded, Needed, Kept };

    Path path_;
    std::string bytesRead_;
    CopyAside copyAside_ = CopyAside::NotNeeded;
};

}  // namespace engine
