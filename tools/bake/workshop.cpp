/*
 * Gives a job its access to files and tools and keeps the record of it. Whatever is looked up
 * leaves a fingerprint in inputs_, even when it does not exist, and whatever is stored is listed
 * in outputs_. Tools work in a scratch folder that is made on first use and goes with the
 * Workshop.
 */
#include "bake/workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/storage/disk.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackage = "npm:";
constexpr std::string_view kSystem = "system:";

fs::path pathOf(const Folders& folders, const std::string& source) {
    if (source.starts_with(kPackage)) return folders.packages / source.substr(kPackage.size());
    if (source.starts_with(kSystem)) return source.substr(kSystem.size());
    return folders.assets / source;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // The error code makes an absent folder an empty list instead of an exception. Sorting is
    // needed because the order of a directory is unspecified and would change the fingerprint.
    for (const auto& entry : fs::directory_iterator(folder, missing)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void save(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Flushing inside the condition brings out write errors that would otherwise surface only when
    // the stream closes, unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw Error("cannot write " + path.string());
}

}  // namespace

std::size_t fingerprint(const Folders& folders, const std::string& source) {
    const fs::path path = pathOf(folders, source);
    if (!fs::exists(path)) return 0;
    // Installed files are large, and change only with their package.
    if (source.find(':') != source.npos) return fs::file_size(path) + 1;
    std::string content;
    if (source.ends_with('/')) {
        // A folder counts by its names alone, so editing a file in it changes nothing here. The
        // slash keeps "ab", "c" apart from "a", "bc".
        for (const std::string& name : namesIn(path)) content += name + '/';
    } else {
        content = engine::disk::read(path).value_or("");
    }
    // Keeps the result from being 0, which means that there is nothing; the 1 added to a file size
    // above does the same for an empty file.
    return std::hash<std::string>{}(content) | 1;
}

std::string resolve(const std::string& from, const std::string& reference) {
    if (reference.find(':') != reference.npos) return reference;
    if (reference.starts_with('/')) return reference.substr(1);
    // "../a.svg" in "x/y/b.svg" gives "x/a.svg". Normalising gives a source one name however it is
    // reached.
    return (fs::path{from}.parent_path() / reference).lexically_normal();
}

Workshop::~Workshop() {
    std::error_code ignored;
    if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
}

std::string Workshop::locate(const std::string& source) {
    // The fingerprint is stored before the check, so an absent source is noted as 0 and its later
    // appearance makes a difference.
    if ((inputs_[source] = fingerprint(folders_, source)) == 0) throw Error(source + " does not exist");
    return pathOf(folders_, source);
}

std::string Workshop::read(const std::string& source) {
    auto bytes = engine::disk::read(locate(source));
    if (!bytes) throw Error(source + " cannot be read");
    return std::move(*bytes);
}

std::vector<std::string> Workshop::list(const std::string& folder) {
    inputs_[folder] = fingerprint(folders_, folder);
    std::vector<std::string> names = namesIn(pathOf(folders_, folder));
    // The names are simply joined, so the folder has to end in "/".
    for (std::string& name : names) name.insert(0, folder);
    return names;
}

void Workshop::write(const std::string& output, std::string_view bytes) {
    if (bytes.empty()) throw Error(output + " came out empty");
    // The name is looked up among the assets and noted even though it is an output, so adding a
    // finished file there later shows in the inputs. XML is stored in either case.
    if ((inputs_[output] = fingerprint(folders_, output)) == 0 || output.ends_with(".xml")) store(output, bytes);
}

void Workshop::copy(const std::string& source) { store(source, read(source)); }

void Workshop::store(const std::string& output, std::string_view bytes) {
    save(folders_.output / output, bytes);
    outputs_.push_back(output);
}

std::string Workshop::scratch(const std::string& name) {
    if (scratch_.empty()) {
        // mkdtemp() replaces the X's in place, hence a string of its own.
        std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw Error("cannot make a scratch folder");
        scratch_ = pattern;
    }
    return scratch_ / name;
}

std::string Workshop::writeScratch(const std::string& name, std::string_view bytes) {
    save(scratch(name), bytes);
    return scratch(name);
}

std::string Workshop::run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which outlives the call.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // A file, unlike a pipe, cannot fill up and block the tool while waitpid() waits for it. Each
    // run overwrites it.
    const std::string log = scratch("log");
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must come after standard output is opened, so that both streams end up in the log.
    posix_spawn_file_actions_adddup2(&redirections, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0) throw Error("cannot run " + command.front() + ": " + std::strerror(error));

    int status = 0;
    ::waitpid(child, &status, 0);
    std::string printed = engine::disk::read(log).value_or("");
    // The raw status is nonzero for a failing exit code and for a death by signal.
    if (status != 0) throw Error(command.front() + " failed: " + printed);
    return printed;
}

}  // namespace bake
