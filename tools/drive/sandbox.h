// A scratch folder that is removed with all that it holds.
#pragma once

#include <string>
#include <string_view>

namespace drive {

class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::string path(const std::string& name) const { return root_ + "/" + name; }
    void write(const std::string& name, std::string_view bytes) const;

private:
    std::string root_;
};

}  // namespace drive
