/*
 * Runs Transfer against local servers and file addresses, and checks what each outcome leaves on
 * disk. The fixture prepares a site to download from, a target that already holds "old", and a
 * scripted server for replies that go wrong on purpose. A test hands an order to `perform`, or
 * holds the Transfer itself where two must overlap, and `finish` polls until it has ended.
 * `stored` then shows whether the target has the old content or the new, and whether a stray file
 * was left beside it.
 */
#include "engine/net/transfer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/drive/folder_server.h"
#include "tools/drive/scripted_server.h"

namespace vq {
namespace {

class Transfers : public testing::Test {
protected:
    using Failure = Transfer::Failure;

    Transfers() {
        std::filesystem::create_directories(site);
        std::filesystem::create_directories(folder + "/store");
        // The name has letters outside ASCII and a space, and the tests put it into addresses
        // unescaped, so the transfer has to cope with both.
        std::ofstream(site + "/꾸러미 1") << package;
        std::ofstream(target) << "old";
    }
    ~Transfers() override { std::filesystem::remove_all(folder); }

    // There is no time limit here: a transfer that never ends hangs the test.
    static Transfer::Outcome finish(Transfer& transfer) {
        while (!transfer.hasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return transfer.outcome();
    }
    static Transfer::Outcome perform(Transfer::Order order) {
        Transfer transfer(std::move(order));
        return finish(transfer);
    }

    /// The target's content, if nothing else lies beside it.
    std::string stored() const {
        // "litter" equals neither "old" nor the package, so a leftover partial file fails
        // whichever content the test expects.
        if (std::distance(std::filesystem::directory_iterator(folder + "/store"), {}) != 1) return "litter";
        return (std::ostringstream() << std::ifstream(target).rdbuf()).str();
    }

    // The process id keeps test programs that run at once apart. `site` and `target` are built
    // from `folder`, so it must be declared before them.
    const std::string folder = testing::TempDir() + "transfers-" + std::to_string(::getpid());
    const std::string site = folder + "/site", target = folder + "/store/package";
    // 300,003 bytes in all. The distinct ending shows that the last bytes arrived too.
    const std::string package = std::string(300'000, 'p') + "end";
    ScriptedServer server;
};

TEST_F(Transfers, DownloadFromWebFtpAndFileAddresses) {
    const WebServer web(site);
    const FtpServer ftp(site, "pupil", "secret");
    for (const std::string& base : {web.url(), ftp.url(), "file://" + site}) {
        // The round before left the package here, so the old content is put back before the
        // failing download.
        std::ofstream(target) << "old";
        Transfer::Order order{.url = base + "/missing", .user = "pupil", .password = "secret", .file = target};
        EXPECT_NE(perform(order).failure, Failure::None) << base;
        EXPECT_EQ(stored(), "old") << base;

        order.url = base + "/꾸러미 1";
        EXPECT_EQ(perform(order).error, "") << base;
        EXPECT_TRUE(stored() == package) << base;

        const Transfer::Pairs headers = perform({order.url, true, {}, {}, "pupil", "secret"}).headers;
        // Exactly one such header is wanted, neither missing nor repeated; FTP addresses are
        // exempt.
        if (base != ftp.url())
            EXPECT_EQ(std::ranges::count(headers, Transfer::Pairs::value_type("Content-Length", "300003")), 1) << base;
    }
    EXPECT_EQ(perform({.url = ftp.url("/꾸러미 1")}).failure, Failure::Network) << "no account";
}

TEST_F(Transfers, ADownloadOfWhatTheFileHoldsLeavesItAsItIs) {
    const Transfer::Order order{.url = "file://" + site + "/꾸러미 1", .file = target};
    std::ofstream(target) << package;
    // An hour back, so that a rewrite of the file shows in its time however coarse the clock of
    // the file system is.
    const auto before = std::filesystem::last_write_time(target) - std::chrono::hours(1);
    std::filesystem::last_write_time(target, before);
    EXPECT_EQ(perform(order).error, "");
    EXPECT_TRUE(stored() == package);
    EXPECT_EQ(std::filesystem::last_write_time(target), before);

    std::ofstream(site + "/꾸러미 1") << std::string(300'003, 'q');  // as large, and changed
    EXPECT_EQ(perform(order).error, "");
    EXPECT_EQ(stored(), std::string(300'003, 'q'));
    EXPECT_NE(std::filesystem::last_write_time(target), before);
}

TEST_F(Transfers, NoFaultHarmsTheOldFile) {
    server.on("/500", {.status = 500, .body = "Sorry"});
    server.on("/cut", {.body = package, .cutAfter = 1000});
    server.on("/login", {.body = "<html>"});
    // A web server must not be able to redirect a download to a local file; this has to end as a
    // network failure.
    server.on("/escape", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    const std::pair<std::string, Failure> faults[] = {
        {server.url("/404"), Failure::Http},      {server.url("/500"), Failure::Http},
        {server.url("/cut"), Failure::Network},   {server.url("/escape"), Failure::Network},
        {server.url("/login"), Failure::Storage}, {ScriptedServer::refusedUrl("/a"), Failure::Network},
    };
    // The six bytes of "<html>" arrive whole with a good status, but this check turns them down,
    // which counts as a storage failure.
    const auto isLarge = [](const std::string& path) { return std::filesystem::file_size(path) > 100; };
    for (const auto& [url, failure] : faults) {
        EXPECT_EQ(perform({.url = url, .file = target, .accept = isLarge}).failure, failure) << url;
        EXPECT_EQ(stored(), "old") << url;
    }
}

TEST_F(Transfers, AFullDiskIsAStorageFailure) {
    rlimit before;
    ::getrlimit(RLIMIT_FSIZE, &before);
    // The limit of 100,000 bytes stops the 300,003 byte package midway. The hard limit stays as it
    // was, so that the soft one can be raised again.
    const rlimit small{100'000, before.rlim_max};
    // Unless ignored, this signal would end the test program at the limit; ignored, the write
    // itself fails.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const Failure failure = perform({.url = "file://" + site + "/꾸러미 1", .file = target}).failure;
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(failure, Failure::Storage);
    EXPECT_EQ(stored(), "old");
}

TEST_F(Transfers, ACancelledDownloadLeavesASecondOneOfTheSameFileAlone) {
    server.on("/slow", {.body = package, .stallAfter = 1000});
    Transfer first({.url = server.url("/slow"), .file = target}), second({.url = server.url("/slow"), .file = target});
    while (first.received() < 1000 || second.received() < 1000) std::this_thread::yield();
    // The size is known while the server still holds back the rest of the body.
    EXPECT_EQ(first.expected(), 300'003);
    EXPECT_TRUE(first.cancel());
    EXPECT_EQ(finish(first).failure, Failure::Network);
    // The server goes on only after the first transfer has ended, so its cleanup happens while the
    // second is still midway to the same target.
    server.resume();
    EXPECT_EQ(finish(second).error, "");
    EXPECT_TRUE(stored() == package);
}

TEST_F(Transfers, PostFormsAndKeepKeysFromRedirects) {
    server.on("/usage", {.body = "thanks"});
    server.on("/moved", {.status = 302, .headers = {{"Location", server.url("/usage")}}});
    // Holds the characters that a form must escape: a plus, an ampersand, an equals sign, a
    // percent sign, spaces and Korean letters.
    const std::string json = R"({"이름": "a+b & c=100%"})";
    EXPECT_EQ(perform({.url = server.url("/usage"), .form = {{{"data", json}}}, .headers = {{"X-Key", "7"}}}).body,
              "thanks");
    const ScriptedServer::Request post = server.requests().at(0);
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.field("data"), json);
    EXPECT_EQ(post.header("x-key"), "7");

    EXPECT_EQ(perform({.url = server.url("/moved")}).body, "thanks");
    // The same redirect is followed without headers. With one it is reported as an HTTP failure
    // instead, so that the key is not passed on.
    EXPECT_EQ(perform({.url = server.url("/moved"), .headers = {{"X-Key", "7"}}}).failure, Failure::Http);
}

}  // namespace
}  // namespace vq
