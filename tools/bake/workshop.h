// What a job may do: read sources, run tools in a scratch folder and write its outputs. It notes all of it.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A source that cannot be baked, and why.
using Error = std::runtime_error;

struct Folders {
    std::filesystem::path assets;
    /// Holds the npm packages.
    std::filesystem::path packages;
    std::filesystem::path output;
};

/// Sources are named by their path below the assets; "npm:" starts a file of a package, "system:" an installed one,
/// and a name that ends in "/" is a folder. The fingerprint changes when the content does, and is 0 for nothing.
std::size_t fingerprint(const Folders& folders, const std::string& source);

/// The source that `reference` means in the file `from`: "/" starts at the assets, anything else beside that file.
std::string resolve(const std::string& from, const std::string& reference);

class Workshop {
public:
    explicit Workshop(const Folders& folders) : folders_(folders) {}
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    std::string read(const std::string& source);
    /// Where a source lies, for a tool that opens it by itself.
    std::string locate(const std::string& source);
    /// The files of a folder, sorted.
    std::vector<std::string> list(const std::string& folder);

    /// Writes nothing when a finished file of that name lies among the assets: that one wins.
    void write(const std::string& output, std::string_view bytes);
    void copy(const std::string& source);

    std::string scratch(const std::string& name);
    std::string writeScratch(const std::string& name, std::string_view bytes);
    /// Runs a tool without a shell and gives what it printed; throws that when it fails.
    std::string run(const std::vector<std::string>& command);

    const std::map<std::string, std::size_t>& inputs() const { return inputs_; }
    const std::vector<std::string>& outputs() const { return outputs_; }

private:
    void store(const std::string& output, std::string_view bytes);

    const Folders& folders_;
    std::filesystem::path scratch_;
    std::map<std::string, std::size_t> inputs_;
    std::vector<std::string> outputs_;
};

}  // namespace bake
