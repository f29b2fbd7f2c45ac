#include <gtest/gtest.h>

#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e14/e141001084/models.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"

namespace vq::app::e141001084 {

namespace {

using state_lesson::tapWhenEnabled;

void openMenu(Driver& driver) {
    driver.launch("e141001084");
    tapWhenEnabled(driver, "Btn_Start");
    driver.marker("SeeSaw_Marker");
    driver.until("UI_Menu");
}

/// Degrees, positive with the left side down, once the beam has settled.
float tilt(Driver& driver) {
    driver.wait(1.2f);
    const float z = driver.find("Obj_Seet")->localEuler().z;
    return z > 180 ? z - 360 : z;
}

Vec2 onScreen(Vec3 point) {
    const Vec3 screen = Camera::main()->worldToScreen(point);
    return {screen.x, screen.y};
}

/// Slides the weight by its middle until that stands over the position's marker, and lets go.
void place(Driver& driver, const String& weight, const String& position) {
    driver.until(weight);
    const Vec2 from = onScreen(driver.get<Collider>(weight)->bounds().center);
    const Ref<Node> area = driver.find(replaceAll(position, "Pos_", "Area_"));
    const Vec2 to = onScreen(area->toWorldPoint({0, 0.4f, 0}));
    driver.strokeAt(from, {to - from});
}

}  // namespace

// While the camera looks for the card the desk stays bare, where the green board lay on it under the scanning frame
// with no beam; the card found brings the board and the beam together.
TEST(E141001084, TheScanShowsTheBareDeskUntilTheCardIsFound) {
    Driver driver;
    driver.launch("e141001084");
    tapWhenEnabled(driver, "Btn_Start");
    driver.until("카메라로 마커를 비춰 주세요");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Board"));
    driver.marker("SeeSaw_Marker");
    driver.until("UI_Menu");
    EXPECT_TRUE(driver.isVisible("Board"));
    EXPECT_TRUE(driver.isVisible("Beam"));
}

TEST(E141001084, TheBeamTiltsByTheMomentsOfTheBlocksAndLevelsWhenBalanced) {
    Driver driver;
    openMenu(driver);
    EXPECT_EQ(Camera::main()->node().localPosition(), Models::cameraPosition);
    EXPECT_FALSE(Ar::isTrackerRunning());
    tapWhenEnabled(driver, "Btn_Menu1");

    place(driver, "Wood1", "Pos_Right_2");
    EXPECT_NEAR(tilt(driver), -10, 0.1f);
    place(driver, "Block1", "Pos_Left_2");  // the copy that took its place
    EXPECT_NEAR(tilt(driver), 0, 0.1f);
    place(driver, "Block2", "Pos_Left_3");
    EXPECT_NEAR(tilt(driver), 13, 0.1f);
    place(driver, "Wood2", "Pos_Left_3");  // taken: the source goes, and its copy serves
    EXPECT_NEAR(tilt(driver), 13, 0.1f);
    EXPECT_FALSE(driver.isVisible("Wood2"));
    EXPECT_TRUE(driver.isVisible("Block4"));
    EXPECT_EQ(driver.find("Block3")->path(), "Models/Board/Block3") << "a fresh copy is found by its new name";
    place(driver, "Block2", "Pos_Right_1");  // lifted off, it stops counting on the left
    EXPECT_NEAR(tilt(driver), -5, 0.1f);

    driver.tap("Btn_Prev");
    driver.until("UI_Menu");
    EXPECT_NEAR(tilt(driver), 0, 0.1f);
    EXPECT_FALSE(driver.isVisible("Block1"));
    EXPECT_FALSE(driver.isVisible("Wood1"));
    const Ref<SeeSaw> seesaw = SeeSaw::Instance();
    for (const bool isLeft : {true, false}) EXPECT_FALSE(seesaw->stayEnable(isLeft).any([](bool on) { return on; }));
    driver.marker("-");
    EXPECT_NEAR(tilt(driver), 0, 0.1f);
    EXPECT_TRUE(driver.isVisible("UI_Menu"));
}

// Back in the menu from the blocks, and in the everyday objects after it, no position on the beam stays lit, where the
// one under a copied block that stood there glowed on with nothing on it.
TEST(E141001084, NoPositionStaysLitOnceTheBlocksAreTakenAway) {
    Driver driver;
    openMenu(driver);
    tapWhenEnabled(driver, "Btn_Menu1");
    place(driver, "Wood1", "Pos_Right_2");
    place(driver, "Block1", "Pos_Left_2");  // the copy that the first block left in its place
    ASSERT_TRUE(driver.isVisible("Area_Left_2"));
    const auto lit = [&] {
        String shown;
        for (const char* side : {"Left", "Right"}) {
            for (int n = 1; n <= 5; ++n) {
                const String area = formatText("Area_{0}_{1}", side, n);
                if (driver.isVisible(area)) shown += area + " ";
            }
        }
        return shown;
    };
    driver.tap("Btn_Prev");
    driver.until("UI_Menu");
    driver.wait(1);
    EXPECT_EQ(lit(), "");
    tapWhenEnabled(driver, "Btn_Menu2");
    driver.until("Pot");
    EXPECT_EQ(lit(), "");
}

TEST(E141001084, ThreeQuestionsLeadBackToTheMenuAndTheExitToTheCatalogue) {
    Driver driver;
    openMenu(driver);
    tapWhenEnabled(driver, "Btn_Menu3");
    place(driver, "Wood1", "Pos_Right_3");
    driver.until("무게가 같으므로 받침점으로부터 같은 거리에 놓아야 해요.");
    EXPECT_NEAR(tilt(driver), -5, 0.1f);
    place(driver, "Wood1", "Pos_Right_2");
    driver.until("UI_Quiz_Success");
    EXPECT_NEAR(tilt(driver), 0, 0.1f);
    EXPECT_FALSE(driver.isVisible("Img_Hint"));

    tapWhenEnabled(driver, "Btn_Quiz2_1");
    driver.until("Img_Hint");
    tapWhenEnabled(driver, "Btn_Quiz2_2");
    driver.until(ContentsDes::questions[2].correct);

    tapWhenEnabled(driver, "Btn_Quiz3_3");
    EXPECT_NEAR(tilt(driver), -13, 0.1f);
    driver.until("UI_Menu");
    EXPECT_NEAR(tilt(driver), 0, 0.1f);
    EXPECT_FALSE(driver.isVisible("Btn_Prev")) << "the menu keeps no back button that leads nowhere";

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E141001084, LeavingRightAfterAnAnswerStaysInTheMenu) {
    Driver driver;
    openMenu(driver);
    tapWhenEnabled(driver, "Btn_Menu3");
    place(driver, "Wood1", "Pos_Right_2");
    driver.until("UI_Quiz2");
    tapWhenEnabled(driver, "Btn_Quiz2_2");
    driver.tap("Btn_Prev");
    driver.wait(15);
    EXPECT_TRUE(driver.isVisible("UI_Menu"));
    EXPECT_FALSE(driver.isVisible("UI_Quiz_Num3"));
}

/// Each choice of the menu and of the last question reads on one line, where "잡기", "비교하기" and "기울어요" broke
/// onto a line of their own.
TEST(E141001084, EachChoiceReadsOnOneLine) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        const auto oneLine = [&](const char* button) {
            const Ref<Text> words = driver.get<Text>(String(button) + "/Text");
            EXPECT_TRUE(driver.isVisible(button)) << button;
            EXPECT_EQ(words->layout().lines().size(), 1) << words->text();
        };
        openMenu(driver);
        for (const char* button : {"Btn_Menu1", "Btn_Menu2", "Btn_Menu3"}) oneLine(button);
        tapWhenEnabled(driver, "Btn_Menu3");
        place(driver, "Wood1", "Pos_Right_2");
        tapWhenEnabled(driver, "Btn_Quiz2_2");
        driver.until("Btn_Quiz3_1");
        for (const char* button : {"Btn_Quiz3_1", "Btn_Quiz3_2", "Btn_Quiz3_3"}) oneLine(button);
        driver.checkScreen();
    });
}

/// The second question's choices show the two balls on the beam, the yarn's and the steel one, where a bolt stood for
/// the steel ball.
TEST(E141001084, TheSecondQuestionsChoicesShowTheBallsOnTheBeam) {
    Driver driver;
    openMenu(driver);
    tapWhenEnabled(driver, "Btn_Menu3");
    place(driver, "Wood1", "Pos_Right_2");
    driver.until("Btn_Quiz2_2");
    EXPECT_TRUE(driver.isVisible("Steal") && driver.isVisible("Yarn"));
    EXPECT_EQ(driver.text("Btn_Quiz2_1"), "🧶 털실 뭉치");
    EXPECT_EQ(driver.text("Btn_Quiz2_2"), "⚫ 쇠구슬");
}

/// Degrees by which the sides of the 3D text's plate lean on the screen, the more leaning of the two.
float lean(Text3D& label) {
    const std::optional<std::array<Vec3, 4>> corners = screenCorners(label, *Camera::main());
    if (!corners) return 90;
    const auto side = [](Vec3 from, Vec3 to) { return std::abs(std::atan2(to.x - from.x, to.y - from.y)) * 57.2958f; };
    return std::max(side((*corners)[0], (*corners)[1]), side((*corners)[3], (*corners)[2]));
}

/// The names over the questions' objects stand upright on the screen, on a phone's and a tablet's, where those right of
/// the fulcrum leaned as if written aslant, the yarn's and the far 20 kg block's the most.
TEST(E141001084, TheNamesOverTheQuestionsObjectsStandUpright) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        openMenu(driver);
        tapWhenEnabled(driver, "Btn_Menu3");
        place(driver, "Wood1", "Pos_Right_2");
        driver.until("Btn_Quiz2_2");
        for (const char* exhibit : {"Steal", "Yarn"})
            EXPECT_LT(lean(*driver.get<Text3D>(String(exhibit) + "/Label")), 1) << exhibit;
        tapWhenEnabled(driver, "Btn_Quiz2_2");
        driver.until("Btn_Quiz3_1");
        for (const char* exhibit : {"Quiz3Block1", "Quiz3Block2"})
            EXPECT_LT(lean(*driver.get<Text3D>(String(exhibit) + "/Label")), 1) << exhibit;
    });
}

/// The card that opens the questions reads its words on one line, where "봅시다." broke onto a line of its own.
TEST(E141001084, TheQuestionsCardReadsOnOneLine) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        openMenu(driver);
        tapWhenEnabled(driver, "Btn_Menu3");
        driver.until("UI_Quiz_Intro");
        const Ref<Text> words = driver.get<Text>("UI_Quiz_Intro/Text");
        EXPECT_TRUE(driver.isVisible(words->node()));
        EXPECT_EQ(words->layout().lines().size(), 1) << words->text();
    });
}

}  // namespace vq::app::e141001084
