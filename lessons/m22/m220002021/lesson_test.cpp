#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "lessons/m22/m220002021/baseline_drawing.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220002021 {

namespace {

Vec3 island(Driver& driver, int index) { return driver.find(formatText("Island_{0}", index))->position(); }

Vec2 onScreen(Driver& driver, int index) { return Camera::main()->worldToScreen(island(driver, index)).xy(); }

bool glows(Driver& driver, const String& name) { return driver.get<Outline>(name)->enabled(); }

/// Where a pixel of the map's picture lies on the screen.
Vec2 mapPixelOnScreen(Driver& driver, Vec2 pixel) {
    const Ref<Node> map = driver.find("Map");
    const auto renderer = map->get<MeshRenderer>();
    const Vec2 size = renderer->texture()->paintedSize(), extent = renderer->size().xy();
    const Vec3 local((pixel.x / size.x - 0.5f) * extent.x, (pixel.y / size.y - 0.5f) * extent.y, 0);
    return Camera::main()->worldToScreen(map->toWorldPoint(local)).xy();
}

/// The map laid straight before the camera, or turned on the desk by `angle` degrees clockwise.
void openMap(Driver& driver, float angle = 0) {
    driver.launch("m220002021");
    driver.tap("시작하기");
    if (angle == 0)
        driver.marker("KoreaMap");
    else
        driver.marker("KoreaMap", 0, 0, angle);
    driver.wait(0.5f);
}

/// The map laid on the marker, or shown without it, and settled before the camera.
void showTheMap(Driver& driver, bool withMarker) {
    driver.launch("m220002021");
    driver.tap("시작하기");
    if (withMarker)
        driver.marker("KoreaMap");
    else
        driver.tap("마커 없이 보기");
    driver.wait(2);
}

}  // namespace

// While the camera looks for the map the pupil is asked for the map alone, as the hint to press the red dot stood over
// the viewfinder before there was a dot to press; it comes with the map, laid or shown without the marker.
TEST(M220002021, TheDrawingsHintWaitsForTheMap) {
    for (const bool withMarker : {true, false}) {
        SCOPED_TRACE(withMarker ? "with the marker" : "without the marker");
        Driver driver;
        driver.launch("m220002021");
        driver.tap("시작하기");
        driver.until("MarkerHint");
        EXPECT_FALSE(driver.isVisible("StartHint"));
        if (withMarker)
            driver.marker("KoreaMap");
        else
            driver.tap("마커 없이 보기");
        driver.until("StartHint");
        EXPECT_FALSE(driver.isVisible("MarkerHint"));
    }
}

TEST(M220002021, TheBaselineIsDrawnIslandByIslandAndThenHighlighted) {
    Driver driver;
    openMap(driver);
    const auto drawing = driver.get<lineCtrl_m220002021>();
    const auto line = driver.get<LineRenderer>("BaseLine");
    const int islands = drawing->m_colPoint.size();
    EXPECT_TRUE(driver.isVisible("StartHint"));
    EXPECT_TRUE(glows(driver, "Island_0"));
    EXPECT_FALSE(glows(driver, "Island_1"));
    EXPECT_EQ(line->pointCount(), 0);

    // A later island does nothing before its turn, and neither does a finger slid onto the next one.
    driver.tapAt(onScreen(driver, 3));
    const Vec2 sea = onScreen(driver, 0) + Vec2(-60, 40);
    driver.strokeAt(sea, {onScreen(driver, 0) - sea});
    EXPECT_EQ(drawing->iStart, 0);
    EXPECT_TRUE(driver.isVisible("StartHint"));

    driver.tapAt(onScreen(driver, 0));
    EXPECT_EQ(drawing->iStart, 1);
    EXPECT_FALSE(driver.isVisible("StartHint"));
    EXPECT_TRUE(driver.get<AudioSource>("PointSound")->isPlaying());
    ASSERT_EQ(line->pointCount(), 2);
    EXPECT_LT(distance(line->points[1], island(driver, 0)), 1e-4f);
    EXPECT_FALSE(glows(driver, "Island_0"));
    EXPECT_TRUE(glows(driver, "Island_1"));

    // A press on the sea bends the loose end there for a moment only.
    driver.tapAt(sea);
    EXPECT_EQ(drawing->iStart, 1);
    EXPECT_LT(distance(line->points[1], island(driver, 0)), 1e-4f);

    for (int i = 1; i < islands; ++i) {
        EXPECT_FALSE(driver.isVisible("DonePanel"));
        EXPECT_FALSE(glows(driver, "BaseLine"));
        driver.tapAt(onScreen(driver, i));
        ASSERT_EQ(drawing->iStart, i + 1);
    }
    EXPECT_TRUE(driver.isVisible("DonePanel"));
    EXPECT_TRUE(driver.isVisible("SeaLimit"));
    EXPECT_TRUE(glows(driver, "BaseLine"));
    for (int i = 0; i < islands; ++i) EXPECT_FALSE(glows(driver, formatText("Island_{0}", i)));
    ASSERT_EQ(line->pointCount(), islands);
    for (int i = 0; i < islands; ++i) EXPECT_LT(distance(line->points[i], island(driver, i)), 1e-4f) << i;
    const auto limit = driver.get<LineRenderer>("SeaLimit");
    EXPECT_EQ(limit->pointCount(), driver.get<lineCtrl2_m220002021>()->m_colPoint.size());
    EXPECT_LT(distance(limit->points[0], driver.find("Limit_0")->position()), 1e-4f);

    // Drawing again starts over at the first island with the success hidden.
    driver.tap("다시 그리기");
    EXPECT_EQ(drawing->iStart, 0);
    EXPECT_FALSE(drawing->m_bActive);
    EXPECT_EQ(line->pointCount(), 0);
    EXPECT_FALSE(driver.isVisible("DonePanel"));
    EXPECT_FALSE(driver.isVisible("SeaLimit"));
    EXPECT_FALSE(glows(driver, "BaseLine"));
    EXPECT_TRUE(driver.isVisible("StartHint"));
    EXPECT_TRUE(glows(driver, "Island_0"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M220002021, WithoutTheMarkerTheMapIsDrawnTheSame) {
    Driver driver;
    driver.launch("m220002021");
    driver.tap("시작하기");
    EXPECT_TRUE(driver.isVisible("MarkerHint"));
    driver.tap("마커 없이 보기");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    driver.tapAt(onScreen(driver, 0));
    driver.tapAt(onScreen(driver, 1));
    EXPECT_EQ(driver.get<lineCtrl_m220002021>()->iStart, 2);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The names of the first and the last island of the baseline, where the line starts and ends, read on a small phone
// and on a wide one, with the map laid straight or turned on the desk, where turned by 30 degrees the name seen aslant
// shrank below 12 pixels on the small phone.
TEST(M220002021, TheEndIslandsNamesRead) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        for (const float angle : {0.0f, 30.0f, -30.0f}) {
            SCOPED_TRACE(formatText("turned by {0}", angle));
            openMap(driver, angle);
            driver.wait(2);
            const int last = driver.get<lineCtrl_m220002021>()->m_colPoint.size() - 1;
            for (const int index : {0, last}) {
                const String name = formatText("Name_{0}/Plate/Text", index);
                EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
            }
        }
    });
}

// A map taken away floats before the camera; laid again, it comes back as large as the first time, where each new
// laying framed it from further off and the islands' names shrank to 10 pixels on a small tablet.
TEST(M220002021, TheMapLaidAgainIsAsLargeAsTheFirstTime) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openMap(driver);
    driver.wait(2);
    const int last = driver.get<lineCtrl_m220002021>()->m_colPoint.size() - 1;
    const float first = distance(onScreen(driver, 0), onScreen(driver, last));
    const float letters = letterPixels(*driver.get<Text>("Name_0/Plate/Text"));
    for (int again = 1; again <= 2; ++again) {
        driver.marker("-");
        driver.wait(3);
        driver.marker("KoreaMap");
        driver.wait(3);
        EXPECT_NEAR(distance(onScreen(driver, 0), onScreen(driver, last)), first, first / 100) << again;
        EXPECT_NEAR(letterPixels(*driver.get<Text>("Name_0/Plate/Text")), letters, 0.5f) << again;
    }
}

// The places named on the map itself (the seas, Seoul and the islands of Jeju, Ulleung and Dokdo) read as well as the
// islands' names on the line: the ink of each name's letters stands at least 11 pixels high on the screen, as 12-pixel
// letters do, on a small phone and on a wide one.
TEST(M220002021, TheMapsOwnNamesRead) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int width, int height) {
        openMap(driver);
        driver.wait(2);
        const auto onScreen = [&](Vec2 pixel) { return mapPixelOnScreen(driver, pixel); };
        const auto inks = paintedTexts(*driver.get<MeshRenderer>("Map")->texture());
        ASSERT_GE(inks.size(), 7);
        for (const auto& [name, ink] : inks) {
            const float middle = ink.center().x;
            const float letters = distance(onScreen({middle, ink.y}), onScreen({middle, ink.max().y}));
            EXPECT_GE(letters, 11) << name << " at " << width << "x" << height;
        }
    });
}

// The hint sends the pupil to the red dot of 소령도, and that dot shows red under its ring, where its glow washed it
// to a pale pink beside the white ones and the only red dot on the map was Seoul's.
TEST(M220002021, TheFirstIslandIsTheRedDotThatTheHintNames) {
    Driver driver;
    openMap(driver);
    ASSERT_TRUE(driver.isVisible("StartHint"));
    const Vec2 dot = onScreen(driver, 0);
    const Color pixel = Display::screenshot().pixel(int(dot.x), int(dot.y));
    EXPECT_GT(pixel.r, pixel.g + 0.4f) << pixel.r << ", " << pixel.g << ", " << pixel.b;
    EXPECT_GT(pixel.r, pixel.b + 0.4f);
}

// The names of the first and the last island stand clear of the places named on the map itself, on the marker and
// without it, where the name of 소령도 covered the end of 황해 beside it once the map floated before the camera.
TEST(M220002021, TheEndIslandsNamesLieOnNoNameOfTheMap) {
    for (const bool withMarker : {true, false}) {
        SCOPED_TRACE(withMarker ? "on the marker" : "without the marker");
        onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
            showTheMap(driver, withMarker);
            Sight::lookAgain();
            const int last = driver.get<lineCtrl_m220002021>()->m_colPoint.size() - 1;
            for (const auto& [name, ink] : paintedTexts(*driver.get<MeshRenderer>("Map")->texture())) {
                const Vec2 a = mapPixelOnScreen(driver, ink.min()), b = mapPixelOnScreen(driver, ink.max());
                const Rect onScreen = Rect::between(Vec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                                                    Vec2(std::max(a.x, b.x), std::max(a.y, b.y)));
                for (const int index : {0, last}) {
                    const String plate = formatText("Name_{0}/Plate", index);
                    EXPECT_FALSE(Sight::screenArea(*driver.find(plate)).value().overlaps(onScreen))
                        << plate << " on " << name << " at " << width << "x" << height;
                }
            }
        });
    }
}

// Once the line is drawn, the panel that tells what it is leaves the places named on the map and the islands of the
// line in sight, on the marker and without it, where on a 4:3 tablet it covered 황해 and the western edge of the map.
TEST(M220002021, TheFinishedPanelLeavesTheMapInSight) {
    for (const bool withMarker : {true, false}) {
        SCOPED_TRACE(withMarker ? "on the marker" : "without the marker");
        onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
            showTheMap(driver, withMarker);
            const int islands = driver.get<lineCtrl_m220002021>()->m_colPoint.size();
            for (int i = 0; i < islands; ++i) driver.tapAt(onScreen(driver, i));
            driver.until("DonePanel");
            Sight::lookAgain();
            const Rect panel = Sight::screenArea(*driver.find("DonePanel")).value();
            for (const auto& [name, ink] : paintedTexts(*driver.get<MeshRenderer>("Map")->texture())) {
                const Vec2 a = mapPixelOnScreen(driver, ink.min()), b = mapPixelOnScreen(driver, ink.max());
                const Rect onScreen = Rect::between(Vec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                                                    Vec2(std::max(a.x, b.x), std::max(a.y, b.y)));
                EXPECT_FALSE(panel.overlaps(onScreen)) << name << " at " << width << "x" << height;
            }
            for (int i = 0; i < islands; ++i)
                EXPECT_FALSE(panel.contains(onScreen(driver, i))) << "island " << i << " at " << width << "x" << height;
        });
    }
}

}  // namespace vq::app::m220002021
