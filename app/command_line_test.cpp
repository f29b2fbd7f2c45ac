/*
 * Runs the program as a separate command once for each table row, then checks whether it exits
 * with status 0 and its output contains the expected text.
 */
#include "app/program_test.h"

namespace vq::program_test {

TEST(CommandLine, AnswersOrRefusesWithOneClearMessage) {
    // Three different mistakes: JSON that ends before its value, a misspelt key, and a number
    // under the right key.
    Files::writeText(Storage::path("cut.json"), R"({"content_address": )");
    Files::writeText(Storage::path("unknown.json"), R"({"contnet_address": ""})");
    Files::writeText(Storage::path("kind.json"), R"({"content_address": 5})");
    const struct {
        const char* arguments;
        bool succeeds;
        const char* says;
    } cases[] = {
        {"--version", true, Application::version},
        {"--help", true, "content_address"},
        {"--colour", false, "--colour"},
        {"--settings missing.json", false, "missing.json"},
        {"--settings cut.json", false, "cut.json"},
        {"--settings unknown.json", false, "contnet_address"},
        {"--settings kind.json", false, "content_address"},
        {"--storage cut.json/below", false, "cut.json/below"},
        {"", false, "there is no display"},
    };
    for (const auto& [arguments, succeeds, says] : cases) {
        // Without both display variables, the row with no arguments is refused even on a desktop,
        // while --version and --help must still succeed.
        const Outcome outcome = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY velquin " + String(arguments));
        EXPECT_EQ(outcome.status == 0, succeeds) << arguments;
        EXPECT_THAT(outcome.output, testing::HasSubstr(says)) << arguments;
    }
}

}  // namespace vq::program_test
