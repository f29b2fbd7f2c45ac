#include <gtest/gtest.h>

#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"

namespace vq {
namespace {

/// From the launch, by the gauge's marker or without it, into the second phase, once its way on to the reading has
/// come.
void toTheFirstReading(Driver& driver, bool byMarker = true) {
    driver.launch("e152002069");
    driver.until("Btn_Markerless(Clone)");
    if (byMarker)
        driver.marker("RainGauge");
    else
        driver.tap("Btn_Markerless(Clone)");
    driver.until("Btn_Phase_2");
    driver.tap("Btn_Phase_2");
    driver.until("Btn_Next_Read", 20);
}

void openActivity(Driver& driver) {
    toTheFirstReading(driver);
    driver.tap("Btn_Next_Read");
    driver.until("Check_Down");
}

/// Slides the piece by its middle until its foot stands where `place` is.
void setOn(Driver& driver, const String& piece, const char* place) {
    const Ref<Node> node = driver.find(piece);
    const Vec3 middle = node->get<Collider>()->bounds().center;
    const Camera& camera = *Camera::main();
    const Vec3 from = camera.worldToScreen(middle);
    const Vec3 to = camera.worldToScreen(middle + driver.find(place)->position() - node->position());
    driver.strokeAt(Vec2(from.x, from.y), {Vec2(to.x - from.x, to.y - from.y)});
    driver.wait(0.5f);
}

}  // namespace

TEST(E152002069, SetsUpAGaugeInTheRain) {
    Driver driver;
    openActivity(driver);
    const float captionTop = driver.get<UiRect>("Description/Caption")->worldCorners()[1].y;
    for (const char* button : {"Btn_Again", "Btn_Movie"})
        EXPECT_GT(driver.get<UiRect>(button)->worldCorners()[0].y, captionTop) << button << " covers the caption";
    setOn(driver, "Cylinder_Down", "Target1");
    EXPECT_FALSE(driver.isVisible("Box_Down"));
    setOn(driver, "Box_UP", "Target2");  // the other shape does not fit
    EXPECT_TRUE(driver.find("Box_UP")->localPosition() == Vec3(-0.75f, 0.35f, 0.5f));
    EXPECT_FALSE(driver.isVisible("Result"));
    setOn(driver, "Cylinder_UP", "Target2");
    driver.until("Result", 2);
    EXPECT_TRUE(driver.isVisible("Joochuck"));
    EXPECT_FALSE(driver.isVisible("Box_UP"));
    driver.wait(1.2f);
    const float level = driver.find("Cylinder_UP/Water")->localScale().y;
    EXPECT_GE(level, 0.08f);
    EXPECT_LE(level, 0.23f);

    driver.tap("영상 보기");
    driver.wait(6);
    EXPECT_FALSE(driver.isVisible("Buttons"));
    driver.until("Buttons", 4);
    driver.tap("Btn_Retry");  // the activity starts over, and checks again
    EXPECT_FALSE(driver.isVisible("Moive"));
    driver.until("Box_Down");
    setOn(driver, "Box_Down", "Target1");
    setOn(driver, "Box_UP", "Target2");
    driver.until("Result", 2);
    driver.wait(1.2f);
    const float boxLevel = driver.find("Box_UP/Water")->localScale().y;
    EXPECT_GE(boxLevel, 0.17f);
    EXPECT_LE(boxLevel, 0.51f);
    driver.tap("영상 보기");
    driver.until("마치기", 12);
    driver.tap("마치기");
    driver.untilQuit();
}

TEST(E152002069, LeadsOnOnlyWhenAFilmOrTimelineHasEnded) {
    Driver driver;
    driver.launch("e152002069");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("RainGauge");
    driver.until("Movie_UI");
    driver.wait(1);
    EXPECT_TRUE(driver.get<VideoPlayer>("Movie_UI")->isPlaying());
    EXPECT_FALSE(driver.isVisible("Btn_Next1"));
    driver.until("Btn_Next1", 12);
    driver.tap("Btn_Next1");
    driver.until("Btn_Next2", 40);
    driver.tap("Btn_Next2");
    driver.until("Btn_Next_Rain", 14);
    driver.tap("Btn_Next_Rain");

    driver.wait(3);
    driver.tap("Btn_Phase_1");  // leaving stops the timeline, which is no end
    driver.until("Movie_UI");
    driver.tap("Btn_Phase_2");
    driver.until("Read_UI");
    EXPECT_FALSE(driver.isVisible("Btn_Next_Read"));
    driver.wait(11);
    EXPECT_FALSE(driver.isVisible("Btn_Next_Read"));
    driver.until("Btn_Next_Read", 2);
    EXPECT_TRUE(driver.isVisible("Record"));
    driver.tap("Btn_Next_Read");
    driver.until("Check_Down");
}

// The opening film shows the gauge it is about, a dark iron cylinder standing on its stand, where a painted jar of
// orange clay stood for it.
TEST(E152002069, TheOpeningFilmShowsTheIronGauge) {
    Driver driver;
    driver.launch("e152002069");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("RainGauge");
    driver.until("Movie_UI");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Movie_UI");
    driver.waitFor([&] { return player->isPlaying(); }, "the film", 10);
    const VideoPicture picture = videoPictureAt(MediaSource{.address = player->url()}, 1);
    ASSERT_TRUE(picture);
    const float scale = float(picture.width) / 640;
    // Down the gauge's middle, between its bands, it is dark; round it nothing is of an orange brown.
    int dark = 0, column = 0, orange = 0, all = 0;
    for (int y = int(40 * scale); y < int(196 * scale); ++y)
        for (int x = int(250 * scale); x < int(390 * scale); ++x, ++all) {
            orange += picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128 > 24;
            if (x >= int(310 * scale) && x < int(330 * scale) && y >= int(82 * scale) && y < int(96 * scale)) {
                dark += picture.planes[0][y * picture.strides[0] + x] < 110;
                ++column;
            }
        }
    EXPECT_GT(dark, column * 9 / 10) << "no dark iron in the middle";
    EXPECT_LT(orange, all / 50) << "the clay's orange";
}

// The catalogue's first preview draws the iron gauge with its bands on its granite stand in the rain, whole inside the
// card with its words on the tag, where a painted jar of another land stood for the gauge.
TEST(E152002069, DrawsTheGaugeOnItsStandInItsFirstPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "e152002069", 3, {{0, "측우기와 측우대"}});
}

// The written record laid beside the gauge reads on a small tablet's screen and on a phone's, where its words stood 7
// to 8 px high.

// Without the card the view stands farther back, where lying flat the record's words stood 10 px high on a small
// tablet; it now leans back to the pupil.
TEST(E152002069, TheWrittenRecordReadsOnEachScreen) {
    for (const bool byMarker : {true, false}) {
        SCOPED_TRACE(byMarker ? "on the card" : "without the card");
        onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}}, [&](Driver& driver, int, int) {
            toTheFirstReading(driver, byMarker);
            ASSERT_TRUE(driver.isVisible("Record/Writing"));
            EXPECT_GE(letterPixels(*driver.get<Text3D>("Record/Writing"), *Camera::main()),
                      ScreenCheck::smallestLetters);
        });
    }
}

// While it rains on the gauge its mouth, where the rain goes in, stands whole below the clouds, where its rim lay
// among their puffs.
TEST(E152002069, TheGaugesMouthStandsBelowTheRainClouds) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e152002069");
        driver.until("Btn_Markerless(Clone)");
        driver.marker("RainGauge");
        driver.until("Btn_Next1", 20);
        driver.tap("Btn_Next1");
        driver.until("Btn_Next2", 40);
        driver.tap("Btn_Next2");
        driver.until("Phase3/Clouds");
        driver.wait(1);
        // A puff's round foot lies half its breadth below its middle, above the corners of the box round it.
        const Rect rim = *Sight::screenArea(*driver.find("Phase3/Gauge/Gauge/Rim"));
        for (const Ref<Node>& puff : driver.find("Phase3/Clouds")->children()) {
            const Rect area = *Sight::screenArea(*puff);
            const float foot = Camera::main()->worldToScreen(puff->position()).y - area.width / 2;
            if (rim.x < area.x + area.width && area.x < rim.x + rim.width)
                EXPECT_LT(rim.y + rim.height, foot) << puff->name();
        }
    });
}

// Random play that held the camera over the reading's scene: the depth read, hung over the gauge, stood on the written
// record laid on the ground beside it, which says the same.
TEST(E152002069Play, TheRecordReadsSeenFromAbove) {
    const ScreenSize screen(1920, 1080);
    EXPECT_NO_THROW(replayRandomPlay("e152002069", {.seed = 9524, .seconds = 620}));
}

}  // namespace vq
