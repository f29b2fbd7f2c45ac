/*
 * Plays the viewer as a user would, by taps, strokes, device turns and gaze, and checks what is
 * then visible, playing or logged. ShortTour launches the tour in its constructor, so a test that
 * changes the device or records the log does so before it creates one. The Viewer360Parts tests do
 * without the tour and build a few components from scene text. Many steps wait, because loading,
 * playing and gazing take time.
 */
#include "frameworks/viewer360/custom_video_control.h"
#include "frameworks/viewer360/free_looks.h"
#include "frameworks/viewer360/play_control_manager.h"
#include "frameworks/viewer360/tour_test.h"
#include "frameworks/viewer360/video_helpers.h"

namespace vq::app::viewer360 {
namespace {

/// Makes the storage folder the content server, with a video of eight seconds at that path.
void serveVideo(const String& path) {
    // A file address lets the players stream from the local folder, so no network is needed.
    Settings::set("content_address", toValue("file://" + Storage::directory()));
    Files::writeText(Storage::path(path), make<VideoClip>()->encodeStandIn());
}

/// On the first page of the short tour.
class ShortTour : public Tourist {
public:
    explicit ShortTour(bool isVideoServed = true) {
        // The video and the content address have to be in place before the launch, as the tour may
        // read them from then on.
        if (isVideoServed) serveVideo("360vr/KessaAssetBundle/test/test/morwicks/android/short_tour/video/waves.mp4");
        launchFixture("frameworks/viewer360/fixtures/short_tour");
        // The first tap has to wait until the loading curtain is gone.
        untilHidden("blackloading");
        tap("cell_1");
    }

    void tapAndSettle(const String& button) {
        tap(button);
        wait(2);
    }
    Color tintOf(const String& sphere) { return get<Renderer>(sphere)->material()->getColor("_MainColor"); }
    // Brings the angle into -180 to 180, so that a small turn to the left compares as a small
    // number: 350 becomes -10.
    float yawOf(const String& camera) { return std::remainder(find(camera)->euler().y, 360.0f); }
};

// The view turns as far as the device: it turned a sixth less.
TEST(Viewer360, LooksAroundByGyroscopeAndByFinger) {
    ShortTour pupil;
    pupil.turn(40, 0);
    EXPECT_NEAR(pupil.yawOf("SmallCamera"), 40, 1);

    pupil.tapAndSettle("btn_fullview");
    // The full view starts straight ahead; the 40 degrees that the device has turned by now do not
    // carry over.
    EXPECT_EQ(pupil.yawOf("MainCamera"), 0);
    // A stroke of 240 to the right turns the view 10 degrees to the left, as if the finger pulled
    // the picture along.
    pupil.strokeAt(Vec2(200, 800), {Vec2(240, 0)});
    EXPECT_NEAR(pupil.yawOf("MainCamera"), -10, 1);
}

TEST(Viewer360, TheBackKeyClosesTheInformationPopupFirst) {
    ShortTour pupil;
    pupil.tap("btn_home");
    pupil.tap("btn_info");
    // Without this the check after the back key would also pass if the popup had never opened.
    ASSERT_TRUE(pupil.isVisible("home_popup_info/con/board/btn_close"));
    pupil.key("back");
    EXPECT_FALSE(pupil.isVisible("home_popup_info"));
    // The page still takes a tap, so the back key closed the popup and nothing more.
    pupil.tap("cell_2");
    EXPECT_EQ(pupil.text("con0/txt_title"), "산");
}

TEST(Viewer360, OffersNoStereoViewWithoutAGyroscope) {
    // Has to come before the tour is launched, so that the tour starts on a device without a
    // gyroscope.
    Device::profile().gyroscope = false;
    ShortTour pupil;
    EXPECT_TRUE(pupil.find("View_Small360_GyroUnUse")->active());
    EXPECT_TRUE(pupil.isVisible("img_vrmodeUnable"));
    pupil.tapAndSettle("img_btns_bg/btn_vr360");
    EXPECT_FALSE(Stereo::isActive());
}

TEST(Viewer360, PagesThroughTheCloseUpInARing) {
    ShortTour pupil;
    pupil.tap("imgdesc_2");
    pupil.tap("con_rot/btn_next");
    // Of two pages, the step forward reaches the first, so it went past the end and round to the
    // start.
    EXPECT_EQ(pupil.text("con_rot/navi_pgnum"), "1/2");
    EXPECT_EQ(pupil.get<Image>("con_rot/pg1")->sprite()->name(), "trip_PG1_desc_1");
    // Makes the screen wider than tall, so the portrait check below holds only if closing turns it
    // back.
    Screen::resize(1280, 720);
    pupil.tap("con_rot/btn_close");
    EXPECT_TRUE(Screen::isPortrait());
}

TEST(Viewer360, GoesOnWithoutAPhotoThatTheBankLacks) {
    // Recording starts before the tour, so the count below covers the whole run: the missing photo
    // must be reported once, not again and again.
    Log::record();
    ShortTour pupil;
    pupil.tap("btn_prevpage");
    pupil.tap("ScrollViewPG_2/Viewport/Content/btn_selectsub_2");
    EXPECT_EQ(pupil.photoOn("View_Small360"), "none");
    EXPECT_EQ(Log::count("no 360 photo \"trip_PG2_2\""), 1);
    // A photo that does exist must still load after the failed one.
    pupil.tap("ScrollViewPG_2/Viewport/Content/btn_selectsub_1");
    EXPECT_EQ(pupil.photoOn("View_Small360"), "trip_PG2_1");
}

TEST(Viewer360, SeeksPausesAndRewindsAVideo) {
    ShortTour pupil;
    const Ref<VideoPlayer> player = pupil.get<VideoPlayer>("VideoControllerSmall360");
    pupil.tapAndSettle("img_btns_bg/btn_video360");
    pupil.tap("ScrollViewPG_1/Viewport/Content/btn_selectsub_2");
    EXPECT_TRUE(player->isPlaying()) << "a running video keeps the sub page";

    pupil.tap("playpause_button");
    EXPECT_TRUE(pupil.isVisible("playImage"));
    // The tap lands in the middle of the slider, which is 4 of the 8 seconds. The short wait that
    // follows stays within that second, so the clock still reads 00:04.
    pupil.tap("video_slider");
    pupil.wait(0.3f);
    EXPECT_EQ(pupil.text("con0/videocontrol"), "00:04");
    EXPECT_TRUE(player->isPlaying()) << "seeking resumes";

    // Back by three tenths of the eight seconds, along the track as long as the canvas draws it on this screen.
    const Ref<Node> slider = pupil.find("video_slider");
    const float track = slider->get<UiRect>()->rect().width * Canvas::of(*slider)->root().scaleFactor();
    // From about 4.3 seconds, three tenths of 8 take off 2.4 and leave about 1.9, below the limit
    // of 2.5.
    pupil.stroke("Handle", {Vec2(-0.3f * track, 0)});
    EXPECT_LT(player->time(), 2.5);
    // About six seconds are left to play, so ten are enough to reach the end, where the play
    // picture returns and the video goes back to its first frame.
    pupil.until("playImage", 10);
    pupil.wait(0.2f);
    EXPECT_EQ(player->frame(), 1);

    pupil.tap("img_btns_bg/btn_video360");
    EXPECT_FALSE(pupil.isVisible("videocontrol"));
    // Still the first photo: the tap on sub page 2 while the video ran has left nothing behind.
    EXPECT_EQ(pupil.photoOn("View_Small360"), "trip_PG1_1");
}

TEST(Viewer360, ChangesThePhotoInTheFullViewEvenDuringAVideo) {
    ShortTour pupil;
    pupil.tapAndSettle("btn_fullview");
    Screen::resize(1280, 720);
    pupil.tapAndSettle("con_rot/btn_video360");
    EXPECT_EQ(pupil.text("con_rot/videocontrol"), "00:01");
    pupil.tapAndSettle("con_rot/btn_subpageprev");
    // One step back from the first sub page goes round to the third.
    EXPECT_EQ(pupil.photoOn("View_FullView360"), "trip_PG1_3");
    pupil.tap("con_rot/btn_back");
    EXPECT_TRUE(Screen::isPortrait());
}

TEST(Viewer360, LiftsTheCurtainWhenTheStreamIsDead) {
    // No video is served, so the player cannot prepare and the tour has to recover by itself.
    ShortTour pupil(false);
    pupil.tapAndSettle("btn_fullview");
    pupil.tapAndSettle("con_rot/btn_video360");
    EXPECT_FALSE(pupil.isVisible("blackloading"));
    EXPECT_FALSE(pupil.isVisible("videocontrol"));
    // The button offers to play again, and the white tint below shows that the sphere was not left
    // darkened.
    EXPECT_TRUE(pupil.isVisible("img_videoPlay"));
    EXPECT_EQ(pupil.tintOf("View_FullView360"), Color::white);
}

TEST(Viewer360, CarriesAVideoIntoTheStereoViewAndLeavesItByTouchOrGaze) {
    ShortTour pupil;
    Stereo::loadDevice("Cardboard");  // a device that is loaded already must not keep the view black
    pupil.tapAndSettle("img_btns_bg/btn_video360");
    pupil.tapAndSettle("img_btns_bg/btn_vr360");
    EXPECT_TRUE(Stereo::isActive());
    EXPECT_FALSE(Screen::isPortrait());
    // The stereo view has a player of its own, which must take over the running video.
    EXPECT_TRUE(pupil.get<VideoPlayer>("VideoControllerVR360")->isPlaying());
    EXPECT_EQ(pupil.tintOf("View_VR360"), Color::white);

    // A touch away from the mark must not end the stereo view.
    pupil.tapAt(Vec2(100, 600));
    EXPECT_TRUE(Stereo::isActive());
    const Vec3 mark = Camera::main()->worldToScreen(pupil.find("Index(0)")->position());
    // Each eye has its own picture of the scene. Adding the width of one eye moves the touch to
    // the same mark in the other eye's half.
    pupil.tapAt(Vec2(mark.x + Stereo::eyeSize().x, mark.y));
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_TRUE(Screen::isPortrait());

    pupil.untilHidden("blackloading");
    pupil.tapAndSettle("img_btns_bg/btn_vr360");
    // The video does not come back on the second visit; the photo of the current sub page shows.
    EXPECT_EQ(pupil.photoOn("View_VR360"), "trip_PG1_1");
    pupil.holdStill(Driver::stillSeconds);  // the way out lies off the resting gaze
    EXPECT_TRUE(Stereo::isActive());
    pupil.gaze("Index(0)");
    pupil.wait(1);
    // One second of gaze is too short to leave. The way out opens only when the eyes rest on it
    // longer.
    EXPECT_TRUE(Stereo::isActive());
    pupil.until("detailview", 3);  // once the black loading screen has lifted
    pupil.waitFor([] { return !Stereo::isActive(); }, "the screen's own view", 3);
    pupil.holdStill(Driver::stillSeconds);

    // Back in the stereo view with the eyes where the way out was, it waits for them to move onto it again.
    pupil.tapAndSettle("img_btns_bg/btn_vr360");
    EXPECT_TRUE(Stereo::isActive());
    pupil.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(Stereo::isActive());
}

TEST(Viewer360, AddsOnlyOnePlayerOfItsOwn) {
    ShortTour pupil;
    const Ref<PlayControlManager> manager = pupil.get<PlayControlManager>();
    // The presses must play, pause and play again. The count is checked after each one, since a
    // press that added another player would make it two.
    for (const bool plays : {true, false, true}) {
        manager->PlayPause();
        pupil.wait(0.5f);
        ASSERT_EQ(manager->node().getAll<VideoPlayer>().size(), 1);
        EXPECT_EQ(manager->node().get<VideoPlayer>()->isPlaying(), plays);
    }
}

TEST(Viewer360, FormatsTimes) {
    // One millisecond short of an hour. Rounding would give 01:00:00; cutting keeps 59:59 and
    // leaves the hours out.
    EXPECT_EQ(FormatTime(3'599'999), "59:59");
    EXPECT_EQ(FormatTime(3'725'000), "01:02:05");
}

TEST(Viewer360Parts, StreamControlHoldsTheVideoAtItsScrubber) {
    serveVideo("360vr/360_SO31_004_5_0_1.mp4");
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    CustomVideoControl: {VideoReady: true, BufferedPosition: 2500, BufferedPercentage: 150,
                         videoScrubber_background: Background, others: ~, statusText: Status, videoScrubber: Bar,
                         bufferedBackground: Buffered, newPositionHandle: Marker}
    children:
      - Status: {text: "", anchor: top}
      - Buffered
      - Marker
      - Bar: {use: theme/slider, EventTrigger: {enter: UI.OnPointerEnter, exit: UI.OnPointerExit}}
)",
                 {"viewer360"});
    driver.wait(1);
    // The scene's buffered position of 2500 ms shows as 2 whole seconds.
    EXPECT_EQ(driver.text("Status"), "1024 x 1024 buffer: 2 Idle fps: 0");
    // The scene gives 150 percent, yet the bar must stop at its full width and not grow to 1.5.
    EXPECT_EQ(driver.find("Buffered")->localScale().x, 1);
    driver.hold("Bar", 1);
    // The middle of the bar is 4 of the 8 seconds, and the video must stay there for as long as
    // the bar is held.
    EXPECT_NEAR(driver.get<VideoPlayer>()->time(), 4, 0.2);
}

TEST(Viewer360Parts, VideoControlSeeksAndRewinds) {
    Driver driver;
    driver.scene(R"(
- videocontrol:
    use: theme/canvas
    AudioSource: {}
    VideoPlayer: {clip: {seconds: 4}, playOnWake: true}
    CustomVideoControl360: {VideoReady: true}
    children:
      - playpause_button_play: {size: 50, anchor: left, RawImage: {texture: icon_play}}
      - playpause_button_pause: {size: 50, anchor: left, RawImage: {texture: icon_pause}}
      - videoScrubber: {use: theme/slider, EventTrigger: {down: videocontrol.OnPointerDown, up: videocontrol.OnPointeUp}}
)",
                 {"viewer360"});
    driver.wait(0.5f);
    driver.tap("videoScrubber");
    driver.wait(0.5f);
    EXPECT_NEAR(driver.get<Slider>()->value(), 75, 5);
    driver.until("playpause_button_play", 2);
    driver.wait(0.2f);
    EXPECT_EQ(driver.get<VideoPlayer>()->frame(), 1);
}

TEST(Viewer360Parts, OverlappingCalibrationsKeepTheSmoothing) {
    Driver driver;
    driver.scene("- Head: {rotation: [0, 30, 0], ObjReserveCameraControl360Acc: {_txtDebug: ~}}", {"viewer360"});
    driver.turn(70, 20);
    driver.wait(1.5f);
    const auto look = driver.get<ObjReserveCameraControl360Acc>();
    look->SetEnabled(true);
    // Follows with no frame between, so the second calibration starts while the first is under
    // way. Smoothing that the first has changed for the moment must not be taken for the real
    // value and kept.
    look->SetEnabled(false);
    driver.wait(0.1f);
    EXPECT_FLOAT_EQ(look->_smoothing, 0.1f);
    // Calibrating brings the view back to the 30 degrees of the scene, although the device has
    // turned by 70.
    EXPECT_NEAR(look->node().euler().y, 30, 0.5f);
}

TEST(Viewer360Parts, NavigationPointsSwitchViewsAndDragsTiltTheCamera) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Views: {ViewerManager: {views: [Hall, ~, Garden]}, SimpleRotateSphere: {}, children: [Hall, Garden]}
- Door: {shape: cube, position: [0, 0, 5], collider: box, Navigater: {index: 2}}
)",
                 {"viewer360"});
    // The list is Hall, an unset entry, Garden. The start shows index 0, and the door's index 2
    // reaches Garden past the gap.
    EXPECT_FALSE(driver.find("Garden")->active());
    driver.tap("Door");
    EXPECT_TRUE(driver.find("Garden")->active());
    EXPECT_FALSE(driver.find("Hall")->active());

    driver.get<SimpleRotateSphere>()->OnOverRollEnable();
    driver.strokeAt(Vec2(100, 100), {Vec2(50, 150)});
    EXPECT_NEAR(driver.find("Camera")->euler().x, 10, 0.5f);
}

}  // namespace
}  // namespace vq::app::viewer360
