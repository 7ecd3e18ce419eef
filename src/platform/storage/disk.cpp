#include "platform/storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine::disk {
namespace {

/// The size of a piece that is read or copied at a time.
constexpr std::size_t kPiece = std::size_t{64} << 10;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// `fill` writes the bytes to the open file, and gives false when it cannot.
template <class Fill>
bool writeAndSync(const std::string& path, const Fill& fill) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool whole = fill(file) && ::fsync(file) == 0;
    const int reason = errno;
    const bool closed = ::close(file) == 0;
    if (!whole) errno = reason;
    return closed && whole;
}

/// Reads the open stream a piece at a time, handing each to `use`, which gives false to stop. False when the
/// stream cannot be read to its end, or `use` stopped.
template <class Use>
bool eachPiece(std::ifstream& file, const Use& use) {
    std::string piece(kPiece, '\0');
    while (file.read(piece.data(), static_cast<std::streamsize>(piece.size())) || file.gcount() > 0) {
        if (!use(std::string_view{piece.data(), static_cast<std::size_t>(file.gcount())})) return false;
    }
    return file.eof();
}

/// Without this a power cut soon after the rename could bring the old file back. Some file systems cannot
/// sync a folder; the file itself is on disk by then.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path{path}.parent_path();
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

template <class Fill>
bool replace(const std::string& path, const Fill& fill) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path{path}.parent_path(), ignored);
    const std::string temporary = path + std::string{kUnfinished};
    if (writeAndSync(temporary, fill) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    const int reason = errno;
    ::unlink(temporary.c_str());
    errno = reason;
    return false;
}

std::optional<std::uintmax_t> sizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional{size};
}

}  // namespace

std::optional<std::string> read(const std::string& path, std::size_t limit) {
    const auto size = sizeOf(path);
    if (!size) return std::nullopt;
    std::string bytes(std::min<std::uintmax_t>(*size, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    return replace(path, [&](int file) { return writeAll(file, bytes); });
}

bool copy(const std::string& from, const std::string& path) {
    std::ifstream source(from, std::ios::binary);
    if (!source) return false;
    return replace(path, [&](int file) {
        return eachPiece(source, [&](std::string_view piece) { return writeAll(file, piece); });
    });
}

bool holds(const std::string& path, std::string_view bytes) {
    if (sizeOf(path) != bytes.size()) return false;
    std::ifstream file(path, std::ios::binary);
    return eachPiece(file,
                     [&](std::string_view piece) {
                         if (!bytes.starts_with(piece)) return false;
                         bytes.remove_prefix(piece.size());
                         return true;
                     }) &&
           bytes.empty();
}

bool sameBytes(const std::string& path, const std::string& other) {
    const auto size = sizeOf(path);
    if (!size || sizeOf(other) != size) return false;
    std::ifstream first(path, std::ios::binary);
    std::ifstream second(other, std::ios::binary);
    std::string theirs(kPiece, '\0');
    return eachPiece(first, [&](std::string_view piece) {
        return second.read(theirs.data(), static_cast<std::streamsize>(piece.size())) &&
               piece == std::string_view{theirs.data(), piece.size()};
    });
}

}  // namespace engine::disk
