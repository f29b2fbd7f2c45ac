#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/stand_in/picture.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/panorama_caption.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq {
namespace {

// Launches the lesson in 3D and starts it, up to its way to the lab.
void startIn3D(Driver& driver) {
    driver.launch("e151001045");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.until("Btn_ToLab");
}

/// Until the timeline of the 360 video `sphere` has passed `seconds`.
void untilTime(Driver& driver, const char* sphere, double seconds) {
    const Ref<Director> director = driver.get<Director>(sphere);
    driver.waitFor([&] { return director->isPlaying() && director->time() > seconds; }, "the timeline", 90);
}

bool playing(Driver& driver, const char* screen) { return driver.get<VideoPlayer>(screen)->isPlaying(); }

/// The share of points over the screen, every 16 pixels, at which the picture that the 360 video `sphere` shows now
/// differs in grey by 48 or more from `bare` painted at its size: what stands in the pupil's view that `bare` lacks.
/// Its running clock does not count.
float shareUnlike(Driver& driver, const char* sphere, PictureStandIn bare) {
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>(sphere);
    const MediaSource source = player->clip() ? player->clip()->source() : MediaSource{.address = player->url()};
    const std::optional<Rect> clock = clockInThePicture(source);
    VideoStream stream(source, false);
    while (!stream.info() && stream.error().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(stream.info()) << stream.error();
    if (!stream.info()) return 0;
    VideoPicture shown;
    while (!(shown = stream.pictureAt(int64_t(player->time() * stream.info()->frameRate))) && stream.error().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!shown) return 0;
    bare.size = {float(shown.width), float(shown.height)};
    const Bitmap painted = bare.paint();
    const float perDegree = float(shown.width) / 360, turned = driver.find(sphere)->rotation().eulerAngles().y;
    const Camera& camera = *Camera::main();
    int points = 0, unlike = 0;
    for (float y = 8; y < Screen::size().y; y += 16) {
        for (float x = 8; x < Screen::size().x; x += 16) {
            const Vec3 way = camera.screenRay({x, y}).direction;
            const float yaw = std::atan2(way.x, way.z) * 180 / std::numbers::pi_v<float> - turned;
            const float pitch = std::asin(way.y) * 180 / std::numbers::pi_v<float>;
            const float around = std::fmod(std::fmod(yaw + 180, 360) + 360, 360);
            const int column = std::min(int(around * perDegree), shown.width - 1);
            const int up = std::clamp(int((90 + pitch) * perDegree), 0, shown.height - 1), row = shown.height - 1 - up;
            if (clock && clock->contains({float(column), float(row)})) continue;
            const Color ink = painted.pixel(column, up);
            const float grey = 0.299f * ink.r + 0.587f * ink.g + 0.114f * ink.b;
            const float expected = shown.fullRange ? 255 * grey : 16 + 219 * grey;
            ++points;
            unlike += std::abs(shown.planes[0][row * shown.strides[0] + column] - expected) >= 48;
        }
    }
    return points ? float(unlike) / points : 0;
}

}  // namespace

// In the viewer the welcome board, looked at, lies whole within each eye, on a 4:3 tablet too: wider than an eye sees,
// its plate ran past both edges whichever way the head turned.
TEST(E151001045, TheWelcomeBoardFitsEachEye) {
    onEachScreen({{2048, 1536}, {1920, 1200}, {1280, 720}}, [](Driver& driver, int, int) {
        app::phase_scene::launchInTheViewer(driver, "e151001045");
        driver.until("Btn_Start");
        driver.gaze("Welcome");
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("Welcome")), "; "), "");
    });
}

// On a small tablet, on the screen and in each eye of the viewer, the menu names every phase in letters large enough to
// read: on the screen along its lower edge, in the viewer at the feet as the eyes look down to each of its buttons.
TEST(E151001045, NamesTheMenusPhasesLargeEnoughOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_3DMode", "Btn_HmdMode"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        driver.launch("e151001045");
        driver.until(mode);
        driver.tap(mode);
        driver.until("Btn_Start");
        const auto check = [&](const char* where) {
            driver.step();
            Sight::lookAgain();
            for (const String& fault : ScreenCheck::faults(true)) {
                if (contains(fault, "MainMenu/")) ADD_FAILURE() << fault << ", " << where;
            }
        };
        // On the screen the menu lies along its lower edge, however the device is held.
        if (String(mode) == "Btn_3DMode") {
            check("at rest");
            continue;
        }
        for (const char* button : {"Btn_Home", "Btn_Phase_1", "Btn_Phase_2", "Btn_Phase_3", "Btn_End"}) {
            driver.gaze(button);
            check(button);
        }
    }
}

TEST(E151001045, WatchesTheScientistsWorkByGazeInTheHeadset) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e151001045");
    driver.until("Btn_Start");
    // Resting eyes choose nothing, however long they rest where the buttons come.
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(driver.isVisible("Btn_Start"));
    driver.gaze("Btn_Start");
    driver.until("Btn_ToLab", 6);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(driver.isVisible("Btn_ToLab"));
    driver.gaze("Btn_ToLab");

    untilTime(driver, "Lab_Sphere", 20);  // the 360 video stops for a closer look
    const Ref<VideoPlayer> lab = driver.get<VideoPlayer>("Lab_Sphere");
    EXPECT_TRUE(lab->isPaused());
    untilTime(driver, "Lab_Sphere", 25);
    EXPECT_TRUE(lab->isPlaying());
    untilTime(driver, "Lab_Sphere", 37);
    EXPECT_TRUE(lab->isPaused());
    untilTime(driver, "Lab_Sphere", 39);
    EXPECT_TRUE(lab->isPlaying());

    untilTime(driver, "Talk_Sphere", 6);
    EXPECT_FALSE(playing(driver, "Interview"));
    untilTime(driver, "Talk_Sphere", 7);
    EXPECT_TRUE(playing(driver, "Interview"));
    const Ref<Node> pointer = driver.find("TalkPointer");
    const Vec3 toScreen = (driver.find("Interview")->position() - pointer->position()).normalized();
    EXPECT_GT(dot(pointer->forward(), toScreen), 0.99f);
    EXPECT_TRUE(driver.find("Talk_Back")->localScale() == Vec3::zero);  // no backdrop in the headset

    untilTime(driver, "Work_Sphere", 41);
    for (const char* clip : {"Cells", "Microbes", "Genes"}) EXPECT_TRUE(playing(driver, clip)) << clip;
    EXPECT_FALSE(playing(driver, "Talks"));

    untilTime(driver, "Use_Sphere", 45);
    EXPECT_FALSE(driver.isVisible("Btn_Finish"));
    driver.until("Btn_Finish", 10);
    EXPECT_FALSE(playing(driver, "Crops"));
    driver.gaze("Btn_Finish");
    driver.untilQuit();
}

// In 3D mode, with the device held level, the sound button below and to the right in the room lies wholly off the
// screen, a small tablet's or a wide phone's: a corner of it peeked out beside the end of the menu along the lower
// edge.
TEST(E151001045, TheSoundButtonStaysOffTheScreenAtRestIn3DMode) {
    onEachScreen({{1024, 600}, {1600, 1200}, {2400, 1080}, {2960, 1440}}, [](Driver& driver, int width, int height) {
        driver.launch("e151001045");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        driver.until("Btn_Start");
        driver.wait(1);
        const std::optional<Rect> area = Sight::screenArea(*driver.find("Btn_Mute"));
        if (area) {
            const bool apart = area->x >= width || area->y >= height || area->max().x <= 0 || area->max().y <= 0;
            EXPECT_TRUE(apart) << area->x << ", " << area->y << " to " << area->max().x << ", " << area->max().y;
        }
        driver.tap("Btn_Start");  // the menu's phases start with the view level again
        driver.until("Btn_ToLab");
        EXPECT_FALSE(driver.isVisible("Btn_Mute"));
    });
}

TEST(E151001045, StartsTheInterviewAfreshAndMutesBothSounds) {
    Driver driver;
    startIn3D(driver);
    driver.tap("인터뷰");  // the menu lies along the screen's lower edge
    untilTime(driver, "Talk_Sphere", 3);
    EXPECT_TRUE(driver.isVisible("Talk_Back"));
    driver.tap("Btn_Phase_3");  // before the interview, behind the pupil
    untilTime(driver, "Work_Sphere", 1);
    EXPECT_FALSE(playing(driver, "Interview"));
    EXPECT_FALSE(driver.find("Talk_Back")->active());
    driver.tap("Btn_Phase_2");
    untilTime(driver, "Talk_Sphere", 7);
    EXPECT_TRUE(playing(driver, "Interview"));

    const Ref<AudioSource> timeline = driver.get<AudioSource>("TimelineAudio");
    const Ref<AudioSource> movie = driver.get<AudioSource>("MovieAudio");
    driver.gaze("Btn_Mute");  // beside the menu
    driver.wait(3);
    EXPECT_TRUE(timeline->mute && movie->mute);
    driver.gaze("Interview");
    driver.gaze("Btn_Mute");
    driver.wait(3);
    EXPECT_FALSE(timeline->mute || movie->mute);
}

}  // namespace vq

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E151001045Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e151001045");
}

// In the viewer the welcome's start button lies clear of the middle of each eye by more than a resting head's sway,
// and a still gaze there starts nothing, on three screens: the gaze's dot rested on its top edge.
TEST(E151001045Menu, TheRestingGazeStartsNothingInTheViewer) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        app::phase_scene::expectTheRestingGazeChoosesNothing(driver, "e151001045", "Phase0");
    });
}

}  // namespace vq

namespace vq {

// Among the scientists at work the board of subtitles stands clear of the name that the research site's 360 video
// shows on its sky, where the board lay over its dark tag and "현장" showed beside the subtitles.
TEST(E151001045, TheWorkBoardStandsClearOfTheSitesName) {
    Driver driver;
    startIn3D(driver);
    driver.tap("Btn_Phase_3");
    driver.until("Work_Board");

    // the picture of the research site's video, "Pelzo18_360_movie3.mp4", with its name
    PictureStandIn site;
    site.caption = "온실 연구 현장";
    site.horizon = Horizon::Indoor;
    site.color = Color::hex(0xcfe8d2), site.sky = Color::hex(0xeef8f1), site.ground = Color::hex(0x8a6a4a);
    site.landmarks = {{.emoji = "🌱", .yaw = -50, .caption = "새싹", .size = 14},
                      {.emoji = "🪴", .yaw = 30, .caption = "화분", .size = 14},
                      {.emoji = "🌿", .yaw = 100, .size = 16},
                      {.emoji = "🧑‍🌾", .yaw = 160, .caption = "연구원", .size = 16},
                      {.emoji = "🌾", .yaw = -110, .caption = "벼", .size = 16}};
    site.size = {1440, 720};
    EXPECT_EQ(
        captionPointsBehind(site, driver.get<UiRect>("Work_Board")->worldCorners(), Camera::main()->node().position(),
                            driver.find("Work_Sphere")->rotation().eulerAngles().y),
        0);
}

// When the lab's video stops for a closer look, the researcher, the microscope and the glassware stand in the view, and
// the research site is a greenhouse: the lab was an empty room, and the greenhouse a forest.
TEST(E151001045, TheLabShowsItsResearcherAndTheSiteIsAGreenhouse) {
    Driver driver;
    startIn3D(driver);
    driver.tap("Btn_ToLab");
    untilTime(driver, "Lab_Sphere", 20);  // stopped for a closer look, the view bowed to the floor before the board
    PictureStandIn emptyLab;
    emptyLab.caption = "생명 과학 연구실";
    emptyLab.horizon = Horizon::Indoor;
    EXPECT_GT(shareUnlike(driver, "Lab_Sphere", emptyLab), 0.01f);

    driver.tap("Btn_Phase_3");
    untilTime(driver, "Work_Sphere", 8);
    PictureStandIn forest;
    forest.caption = "온실 연구 현장";
    forest.horizon = Horizon::Forest;
    EXPECT_GT(shareUnlike(driver, "Work_Sphere", forest), 0.2f);
}

// The lab's, the meeting room's and the research site's films show their running clock uncovered as each starts, on a
// wide phone, a small tablet, a 4:3 tablet and a long phone, on the screen and in the viewer, and so does the meeting
// room's again in the last phase: the lab's above the board that names it, the meeting room's below the backdrop of
// the interview and, at the end, below the board of the uses, the site's above the backdrop of its clips, left of the
// site's name, where the pupil, looking down to the floor, saw neither of the first two, the lab's standing past the
// top of the view and the meeting room's under the board that names it, and the site's lay behind the backdrop with
// only "40" beside it, and at the end the meeting room's stood where the interview had been, behind the pupil.
TEST(E151001045, TheLabsTheMeetingRoomsAndTheSitesClocksShowUncoveredAsTheyStart) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            if (viewer) {
                app::phase_scene::launchInTheViewer(driver, "e151001045");
                app::phase_scene::gazeOnceRested(driver, "Btn_Start");
                app::phase_scene::gazeOnceRested(driver, "Btn_ToLab", 6);
            } else {
                startIn3D(driver);
                driver.tap("Btn_ToLab");
            }
            for (const char* sphere : {"Lab_Sphere", "Talk_Sphere", "Work_Sphere", "Use_Sphere"}) {
                untilTime(driver, sphere, 0.6);
                expectTheClockUncovered(driver, *driver.get<VideoPlayer>(sphere), sphere);
            }
        });
    }
}

}  // namespace vq
