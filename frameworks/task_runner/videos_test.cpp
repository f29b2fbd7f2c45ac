/*
 * Runs the download panels and the video player in small scenes against a scripted server. The
 * driver builds a scene, lets time pass and taps controls, while the tests read the panels, the
 * stored files and the requests the server received. They cover a refused, a cut and a stalled
 * transfer with the retry after each kind of failure, a video that cannot be played, and the place
 * of a full-screen video's clock. Answers and stored files are set up before the scene is built,
 * because the download manager checks storage when it starts.
 */
#include <gtest/gtest.h>

#include "common/media/media_cache.h"
#include "frameworks/task_runner/videos.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/video_clock.h"

namespace vq::app::task_runner {

namespace {

// The order of the names matters: a.mp4 is fetched first, so its failure keeps the pass from
// reaching c.mp4. The player's none.mp4 is not among the names and no test serves it, which leaves
// the player nothing to play.
constexpr const char* videoScene = R"(
- CoroutineManager: {CoroutineManager: {}}
- Downloads:
    MediaDownloadManager: {m_MediaNames: [a.mp4, b.mp4, c.mp4], m_SceneName: lesson}
- UI:
    use: theme/canvas
    children:
      - Screen:
          anchor: fill
          RawImage: {}
          VideoController: {MediaName: none.mp4, m_Loading: VideoLoading}
          children:
            - VideoLoading:
                size: [300, 60]
                active: false
                Image: {}
                children:
                  - Status: {use: theme/label, text: " "}
      - BlackPanel: {anchor: fill, active: false, Image: {color: black}}
      - LoadingPanel: {use: theme/loading, text: 받는 중, active: false}
      - ErrorPanel:
          use: theme/popup
          active: false
          text: 받지 못했어요
          children:
            - Btn_Retry: {use: theme/button, text: 다시 받기, click: MediaDownloadManager.OnTryAgain}
)";

/// A stand-in shown over the whole screen below the shared screens' buttons: the steps at the top, the capture and the
/// exit buttons at the top right.
constexpr const char* fullScreenVideo = R"(
- CoroutineManager: {CoroutineManager: {}}
- UI:
    use: theme/canvas
    children:
      - Screen: {anchor: fill, RawImage: {}, VideoPlayer: {clip: {caption: 나의 재무 설계, emoji: 💰, seconds: 8}, playOnWake: true}}
      - Common: {use: task_runner/common_assets, title: 영상, guide: 카드를 비춰 주세요, steps: 3, menu: "하나,둘,셋", delay: 0.5}
)";

}  // namespace

// The running clock of a video shown full screen lies under none of the buttons over it, on a wide screen and a 4:3
// tablet, where at the top right the capture and exit buttons covered it.
TEST(TaskRunnerVideos, AFullScreenVideosClockLiesUnderNoButton) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.scene(fullScreenVideo, {"task_runner"});
        // One second into a clip of eight, so the video is still running when the clock is
        // measured.
        driver.wait(1);
        const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Screen");
        ASSERT_TRUE(player->isPlaying());
        EXPECT_EQ(buttonsOverTheClock(driver, *player, *driver.find("Screen")), List<String>{});
        // The count guards the check above, which would also hold if no button were on screen.
        int buttons = 0;
        for (const Ref<Button>& button : findComponents<Button>())
            buttons += driver.isVisible(Ref<Node>(&button->node()));
        // Three steps, the capture and the exit make five.
        EXPECT_GE(buttons, 5) << "the steps, the capture and the exit";
    });
}

TEST(TaskRunnerVideos, AnErrorStatusIsNoVideoAndARetryFetchesOnlyWhatIsMissing) {
    const String folder = "/360vr/KessaAssetBundle/android/lesson/video/";
    ScriptedServer server;
    server.on(folder + "a.mp4", {.status = 404, .body = "not here"});
    server.on(folder + "c.mp4", {.body = "third"});
    Settings::set("content_address", server.url());
    // GetNotExistFile asks only whether the file exists, so this empty one keeps b.mp4 out of both
    // passes.
    Files::writeText(MediaCache::path("lesson", "b.mp4"), "");  // present, however short
    Driver driver;
    List<String> errors;
    int finished = 0;
    driver.scene(videoScene, {"task_runner"});
    const Ref<MediaDownloadManager> download = MediaDownloadManager::Instance();
    // The listeners are added before the driver waits for the panel, so that both errors of the
    // first pass are counted.
    download->OnError += [&](String message) { errors.add(message); };
    download->OnFinish += [&] { ++finished; };

    driver.until("ErrorPanel");
    // The first error is the transfer's own. The second comes from the check at the end of the
    // pass, which still finds a.mp4 and c.mp4 missing.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1], "File download missing");
    EXPECT_FALSE(Files::exists(download->GetMediaPath("a.mp4"))) << "the error page is not saved as the video";
    EXPECT_TRUE(server.requests(folder + "c.mp4").empty()) << "the first failure ends the pass";

    server.on(folder + "a.mp4", {.body = "first"});
    // The tap reaches Excute through OnTryAgain, which looks at storage again and now fetches
    // a.mp4 and c.mp4.
    driver.tap("다시 받기");
    driver.waitFor([&] { return finished == 1; }, "the videos");
    EXPECT_FALSE(driver.isVisible("BlackPanel"));
    EXPECT_EQ(Files::readText(download->GetMediaPath("a.mp4")), "first");
    EXPECT_EQ(Files::readText(download->GetMediaPath("c.mp4")), "third");
    // Covers the first pass and the retry together.
    EXPECT_TRUE(server.requests(folder + "b.mp4").empty());
}

TEST(TaskRunnerVideos, ATransferThatBreaksOffOrStallsStoresNothingAndShowsTheErrorPanel) {
    const String folder = "/360vr/KessaAssetBundle/android/lesson/video/";
    ScriptedServer server;
    // The server breaks off after 300 of the 1000 bytes, so the body is never whole.
    server.on(folder + "a.mp4", {.body = std::string(1000, 'a'), .cutAfter = 300});
    // These two are ready from the start, but are fetched only in the last pass, once a.mp4 no
    // longer fails before them.
    server.on(folder + "b.mp4", {.body = "second"});
    server.on(folder + "c.mp4", {.body = "third"});
    Settings::set("content_address", server.url());
    Driver driver;
    driver.scene(videoScene, {"task_runner"});
    const Ref<MediaDownloadManager> download = MediaDownloadManager::Instance();

    driver.until("ErrorPanel", 30);
    EXPECT_FALSE(Files::exists(download->GetMediaPath("a.mp4"))) << "a cut body is no video";

    // Silent after a quarter of the body: the loading panel stays until the time-out, then the error panel shows.
    server.on(folder + "a.mp4", {.body = std::string(1000, 'a'), .stallAfter = 250});
    driver.tap("다시 받기");
    // 150 seconds is short of the 200 that TIME_OUT allows without progress, so the transfer still
    // counts as under way.
    driver.wait(150);
    EXPECT_TRUE(driver.isVisible("LoadingPanel"));
    EXPECT_FALSE(driver.isVisible("ErrorPanel"));
    // Up to 80 more seconds make 230, so the panel has to appear on either side of the 200 second
    // limit but not before 150.
    driver.until("ErrorPanel", 80);
    EXPECT_FALSE(driver.isVisible("LoadingPanel"));
    EXPECT_FALSE(Files::exists(download->GetMediaPath("a.mp4")));

    server.resume();
    server.on(folder + "a.mp4", {.body = "first"});
    driver.tap("다시 받기");
    // The black panel stays up behind both the loading and the error panel, so its going away
    // means that the pass succeeded.
    driver.untilHidden("BlackPanel", 30);
    EXPECT_EQ(Files::readText(download->GetMediaPath("a.mp4")), "first");
    EXPECT_EQ(Files::readText(download->GetMediaPath("c.mp4")), "third");
}

TEST(TaskRunnerVideos, AVideoThatCannotBePlayedGoesOnAsIfItHadStarted) {
    ScriptedServer server;
    Settings::set("content_address", server.url());
    Driver driver;
    driver.scene(videoScene, {"task_runner"});
    const Ref<VideoController> player = driver.get<VideoController>();
    int started = 0;
    // The callback is raised on the failing path too, which is what lets a lesson go on.
    player->OnPrepareCompleted = [&] { ++started; };
    player->PlayVideo();
    // The player's error is polled once a second, so the limit of 10 leaves room for several
    // checks.
    driver.waitFor([&] { return started == 1; }, "the player to give up", 10);
    EXPECT_FALSE(driver.isVisible("VideoLoading"));
    // Two more seconds would show a callback raised a second time.
    driver.wait(2);
    EXPECT_EQ(started, 1);
}

}  // namespace vq::app::task_runner
