// Keeps a second app from using a data folder that a running one uses, so that neither saves over the other's
// records. The hold ends with the process that has it, however that ends.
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
    /// holds it.
    explicit FolderHold(const std::string& folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

private:
    int descriptor_;
};

}  // namespace engine
