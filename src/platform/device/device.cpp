#include "platform/device/device.h"

#include <array>

namespace engine {

bool Device::openUrl(const std::string& url) const {
    constexpr std::array kSchemes{"https://", "http://", "market://", "itms-apps://"};
    if (!native.openUrl ||
        std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
        return false;
    }
    native.openUrl(url);
    return true;
}

}  // namespace engine
