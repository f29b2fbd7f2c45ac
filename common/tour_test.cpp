/*
 * Plays the common_tour fixture through a Driver that shows markers, taps, gazes and strokes, then
 * waits for nodes to appear or go. Each test launches the fixture through one of three helpers,
 * which stop at the bare launch, at the marker hint or in a named scene. Steps within a test build
 * on the state and timing left by those before them. Tests that depend on a server or on a failing
 * probe set its address before they launch.
 */
#include <gtest/gtest.h>

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/responsive_subtitle.h"
#include "common/ar/runtime.h"
#include "common/ar/window_groups.h"
#include "common/media/media_download_manager.h"
#include "common/vr/narration_panel.h"
#include "common/vr/player_controller.h"
#include "engine/core/settings.h"
#include "tools/drive/driver.h"
#include "tools/drive/scripted_server.h"

namespace vq::app {
namespace {

// GoogleTest builds a new object for each test, so the driver and what it launched are not handed
// on through this class.
class CommonTour : public testing::Test {
protected:
    void launch() { driver.launchFixture("common/fixtures/common_tour"); }

    // BackPanel has to be gone before a test can look for the marker hint or tap what lies
    // beneath.
    void launchToMarkerHint() {
        launch();
        driver.until("Btn_Quit");
        driver.untilHidden("BackPanel");
        driver.wait(0.5f);
    }

    // Goes to the scene by name, past the lesson's own opening.
    void launchScene(const String& name) {
        launch();
        Scenes::load(name);
        driver.untilScene(name);
        driver.wait(0.5f);
    }

    void tapAndSettle(const String& name) {
        driver.tap(name);
        driver.wait(0.4f);
    }

    // Nothing here ends the gaze, so it still rests on the node after the wait and a dwell can go
    // on filling.
    void dwellOn(const String& name, float seconds) {
        driver.gaze(name);
        driver.wait(seconds);
    }

    Driver driver;
};

TEST_F(CommonTour, PlaysAMarkerLessonAndReturnsToTheCatalogue) {
    ScriptedServer server;
    server.serveFolder(Paths::join(Storage::installDirectory(), "site"));
    // Set before the launch, so that the lesson's first downloads already go to the local server.
    Settings::set("content_address", server.url());
    launchToMarkerHint();
    const String video = MediaDownloadManager::Instance()->GetMediaPath("sea.mp4");
    EXPECT_EQ(video, Storage::path("MediaData/common_tour/sea.mp4"));
    EXPECT_GT(Files::size(video), 0);
    // The count is exact, so a repeated download fails the test as well as a missing one.
    EXPECT_EQ(server.requests("/360vr/KessaAssetBundle/android/common_tour/Video/*").size(), 2u);
    EXPECT_TRUE(driver.isVisible("MarkerGuide"));
    EXPECT_FALSE(driver.isVisible("Earth"));

    driver.marker("Globe");
    driver.until("Earth");
    driver.untilHidden("MarkerGuide");
    driver.wait(1);
    // While the marker is in view this camera stays with the AR camera; afterwards it circles
    // Pivot.
    const Ref<Node> camera = driver.find("OrbitCamera");
    EXPECT_LT(distance(camera->position(), driver.find("ARCamera")->position()), 0.01f);

    // Without the marker the content stays open, the hint stays away, and the camera settles 15
    // from Pivot.
    driver.marker("-");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Earth"));
    EXPECT_FALSE(driver.isVisible("MarkerGuide"));
    // Measures anew at each call, so it serves both before and after the pinch.
    const auto range = [&] { return distance(camera->position(), driver.find("Pivot")->position()); };
    EXPECT_NEAR(range(), 15, 0.1f);
    driver.pinch(2);
    driver.wait(1);
    EXPECT_LT(range(), 14);
    // 300 pixels turn it 25° where the gesture factor is 2, on a screen 720 high.
    driver.strokeAt(Screen::size() / 2, {Vec2(600 / gestureFactor(), 0)});
    driver.wait(1);
    EXPECT_NEAR(camera->euler().y, 25, 3);

    tapAndSettle("Btn_Capture");
    tapAndSettle("Btn_Capture");
    // Two captures in quick succession must not share a file name, or one would replace the other.
    EXPECT_EQ(Files::namesIn(Paths::join(Gallery::folder(), "ScreenShot")).size(), 2);

    // Closing the content brings the hint back, which losing the marker did not.
    tapAndSettle("Btn_CloseContent");
    EXPECT_FALSE(driver.isVisible("Earth"));
    EXPECT_TRUE(driver.isVisible("MarkerGuide"));

    tapAndSettle("Btn_Quit");
    driver.tap("Btn_Yes");
    driver.until("EndPicture");
    driver.untilScene("Main");
}

TEST_F(CommonTour, QuitsWhenATextbookLaunchedIt) {
    launchToMarkerHint();
    // This node alone makes wasLaunchedFromCatalogue() false, whatever else the launch left, so
    // the same two taps now quit instead of loading "Main".
    Node::create("OnHollinPlay");
    tapAndSettle("Btn_Quit");
    driver.tap("Btn_Yes");
    driver.untilQuit();
}

TEST_F(CommonTour, GesturesWorkOnAVeryHighScreenAndAMarkerMayLieThereFromTheStart) {
    // Resized before the launch, so that the lesson starts at this size.
    Screen::resize(3840, 2160);
    launch();
    // The marker is there before the opening panels have gone, so the hint must not follow them.
    driver.marker("Globe");
    driver.untilHidden("BackPanel");
    driver.untilHidden("TitleGroup");
    EXPECT_FALSE(driver.isVisible("MarkerGuide"));
    driver.marker("-");
    driver.wait(1);
    driver.strokeAt(Screen::size() / 2, {Vec2(600, 0)});
    EXPECT_GT(ArCamZoomRotation::Instance()->x, 20);
}

TEST_F(CommonTour, WindowsReportPagesChoicesAndClosing) {
    launchToMarkerHint();
    driver.marker("Globe");
    driver.wait(0.5f);
    // Gathers the callbacks in order: page and choice numbers, and -1 for closing.
    List<int> heard;
    const auto hear = [&](int number) { heard.add(number); };
    ArLearningWindowGroupUI::Instance()->ShowPanel(ArLearningWindowGroupUI::MsgType::Type03, {"육지", "바다", "공기"},
                                                   hear, [&] { heard.add(-1); });
    driver.wait(0.4f);
    // The first page offers no way back, and the last, further down, no way on.
    EXPECT_FALSE(driver.isVisible("Btn_PrevPage"));
    EXPECT_EQ(driver.find("PageDots")->childCount(), 3);
    tapAndSettle("Btn_NextPage");
    tapAndSettle("Btn_NextPage");
    EXPECT_EQ(driver.text("LearningText_3"), "공기");
    EXPECT_FALSE(driver.isVisible("Btn_NextPage"));
    tapAndSettle("LearningWindow_3/Btn_CloseWindow");
    // The opening page is not reported: two steps forward give 1 and 2, then closing adds -1.
    EXPECT_EQ(heard, (List<int>{1, 2, -1}));

    heard.clear();
    // Both windows are open together and share one callback, so the order of the taps decides the
    // order in the list.
    ArDifferentalGroupUI::Instance()->ShowPanel(hear, {"사막", "빙하"});
    ArStageWindowGroupUI::Instance()->ShowPanel(2, hear);
    driver.wait(0.4f);
    tapAndSettle("사막");
    tapAndSettle("Btn_NextStage");
    EXPECT_FALSE(driver.isVisible("빙하"));
    // The first choice, 사막, reports 0, and the stage button then reports 1.
    EXPECT_EQ(heard, (List<int>{0, 1}));
}

// The hint that asks for a marker lies where a long subtitle's window does: the window waits for the marker.
TEST_F(CommonTour, ASubtitleGivesWayToTheMarkerHint) {
    launchToMarkerHint();
    ArResponsiveSubtitleManager::Instance()->SubtitlePanelShow("지구는 둥급니다.");
    driver.wait(0.4f);
    EXPECT_FALSE(driver.isVisible("SubtitleText"));
    // Nothing asks for the subtitle again: the one held back has to come by itself.
    driver.marker("Globe");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("SubtitleText"));
    driver.tap("Btn_CloseSubtitle");
}

// So does a learning window: the content that it tells of is closed while the hint asks for a marker.
TEST_F(CommonTour, ALearningWindowGivesWayToTheMarkerHint) {
    launchToMarkerHint();
    ArLearningWindowGroupUI::Instance()->ShowPanel(ArLearningWindowGroupUI::MsgType::Type02, "바다는 넓습니다.");
    driver.wait(0.4f);
    EXPECT_FALSE(driver.isVisible("LearningText_2"));
    // The text was handed over only once, before the marker, and must not have been lost.
    driver.marker("Globe");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("LearningText_2"));
    driver.tap("LearningWindow_2/Btn_CloseWindow");
}

TEST_F(CommonTour, AnInstructionFadesInOnlyOnceAndClosingRunsEveryAction) {
    launchToMarkerHint();
    driver.marker("Globe");  // a subtitle gives way to the hint that asks for a marker
    driver.wait(0.5f);
    const auto subtitles = ArResponsiveSubtitleManager::Instance();
    const auto bottom = ArResponsiveSubtitleManager::PanelPos::Botton;
    // Counts the closing actions of the first and third subtitles; the second has none.
    int closed = 0;
    subtitles->SubtitlePanelShow("한 줄", bottom, false, [&] { ++closed; });
    driver.wait(0.4f);
    EXPECT_EQ(subtitles->windowTransform->height(), 150);
    subtitles->SubtitlePanelShow("첫째 줄\n둘째 줄", bottom, false);
    // The height follows the text within the call, 150 for one line and 300 for two, so no wait is
    // needed.
    EXPECT_EQ(subtitles->windowTransform->height(), 300);
    subtitles->SubtitlePanelShow("지구는 둥급니다.", [&] { ++closed; });
    tapAndSettle("Btn_CloseSubtitle");
    // A subtitle that is replaced keeps its action: one tap runs both.
    EXPECT_EQ(closed, 2);
    subtitles->SubtitlePanelShow("한 줄", bottom, false);
    driver.wait(0.4f);
    // After the closing, the same instruction no longer brings the window up.
    EXPECT_FALSE(driver.isVisible("SubtitleWindow"));
}

TEST_F(CommonTour, ABrokenOffVideoLeavesNoFileAndItsErrorPanelLeadsOut) {
    ScriptedServer server;
    server.serveFolder(Paths::join(Storage::installDirectory(), "site"));
    // Offers a body of 999 bytes but breaks off after 99, while sea.mp4 still comes whole from the
    // folder.
    server.on("/360vr/KessaAssetBundle/android/common_tour/Video/land.mp4", {.body = String(999, 'v'), .cutAfter = 99});
    Settings::set("content_address", server.url());
    launch();
    driver.until("ErrorPanel");
    // Comparing the whole list also rules out a partial or temporary file under another name.
    EXPECT_EQ(Files::namesIn(Storage::path("MediaData/common_tour")), List<String>{"sea.mp4"});
    driver.tap("Btn_GiveUp");
    driver.untilScene("Main");
}

TEST_F(CommonTour, TheVrMenuGoesIntoStereoAndBack) {
    launchScene("walk");
    driver.tap("VR로 보기");
    driver.untilHidden("Loading");
    EXPECT_TRUE(Stereo::isActive());
    // Too short for a dwell: the ring has begun to fill, but nothing is clicked yet.
    dwellOn("StartBtn", 0.8f);
    EXPECT_FALSE(driver.find("Contents")->active());
    EXPECT_GT(driver.get<Image>("Reticle")->fillAmount(), 0.3f);
    // Completes the dwell begun above, as the gaze has not left the button.
    driver.wait(1);
    EXPECT_TRUE(driver.find("Contents")->active());
    EXPECT_FALSE(driver.isVisible("TitlePage"));

    const auto narration = driver.get<VR_ContentUIPanel>();
    narration->TextShowPanel("첫째 줄\n둘째 줄");
    driver.until("NarrationText");
    EXPECT_EQ(narration->narrationTextRect->height(), 180);

    // Longer than a full dwell, so the click comes within this wait.
    dwellOn("HomeBtn", 1.8f);
    EXPECT_FALSE(driver.find("Contents")->active());
    driver.gaze("ExitBtn");
    driver.untilScene("Main");
    // Stereo is asked through a static call and not through the scene, so leaving has to switch it
    // off.
    EXPECT_FALSE(Stereo::isActive());
}

/// A line taken away while its panel still fades in takes the panel away, dropped at once or faded, and the fade that
/// was bringing it does not bring it back empty.
TEST_F(CommonTour, ALineTakenAwayAsItsPanelComesTakesThePanelAway) {
    launchScene("walk");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    const auto narration = driver.get<VR_ContentUIPanel>();
    // Both ways of hiding run in the same scene; the wait of a second leaves the panel gone, as
    // the next turn needs.
    for (const bool atOnce : {true, false}) {
        narration->hideAtOnce = atOnce;
        narration->TextShowPanel("첫째 줄");
        driver.wait(0.1f);
        // Asserted, since the rest proves nothing unless the line is taken away in mid-fade.
        ASSERT_GT(narration->textGroup->alpha(), 0) << atOnce;
        ASSERT_LT(narration->textGroup->alpha(), 1) << atOnce;
        narration->TextHidePanel();
        driver.wait(1);
        EXPECT_EQ(narration->textGroup->alpha(), 0) << atOnce;
        EXPECT_FALSE(driver.isVisible("NarrationText")) << atOnce;
    }
}

TEST_F(CommonTour, ThePlayerWalksAndTeleports) {
    launchScene("walk");
    driver.tap("3D로 보기");
    const Ref<PlayerController> player = PlayerController::Instance();
    List<bool> movingAtCallback;
    const auto arrived = [&] { movingAtCallback.add(player->isMove); };
    player->CharacterMove(arrived, {});  // nowhere to go: called back at once, not moving
    player->CharacterMove(arrived, {driver.find("Bend"), driver.find("Clearing")});
    // Asked for during the walk, this teleport must not move the player: the walk still ends at
    // (2, 1.6, 2).
    player->CharacterTeleport(arrived, driver.find("Hill"));
    driver.wait(4);
    EXPECT_NEAR(player->tfRotate->euler().y, 90, 0.1f);
    driver.waitFor([&] { return !player->isMove; }, "the walk's end");
    EXPECT_EQ(player->node().position(), Vec3(2, 1.6f, 2));

    player->CharacterTeleport(arrived, driver.find("Hill"));
    driver.wait(0.4f);
    // The fade comes before the move, so after 0.4 s the player has not left yet.
    EXPECT_EQ(player->node().position().x, 2);
    driver.wait(0.8f);
    EXPECT_EQ(player->node().position(), Vec3(-5, 4, 0));

    // Without the fade the position changes within the call, so it is checked with no wait.
    player->ableFade = false;
    player->CharacterTeleport(arrived, driver.find("Bend"));
    EXPECT_EQ(player->node().position(), Vec3(2, 0, 0));
    // Five calls give four callbacks, and one of them comes while isMove is still true.
    EXPECT_EQ(movingAtCallback, (List<bool>{false, true, false, false}));
}

TEST_F(CommonTour, AnySuccessfulProbeHidesTheOfflinePopup) {
    // Set before the scene loads, so that the probe fails from the start.
    Settings::set("probe_address", ScriptedServer::refusedUrl());
    launchScene("walk");
    // On the head-up canvas the popup shows once the mode menu over the whole screen has gone.
    driver.waitFor([&] { return driver.find("OfflinePopup")->activeInHierarchy(); }, "the offline popup");
    driver.tap("3D로 보기");
    driver.until("OfflinePopup");
    // Hidden while the address changes, so that it starts again with the new one when shown.
    driver.find("VrManager")->hide();
    Settings::set("probe_address", "");
    driver.find("VrManager")->show();
    driver.untilHidden("OfflinePopup");
}

TEST_F(CommonTour, ADwellClicksOnceAfterASecondAndAHalf) {
    launchScene("gaze");
    const Ref<Node> sun = driver.find("Sun");
    const Ref<Image> ring = driver.get<Image>("Reticle");
    driver.gaze("Btn_Sun");
    // Timing starts at half a dwell, 0.75 s: 0.7 s more makes 1.45 s, just too early, and another
    // 0.1 s makes 1.55 s, just past it.
    driver.waitFor([&] { return ring->fillAmount() >= 0.5f; }, "half a dwell");
    driver.wait(0.7f);
    EXPECT_FALSE(sun->active());
    driver.wait(0.1f);
    EXPECT_TRUE(sun->active());
    EXPECT_EQ(ring->fillAmount(), 0);

    sun->hide();
    // Long enough for two more dwells, if a resting gaze counted again.
    driver.wait(4);
    EXPECT_FALSE(sun->active()) << "a resting gaze clicks no second time";
    // A tap clicks at once, without a dwell.
    driver.tap("Btn_Sun");
    EXPECT_TRUE(sun->active());

    Ar::setMode(ViewMode::ViewerVr);
    // Just over one dwell, now in the viewer's mode; this button takes the sun away again.
    dwellOn("Btn_Night", 1.6f);
    EXPECT_FALSE(sun->active());
}

TEST_F(CommonTour, TheEyeRigSelectsByItsBarAndLeaves) {
    launchScene("eye");
    tapAndSettle("VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    dwellOn("Btn_Sun", 1);
    // Progress shows on the button's own slider here, not on a reticle.
    EXPECT_GT(driver.get<Slider>("Btn_Sun")->value(), 0.4f);
    // Looking away must empty the bar, or glances could add up to a selection.
    driver.turn(0, 30);
    driver.wait(2);
    EXPECT_EQ(driver.get<Slider>("Btn_Sun")->value(), 0);
    EXPECT_FALSE(driver.find("Sun")->active());
    // From an empty bar 2.2 s selects, where 1 s above filled it only in part.
    dwellOn("Btn_Sun", 2.2f);
    EXPECT_TRUE(driver.find("Sun")->active());
    driver.gaze("Btn_Leave");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

}  // namespace
}  // namespace vq::app
