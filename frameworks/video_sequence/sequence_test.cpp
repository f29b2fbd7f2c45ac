/*
 * Plays whole lessons through a driver, from the choice of view to the menu and its films, and
 * checks the screen, the log and the stored files on the way. The gaze tests rest on the dwell: a
 * button fires after an unbroken look, and a film's end brings the intro and its menu back. The
 * failure tests take away a package or refuse a video, then follow the error panel's retry and
 * exit.
 */
#include "frameworks/video_sequence/sequence_test.h"

#include "engine/render/drawn_record.h"
#include "tools/drive/scripted_server.h"

namespace vq::app::video_sequence {
namespace {

/// Through the choice of the handheld view to the menu of the main scene.
void startOnScreen(Driver& driver, const String& code) {
    // Stops with the menu on screen and nothing chosen yet, which is where the dwell and playback
    // tests begin.
    launchToChoice(driver, code);
    driver.tap("Btn_3D");
    driver.untilScene(code + "_Main", 5);
    driver.until("Btn_Contents", 8);
}

// The title of the first intro stands above the resting gaze pointer, on the screen and in each eye of the viewer,
// where the pointer sat on the letters of the lesson's name.
TEST(SequenceLesson, TheTitleStandsClearOfTheRestingGazePointer) {
    for (const char* view : {"Btn_3D", "Btn_VR"}) {
        SCOPED_TRACE(view);
        Driver driver;
        launchToChoice(driver, "c000300010");
        driver.tap(view);
        driver.untilScene("c000300010_Main", 5);
        driver.until("Menus/Title", 1.2f);
        driver.wait(1);
        Sight::lookAgain();
        int eyes = 0;
        for (const DrawnShape& dot : DrawnRecord::of(*driver.get<Graphic>("GazePointer/Dot"))) {
            ++eyes;
            for (const Ref<Graphic>& graphic : driver.find("Menus/Title")->getAllInChildren<Graphic>()) {
                for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                    // Only shapes drawn for the same eye can cover one another, and those at an
                    // alpha of 0.05 or less count as unseen.
                    if (shape.eye == dot.eye && shape.alpha > 0.05f)
                        EXPECT_FALSE(shape.area.overlaps(dot.area)) << graphic->node().path();
                }
            }
        }
        // Without this count the test would pass when no pointer was drawn at all, since the loop
        // would then compare nothing.
        EXPECT_EQ(eyes, std::string(view) == "Btn_VR" ? 2 : 1);
    }
}

TEST(SequenceLesson, AMenuButtonFiresOnlyAfterASecondOfUnbrokenDwell) {
    Driver driver;
    startOnScreen(driver, "c000300010");
    const Ref<Image> ring = driver.get<Image>("Btn_Contents/Gauge");
    driver.gaze("Btn_Contents");
    driver.wait(0.5f);
    EXPECT_GT(ring->fillAmount(), 0.3f);
    driver.turn(60, 0);
    EXPECT_EQ(ring->fillAmount(), 0) << "looking away empties the ring";
    driver.gaze("Btn_Contents");
    // The earlier look lasted 0.5 s. Had it been kept, this one would bring the total to 1.1 s and
    // the button would have fired, hiding the menu.
    driver.wait(0.6f);
    EXPECT_TRUE(driver.find("IntroMenu")->activeInHierarchy()) << "the dwell starts again from nothing";
    driver.until("Btn_Home", 2);  // once the change of film has faded in
    expectPlaying(driver, "Contents_Kangchi.mp4");
}

TEST(SequenceLesson, TheMenuThatComesBackUnderTheRestingGazeWaitsForItToMoveOntoAButton) {
    Driver driver;
    startOnScreen(driver, "c000300010");
    select(driver, "Btn_Contents");
    // At the contents' end the intro brings its menu back, its button where the eyes have rested since they chose it.
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->url().ends_with("Intro_Kangchi.mp4"); }, "the intro again", 120);
    driver.until("Btn_Contents", 8);
    // The gaze has not moved since it chose this button, so however long it rests the intro must
    // go on playing.
    driver.holdStill(Driver::stillSeconds);
    expectPlaying(driver, "Intro_Kangchi.mp4");
}

TEST(SequenceLesson, EachVideoEndStartsTheIntroOnceHoweverOftenTheContentsPlayed) {
    Log::record();
    Driver driver;
    startOnScreen(driver, "c000300011");
    for (int round = 0; round < 2; ++round) {
        select(driver, "Btn_Contents");
        select(driver, "Btn_Home");
    }
    select(driver, "Btn_Contents");
    // The baseline is taken after the third start of the contents, so it already holds the first
    // intro and those from the two returns home. The film's end may add just one.
    const int intros = Log::count("*** [SequenceManager] PlayIntro");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->url().ends_with("Intro_Orsk.mp4"); }, "the intro again", 30);
    // Leaves time for a second, unwanted intro to reach the log before the counts are compared.
    driver.wait(2);
    EXPECT_EQ(Log::count("*** [SequenceManager] PlayIntro"), intros + 1);
    // Compared with the count of intros on purpose: over the whole run each intro has brought its
    // menu up once.
    EXPECT_EQ(Log::count("*** [SequenceManager] MenuPopUp"), intros + 1);
}

TEST(SequenceLesson, AMenuButtonThatFiresAsTheBackKeyLeavesAsksNoDownloadForItsVideo) {
    Driver driver;
    startOnScreen(driver, "c000300011");
    select(driver, "Btn_Contents");
    driver.until("Btn_Home", 2);
    const Ref<Image> ring = driver.get<Image>("Btn_Home/Gauge");
    driver.gaze("Btn_Home");
    driver.waitFor([&] { return ring->fillAmount() > 0.97f; }, "the ring a step short of full", 2);
    driver.key("back");  // the ring fills before the catalogue comes: the home button asks for the intro's path
    driver.untilScene("Main", 3);
}

TEST(SequenceLesson, WithoutItsPackageTheChoiceShowsTheErrorPanelWhoseExitLeaves) {
    Driver driver;
    launchToChoice(driver, "c000300010");
    // A package still open in memory could serve the lesson without its file, so it is unloaded
    // before the file is removed.
    if (const Shared<Package> open = Package::find("c000300010")) open->unload();
    // Were the package not at this path, removing it would prove nothing, so the test stops here.
    ASSERT_TRUE(Files::exists(Storage::path("AssetData/c000300010")));
    Files::remove(Storage::path("AssetData/c000300010"));
    driver.tap("Btn_VR");
    driver.until("ErrorPanel", 3);
    driver.tap("Btn_Retry");
    EXPECT_TRUE(driver.isVisible("Btn_VR")) << "the choice comes back";
    driver.tap("Btn_3D");
    driver.until("ErrorPanel", 3);
    driver.tap("Btn_GiveUp");
    driver.untilScene("Main", 3);
    // Leaving by the error panel must not carry the download manager over into the catalogue.
    EXPECT_TRUE(findComponents<MediaDownloadManager>().empty());
}

TEST(SequenceLesson, ARefusedVideoKeepsTheCoverUntilTheRetryFetchesIt) {
    ScriptedServer server;
    server.serveFolder(Paths::join(Storage::installDirectory(), "site"));
    const std::string refused = "/360vr/KessaAssetBundle/android/c000300011/Video/Contents_Orsk.mp4";
    // This answer takes the place of the served folder for one path only, so the intro still
    // arrives while the contents are refused.
    server.on(refused, {.status = 404, .body = "gone"});
    Settings::set("content_address", server.url());
    Driver driver;
    driver.launch("c000300011");
    driver.until("ErrorPanel", 30);
    EXPECT_FALSE(driver.find("DownLoadPanel")->activeInHierarchy());
    EXPECT_TRUE(driver.find("BackPanel")->activeInHierarchy());
    EXPECT_TRUE(Files::exists(Storage::path("MediaData/c000300011/Intro_Orsk.mp4"))) << "what came is kept";
    EXPECT_FALSE(Files::exists(Storage::path("MediaData/c000300011/Contents_Orsk.mp4")));

    // With the refusal forgotten, the same path is served from the folder again and the retry can
    // fetch the missing video.
    server.forget(refused);
    driver.tap("Btn_Retry");
    driver.waitFor([&] { return !driver.find("BackPanel")->activeInHierarchy(); }, "the cover to go", 30);
    EXPECT_TRUE(driver.isVisible("Btn_VR"));
    EXPECT_GT(Files::size(Storage::path("MediaData/c000300011/Contents_Orsk.mp4")), 0);
    Settings::set("content_address", "");
}

}  // namespace
}  // namespace vq::app::video_sequence
