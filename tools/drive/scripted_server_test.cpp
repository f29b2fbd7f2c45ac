/*
 * Checks, with real transfers against a temporary folder, that differently spelt, redirected and
 * ranged requests for a file are all listed under its one path, and that a rule for this path
 * refuses them.
 */
#include "tools/drive/scripted_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/transfer.h"

namespace vq {
namespace {

int statusOf(Transfer::Order order) {
    Transfer transfer(std::move(order));
    while (!transfer.hasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return transfer.outcome().status;
}

// A test that counts the requests for a file, or refuses it, must see every way of asking for it.
TEST(ScriptedServer, ListsAndAnswersEveryRequestForAFileByItsPath) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::string site = testing::TempDir() + "scripted-" + std::to_string(::getpid());
    std::filesystem::create_directories(site + "/video");
    std::ofstream(site + "/video/a.mp4") << std::string(1000, 'a');
    ScriptedServer server;
    server.serveFolder(site);
    server.on("/old/a.mp4", {.status = 302, .headers = {{"Location", "/video/a.mp4"}}});
    const struct {
        std::string path;
        Transfer::Pairs headers;
        int status;
    } asked[] = {
        {"/video/a.mp4", {}, 200},
        {"//video//a.mp4", {}, 200},
        {"/old/a.mp4", {}, 200},  // and once more for the file
        {"/video/a.mp4", {{"Range", "bytes=400-"}}, 206},
    };
    for (const auto& [path, headers, status] : asked) {
        EXPECT_EQ(statusOf({.url = server.url(path), .headers = headers}), status) << path;
    }
    // Four, as the redirect is listed under its own path and the transfer that follows it adds one
    // here.
    EXPECT_EQ(server.requests("/video/a.mp4").size(), 4u);

    // The rule goes before the folder, and the refused request is still recorded as the fifth.
    server.on("/video/a.mp4", {.status = 500});
    EXPECT_EQ(statusOf({.url = server.url("/video//a.mp4")}), 500) << "a refusal holds however the path is spelt";
    EXPECT_EQ(server.requests("/video/a.mp4").size(), 5u);
    std::filesystem::remove_all(site);
}

}  // namespace
}  // namespace vq
