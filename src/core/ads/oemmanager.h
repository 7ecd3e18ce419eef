// The ads manager of the editions without advertising: it shows nothing and always goes on.
#pragma once

#include "core/ads/adsmanager.h"
#include "platform/base/diagnostics.h"

namespace lumka {

class OemManager final : public AdsManager {
public:
    void show(AdType, const std::string&, const Callback& callback, std::optional<int>) override {
        if (callback) callback();
    }
    void init() const { print("[OEM ADS MANAGER] - INIT"); }
    void hide() const {}
};

}  // namespace lumka
