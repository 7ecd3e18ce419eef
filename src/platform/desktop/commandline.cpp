/*
 * Reads the program's arguments from left to right into a CommandLine whose fields start at their
 * defaults, so an option that is not given leaves its field alone. Options with a value take the
 * argument after them, and two of these values are parsed further, into a size and a remote. The
 * first thing that does not fit throws an Error, so a caller gets either a complete result or
 * none.
 */
#include "platform/desktop/commandline.h"

#include "platform/base/strings.h"

namespace engine {
namespace {

Size parseSize(const std::string& text) {
    constexpr double kSmallest = 200, kLargest = 8192;
    const auto sides = split(text, "x");
    const double width = toNumber(sides.front()).value_or(0), height = toNumber(sides.back()).value_or(0);
    // Text that is no number has become 0 and fails here. The height is at least 200 and the width
    // lies between the height and 8192, so 600x800 is refused.
    if (sides.size() != 2 || height < kSmallest || width < height || width > kLargest) {
        throw CommandLine::Error("--size takes a landscape size from 200 to 8192 pixels, such as 1280x800, not " +
                                 text);
    }
    return {std::floor(static_cast<float>(width)), std::floor(static_cast<float>(height))};
}

CommandLine::Remote parseRemote(const std::string& text) {
    const auto fields = split(text, ":");
    const bool hasPort = fields.size() > 1;
    // For plain "tcp" the last field is the protocol itself and gives 0, which does not matter
    // because hasPort is false.
    const double port = toNumber(fields.back()).value_or(0);
    const bool portIsBad = fields.size() > 2 || port < 1 || port > UINT16_MAX || port != std::floor(port);
    if ((fields[0] != "tcp" && fields[0] != "udp") || (hasPort && portIsBad)) {
        throw CommandLine::Error("--remote takes tcp or udp and an optional port, such as tcp:1974, not " + text);
    }
    return {fields[0] == "udp" ? Socket::Protocol::Udp : Socket::Protocol::Tcp,
            hasPort ? std::optional{static_cast<int>(port)} : std::nullopt};
}

}  // namespace

CommandLine CommandLine::parse(std::span<const char* const> arguments) {
    CommandLine result;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Moves `next` past what it returns, so a branch calls it once. It takes whatever follows:
        // after --game, even --help is a value.
        const auto value = [&]() -> std::string {
            if (next == arguments.end() || **next == '\0') throw Error(option + " needs a value");
            return *next++;
        };
        if (option == "--size") {
            result.size = parseSize(value());
        } else if (option == "--fullscreen") {
            result.fullscreen = true;
        } else if (option == "--simulator") {
            result.simulator = true;
        } else if (option == "--list-games") {
            result.listGames = true;
        } else if (option == "--help") {
            result.help = true;
        } else if (option == "--data-dir") {
            result.dataDirectory = value();
        } else if (option == "--edition") {
            result.editionFile = value();
        } else if (option == "--game") {
            result.game = value();
        } else if (option == "--remote") {
            result.remote = parseRemote(value());
        } else {
            throw Error("unknown option " + option + "; --help lists them");
        }
    }
    // Checked after the loop, so that the two options may come in either order.
    if (result.remote && !result.simulator && !result.help) throw Error("--remote needs --simulator");
    return result;
}

// Repeats the default size and the limits of parseSize, which must change together with this text.
std::string CommandLine::usage(const std::string& program) {
    return "usage: " + program + R"( [OPTION...]
  --size WxH               the window's size, landscape, from 200 to 8192 pixels; 1280x800 if not given
  --fullscreen             fill the screen
  --data-dir DIR           keep the player's files in DIR instead of the user's data folder
  --edition FILE           the edition's flags and settings instead of the free edition's
  --game BOOK/ID           open that game at once
  --list-games             print the games that --game opens, and exit
  --simulator              turn on the developer's aids
  --remote tcp|udp[:PORT]  with --simulator, let a device drive the app on PORT, or 1974
  --help                   print this, and exit
)";
}

}  // namespace engine
