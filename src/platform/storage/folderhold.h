// Keeps a second app from using a data folder that a running one uses, so that neither saves over the other's
// records. The hold is on the folder itself, so no file in it can fool or stop it, and it ends with the process
// that has it, however that ends.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class FolderHold {
public:
    struct Taken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Makes the folder if it is missing. Throws `Taken`, changing nothing in the folder, while another process
    /// holds it, or when it cannot be opened at all.
    explicit FolderHold(const std::string& folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    /// Why nothing can be saved in the folder; empty when files can be made there.
    const std::string& whyUnwritable() const { return whyUnwritable_; }

private:
    int descriptor_;
    std::string whyUnwritable_;
};

}  // namespace engine
