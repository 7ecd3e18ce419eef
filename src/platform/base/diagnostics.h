// Printed diagnostics, and the list of files that were missing or broken.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"

namespace engine {

class Diagnostics : public Service<Diagnostics> {
public:
    using Sink = std::function<void(const std::string& line)>;

    explicit Diagnostics(Sink sink) : sink_(std::move(sink)) {}

    void setPrinting(bool printing) { printing_ = printing; }
    void print(std::initializer_list<std::string_view> values) const;

    /// Prints "name: reason" and keeps it, once, whether or not printing is on.
    void reportBrokenFile(std::string_view name, std::string_view reason);
    const std::vector<std::string>& brokenFiles() const { return brokenFiles_; }
    void forgetBrokenFiles() { brokenFiles_.clear(); }

private:
    Sink sink_;
    bool printing_ = true;
    std::vector<std::string> brokenFiles_;
};

inline Diagnostics& diagnostics() { return Diagnostics::instance(); }

/// Prints one line of texts separated by tabs.
template <class... Texts>
void print(const Texts&... values) {
    diagnostics().print({std::string_view{values}...});
}

}  // namespace engine
