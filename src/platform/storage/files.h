// The app's files, by name within its directories. A name that would leave its directory is refused.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"
#include "platform/storage/path.h"

namespace engine {

struct Directories {
    /// Searched in this order.
    std::vector<std::string> resources;
    std::string documents;
    std::string temporary;
};

class Files : public Service<Files> {
public:
    explicit Files(Directories directories) : directories_(std::move(directories)) {}

    /// Where the file lies, or would lie, on disk.
    std::optional<std::string> locate(const Path& path) const;
    bool exists(const Path& path) const;

    std::optional<std::string> read(const Path& path, std::size_t limit = std::string::npos) const;
    /// As `read`, for a file that ought to be there: its absence is reported as a broken file.
    std::optional<std::string> readRequired(const Path& path, std::size_t limit = std::string::npos) const;

    /// All or nothing. A failure is printed once, until a write to that file succeeds again.
    bool write(const Path& path, std::string_view bytes) const;
    bool rename(const Path& from, const Path& to) const;
    /// For a file that must give way: renames it to the first of NAME.damaged, NAME.damaged2, ... that is not
    /// taken, or onto the copy that holds the same bytes already, says so and `why`, and gives that name.
    std::optional<Path> moveAside(const Path& path, const std::string& why) const;
    /// As `moveAside`, for bytes that were read from the file and are about to be replaced: they are written to
    /// the first free copy's name, unless a copy holds them already, and the file stays.
    std::optional<Path> keepAside(const Path& path, std::string_view bytes) const;
    /// As `keepAside`, for the bytes that the file holds now, copied a piece at a time.
    std::optional<Path> copyAside(const Path& path, const std::string& why) const;
    /// Copies the file's bytes over `to`, all or nothing, a piece at a time.
    bool copy(const Path& from, const Path& to) const;
    /// Whether the file holds exactly these bytes; a file of another size is not read.
    bool holds(const Path& path, std::string_view bytes) const;

    /// Removes what writes of the file, or of its backup and copies, left when they were cut short.
    void removeUnfinishedWrites(const Path& path) const;

private:
    std::optional<std::string> locateWritable(const Path& path) const;
    /// Whether a write of the file was `whole`, printing a failure once, until a write to that file succeeds again.
    bool written(const Path& path, bool whole) const;
    /// The copy of the file for which `holdsThem` gives true, else the first of NAME.damaged, NAME.damaged2, ...
    /// that is not taken. `holdsThem` is given the copy's place on disk.
    template <class Holds>
    Path copyNameFor(const Path& path, const Holds& holdsThem) const;

    Directories directories_;
    /// The keys of the files whose last write failed.
    mutable std::set<std::string> failing_;
};

inline Files& files() { return Files::instance(); }

}  // namespace engine
