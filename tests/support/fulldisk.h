// Makes every write of more than a few bytes, or of more than the room given, fail while it lives, as on a full disk.
// Unlike a read-only folder, this holds for root too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine {

class FullDisk {
public:
    explicit FullDisk(rlim_t room = kBytes) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

    static constexpr rlim_t kBytes = 10;

private:
    rlimit usual_{};
};

}  // namespace engine
