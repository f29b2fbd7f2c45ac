/*
 * Plays small scenes through a Driver and checks what they leave on the disk, in the node tree and
 * in the scripted server's request list. The download tests put files below Storage, run a scene
 * from progressDownloader and mostly wait until the Lesson node is active, which StartEvent brings
 * about. The capture tests press the button or call Gallery directly, then look into the picture
 * folders. Expected contents differ between sources, so a text or picture also tells where it came
 * from.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "common/media/media_download_manager.h"
#include "common/media/screen_capture.h"
#include "engine/core/file_probe.h"
#include "engine/scene/world.h"
#include "tools/drive/driver.h"
#include "tools/drive/scripted_server.h"

namespace vq::app {
namespace {

// `videos` is a list in scene syntax, such as "[a.mp4, b 2.mp4]". The lesson begins inactive, so
// its becoming active shows that the start event was raised. With the server's root as cdnPath and
// "tour" as sceneName, the file a.mp4 is asked for as /tour/video/a.mp4.
String progressDownloader(const ScriptedServer& server, const String& videos) {
    return "- Lesson: {active: false}\n- Videos: {use: common/video_download, progress: true, start: Lesson.show, " +
           ("sceneName: tour, videos: " + videos + ", cdnPath: '" + server.url("/") + "'}");
}

TEST(CommonMedia, TheProgressDownloaderFetchesOnlyWhatIsMissing) {
    ScriptedServer server;
    server.on("/tour/video/b 2.mp4", {.body = "second"});
    Driver driver;
    Files::writeText(Storage::path("MediaData/tour/a.mp4"), "first");
    driver.scene(progressDownloader(server, "[a.mp4, b 2.mp4]"));
    driver.waitFor([&] { return driver.find("Lesson")->active(); }, "the lesson's start");
    // One request for two names: a.mp4 was taken from the cache.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(Files::readText(Storage::path("MediaData/tour/b 2.mp4")), "second");
    // The count runs over the whole list, not over the missing files, so the only video fetched
    // still shows as 2/2.
    EXPECT_EQ(driver.get<Text>("ProgressText")->text(), "2번째 동영상 다운로드 중입니다.(2/2) ....100%");
}

// Fetched again while missing, a video is whole before it is renamed into place, and the rename is left unsynced.
TEST(CommonMedia, AFetchedVideoIsSyncedBeforeItsRenameWhichIsNot) {
    ScriptedServer server;
    server.on("/tour/video/b 2.mp4", {.body = "second"});
    // The probe captures nothing and reaches both of these as statics. They outlive the test body,
    // hence the clear before a repeated run.
    static std::mutex mutex;
    static List<String> syncs;
    syncs.clear();
    fileProbe = [](const char* operation, const String& path) {
        const std::lock_guard lock(mutex);
        // Cutting the path to its last part keeps the expected list free of the storage root: the
        // folder's sync is noted as "sync folder tour".
        if (StringView(operation).starts_with("sync")) syncs.add(String(operation) + " " + Paths::fileName(path));
    };
    Driver driver;
    driver.scene(progressDownloader(server, "[b 2.mp4]"));
    driver.waitFor([&] { return driver.find("Lesson")->active(); }, "the lesson's start");
    EXPECT_EQ(Files::readText(Storage::path("MediaData/tour/b 2.mp4")), "second");
    // An ordinary write for contrast. It reports the file and then its folder, which proves that
    // the probe would have seen a folder sync after the video's rename.
    Files::writeText(Storage::path("MediaData/tour/notes.txt"), "synced as every write");
    fileProbe = nullptr;
    const std::lock_guard lock(mutex);
    EXPECT_EQ(syncs, (List<String>{"sync b 2.mp4", "sync notes.txt", "sync folder tour"}));
}

TEST(CommonMedia, VideosThatAnEarlierVersionStoredElsewhereMoveIntoTheCacheUnfetched) {
    ScriptedServer server;
    // Answers every path, so a file that was fetched instead of moved would read "fetched".
    server.on("/*", {.body = "fetched"});
    Files::writeText(Storage::path("tour/video/a.mp4"), "first");
    Files::writeText(Storage::path("videos/tour/b 2.mp4"), "second");
    // An empty file does not count as a stored video and has to be downloaded.
    Files::writeText(Storage::path("videos/tour/c.mp4"), "");
    Driver driver;
    driver.scene(progressDownloader(server, "[a.mp4, b 2.mp4, c.mp4]"));
    driver.waitFor([&] { return driver.find("Lesson")->active(); }, "the lesson's start");
    EXPECT_EQ(server.requests().size(), 1u) << "only the empty one is fetched";
    EXPECT_EQ(Files::readText(Storage::path("MediaData/tour/a.mp4")), "first");
    EXPECT_EQ(Files::readText(Storage::path("MediaData/tour/b 2.mp4")), "second");
    EXPECT_EQ(Files::readText(Storage::path("MediaData/tour/c.mp4")), "fetched");
    // The old place is empty afterwards: the video was moved, not copied.
    EXPECT_FALSE(Files::exists(Storage::path("tour/video/a.mp4")));
}

TEST(CommonMedia, ANameThatIsNotPlainFailsWithoutARequest) {
    ScriptedServer server;
    // The server would serve any path, so only the names themselves can bring up the error panel.
    server.on("/*", {.body = "anything"});
    Driver driver;
    driver.scene(progressDownloader(server, "[../../escaped.mp4, '..']"));
    driver.until("ErrorPanel");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(driver.find("Lesson")->active());
}

TEST(CommonMedia, ADownloaderAcrossScenesServesTheNextSceneAndALaterOneRemovesItself) {
    // With its one video already in the cache, the scene needs no server and names none.
    Files::writeText(Storage::path("MediaData/tour/a.mp4"), "first");
    const String scene = "- Videos: {use: common/video_download, acrossScenes: true, sceneName: tour, videos: [a.mp4]}";
    Driver driver;
    driver.scene(scene);
    driver.wait(0.1f);
    const Ref<MediaDownloadManager> first = MediaDownloadManager::Instance();
    driver.scene(scene);
    driver.wait(0.1f);
    // Comparing the lists checks number and identity together: one downloader is left, and it is
    // the first scene's.
    EXPECT_EQ(findComponents<MediaDownloadManager>(), List<Ref<MediaDownloadManager>>{first});
    EXPECT_EQ(first->GetMediaPath("a.mp4"), Storage::path("MediaData/tour/a.mp4"));
    EXPECT_FALSE(driver.find("BackPanel")->activeInHierarchy());
}

TEST(CommonMedia, TheCaptureButtonSurvivesAFailedWriteAndNeverOverwrites) {
    Driver driver;
    driver.scene(R"(
- use: theme/stage
- UI:
    use: theme/canvas
    children:
      - Btn: {use: theme/button, text: 찍기, ScreenCaptureButton: {}, click: Btn.PressBtnCapture})");
    const String roll = Gallery::localPath("/mnt/sdcard/DCIM/Screenshots");
    const Ref<ScreenCaptureButton> button = driver.get<ScreenCaptureButton>("Btn");
    int saved = 0;
    // A file where the folder belongs makes the creation of the directory fail, so writePicture
    // returns false before it picks a name.
    Files::writeText(roll, "a file in the folder's place");
    button->CaptureThen([&] { ++saved; });
    driver.wait(0.5f);
    EXPECT_EQ(saved, 0) << "a picture that could not be written is not told as saved";
    Files::remove(roll);
    for (int press = 0; press < 2; ++press) {
        // Setting the clock to the same moment before each press gives both captures the same
        // stem, so the second has to take the suffix _1.
        DateTime::simulate({.year = 2026});
        driver.tap("Btn");
        driver.wait(0.3f);
    }
    // Still within the same simulated second, this third capture gets _2. The callback, unused by
    // the failed attempt, now counts once.
    button->CaptureThen([&] { ++saved; });
    driver.wait(0.3f);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Files::namesIn(roll), (List<String>{"Velquin_20260101000000.png", "Velquin_20260101000000_1.png",
                                                  "Velquin_20260101000000_2.png"}));

    TakeScreenshot::ScreenShotCamera = Camera::main();
    TakeScreenshot::Take();
    driver.wait(0.1f);
    EXPECT_EQ(Files::namesIn(Paths::join(Gallery::folder(), "Gallery")).size(), 1);
    // The camera had no target of its own, and the capture must hand it back that way.
    EXPECT_FALSE(TakeScreenshot::ScreenShotCamera->targetTexture);
}

/// The file's bytes once it is there, looked for on the disk alone: a read through `Files` would itself wait for the
/// writer, and so hide a file that nobody else waits for.
std::string bytesOnceWritten(const String& path) {
    // Waits for up to 500 times 10 ms, about five seconds. A file that never appears then reads as
    // empty, and the caller's comparison fails instead of hanging. The file is read as soon as it
    // exists, so it must appear under this name only when whole.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(path); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(CommonMedia, ACaptureStillBeingWrittenIsTheScreenAndIsWrittenWhenTheLessonEndsAndWhenTheApplicationQuits) {
    Driver driver;
    // The text stops inside the button's label: each use appends its own label and the closing
    // brace.
    const String scene = R"(
- use: theme/stage
- UI:
    use: theme/canvas
    children:
      - Btn: {use: theme/button, text: )";
    driver.scene(scene + "찍기}");
    // No frame passes between this screenshot and the saved one, so both encode to the same bytes.
    const std::string screen = Display::screenshot().encodePng();
    const String atEnd = Gallery::save(Display::screenshot(), "Shots", "end.png");
    driver.scene("- use: theme/stage");
    // Compared inside EXPECT_TRUE, so that a failure does not print whole pictures.
    EXPECT_TRUE(bytesOnceWritten(atEnd) == screen) << "a capture still being written when the lesson ends";

    driver.scene(scene + "다시}");
    const std::string again = Display::screenshot().encodePng();
    const String atQuit = Gallery::save(Display::screenshot(), "Shots", "quit.png");
    World::shutDown();
    EXPECT_TRUE(bytesOnceWritten(atQuit) == again) << "a capture still being written when the application quits";
    // The two labels must give different pictures, or the second check could pass with the first
    // one's bytes.
    EXPECT_FALSE(again == screen);
}

}  // namespace
}  // namespace vq::app
