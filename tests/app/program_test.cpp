#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "drive/sandbox.h"
#include "support/apprun.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(TheProgram, ListsItsOptionsOnHelpAndPointsThereOnAnUnknownOne) {
    const AppRun help = runApp({"--help"}, 30s);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.said.starts_with("usage: lumka [OPTION...]\n")) << help.said;
    for (const std::string option : {"--size WxH", "--fullscreen", "--data-dir DIR", "--edition FILE", "--game BOOK/ID",
                                     "--list-games", "--simulator", "--remote tcp|udp[:PORT]", "--help"}) {
        EXPECT_TRUE(help.said.find("\n  " + option + " ") != std::string::npos) << option << " is not listed";
    }

    const AppRun unknown = runApp({"--what"}, 30s);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.said, "lumka: unknown option --what; --help lists them\n");
}

/// The sound library is made to find no device, whether or not the machine has one.
TEST(TheProgram, WithoutASoundDeviceSaysSoInOneLineOfItsOwnAndGoesOn) {
    const drive::Sandbox sandbox;
    const std::string record = sandbox.path("data/users.json");
    // The child's record is written once the app is made, after the sound is opened; a second more shows it running.
    std::optional<std::chrono::steady_clock::time_point> recordMade;
    const auto goneOn = [&](const std::string&) {
        if (!recordMade && std::filesystem::exists(record)) recordMade = std::chrono::steady_clock::now();
        return recordMade && std::chrono::steady_clock::now() - *recordMade >= 1s;
    };
    const AppRun app =
        runApp({"--data-dir", sandbox.path("data")}, 120s,
               {.environment = {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "nothing"}}, .stopWhen = goneOn});
    EXPECT_FALSE(app.status) << "it ended with " << app.status.value_or(0) << ": " << app.said;
    EXPECT_TRUE(std::filesystem::exists(record)) << "it did not go on to make the child's record";
    EXPECT_EQ(app.said, "lumka: no sound device could be opened, so it plays without sound\n");
}

}  // namespace
}  // namespace engine
