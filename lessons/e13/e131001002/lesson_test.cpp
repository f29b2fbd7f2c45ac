#include "lessons/e13/e131001002/lesson.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/mesh_renderer.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "shell/core/package_store.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e131001002 {
namespace {

class E131001002 : public ViewerLessonTest {
protected:
    bool wayPointShown(const String& name) { return driver.find(name)->get<Collider>()->enabled(); }
    Vec3 walker() { return driver.find("CamRig")->position(); }

    /// At each zone's start, turning all round at four pitches, no two zones' signs lie on each other in either eye,
    /// and the screen check finds no board before a sign.
    void expectTheSignsApartAllRoundEachRest() {
        driver.checksScreen = Driver::ScreenChecks::Always;
        enter("e131001002");
        dwell("Check_Btn");
        for (const char* zone : {"A_Zone", "B_Zone", "C_Zone"}) {
            SCOPED_TRACE(zone);
            dwell(zone);
            untilClear("03_MainMenu");
            for (const float pitch : {-10.0f, 0.0f, 8.0f, 16.0f}) {
                driver.turn(0, pitch - std::remainder(-Camera::main()->node().euler().x, 360.0f));
                for (int step = 0; step < 36; ++step) {
                    driver.turn(10, 0);
                    const std::map<Eye, Rect> one = areaInEachEye(*driver.find("Sign_A")),
                                              two = areaInEachEye(*driver.find("Sign_B")),
                                              three = areaInEachEye(*driver.find("Sign_C"));
                    for (const auto& [first, second] :
                         {std::pair(&one, &two), std::pair(&two, &three), std::pair(&one, &three)}) {
                        for (const auto& [eye, area] : *first) {
                            const auto other = second->find(eye);
                            EXPECT_FALSE(other != second->end() && area.overlaps(other->second))
                                << "two zones' signs lie on each other at yaw " << Camera::main()->node().euler().y
                                << " pitch " << pitch;
                        }
                    }
                }
            }
            dwell("Main_Btn");
            untilClear("02_Stage_Select");
        }
    }

    /// With the head level and turned to the introduction, then to the zones' menu, neither the mountain nor its peak
    /// lies on the board in either eye.
    void expectTheMapBelowTheBoards() {
        enter("e131001002");
        const auto expectApart = [&](const String& board) {
            face(board);
            driver.turn(0, std::remainder(Camera::main()->node().euler().x, 360.0f));
            driver.step();
            for (const auto& [eye, area] : areaInEachEye(*driver.find(board))) {
                for (const char* part : {"Hill", "Cap"}) {
                    const std::map<Eye, Rect> seen = areaInEachEye<Renderer>(*driver.find(part));
                    const auto same = seen.find(eye);
                    EXPECT_TRUE(same == seen.end() || !area.overlaps(same->second)) << part << " on " << board;
                }
            }
        };
        expectApart("Popup");
        dwell("Check_Btn");
        expectApart("/Title");
    }
};

TEST_P(E131001002, WalksBetweenTheZonesAndLeaves) {
    enter("e131001002");
    EXPECT_TRUE(driver.isVisible("Popup"));
    EXPECT_FALSE(driver.isVisible("A_Zone"));
    dwell("Check_Btn");
    EXPECT_FALSE(driver.isVisible("Popup"));

    dwell("B_Zone");
    EXPECT_EQ(*gbNum, 2);
    EXPECT_FALSE(driver.isVisible("Title"));  // away at once; the scene changes two seconds later
    untilClear("03_MainMenu");
    EXPECT_TRUE(Device::isScreenKeptOn());
    EXPECT_TRUE(samePlace(walker(), driver.find("Start_B")->position()));
    EXPECT_TRUE(wayPointShown("WayPoint_01"));
    EXPECT_FALSE(wayPointShown("WayPoint_02"));
    EXPECT_TRUE(wayPointShown("WayPoint_03"));

    const float height = walker().y;
    dwell("WayPoint_01");
    EXPECT_FALSE(driver.find("Menu")->activeInHierarchy());
    EXPECT_FALSE(wayPointShown("WayPoint_03"));
    driver.waitFor([&] { return driver.find("Menu")->activeInHierarchy(); }, "the end of the walk", 15);
    EXPECT_FLOAT_EQ(walker().x, driver.find("WayPoint_01")->position().x);
    EXPECT_FLOAT_EQ(walker().y, height);
    EXPECT_FALSE(wayPointShown("WayPoint_01"));
    EXPECT_TRUE(wayPointShown("WayPoint_02"));
    EXPECT_TRUE(wayPointShown("WayPoint_03"));

    dwell("Main_Btn");
    untilClear("02_Stage_Select");
    EXPECT_FALSE(driver.isVisible("Popup"));  // the introduction was seen already
    EXPECT_TRUE(driver.isVisible("A_Zone"));
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

TEST_P(E131001002, TheFirstBoardLiesWholeBeforeTheEyes) { expectTheFirstBoardWholeAtRest("e131001002"); }

TEST_P(E131001002, StartsTheWalkInTheChosenZone) {
    enter("e131001002");
    dwell("Check_Btn");
    dwell("C_Zone");
    untilClear("03_MainMenu");
    EXPECT_TRUE(samePlace(walker(), driver.find("Start_C")->position()));
    EXPECT_FALSE(wayPointShown("WayPoint_01"));
    EXPECT_TRUE(wayPointShown("WayPoint_02"));
    EXPECT_FALSE(wayPointShown("WayPoint_03"));
    driver.key("back");
    driver.untilScene("Main");
}

TEST_P(E131001002, StaysOnTheSceneWhenThePackageIsGone) {
    enter("e131001002");
    dwell("Check_Btn");
    Files::remove(PackageStore::packagePath("e131001002"));
    dwell("A_Zone");
    driver.wait(6);
    EXPECT_EQ(Scenes::activeName(), "02_Stage_Select");
    driver.waitFor([&] { return isClear(); }, "the scene shown again", 10);
}

// Each waypoint's post ends under its board, on the screen and in each eye of the viewer: the post rose through the
// board and stood before the middle of its words.
TEST_P(E131001002, EachWaypointsPostEndsUnderItsBoard) {
    enter("e131001002");
    dwell("Check_Btn");
    dwell("B_Zone");
    untilClear("03_MainMenu");
    const auto eyes = [](const Component& owner) {
        std::map<Eye, Rect> areas;
        for (const DrawnShape& shape : DrawnRecord::of(owner)) areas[shape.eye] = shape.area;
        return areas;
    };
    int seen = 0;
    for (const char* point : {"WayPoint_01", "WayPoint_03"}) {
        face(point);
        driver.turn(yawTo(point), 0);
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::map<Eye, Rect> board = eyes(*driver.get<Text3D>(String(point) + "/Board"));
        for (const auto& [eye, post] : eyes(*driver.get<MeshRenderer>(String(point) + "/Post"))) {
            if (!board.contains(eye)) continue;
            ++seen;
            EXPECT_LE(post.max().y, board.at(eye).y + 1) << point << "'s post stands before its board";
        }
    }
    EXPECT_GT(seen, 0) << "the posts and their boards are in sight";
}

// Seen from the seaside, where the viewer draws the far signs larger to keep their words readable, the mountains' and
// the fields' signs still stand whole above the ground.
TEST_P(E131001002, AFarSignStandsWholeAboveTheGround) {
    enter("e131001002");
    dwell("Check_Btn");
    dwell("C_Zone");
    untilClear("03_MainMenu");
    for (const char* sign : {"Sign_A", "Sign_B"}) {
        face(sign);
        driver.turn(yawTo(sign), 0);
        driver.wait(0.5f);
        for (const Vec3& corner : driver.get<UiRect>(sign)->worldCorners())
            EXPECT_GT(corner.y, 0.3f) << sign << " sinks into the ground";
    }
}

// On a small tablet each zone's sign reads from where the walk starts in that zone, on the screen and in each eye of
// the viewer: on the screen its words stood 10 pixels high there.
TEST_P(E131001002, EachZonesSignReadsFromItsStartOnASmallTablet) {
    const ScreenSize tablet(1024, 600);
    enter("e131001002");
    dwell("Check_Btn");
    for (const auto [zone, sign] :
         {std::pair("A_Zone", "Sign_A"), std::pair("B_Zone", "Sign_B"), std::pair("C_Zone", "Sign_C")}) {
        SCOPED_TRACE(zone);
        dwell(zone);
        untilClear("03_MainMenu");
        face(sign);
        driver.turn(yawTo(sign), 0);
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible(sign));
        EXPECT_GE(smallestLetters(sign), ScreenCheck::smallestLetters);
        dwell("Main_Btn");
        untilClear("02_Stage_Select");
    }
}

// On a small tablet's screen the other zones' signs stood 6 to 11 pixels high from the mountains' start: from there
// they show their zones' pictures alone, and the fields' words come as the pupil walks up to it. In the viewer, which
// draws far signs larger, they read from afar.
TEST_P(E131001002, OnASmallTabletAFarSignShowsItsPictureAndItsWordsOnceNear) {
    const ScreenSize tablet(1024, 600);
    driver.checksLetterSizes = true;
    enter("e131001002");
    dwell("Check_Btn");
    dwell("A_Zone");
    untilClear("03_MainMenu");
    const auto looksAt = [&](const char* sign) {
        face(sign);
        driver.turn(yawTo(sign), 0);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible(driver.find(sign)->findDescendant("Emoji"))) << sign;
        return driver.isVisible(driver.find(sign)->findDescendant("Text"));
    };
    EXPECT_EQ(looksAt("Sign_C"), inViewer());
    EXPECT_EQ(looksAt("Sign_B"), inViewer());
    dwell("WayPoint_02");
    driver.waitFor([&] { return driver.find("Menu")->activeInHierarchy(); }, "the end of the walk", 15);
    EXPECT_TRUE(looksAt("Sign_B"));
}

// Where the walk rests, at each zone's start, the way points' boards keep off the zones' signs whichever way the pupil
// looks: the middle board stood before the seaside's sign seen from the mountains. Nor does one zone's sign cover
// another's in either eye: from the mountains' start the fields' and the seaside's lay on each other, and on a small
// tablet and a 4:3 one, in the viewer, the far seaside sign's margin lay under the fields' one.
TEST_P(E131001002, TheBoardsKeepOffTheSignsAllRoundEachRest) { expectTheSignsApartAllRoundEachRest(); }

TEST_P(E131001002, TheBoardsKeepOffTheSignsAllRoundEachRestOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    expectTheSignsApartAllRoundEachRest();
}

TEST_P(E131001002, TheBoardsKeepOffTheSignsAllRoundEachRestOnA4To3Tablet) {
    const ScreenSize screen(1024, 768);
    expectTheSignsApartAllRoundEachRest();
}

// On a 21:9 screen the sign behind the pupil, partly behind the eye, was taken for one over the whole picture, and so
// for one on a far sign that the pupil saw apart from it.
TEST_P(E131001002, TheBoardsKeepOffTheSignsAllRoundEachRestOnA21To9Screen) {
    const ScreenSize screen(2560, 1080);
    expectTheSignsApartAllRoundEachRest();
}

// In the viewer the gaze's dot at rest lay on the viewer notice's words, and where a button had left the eyes on the
// next popup's words or its button: it now rests clear of them on the notice, the introduction and the zones.
TEST_P(E131001002, TheGazesDotRestsClearOfThePopupsWords) {
    driver.launch("e131001002");
    dwell(inViewer() ? "Btn_VR" : "Btn_3D", 0);
    if (inViewer()) {
        untilClear("01_VR_Mode");
        expectTheDotRestsClear("the viewer's notice");
        dwell("Loading", 0);
    }
    untilClear("02_Stage_Select");
    expectTheDotRestsClear("the introduction");
    dwell("Check_Btn");
    expectTheDotRestsClear("the zones");
}

// Before the introduction and the zones' menu the model of the three places lies below the board, on the screen and
// in each eye of the viewer, with the head level: the mountain's snowy peak stood over the board's lower left corner.
TEST_P(E131001002, TheMapsMountainStandsBelowTheBoards) { expectTheMapBelowTheBoards(); }

TEST_P(E131001002, TheMapsMountainStandsBelowTheBoardsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    expectTheMapBelowTheBoards();
}

TEST_P(E131001002, TheMapsMountainStandsBelowTheBoardsOnA4To3Tablet) {
    const ScreenSize screen(1024, 768);
    expectTheMapBelowTheBoards();
}

// Past the opening popup's check, the head bowed to it, the choice of a zone opens; a pupil who then looked straight
// ahead again and held still chose the zone whose button lay on the level line of sight.
TEST_P(E131001002, AStillGazeAtRestChoosesNoZone) {
    enter("e131001002");
    expectNothingChosenAtRestPast("Check_Btn", "/Title");
}

INSTANTIATE_TEST_SUITE_P(, E131001002, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e131001002
