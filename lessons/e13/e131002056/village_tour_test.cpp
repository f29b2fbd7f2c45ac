#include <gtest/gtest.h>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e13/e131002056/village_tour.h"
#include "tools/drive/screens.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e131002056 {
namespace {

Ref<VideoPlayer> video(Driver& driver) { return driver.get<VideoPlayer>("Video360"); }

void expectVideo(Driver& driver, const char* file) {
    EXPECT_TRUE(video(driver)->url().ends_with(String("/e131002056/Video/") + file)) << video(driver)->url();
}

void untilSelection(Driver& driver) {
    driver.waitFor([&] { return driver.find("MainPanel")->activeInHierarchy(); }, "the selection", 40);
    driver.wait(0.2f);
}

/// Launches the lesson and takes the screen or the viewer, up to the choice of villages.
void toSelection(Driver& driver, bool viewer = false) {
    driver.launch("e131002056");
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    untilSelection(driver);
}

class E131002056 : public testing::TestWithParam<bool> {};

TEST_P(E131002056, RidesInEveryVillageAndComesBackToTheSelection) {
    const bool viewer = GetParam();
    Driver driver;
    driver.launch("e131002056");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    EXPECT_FALSE(driver.isVisible("3D로 보기"));
    driver.until("3D로 보기", 10);
    Pupil pupil{driver, viewer};
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    EXPECT_FALSE(driver.get<Button>(viewer ? "ButtonHMD" : "Button3D")->interactable);
    untilSelection(driver);
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_EQ(driver.find("Mode3D")->active(), !viewer);
    EXPECT_EQ(driver.get<MainController>()->is3DModeCheck, !viewer);
    EXPECT_FALSE(video(driver)->node().active());

    struct Village {
        String button, tab, panel, step1, step2, traffic, rideButton;
        const char* rideVideo;
        float rideYaw;
        String label;  // of the speed button after one press
    };
    const Village villages[] = {
        {"BtnMountainVillage", "산촌", "MountainVillagePanel", "MountainStep1", "MountainStep2",
         "BtnTrafficMountainVillage", "BtnRideMonorail", "VideoMonorailPlay.mp4", -135, "1배속"},
        {"BtnRural", "농촌", "RuralPanel", "RuralStep1", "RuralStep2", "BtnTrafficRural", "BtnRideCultivator",
         "VideoCultivatorPlay.mp4", -75, "느리게"},
        {"BtnFishingVillage", "어촌", "FishingVillagePanel", "FishingStep1", "FishingStep2", "BtnTrafficFishingVillage",
         "BtnRideBoat", "VideoBoatPlay.mp4", 0, "1배속"},
    };
    bool first = true;
    for (const Village& village : villages) {
        // The first village by its button, the others by the stage bar (only on the screen).
        if (first || viewer) {
            pupil.press(village.button);
        } else {
            const int stage = int(&village - villages) + 1;
            driver.tap(driver.get<StageMenu>("Bar")->listStageButton[stage - 1]->node());
        }
        first = false;
        driver.waitFor([&] { return driver.find(village.step1)->activeInHierarchy(); }, village.step1, 5);
        EXPECT_FALSE(driver.find("MainPanel")->active());
        if (!viewer) EXPECT_EQ(litStage(driver), int(&village - villages) + 1) << village.tab;
        driver.wait(1.2f);
        if (village.button == "BtnMountainVillage") {
            EXPECT_TRUE(driver.isVisible("Image360Space")) << "the mountain village is a still picture";
            EXPECT_FALSE(video(driver)->node().active());
        } else {
            EXPECT_TRUE(video(driver)->node().active());
            driver.waitFor([&] { return video(driver)->isPaused(); }, "the first picture held", 10);
            EXPECT_GE(video(driver)->frame(), village.button == "BtnFishingVillage" ? 31 : 1);
            EXPECT_FALSE(video(driver)->mute);
        }
        pupil.press(village.traffic);
        driver.waitFor([&] { return driver.find(village.step2)->activeInHierarchy(); }, village.step2, 5);
        EXPECT_FALSE(driver.find(village.step1)->active());
        if (village.button == "BtnFishingVillage") {
            EXPECT_EQ(driver.get<ArrowDirectionController>()->targetRenderer, driver.get<Renderer>("LookBoat"));
        }
        pupil.press(village.rideButton);
        driver.waitFor([&] { return driver.find("BtnSpeedControl")->active(); }, "the ride", 10);
        driver.waitFor([&] { return video(driver)->isPlaying() && !video(driver)->isPaused(); }, "the ride's video", 5);
        expectVideo(driver, village.rideVideo);
        EXPECT_NEAR(deltaAngle(0, video(driver)->node().localEuler().y), village.rideYaw, 0.1f);
        EXPECT_FALSE(driver.find(village.panel)->active());
        pupil.press("BtnSpeedControl");
        EXPECT_EQ(driver.text("TxtSpeedControl"), village.label);
        EXPECT_NE(video(driver)->speed, 1);
        untilSelection(driver);
        EXPECT_FALSE(video(driver)->node().active()) << "the end of the ride is the selection again";
        driver.wait(2);
        EXPECT_EQ(driver.get<MainController>()->gameState, EGameState::eGAME_Select)
            << "the eyes that pressed the speed button rest on no village";
        if (!viewer) EXPECT_EQ(litStage(driver), 0);
    }

    pupil.leave();
}

INSTANTIATE_TEST_SUITE_P(, E131002056, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

// The arrow that leads to the boat stands clear of the fishing village's panel, which asks the pupil to follow it: it
// hides none of the panel's words, on the screen and in each eye of the viewer, and above the heading it is seen whole.
TEST_P(E131002056, TheArrowToTheBoatHidesNoneOfThePanelsWords) {
    const bool viewer = GetParam();
    Driver driver;
    toSelection(driver, viewer);
    Pupil pupil{driver, viewer};
    pupil.press("BtnFishingVillage");
    pupil.press("BtnTrafficFishingVillage");
    driver.waitFor([&] { return driver.find("FishingStep2")->activeInHierarchy(); }, "its means of transport", 5);
    for (const String line : {"FishingStep2/Title", "FishingStep2/Text"}) {
        driver.gaze(line);  // as the pupil reads it
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("Arrow"));
        Sight::lookAgain();
        // Where the arrow and the words meet, the nearer hides the other.
        const Vec3 eye = Camera::main()->node().position();
        const Ref<Node> tip = driver.find("Arrow/Tip");
        for (const DrawnShape& arrow : DrawnRecord::of(*tip->get<Renderer>())) {
            for (const Ref<Text>& text : driver.find("FishingStep2")->getAllInChildren<Text>()) {
                if (distance(eye, tip->position()) > distance(eye, text->node().position())) continue;
                for (const DrawnShape& words : DrawnRecord::of(*text)) {
                    if (words.eye == arrow.eye && words.alpha > 0.05f)
                        EXPECT_FALSE(arrow.area.overlaps(words.area))
                            << "looking at " << line << ", the arrow lies over " << text->node().path();
                }
            }
            if (line.ends_with("Title")) {
                for (const DrawnShape& card : DrawnRecord::of(*driver.find("FishingStep2")->get<Graphic>())) {
                    if (card.eye == arrow.eye)
                        EXPECT_FALSE(card.body().overlaps(arrow.area)) << "the arrow behind the panel";
                }
            }
        }
    }
}

// Only a look chooses: the eyes that rest straight ahead, or where they pressed the last button, find none.
TEST_P(E131002056, NothingIsChosenWithoutALook) {
    const bool viewer = GetParam();
    Driver driver;
    toSelection(driver, viewer);
    driver.wait(4);
    EXPECT_EQ(driver.get<MainController>()->gameState, EGameState::eGAME_Select);
    EXPECT_TRUE(driver.find("MainPanel")->activeInHierarchy());

    Pupil pupil{driver, viewer};
    pupil.press("BtnRural");
    driver.waitFor([&] { return driver.find("RuralStep1")->activeInHierarchy(); }, "the farming village", 5);
    driver.wait(3);
    EXPECT_TRUE(driver.find("RuralStep1")->activeInHierarchy()) << "the eyes on the village rest on no button";
    pupil.press("BtnTrafficRural");
    driver.waitFor([&] { return driver.find("RuralStep2")->activeInHierarchy(); }, "its means of transport", 5);
    driver.wait(3);
    EXPECT_TRUE(driver.find("RuralStep2")->activeInHierarchy()) << "the ride waits for a look at its button";
    EXPECT_FALSE(driver.find("BtnSpeedControl")->active());
}

TEST(E131002056Screen, SoundAndCapture) {
    Driver driver;
    toSelection(driver);
    driver.tap("ButtonMute");
    EXPECT_EQ(AudioListener::volume, 0) << "the narration and the videos too";
    driver.tap("ButtonUnmute");
    EXPECT_EQ(AudioListener::volume, 1);
    EXPECT_TRUE(driver.isVisible("ButtonMute"));
    driver.tap("ButtonCapture");
    EXPECT_FALSE(driver.get<Button>("ButtonCapture")->interactable);
    driver.wait(0.35f);
    EXPECT_TRUE(driver.get<Button>("ButtonCapture")->interactable) << "again after 300 ms";
}

// On a 4:3 tablet as on a phone, the way back to the choice of villages stands clear of the panels, of the choice and
// of a village's two steps, as the eyes rest on their headings and as they go down to their buttons: at the screen's
// bottom corner, named, it lay over their edge.
TEST(E131002056Screen, TheHomeButtonStandsClearOfThePanels) {
    onEachScreen({{1024, 768}, {1280, 720}}, [](Driver& driver, int, int) {
        toSelection(driver);
        const auto expectClear = [&](const String& panel, const String& lookingAt) {
            Sight::lookAgain();
            const Rect home = *Sight::screenArea(*driver.find("ButtonReturn"));
            const std::vector<DrawnShape> shapes = DrawnRecord::of(*driver.find(panel)->get<Graphic>());
            ASSERT_FALSE(shapes.empty()) << panel;
            for (const DrawnShape& shape : shapes)
                EXPECT_FALSE(shape.body().overlaps(home)) << panel << ", looking at " << lookingAt;
        };
        const auto press = [&](const String& panel, const String& button) {
            driver.waitFor([&] { return driver.find(panel)->activeInHierarchy(); }, panel, 5);
            untilFadeLifts(driver);
            driver.wait(1);
            driver.gaze(button);
            expectClear(panel, button);
            driver.tap(button);
        };
        expectClear("MainPanel/Board", "its heading");
        press("MainPanel/Board", "BtnFishingVillage");
        press("FishingStep1", "BtnTrafficFishingVillage");
        press("FishingStep2", "BtnRideBoat");
        driver.waitFor([&] { return driver.find("BtnSpeedControl")->active(); }, "the ride", 10);
    });
}

TEST(E131002056Screen, TheBackKeyLeavesAtOnceFromAVillage) {
    Driver driver;
    toSelection(driver);
    EXPECT_FALSE(driver.find("Bar")->active()) << "the first selection leaves the stage bar alone";
    driver.gaze("BtnMountainVillage");
    driver.tap("BtnMountainVillage");
    driver.waitFor([&] { return driver.find("MountainStep1")->activeInHierarchy(); }, "the mountain village", 5);
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[1]->node());
    driver.waitFor([&] { return driver.find("RuralStep1")->activeInHierarchy(); }, "the farming village", 5);
    EXPECT_EQ(litStage(driver), 2);
    driver.key("back");
    EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
    driver.untilScene("Main", 2);
}

TEST(E131002056Screen, WithoutAGyroscopeAFingerTurnsTheView) {
    Driver driver;
    Device::profile().gyroscope = false;
    toSelection(driver);
    EXPECT_FALSE(Stereo::isLoaded("cardboard")) << "no viewer is loaded for the screen";
    const Ref<Node> head = driver.find("Head");
    const float before = head->localEuler().y;
    driver.strokeAt(Vec2(200, 360), {Vec2(-300, 0)});
    EXPECT_GT(deltaAngle(before, head->localEuler().y), 5) << "dragging left turns the view right";
}

/// How many pixels of the picture that the player holds, at its second `at`, pass `test` (on the blue and red
/// differences, 0 to 255) in the columns within `half` degrees of `yaw` round the view and the rows between the two
/// heights of the picture, 0 its top.
int pixelsOfTheFilm(VideoPlayer& player, float at, float yaw, float half, float top, float foot,
                    const std::function<bool(int, int)>& test) {
    VideoStream stream(MediaSource{.address = player.url()}, false);
    while (!stream.info() && stream.error().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(stream.info()) << stream.error();
    if (!stream.info()) return 0;
    VideoPicture picture;
    while (!(picture = stream.pictureAt(int64_t(at * stream.info()->frameRate))) && stream.error().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!picture) return 0;
    // The blue and red differences come at half the picture's size; yaw 0 is its middle column.
    const int width = picture.width / 2, height = picture.height / 2;
    int count = 0;
    for (int y = int(top * height); y < int(foot * height); ++y) {
        for (int x = 0; x < width; ++x) {
            if (std::abs(deltaAngle(yaw, float(x) * 360 / width - 180)) > half) continue;
            count += test(picture.planes[1][y * picture.strides[1] + x], picture.planes[2][y * picture.strides[2] + x]);
        }
    }
    return count;
}

// The fishing village lies by the sea, and the arrow that the panel of its boats asks the pupil to follow leads to the
// boat on the water of the ride's film: the village stood among fields far from any sea, and the arrow led to a small
// card off to the right, which hung aslant before the houses, while the film's boat lay ahead behind the panel.
TEST(E131002056Screen, TheFishingVillageLiesByTheSeaAndTheArrowLeadsToTheFilmsBoat) {
    Driver driver;
    toSelection(driver);
    driver.tap("BtnFishingVillage");
    driver.waitFor([&] { return video(driver)->isPaused(); }, "the village's first picture", 10);
    const auto water = [](int blue, int red) { return blue > 140 && red < 120; };
    const auto sail = [](int blue, int red) { return red > 170 && blue < 110; };
    // Below the horizon, ahead and round about.
    EXPECT_GT(pixelsOfTheFilm(*video(driver), 1, 0, 180, 0.55f, 0.62f, water), 0) << "no sea";

    driver.tap("BtnTrafficFishingVillage");
    driver.waitFor([&] { return driver.find("FishingStep2")->activeInHierarchy(); }, "its means of transport", 5);
    driver.waitFor([&] { return video(driver)->isPaused(); }, "the ride's first picture", 10);
    expectVideo(driver, "VideoBoatPlay.mp4");
    const Ref<ArrowDirectionController> arrow = driver.get<ArrowDirectionController>();
    ASSERT_EQ(arrow->targetRenderer, driver.get<Renderer>("LookBoat"));
    const Vec3 toTarget = driver.find("LookBoat")->position() - driver.find("Video360")->position();
    const float yaw = toDegrees(std::atan2(toTarget.x, toTarget.z)) - video(driver)->node().euler().y;
    EXPECT_GT(pixelsOfTheFilm(*video(driver), 1, yaw, 6, 0.3f, 0.5f, sail), 20) << "no sail where the arrow leads";
    EXPECT_EQ(pixelsOfTheFilm(*video(driver), 1, 0, 10, 0.3f, 0.5f, sail), 0) << "a sail behind the panel";

    driver.gaze("LookBoat");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Arrow")) << "found";
}

// The farming village's means of transport is a power tiller, on its panel and in the film of it standing in the
// north: the engine, red, on one pair of big wheels, the handlebars reaching back over the trailer that it pulls on
// small wheels; where both showed a tractor with its cab.
TEST(E131002056Screen, TheFarmingVillagesRideIsAPowerTiller) {
    Driver driver;
    toSelection(driver);
    driver.tap("BtnRural");
    driver.waitFor([&] { return driver.find("RuralStep1")->activeInHierarchy(); }, "the farming village", 5);
    driver.tap("BtnTrafficRural");
    driver.waitFor([&] { return driver.find("RuralStep2")->activeInHierarchy(); }, "its means of transport", 5);
    const Ref<RawImage> drawing = driver.find("RuralStep2/Picture")->getInChildren<RawImage>();
    ASSERT_TRUE(drawing && drawing->texture) << "a picture of the tiller";
    const Bitmap picture = drawing->texture->pixels();
    // How many pixels of the part of the picture (in shares of its width and height, 0 its top left) pass `is`. The
    // picture's rows run from its foot up.
    const auto count = [&](Rect part, const std::function<bool(const Color&)>& is) {
        int n = 0;
        for (int y = int((1 - part.max().y) * picture.height()); y < int((1 - part.y) * picture.height()); ++y) {
            for (int x = int(part.x * picture.width()); x < int(part.max().x * picture.width()); ++x)
                n += picture.pixel(x, y).a > 0.9f && is(picture.pixel(x, y));
        }
        return n;
    };
    const auto dark = [](const Color& c) { return std::max({c.r, c.g, c.b}) < 0.3f; };
    const auto red = [](const Color& c) { return c.r > 0.7f && c.g < 0.45f && c.b < 0.35f; };
    const int share = picture.width() * picture.height() / 100;
    EXPECT_GT(count({0.05f, 0.3f, 0.35f, 0.3f}, red), 4 * share) << "the engine at the front";
    EXPECT_GT(count({0.1f, 0.6f, 0.3f, 0.4f}, dark), 4 * share) << "the big wheel under the engine";
    EXPECT_GT(count({0.7f, 0.7f, 0.25f, 0.3f}, dark), share) << "the trailer's small wheel";
    EXPECT_GT(count({0.45f, 0.15f, 0.35f, 0.2f}, dark), share) << "the handlebars over the trailer";

    driver.waitFor([&] { return video(driver)->isPaused(); }, "the film's first picture", 10);
    expectVideo(driver, "VideoCultivatorStop.mp4");
    const auto engine = [](int blue, int red) { return red > 180 && blue < 110; };
    EXPECT_GT(pixelsOfTheFilm(*video(driver), 1, -8, 6, 0.3f, 0.5f, engine), 20) << "the engine in the north";
}

// The monorail climbs among mountains all round the pupil, where its ride crossed a flat village of fields below low
// green hills: what rises above the horizon is mountains, not green hills.
TEST(E131002056Screen, TheMonorailRidesAmongMountains) {
    Driver driver;
    toSelection(driver);
    driver.tap("BtnMountainVillage");
    driver.waitFor([&] { return driver.find("MountainStep1")->activeInHierarchy(); }, "the mountain village", 5);
    driver.tap("BtnTrafficMountainVillage");
    driver.waitFor([&] { return driver.find("MountainStep2")->activeInHierarchy(); }, "its means of transport", 5);
    driver.waitFor([&] { return video(driver)->isPaused(); }, "the ride's first picture", 10);
    expectVideo(driver, "VideoMonorailPlay.mp4");
    const auto green = [](int blue, int red) { return blue < 124 && red < 126; };
    const auto any = [](int, int) { return true; };
    // Just above the horizon, all round.
    const int all = pixelsOfTheFilm(*video(driver), 1, 0, 180, 0.44f, 0.48f, any);
    const int hills = pixelsOfTheFilm(*video(driver), 1, 0, 180, 0.44f, 0.48f, green);
    EXPECT_LT(hills, all / 100) << hills << " of " << all << " green above the horizon";
}

// Each film shows its running clock whole and uncovered as it starts, as the pupil looks then: a village's under the
// panel that tells of it, held below the view's middle, and a ride's where the pressed button left the view. The
// farming village's and the rides' films are turned away from the view, their clocks past the screen's left edge, and
// the fishing village's clock lay under the panel in the middle.
TEST_P(E131002056, EachFilmsClockShowsUncoveredAsItStarts) {
    const bool viewer = GetParam();
    struct Village {
        const char *button, *step1, *traffic, *ride;
    };
    for (const Village& village :
         {Village{"BtnRural", "RuralStep1", "BtnTrafficRural", "BtnRideCultivator"},
          Village{"BtnFishingVillage", "FishingStep1", "BtnTrafficFishingVillage", "BtnRideBoat"},
          Village{"BtnMountainVillage", "MountainStep1", "BtnTrafficMountainVillage", "BtnRideMonorail"}}) {
        SCOPED_TRACE(village.button);
        onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
            toSelection(driver, viewer);
            Pupil pupil{driver, viewer};
            pupil.press(village.button);
            driver.waitFor([&] { return driver.find(village.step1)->activeInHierarchy(); }, village.step1, 5);
            if (video(driver)->node().active()) {
                driver.waitFor([&] { return video(driver)->isPaused(); }, "the village's first picture", 10);
                driver.wait(1);  // the fade lifts
                expectTheClockUncovered(driver, *video(driver), "the village's film");
            }
            pupil.press(village.traffic);
            pupil.press(village.ride);
            driver.waitFor([&] { return video(driver)->isPlaying() && !video(driver)->isPaused(); }, "the ride", 5);
            driver.wait(0.5f);
            expectTheClockUncovered(driver, *video(driver), "the ride");
        });
    }
}

}  // namespace
}  // namespace vq::app::e131002056
