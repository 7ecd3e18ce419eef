#include "platform/base/diagnostics.h"

#include <algorithm>

namespace engine {

void Diagnostics::print(std::initializer_list<std::string_view> values) const {
    if (!printing_ || !sink_) return;
    std::string line;
    for (std::string_view separator; const std::string_view value : values) {
        line.append(separator).append(value);
        separator = "\t";
    }
    sink_(line);
}

void Diagnostics::reportBrokenFile(std::string_view name, std::string_view reason) {
    std::string entry = std::string{name}.append(": ").append(reason);
    print({entry});
    if (std::ranges::find(brokenFiles_, entry) == brokenFiles_.end()) brokenFiles_.push_back(std::move(entry));
}

}  // namespace engine
