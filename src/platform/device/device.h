// Facts about the device, and the things that only its system can do.
#pragma once

#include <functional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/base/service.h"
#include "platform/storage/path.h"

namespace engine {

enum class Orientation { LandscapeRight, LandscapeLeft };

struct DeviceFacts {
    /// 32 hexadecimal digits.
    std::string id;
    /// "Android" or "iPhone OS".
    std::string platformName = "Android";
    std::string model = "Desktop";
    std::string interfaceLanguage = "en";
    std::string localeLanguage = "en";
    std::string localeCountry = "US";
    Size inches{13, 8};
    Orientation orientation = Orientation::LandscapeRight;
    bool isSimulator = false;
};

/// Stores a picture in a file and then says whether it did.
using PictureSource = std::function<void(const Path& file, std::function<void(bool completed)> done)>;

/// What the host can do. What it leaves empty, the device does not have.
struct NativeServices {
    std::function<void(const std::string& url)> openUrl;
    std::function<void(const std::string& storeId)> showRatingPopup;
    std::function<void(bool awake)> keepScreenAwake;
    std::function<void()> hideStatusBar;
    PictureSource camera;
    PictureSource photoLibrary;
};

class Device : public Service<Device> {
public:
    Device(DeviceFacts deviceFacts, NativeServices services)
        : facts(std::move(deviceFacts)), native(std::move(services)) {}

    bool isAndroid() const { return facts.platformName == "Android"; }
    /// Opens only web and store addresses; false for any other.
    bool openUrl(const std::string& url) const;

    /// The host leaves the app after this step.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    DeviceFacts facts;
    const NativeServices native;

private:
    bool exitRequested_ = false;
};

inline Device& device() { return Device::instance(); }

}  // namespace engine
