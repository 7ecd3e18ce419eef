// The desktop program's options.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/base/geometry.h"
#include "platform/net/socket.h"

namespace engine {

struct CommandLine {
    /// Says in one line what is wrong.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Remote {
        Socket::Protocol protocol;
        std::optional<int> port;
    };

    /// From the arguments after the program's name.
    static CommandLine parse(std::span<const char* const> arguments);
    /// What `--help` prints: every option, one a line.
    static std::string usage(const std::string& program);

    Size size{1280, 800};
    bool fullscreen = false;
    bool simulator = false;
    bool listGames = false;
    bool help = false;
    std::optional<std::string> dataDirectory;
    std::optional<std::string> editionFile;
    std::optional<std::string> game;
    std::optional<Remote> remote;
};

}  // namespace engine
