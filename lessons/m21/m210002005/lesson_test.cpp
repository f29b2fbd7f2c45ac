#include <gtest/gtest.h>

#include "lessons/m21/m210002005/angles.h"
#include "lessons/m21/m210002005/drawing.h"
#include "lessons/m21/m210002005/position.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002005 {

namespace {

void start(Driver& driver) {
    driver.launch("m210002005");
    driver.tap("시작하기");
    driver.wait(1.5f);
}

void choose(Driver& driver, const char* entry) {
    driver.tap(entry);
    driver.wait(1.5f);
}

}  // namespace

TEST(M210002005, ReadsTheGlobeFindsEachPlaceAndTurns) {
    Driver driver;
    start(driver);
    EXPECT_EQ(driver.text("GlobeValue"), "(126°E, 2°S)");
    EXPECT_TRUE(driver.isVisible("Question_0"));
    EXPECT_EQ(driver.text("Question_0"), "서울을 찾아보세요");  // the name with the particle that its end takes

    driver.gaze("GlobeTarget_0");
    EXPECT_EQ(driver.text("GlobeValue"), "(127°E, 37°N)");
    EXPECT_TRUE(driver.isVisible("GlobeMark_0"));
    EXPECT_FALSE(driver.isVisible("Question_0"));
    driver.wait(3.2f);
    EXPECT_TRUE(driver.isVisible("Question_1"));
    EXPECT_FALSE(driver.isVisible("GlobeMark_0"));

    driver.gaze("Globe");
    const float before = driver.find("Globe")->localEuler().y;
    driver.tap("TurnLeft");
    EXPECT_FALSE(driver.get<Collider>("TurnRight")->enabled());  // no second turn meanwhile
    driver.wait(1.5f);
    EXPECT_TRUE(driver.get<Collider>("TurnRight")->enabled());
    EXPECT_NEAR(std::abs(deltaAngle(before, driver.find("Globe")->localEuler().y)), 40, 2);
}

TEST(M210002005, ReadsTheMapAndAnswersWithAPopup) {
    Driver driver;
    start(driver);
    driver.turn(30, 0);
    choose(driver, "세계 지도 위치 읽기");
    // The guide turns to the entry's yaw (20) less the camera's.
    EXPECT_NEAR(std::abs(deltaAngle(driver.find("Guide")->euler().y, 20 - driver.find("ARCamera")->localEuler().y)), 0,
                0.5f);
    driver.turn(-30, 0);
    driver.wait(0.5f);
    EXPECT_EQ(driver.text("MapValue"), "(0°E, 0°N)");
    EXPECT_TRUE(driver.isVisible("MapQuestion_0"));
    EXPECT_EQ(driver.text("MapQuestion_0"), "지도에서 서울을 찾아보세요");
    driver.gaze("MapTarget_0");
    EXPECT_EQ(driver.text("MapValue"), "(127°E, 37°N)");
    EXPECT_TRUE(driver.isVisible("CorrectPopup"));
    EXPECT_TRUE(driver.isVisible("MapMark_0"));
    driver.wait(3.2f);
    EXPECT_TRUE(driver.isVisible("MapQuestion_1"));
    EXPECT_FALSE(driver.isVisible("CorrectPopup"));
}

TEST(M210002005, DrawsParallelsAndMeridiansPointByPoint) {
    Driver driver;
    start(driver);
    for (const auto& [entry, points, line, other] :
         {std::tuple{"위선 그리기", "LatPoint30_", "Parallel30", "LatPoint60_1"},
          std::tuple{"경선 그리기", "WestPoint_", "MeridianWest", "EastPoint_1"}}) {
        choose(driver, entry);
        EXPECT_FALSE(driver.isVisible(line));
        driver.gaze(String(points) + "0");
        driver.turn(0, -40);  // away from every point, past the time limit
        driver.wait(10.5f);
        EXPECT_FALSE(driver.get<DrawPoint_m210002005>(String(points) + "0")->IsOn());
        driver.gaze(String(points) + "0");
        driver.gaze(other);  // the other line's point only nudges
        EXPECT_EQ(driver.get<DrawPoint_m210002005>(other)->IsOn(), false);
        driver.gaze(String(points) + "2");
        driver.gaze(String(points) + "1");
        driver.wait(0.7f);
        EXPECT_TRUE(driver.isVisible(line));
        EXPECT_FALSE(driver.isVisible(String(points) + "1"));
    }
}

TEST(M210002005, ShowsTheAnglesOfThePointedPlace) {
    Driver driver;
    start(driver);
    choose(driver, "위도 알아보기");
    EXPECT_EQ(driver.text("LatReadout"), "0°N");
    driver.turn(0, 20);
    driver.wait(0.3f);
    const String north = driver.text("LatReadout");
    EXPECT_TRUE(contains(north, "°N") && north != "0°N") << north;
    EXPECT_TRUE(driver.isVisible("LatArc"));

    choose(driver, "경도 알아보기");
    driver.turn(0, -20);
    driver.wait(0.3f);
    EXPECT_EQ(driver.text("LonReadout"), "120°E");
    EXPECT_TRUE(driver.isVisible("LonArc"));
    driver.tap("Btn_Exit");
    driver.untilQuit();
}

TEST(M210002005, MenuStandsClearOfTheExitButton) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;  // no two buttons on each other at any step
    start(driver);
    choose(driver, "지구본 위치 읽기");
    driver.tap("Btn_Exit");
    driver.untilQuit();
}

TEST(M210002005, ReadsTextureCoordinates) {
    for (const auto& [uv, globe, map] : {
             std::tuple{Vec2(150.0f / 360, 0.5f), "(0°E, 2°S)", "(30°W, 0°N)"},
             {Vec2(0, 1), "(150°W, 88°N)", "(180°W, 90°N)"},
             {Vec2(0.5f, 0.5f), "(30°E, 2°S)", "(0°E, 0°N)"},
             {Vec2(0.25f, 0.75f), "(60°W, 43°N)", "(90°W, 45°N)"},
             {Vec2(0.499f, 0.5f), "(29°E, 2°S)", "(0°W, 0°N)"},
             {Vec2(340.0f / 360, 0.5f), "(170°W, 2°S)", "(160°E, 0°N)"},  // past the date line
         }) {
        EXPECT_EQ(globeText(uv), globe) << toText(uv);
        EXPECT_EQ(mapText(uv), map) << toText(uv);
    }
}

TEST(M210002005, TurnCutShortLeavesTheButtonsWorking) {
    Driver driver;
    start(driver);
    driver.gaze("Globe");
    driver.tap("TurnLeft");
    driver.find("GlobeActivity")->hide();
    driver.find("GlobeActivity")->show();
    EXPECT_TRUE(driver.get<Collider>("TurnLeft")->enabled());
    const float before = driver.find("Globe")->localEuler().y;
    driver.tap("TurnRight");
    driver.wait(1.5f);
    EXPECT_NEAR(std::abs(deltaAngle(before, driver.find("Globe")->localEuler().y)), 40, 2);
}

TEST(M210002005, AngleRulesAtTheirEdges) {
    using Lon = ShowLongtitudeManager_m210002005;
    for (const auto& [theta, degrees, letter] :
         {std::tuple{120.0f, 0, "W"}, {119.0f, 1, "E"}, {-61.0f, 179, "W"}, {-60.0f, 180, "E"}}) {
        const auto [got, gotLetter] = Lon::longitudeOf(theta, 60);
        EXPECT_EQ(got, degrees) << theta;
        EXPECT_STREQ(gotLetter, letter) << theta;
    }
    EXPECT_EQ(latitudeOf(1, 1, 90, 0), 90);
    EXPECT_EQ(latitudeOf(0, 1, 90, 5), 0);
    EXPECT_EQ(answerText(-30, 10), "(-30°W, 10°N)");
    // The arc takes the shorter way from the reference meridian (model longitude -150) to the place's.
    const auto modelLongitude = [](Vec3 p) {
        return std::fmod(std::atan2(p.x, p.z) * 180 / 3.1415927f + 270, 360.0f) - 180;
    };
    for (const auto& [place, m, samples, from, to] :
         {std::tuple{Vec3(0, 0, -1), -90.0f, 60, -150.0f, -90.0f}, {Vec3(0, 0, 1), 90.0f, 0, 90.0f, 210.0f}}) {
        const List<Vec3> arc = Lon::parallelArc(place, m);
        if (samples) EXPECT_NEAR(arc.size(), samples, 1) << m;
        EXPECT_FALSE(arc.empty());
        for (Vec3 p : arc) {
            float g = modelLongitude(p);
            if (g < from - 0.5f) g += 360;
            EXPECT_TRUE(g >= from - 0.5f && g <= to + 0.5f) << m << " " << g;
        }
    }
}

/// From a 4:3 tablet to a wide phone the small globe in the corner stays whole on the screen and clear of the title,
/// and the guide's words in every view stand large enough to read.
TEST(M210002005, TheSmallGlobeAndTheGuidesWordsFitEachScreen) {
    onEachScreen(
        {{1024, 600}, {1024, 768}, {1280, 960}, {1280, 1024}, {1920, 1080}}, [](Driver& driver, int width, int) {
            driver.launch("m210002005");
            driver.until("시작하기");
            const Rect under =
                Sight::screenArea(*driver.find("MiniEarth"))->intersection(*Sight::screenArea(*driver.find("Title")));
            EXPECT_TRUE(under.width <= 0 || under.height <= 0) << "the small globe lies under the title";
            driver.tap("시작하기");
            driver.wait(1.5f);
            for (const char* entry : {"지구본 위치 읽기", "세계 지도 위치 읽기", "위선 그리기", "경선 그리기",
                                      "위도 알아보기", "경도 알아보기"}) {
                SCOPED_TRACE(entry);
                choose(driver, entry);
                const Ref<Camera> camera = Camera::main();
                const Ref<Node> globe = driver.find("MiniEarth");
                const Vec3 side = camera->node().right() * (0.17f * globe->worldScale().x);
                EXPECT_GE(camera->worldToScreen(globe->position() - side).x, 0);
                EXPECT_LE(camera->worldToScreen(globe->position() + side).x, width);
                const Ref<Text> words = driver.get<Text>("GuideSay/Bubble/Plate/Text");
                ASSERT_TRUE(driver.isVisible(words->node()));
                EXPECT_GE(letterPixels(*words), 12);
            }
        });
}

// Once the pupil has looked up to Seoul on the globe, the guide's card of words lies along the foot of the screen: the
// redrawing buttons and the angles' readouts stand clear of it there, where they lay on its words.
TEST(M210002005, TheDrawingsAndTheAnglesControlsLeaveTheGuidesWordsRead) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int width, int height) {
        start(driver);
        const auto clear = [&](const char* control) {
            const Rect card = *Sight::screenArea(*driver.find("GuideSay/Bubble/Plate"));
            ASSERT_TRUE(driver.isVisible(control)) << control;
            EXPECT_FALSE(Sight::screenArea(*driver.find(control))->overlaps(card))
                << control << " at " << width << " x " << height;
        };
        driver.gaze("GlobeTarget_0");
        choose(driver, "위선 그리기");
        clear("Btn_LatReset");
        choose(driver, "경선 그리기");
        clear("Btn_LonReset");
        choose(driver, "위도 알아보기");
        driver.turn(0, 20);  // a place to the north, then the device level again
        driver.wait(0.3f);
        driver.turn(0, -20);
        driver.wait(0.3f);
        clear("LatReadout");
        choose(driver, "경도 알아보기");
        driver.wait(0.3f);
        clear("LonReadout");
    });
}

// A place found on the world map keeps its star and its readout in sight while the answer is praised: the popup stands
// at the top, where the question stood, and lay over the found place in the middle of the screen.
TEST(M210002005, TheMapsPraiseLeavesTheFoundPlaceInSight) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int height) {
        start(driver);
        choose(driver, "세계 지도 위치 읽기");
        driver.gaze("MapTarget_0");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("CorrectPopup"));
        const Rect popup = *Sight::screenArea(*driver.find("CorrectPopup"));
        for (const char* found : {"MapMark_0", "MapValue"}) {
            ASSERT_TRUE(driver.isVisible(found)) << found;
            EXPECT_FALSE(Sight::screenArea(*driver.find(found))->overlaps(popup))
                << found << " at " << width << " x " << height;
        }
    });
}

// The praise for a place found on the world map goes with the map: the entry chosen next opens without it, where it
// stayed on for its time over the redrawing button that stands at the top of the drawing of the parallels.
TEST(M210002005, TheMapsPraiseLeavesWithTheMap) {
    Driver driver;
    start(driver);
    choose(driver, "세계 지도 위치 읽기");
    driver.gaze("MapTarget_0");
    ASSERT_TRUE(driver.isVisible("CorrectPopup"));
    driver.tap("위선 그리기");
    driver.wait(1.2f);  // the entry's view comes a second after the tap, within the praise's time
    EXPECT_FALSE(driver.isVisible("CorrectPopup"));
    EXPECT_TRUE(driver.isVisible("Btn_LatReset"));
    driver.tap("Btn_LatReset");
}

// In the longitude's view the guide's words stand whole on the screen below the globe, clear of its outline and of
// the arc of the pointed place's parallel, with the head level and bowed to the arc, where they lay over the globe and
// the arc.
TEST(M210002005, TheLongitudesWordsStandClearOfTheGlobeAndItsArc) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        start(driver);
        choose(driver, "경도 알아보기");
        const Ref<Node> earth = driver.find("LonEarth");
        const float radius = driver.get<Collider>("LonEarth")->radius * earth->worldScale().x;
        float pitch = 0;
        for (const float down : {0.0f, -10.0f, -10.0f}) {
            driver.turn(0, down);
            pitch += down;
            driver.wait(0.3f);
            SCOPED_TRACE("pitch " + toText(pitch));
            const Ref<Camera> camera = Camera::main();
            const Rect words = *Sight::screenArea(*driver.find("GuideSay/Bubble"));
            EXPECT_TRUE(words.x >= 0 && words.y >= 0 && words.x + words.width <= width &&
                        words.y + words.height <= height)
                << "the words run past the screen: " << words.x << ", " << words.y << ", " << words.width << " x "
                << words.height;
            // No ray through the words meets the globe.
            int onTheGlobe = 0;
            for (int i = 0; i <= 20; ++i) {
                for (int j = 0; j <= 10; ++j) {
                    const Ray ray = camera->screenRay(
                        Vec2(words.x + words.width * float(i) / 20, words.y + words.height * float(j) / 10));
                    const Vec3 to = earth->position() - ray.origin;
                    if ((to - ray.direction * dot(to, ray.direction)).length() < radius) ++onTheGlobe;
                }
            }
            EXPECT_EQ(onTheGlobe, 0) << "the words lie over the globe";
            ASSERT_TRUE(driver.isVisible("LonArc"));
            int onTheArc = 0;
            for (const Vec3 point : driver.get<LineRenderer>("LonArc")->points) {
                const Vec3 seen = camera->worldToScreen(point);
                if (words.contains(Vec2(seen.x, seen.y))) ++onTheArc;
            }
            EXPECT_EQ(onTheArc, 0) << "the words lie over the arc";
        }
    });
}

// As the pupil looked up, to the north of the globe or past it, the guide's words went out of sight below the screen's
// foot. They rise with the look now and stay whole on the screen, and come back to their place as the head levels.
TEST(M210002005, TheGuidesWordsStayInSightAsThePupilLooksUp) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [](Driver& driver, int width, int height) {
        start(driver);
        for (const char* entry : {"지구본 위치 읽기", "경도 알아보기"}) {
            SCOPED_TRACE(entry);
            choose(driver, entry);
            const Ref<Node> bubble = driver.find("GuideSay/Bubble");
            const Rect atRest = *Sight::screenArea(*bubble);
            for (const float up : {15.0f, 15.0f, 20.0f}) {
                driver.turn(0, up);
                driver.wait(0.5f);
                SCOPED_TRACE("looking up " + toText(Motion::pitch()));
                ASSERT_TRUE(driver.isVisible("GuideSay/Bubble/Plate/Text"));
                const Rect words = *Sight::screenArea(*bubble);
                EXPECT_TRUE(words.x >= 0 && words.y >= 0 && words.max().x <= width && words.max().y <= height)
                    << words.x << ", " << words.y << ", " << words.width << " x " << words.height;
            }
            driver.rest();
            driver.wait(0.5f);
            const Rect back = *Sight::screenArea(*bubble);
            EXPECT_NEAR(back.x, atRest.x, 2);
            EXPECT_NEAR(back.y, atRest.y, 2);
        }
    });
}

}  // namespace vq::app::m210002005
