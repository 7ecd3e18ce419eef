/*
 * Turns a name and a directory into a place on disk, then hands the reading and writing of bytes
 * to the `disk` functions. Reads go through `locate`, and whatever changes a file goes through
 * `locateWritable`, which refuses resources. Failures travel in `errno` from the refusing or
 * failing call to the line that prints them, so nothing between may disturb it. The aside methods
 * share `copyNameFor`, which picks a name that is free or already holds the same bytes.
 */
#include "platform/storage/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/storage/disk.h"

namespace engine {
namespace {

// A zero byte is refused because the system calls would end the path there. Only whole components
// count as a climb: "a/../b" is refused, "a..b" is not.
bool staysInside(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != name.npos) return false;
    return std::ranges::count(split(name, "/"), "..") == 0;
}

bool isThere(const std::string& location) { return ::access(location.c_str(), F_OK) == 0; }

bool printFailure(const Path& path) {
    print(path.name + ": " + std::strerror(errno));
    return false;
}

}  // namespace

// A place in documents or temporary is given whether or not a file lies there, so it can be the
// target of a write. A resource is given only when found, and an earlier root hides the same name
// in later ones.
std::optional<std::string> Files::locate(const Path& path) const {
    if (!staysInside(path.name)) return std::nullopt;
    if (path.directory == Directory::Documents) return directories_.documents + "/" + path.name;
    if (path.directory == Directory::Temporary) return directories_.temporary + "/" + path.name;
    for (const std::string& root : directories_.resources) {
        if (std::string location = root + "/" + path.name; isThere(location)) return location;
    }
    return std::nullopt;
}

std::optional<std::string> Files::locateWritable(const Path& path) const {
    auto location = path.directory == Directory::Resource ? std::nullopt : locate(path);
    // No system call has failed here, so the reason that the callers print is set by hand.
    if (!location) errno = EACCES;
    return location;
}

bool Files::exists(const Path& path) const {
    const auto location = locate(path);
    return location && isThere(*location);
}

std::optional<std::string> Files::read(const Path& path, std::size_t limit) const {
    const auto location = locate(path);
    return location ? disk::read(*location, limit) : std::nullopt;
}

std::optional<std::string> Files::readRequired(const Path& path, std::size_t limit) const {
    auto bytes = read(path, limit);
    // The file is looked up a second time only to choose the reason for the report.
    if (!bytes) diagnostics().reportBrokenFile(path.name, exists(path) ? "cannot be read" : "no such file");
    return bytes;
}

bool Files::write(const Path& path, std::string_view bytes) const {
    const auto location = locateWritable(path);
    return written(path, location && disk::write(*location, bytes));
}

// `failing_` holds a key from the first failure to the next success, so a save that keeps failing
// prints one line, and a new failure after a success prints again.
bool Files::written(const Path& path, bool whole) const {
    if (whole) {
        failing_.erase(path.key());
        return true;
    }
    // The insertion may allocate and so change `errno`, which is put back before it is printed.
    const int reason = errno;
    if (!failing_.insert(path.key()).second) return false;
    errno = reason;
    return printFailure(path);
}

bool Files::rename(const Path& from, const Path& to) const {
    const auto source = locateWritable(from);
    const auto target = locateWritable(to);
    return (source && target && std::rename(source->c_str(), target->c_str()) == 0) || printFailure(from);
}

template <class Holds>
Path Files::copyNameFor(const Path& path, const Holds& holdsThem) const {
    // With NAME.damaged taken by other bytes and NAME.damaged2 free, the second is given. The
    // search ends at the first free name, so later copies are not compared. A name that cannot be
    // located also ends it, and the caller's own step then fails.
    for (int copy = 1;; ++copy) {
        Path aside{path.name + ".damaged" + (copy == 1 ? "" : std::to_string(copy)), path.directory};
        const auto location = locate(aside);
        if (!location || !isThere(*location) || holdsThem(*location)) return aside;
    }
}

std::optional<Path> Files::moveAside(const Path& path, const std::string& why) const {
    // Moved onto a copy of the same bytes, it leaves that copy as it was.
    const auto location = locate(path);
    if (!location) return std::nullopt;
    Path aside = copyNameFor(path, [&](const std::string& copy) { return disk::sameBytes(copy, *location); });
    // Renaming replaces an existing target in one step, so the file gives way even when a copy of
    // its bytes is already there.
    if (!rename(path, aside)) return std::nullopt;
    print(path.name + " " + why + " and was moved aside as " + aside.name);
    return aside;
}

std::optional<Path> Files::keepAside(const Path& path, std::string_view bytes) const {
    Path aside = copyNameFor(path, [&](const std::string& copy) { return disk::holds(copy, bytes); });
    // A name that exists by now was chosen because it holds these bytes, so there is nothing to
    // write.
    if (!exists(aside) && !write(aside, bytes)) return std::nullopt;
    print(path.name + " is kept as it was read in " + aside.name);
    return aside;
}

std::optional<Path> Files::copyAside(const Path& path, const std::string& why) const {
    const auto location = locate(path);
    if (!location) return std::nullopt;
    Path aside = copyNameFor(path, [&](const std::string& copy) { return disk::sameBytes(copy, *location); });
    if (!exists(aside) && !copy(path, aside)) return std::nullopt;
    print(path.name + " " + why + " and is kept as " + aside.name);
    return aside;
}

bool Files::copy(const Path& from, const Path& to) const {
    const auto source = locate(from);
    const auto target = locateWritable(to);
    return written(to, source && target && disk::copy(*source, *target));
}

bool Files::holds(const Path& path, std::string_view bytes) const {
    const auto location = locate(path);
    return location && disk::holds(*location, bytes);
}

void Files::removeUnfinishedWrites(const Path& path) const {
    const auto location = locateWritable(path);
    if (!location) return;
    const std::filesystem::path file{*location};
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator{file.parent_path(), error}) {
        const std::string name = entry.path().filename();
        // For "save.json" this matches "save.json.part", "save.json.backup.part" and
        // "save.json.damaged2.part", but not "save.json.backup".
        if (name.starts_with(file.filename().string()) && name.ends_with(disk::kUnfinished) &&
            entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace engine
