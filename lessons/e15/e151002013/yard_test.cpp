#include <gtest/gtest.h>

#include "common/vr/menu_lesson_test.h"
#include "common/vr/player_controller.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"

namespace vq::app::e151002013 {
namespace {

TEST(E151002013, AFingerDragsTheYardRoundAndTheExitLeaves) {
    Driver driver;
    driver.launch("e151002013");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    driver.gaze("StartBtn");
    driver.wait(2);
    driver.until("School");
    const Ref<Node> view = driver.get<PlayerController>()->tfRotate;
    const float before = view->forward().x;
    driver.strokeAt(Vec2(640, 360), {Vec2(40, 0), Vec2(40, 0), Vec2(40, 0), Vec2(40, 0)});
    driver.wait(0.1f);
    EXPECT_LT(view->forward().x, before - 0.05f) << "a finger to the right turns the view to the left";
    driver.gaze("ExitBtn");
    driver.wait(2);
    driver.untilScene("Main", 5);
}

// The school that the pupil faces first shows its roof, windows, door and a name that reads, on the screen and in each
// eye of the viewer, where it stood a bare beige block with the menu's buttons on it.
TEST(E151002013, TheSchoolAheadShowsItsFrontAndItsName) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(mode);
            enterVrMenuLesson(driver, "e151002013", mode);
            driver.until("School");
            for (const char* part : {"SchoolRoof", "SchoolDoor", "WindowLow_1", "WindowHigh_6"})
                EXPECT_TRUE(driver.isVisible(part)) << part;
            ASSERT_TRUE(driver.isVisible("SchoolName/NamePlate/Text"));
            driver.checksLetterSizes = true;
            EXPECT_NO_THROW(driver.checkScreen());
            driver.checksLetterSizes = false;
            driver.gaze("ExitBtn");
            driver.wait(2);
            driver.untilScene("Main", 5);
        }
    });
}

// Turned to the sign that warns of walls and utility poles, the pupil sees the fence and a utility pole beside it, on
// the screen and in each eye of the viewer: the yard had no pole.
TEST(E151002013, TheSignOfWallsAndPolesStandsBeforeAFenceAndAPole) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(mode);
            enterVrMenuLesson(driver, "e151002013", mode);
            driver.until("School");
            driver.gaze("Sign_Right");
            driver.wait(0.5f);
            for (const char* part : {"Card_Right", "Fence", "PoleTrunk", "PoleArm"})
                EXPECT_TRUE(driver.isVisible(part)) << part;
            driver.gaze("ExitBtn");
            driver.wait(2);
            driver.untilScene("Main", 5);
        }
    });
}

// Turned to the sign that sends the pupil to the middle of the yard, the pine beside it stands on a trunk: a bare
// green cone stood on the ground there.
TEST(E151002013, ThePineByTheYardsMiddleStandsOnItsTrunk) {
    Driver driver;
    enterVrMenuLesson(driver, "e151002013", "3D로 보기");
    driver.until("School");
    driver.gaze("Sign_Left");
    driver.wait(0.5f);
    for (const char* part : {"TreeTrunk", "TreeCrown", "TreeTop"}) EXPECT_TRUE(driver.isVisible(part)) << part;
    const Bounds trunk = driver.get<MeshRenderer>("TreeTrunk")->bounds();
    const Bounds crown = driver.get<MeshRenderer>("TreeCrown")->bounds();
    const float ground = driver.get<MeshRenderer>("Ground")->bounds().max().y;
    EXPECT_NEAR(trunk.min().y, ground, 0.05f) << "the trunk stands on the ground";
    EXPECT_GT(crown.min().y, ground + 0.8f) << "the needles begin above the trunk's foot";
    EXPECT_LT(crown.min().y, trunk.max().y) << "and meet the trunk";
}

// In the viewer the yard's three signs, where the pupil turns to each, read in each eye: on a 4:3 tablet and on a
// small one their words stood 9 pixels high.
TEST(E151002013Viewer, EachSignReadsInEachEye) {
    onEachScreen({{1024, 768}, {1024, 600}}, [](Driver& driver, int, int) {
        enterVrMenuLesson(driver, "e151002013", "VR로 보기");
        driver.until("School");
        driver.checksLetterSizes = true;
        for (const char* sign : {"Sign_Left", "Sign_Right", "Sign_Back"}) {
            driver.gaze(sign);
            driver.wait(0.5f);
            EXPECT_NO_THROW(driver.checkScreen()) << sign;
        }
    });
}

// The catalogue's pictures are the lesson's own school, yard and sign, drawn whole inside the card with their words
// readable on the detail page, where emoji stood for them (a tree for the wide yard). The lesson's card draws the yard
// too, where a school and a compass stood.
TEST(E151002013, DrawsItsSchoolYardAndSignOnItsCardAndInItsPreviews) {
    {
        Driver driver;
        expectDrawnPreviews(driver, "e151002013", 3, {{0, ""}, {1, ""}, {2, ""}});
        drawnThumbnail("Thumbnail/SO/e151002013");
    }
    for (const int index : {0, 1, 2}) expectDrawnPreviewWordsReadable("e151002013", index);
}

// The menu's home and exit buttons, which the viewer cut half away at each eye's side, stand whole in each eye, clear
// of the title and the start button.
class E151002013Menu : public VrMenuLessonTest {};

TEST_F(E151002013Menu, ItsHomeAndExitStandWholeInEachEye) { expectTheMenusSideButtonsWholeAndClear("e151002013", {}); }

}  // namespace
}  // namespace vq::app::e151002013
