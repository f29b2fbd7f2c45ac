#include "frameworks/lobby_videos/video_lesson_test.h"

namespace vq::app::lobby_videos {
namespace {

constexpr const char* code = "c000300013";
const String normal = "c000300013_hantangang_normal.mp4", high = "c000300013_hantangang_high.mp4";

/// Launches the lesson and chooses a quality.
void chooseQuality(Driver& driver, bool isHigh) {
    driver.launch(code);
    driver.until("UI_Quality", 10);
    driver.tap(isHigh ? "btn_High" : "btn_Low");
}

/// Through the title and the viewer choice to the video.
Ref<VideoPlayer> startInViewer(Driver& driver) {
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap("btn_HMD");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->isPlaying(); }, "the video to play", 5);
    return player;
}

TEST(VideoLesson, EachQualityIsItsOwnFileAndAStoredOneIsNotFetchedAgain) {
    {
        Driver driver;
        chooseQuality(driver, true);
        driver.until("btn_Start", 30);
        EXPECT_EQ(MediaDownloadManager::Instance()->m_MediaNames, List<String>{high}) << "the choice renames once";
        EXPECT_FALSE(Files::exists(MediaDownloadManager::Instance()->GetMediaPath(normal)));
    }
    Driver driver;
    chooseQuality(driver, true);
    EXPECT_TRUE(driver.isVisible("UI_Title")) << "a stored video needs no download";
    EXPECT_FALSE(driver.isVisible("btn_Start"));
    driver.wait(0.9f);
    EXPECT_FALSE(driver.isVisible("btn_Start")) << "the start button follows a second later";
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("btn_Start"));
    driver.key("Escape");
    driver.untilScene("Main", 1);  // the back key leaves as the exit does

    // The other quality is fetched, and both stay.
    Driver again;
    chooseQuality(again, false);
    again.until("btn_Start", 30);
    const auto download = MediaDownloadManager::Instance();
    EXPECT_GT(Files::size(download->GetMediaPath(normal)), 0);
    EXPECT_GT(Files::size(download->GetMediaPath(high)), 0);
    again.tap("UI_Canvas_2D/btn_Exit");
    again.untilScene("Main", 1);
}

TEST(VideoLesson, TheExitGazeButtonLeavesWhileTheVideoPlays) {
    Driver driver;
    chooseQuality(driver, false);
    const Ref<VideoPlayer> player = startInViewer(driver);
    ASSERT_TRUE(player->isPlaying());
    video_lobby::selectByGaze(driver, "GlobalButtons/Btn_Exit");
    driver.untilScene("Main", 1);
}

TEST(VideoLesson, ALoopingVideoLeavesAfterItsFirstPass) {
    Driver driver;
    chooseQuality(driver, false);
    const Ref<VideoPlayer> player = startInViewer(driver);
    player->loop = true;
    driver.wait(float(player->length()) + 0.3f);
    EXPECT_TRUE(player->isPlaying()) << "on its second pass";
    driver.untilScene("Main", 1.5f);
}

TEST(VideoLesson, ARefusedVideoStopsAtTheErrorPanelUntilTheRetryFetchesIt) {
    ScriptedServer server;
    server.serveFolder(Paths::join(Storage::installDirectory(), "site"));
    const std::string refused = std::string("/360vr/KessaAssetBundle/android/") + code + "/video/" + normal;
    server.on(refused, {.status = 500, .body = "busy"});
    Settings::set("content_address", server.url());
    Driver driver;
    chooseQuality(driver, false);
    driver.until("ErrorPanel", 30);
    driver.wait(1.5f);
    EXPECT_FALSE(driver.isVisible("btn_Start"));
    EXPECT_FALSE(Files::exists(MediaDownloadManager::Instance()->GetMediaPath(normal)));

    server.forget(refused);
    driver.tap("Btn_TryAgain");
    driver.until("btn_Start", 30);
    EXPECT_GT(Files::size(MediaDownloadManager::Instance()->GetMediaPath(normal)), 0);
    Settings::set("content_address", "");
}

}  // namespace
}  // namespace vq::app::lobby_videos
