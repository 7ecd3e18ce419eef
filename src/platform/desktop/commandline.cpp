#include "platform/desktop/commandline.h"

#include "platform/base/strings.h"

namespace engine {
namespace {

Size parseSize(const std::string& text) {
    constexpr double kSmallest = 200, kLargest = 8192;
    const auto sides = split(text, "x");
    const double width = toNumber(sides.front()).value_or(0), height = toNumber(sides.back()).value_or(0);
    if (sides.size() != 2 || height < kSmallest || width < height || width > kLargest) {
        throw CommandLine::Error("--size takes a landscape size from 200 to 8192 pixels, such as 1280x800, not " +
                                 text);
    }
    return {std::floor(static_cast<float>(width)), std::floor(static_cast<float>(height))};
}

}  // namespace

CommandLine CommandLine::parse(std::span<const char* const> arguments) {
    CommandLine result;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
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
        } else if (option == "--data-dir") {
            result.dataDirectory = value();
        } else if (option == "--edition") {
            result.editionFile = value();
        } else if (option == "--game") {
            result.game = value();
        } else {
            throw Error("unknown option " + option);
        }
    }
    return result;
}

}  // namespace engine
