/*
 * Counts in frames how soon a request ends, once with an answer that comes straight away and once
 * with one that stalls, while World::runFrame drives the polls.
 */
#include "engine/net/net.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tools/drive/scripted_server.h"

namespace vq {
namespace {

int framesUntilDone(const HttpRequest& request) {
    int frames = 0;
    for (; !request.isDone(); ++frames) World::runFrame();
    return frames;
}

TEST(HttpRequest, IsDoneOnTheNextFrameUnlessTheDeviceIsOffline) {
    ScriptedServer server;
    server.on("/list", {.body = "목록"});
    const HttpRequest request = HttpRequest::get(server.url("/list"));
    EXPECT_EQ(framesUntilDone(request), 1);
    EXPECT_EQ(request.text(), "목록");
    // Two Hangul syllables of three UTF-8 bytes each.
    EXPECT_EQ(HttpRequest::head(server.url("/list")).wait().totalBytes(), 6);
    EXPECT_TRUE(Network::probe().ok());

    Network::simulate(Reachability::None);
    EXPECT_TRUE(HttpRequest::get(server.url("/list")).wait().isNetworkError());
    // With no connection simulated, even an unset probe address starts a transfer, so its end has
    // to be waited for.
    EXPECT_FALSE(Network::probe().wait().ok());
}

TEST(HttpRequest, AStallTimesOutByTheVirtualClock) {
    ScriptedServer server;
    server.on("/slow", {.body = std::string(100, 'x'), .stallAfter = 25});
    const HttpRequest request = HttpRequest::get(server.url("/slow"), {.stallSeconds = 2});
    // About 2 s of silence at 60 frames a second, plus the frame that passes the limit.
    EXPECT_NEAR(framesUntilDone(request), 121, 2);
    EXPECT_TRUE(request.isNetworkError());
    // 25 of 100 bytes had come, and a failure keeps the counts.
    EXPECT_EQ(request.progress(), 0.25f);
}

}  // namespace
}  // namespace vq
