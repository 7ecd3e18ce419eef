#include "platform/storage/keptfile.h"

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

void refreshBackup(const Path& path, const std::string& bytes) {
    const Path backup = backupOf(path);
    if (files().read(backup) != bytes) files().write(backup, bytes);
}

}  // namespace

Path backupOf(const Path& path) { return {path.name + ".backup", path.directory}; }

std::optional<std::string> readKept(const Path& path, const std::function<bool(const std::string&)>& usable) {
    if (!files().exists(path)) return std::nullopt;
    if (auto bytes = files().read(path); bytes && usable(*bytes)) {
        refreshBackup(path, *bytes);
        return bytes;
    }
    files().moveAside(path);
    const Path backup = backupOf(path);
    auto bytes = files().read(backup);
    if (!bytes || !usable(*bytes)) return std::nullopt;
    print(path.name + " is read from " + backup.name + ", as it was last read or written whole");
    return bytes;
}

bool writeKept(const Path& path, std::string_view bytes) {
    if (!files().write(path, bytes)) return false;
    files().write(backupOf(path), bytes);
    return true;
}

}  // namespace engine
