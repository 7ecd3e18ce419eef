#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
