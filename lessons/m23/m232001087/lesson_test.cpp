#include <gtest/gtest.h>

#include "engine/render/effects/text_3d.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m232001087/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m232001087 {
namespace {

using video_lobby::selectByGaze;

const std::array<String, 5> starNames = {"Sirius", "Procyon", "Vega", "Spica", "Rigel"};
const std::array<String, 4> distances = {"100", "50", "200", "150"};

/// Degrees between two turns about the same axis.
float apart(float a, float b) { return std::abs(std::fmod(a - b + 540.0f, 360.0f) - 180.0f); }

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

void untilState(Driver& driver, ContentStates expected, const String& what, float timeout = 40) {
    driver.waitFor([&] { return state() == expected; }, what, timeout);
}

/// The labels of a star that are on, joined by "+"; empty when none is.
String shownLabel(Driver& driver, const String& star) {
    if (!driver.find("Star/" + star + "/Text")->active()) return "";
    String shown;
    for (const char* label : {"ApparentGrade", "InSpace", "10PC", "Total"}) {
        if (!driver.find("Star/" + star + "/Text/" + label)->active()) continue;
        shown += (shown.empty() ? "" : "+") + String(label);
    }
    return shown;
}

/// Until it is on, wherever the pupil looks.
void shown(Driver& driver, const String& name, float timeout = 30) {
    driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
}

/// A choice on the lesson canvas: a touch on the screen, a dwell in the viewer.
void choose(Driver& driver, const String& name, bool isHMD) {
    if (isHMD) {
        selectByGaze(driver, name);
    } else {
        shown(driver, name, 60);
        // The pupil turns to it, touches it and looks on before the ring in the middle would choose it too.
        driver.gaze(name);
        driver.tap(name);
        driver.turn(0, 12);
    }
}

/// The start screen, the choice of view and the intro up to the tilt prompt.
void start(Driver& driver, bool isHMD) {
    driver.launch("m232001087");
    driver.until("C1/Content/Buttons/Btn_Start", 30);
    driver.tap("C1/Content/Buttons/Btn_Start");
    driver.tap(isHMD ? "Btn_HMD" : "Btn_3D");
    untilState(driver, ContentStates::INTRO_03, "the intro", 3);
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_FALSE(driver.isVisible("UI_Title"));
    EXPECT_TRUE(driver.isVisible("UI_Mission/OrionImg"));
    EXPECT_FALSE(driver.find("Star")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Ground")->activeInHierarchy());
    driver.until("Btn_NextLevel", 40);
    EXPECT_EQ(driver.get<Text>("StarNotice01/Text")->text(), "고개를 옆으로 기울여 오리온자리를\r\n회전시켜볼까요?");
    EXPECT_FALSE(driver.isVisible("StarNotice02"));
}

/// Tilting the head turns Orion; upright it stops where it is, and the other tilt turns it back from there.
void tiltOrion(Driver& driver) {
    const Ref<Node> orion = driver.find("UI_Mission/OrionImg");
    driver.wait(0.5f);
    const float upright = orion->localEuler().z;
    driver.turn(0, 0, -30);
    driver.wait(1.5f);
    driver.turn(0, 0, 30);
    driver.wait(0.2f);
    const float turned = orion->localEuler().z;
    EXPECT_GT(apart(turned, upright), 5);
    driver.wait(1);
    EXPECT_LT(apart(orion->localEuler().z, turned), 0.01f);
    driver.turn(0, 0, 30);
    driver.wait(0.5f);
    const float back = orion->localEuler().z;
    EXPECT_LT(apart(back, upright), apart(turned, upright));
    EXPECT_GT(apart(back, turned), 1);
    driver.turn(0, 0, -30);
}

/// The four distances: each reading shows on the meter and in the table, and falls as the distance grows.
void measure(Driver& driver, bool isHMD) {
    EXPECT_TRUE(driver.isVisible("UI_Tables"));
    for (const String& d : distances) {
        driver.waitFor([&] { return driver.get<Button>("DistanceButtons/Btn_" + d)->interactable; },
                       "the distance buttons", 30);
        choose(driver, "DistanceButtons/Btn_" + d, isHMD);
        EXPECT_FALSE(driver.get<Button>("Btn_Close")->interactable);
        for (const String& other : distances) {
            EXPECT_FALSE(driver.get<Button>("DistanceButtons/Btn_" + other)->interactable) << other;
        }
        driver.until("UI_Tables/Img_BG/Lux_" + d, 5);
        EXPECT_TRUE(driver.isVisible("Display/Reading_" + d));
        EXPECT_EQ(driver.text("Display/Reading_" + d), driver.text("Img_BG/Lux_" + d) + " lx");
        EXPECT_TRUE(driver.isVisible("Img_BG/Share_" + d));
        if (isHMD) driver.holdStill(Driver::stillSeconds);
    }
    untilState(driver, ContentStates::MAIN_04, "the graph", 20);
    EXPECT_FALSE(driver.isVisible("DistanceButtons"));
    const auto lux = [&](const char* d) { return std::stoi(driver.get<Text>(String("Img_BG/Lux_") + d)->text()); };
    EXPECT_GT(lux("50"), lux("100"));
    EXPECT_GT(lux("100"), lux("150"));
    EXPECT_GT(lux("150"), lux("200"));
    EXPECT_EQ(lux("50"), 4 * lux("100"));
    EXPECT_EQ(lux("50"), 16 * lux("200"));
    driver.until("Graph/Image_Redline", 20);
    EXPECT_TRUE(driver.isVisible("Graph"));
    untilState(driver, ContentStates::MAIN_05, "the night sky", 30);
    EXPECT_FALSE(driver.isVisible("Graph"));
    EXPECT_FALSE(driver.find("Desk")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Ground")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Grass")->activeInHierarchy());
}

/// The first set, by touch on the screen and by gaze in the viewer: each star shows its name and apparent magnitude;
/// the fifth moves on to the offer of the view.
void nameTheStars(Driver& driver, bool isHMD) {
    for (const String& star : starNames) {
        choose(driver, "Star/" + star, isHMD);
        EXPECT_EQ(shownLabel(driver, star), "InSpace") << star;
        EXPECT_FALSE(driver.get<VizoObjectRayReceiver>("Star/" + star)->interactable);
    }
    untilState(driver, ContentStates::MAIN_07, "the offer of the view", 20);
    EXPECT_EQ(StarManager::Instance()->phase, 2);
}

/// The second set: each star hands over to its double, which flies to 10 pc.
void moveTheStars(Driver& driver, bool isHMD) {
    shown(driver, "Text_Notice", 10);
    shown(driver, "Btn_10pc", 5);
    for (const String& star : starNames) EXPECT_EQ(shownLabel(driver, star), "InSpace") << star;
    for (const String& star : starNames) {
        choose(driver, "Star/" + star, isHMD);
        EXPECT_FALSE(driver.find("Star/" + star)->active());
        EXPECT_TRUE(driver.find("SpareStars/" + star)->activeInHierarchy());
    }
    shown(driver, "Btn_Earth", 30);
}

/// The stars seen from the Earth, the switch between the sky and the Earth, and the exit.
void seeFromTheEarth(Driver& driver, bool isHMD) {
    shown(driver, "Btn_Quit", 20);
    for (const String& star : starNames) {
        EXPECT_TRUE(driver.find("Star/" + star)->activeInHierarchy()) << star;
        EXPECT_EQ(shownLabel(driver, star), "Total") << star;
    }
    EXPECT_FALSE(driver.find("SpareStars")->active());
    EXPECT_NE(driver.get<Text>("CNE")->text().find("10pc로 이동"), String::npos);
    const Ref<Node> player = driver.find("starRating/Player");
    choose(driver, "Btn_ToSky", isHMD);
    driver.wait(4.5f);
    EXPECT_GT(player->position().y, 10);
    choose(driver, "Btn_ToSky", isHMD);
    driver.wait(4.5f);
    EXPECT_NEAR(player->position().y, 0, 0.01f);
    choose(driver, "Btn_Quit", isHMD);
    driver.untilScene("Main", 30);
}

class M232001087 : public testing::TestWithParam<bool> {};

TEST_P(M232001087, FromOrionThroughTheLightMeterToTheStarsAtTenParsecs) {
    const bool isHMD = GetParam();
    Driver driver;
    Log::record();
    start(driver, isHMD);
    tiltOrion(driver);
    choose(driver, "Btn_NextLevel", isHMD);
    EXPECT_EQ(state(), ContentStates::MAIN_01);
    // Each change is named once, after the old state has left; a change to the current state is none.
    EXPECT_EQ(Log::count("Current State ===> INTRO_03"), 1);
    EXPECT_EQ(Log::count("Current State ===> MAIN_01"), 1);
    changeState(ContentStates::MAIN_01);
    EXPECT_EQ(Log::count("Current State ===> MAIN_01"), 1);
    EXPECT_EQ(Log::count("ChangeState"), 0);
    EXPECT_FALSE(CanvasObject::Instance()->isanimationon);
    measure(driver, isHMD);
    nameTheStars(driver, isHMD);
    choose(driver, "Btn_AbsoluteView", isHMD);
    EXPECT_EQ(state(), ContentStates::MAIN_08);
    moveTheStars(driver, isHMD);
    if (isHMD) {
        // All at 10 pc at once, then to the Earth.
        selectByGaze(driver, "Btn_10pc");
        EXPECT_EQ(state(), ContentStates::MAIN_09);
        for (const String& star : starNames) EXPECT_EQ(shownLabel(driver, star), "10PC") << star;
        shown(driver, "Btn_Earth", 10);
    }
    choose(driver, "Btn_Earth", isHMD);
    EXPECT_EQ(state(), ContentStates::MAIN_10);
    seeFromTheEarth(driver, isHMD);
}

/// On the smallest tablet, on the screen and in each eye of the viewer, the light meter's reading reads at each
/// distance as the pupil looks at it: on the meter's small display it stood 7 to 10 pixels high.
TEST_P(M232001087, TheLightMetersReadingReadsOnTheSmallestTablet) {
    const bool isHMD = GetParam();
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver, isHMD);
    driver.checksLetterSizes = true;
    choose(driver, "Btn_NextLevel", isHMD);
    for (const String& d : distances) {
        driver.waitFor([&] { return driver.get<Button>("DistanceButtons/Btn_" + d)->interactable; },
                       "the distance buttons", 30);
        choose(driver, "DistanceButtons/Btn_" + d, isHMD);
        driver.until("UI_Tables/Img_BG/Lux_" + d, 5);
        driver.gaze("Display/Reading_" + d);
        EXPECT_TRUE(driver.isVisible("Display/Reading_" + d)) << d;
        if (isHMD) driver.holdStill(Driver::stillSeconds);
    }
}

/// Looks at each label of the stars that shows: on a star, or on its double on the way to 10 pc and there.
void readEachLabel(Driver& driver) {
    for (const String& star : starNames) {
        for (const String& holder : {"Star/" + star + "/Text", "SpareStars/" + star}) {
            for (const Ref<Node>& label : driver.find(holder)->children()) {
                if (!label->activeInHierarchy() || !label->get<Text3D>()) continue;
                driver.gaze(label);
                EXPECT_TRUE(driver.isVisible(label)) << label->path();
            }
        }
    }
}

/// On the smallest tablet, on the screen and in each eye of the viewer, every label of the stars reads where the pupil
/// looks at it, and none lies on another: in the sky, in space, on the way to 10 pc (one by one on the screen, all at
/// once in the viewer) and seen from the Earth, where the far ones stood 10 pixels high. Flown away from the Earth, the
/// pupil sees them go, too small to read there, and come back on the way home.
TEST_P(M232001087, EveryStarsLabelReadsOnTheSmallestTablet) {
    const bool isHMD = GetParam();
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver, isHMD);
    driver.checksLetterSizes = true;
    changeState(ContentStates::MAIN_05);
    nameTheStars(driver, isHMD);
    readEachLabel(driver);
    choose(driver, "Btn_AbsoluteView", isHMD);
    shown(driver, "Star/Rigel/Text/InSpace", 10);
    readEachLabel(driver);
    if (isHMD) {
        selectByGaze(driver, "Btn_10pc");
        driver.wait(animationLength("10pc"));
        readEachLabel(driver);
    } else {
        for (const String& star : starNames) {
            choose(driver, "Star/" + star, isHMD);
            readEachLabel(driver);
        }
    }
    choose(driver, "Btn_Earth", isHMD);
    shown(driver, "Btn_Quit", 20);
    readEachLabel(driver);
    choose(driver, "Btn_ToSky", isHMD);
    driver.wait(4.5f);
    for (const String& star : starNames) EXPECT_FALSE(driver.isVisible("Star/" + star + "/Text/Total")) << star;
    choose(driver, "Btn_ToSky", isHMD);
    driver.wait(4.5f);
    driver.gaze("Star/Rigel/Text/Total");
    EXPECT_TRUE(driver.isVisible("Star/Rigel/Text/Total"));
}

INSTANTIATE_TEST_SUITE_P(, M232001087, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

/// Degrees of heading between two rotations.
float headingApart(Quat a, Quat b) { return apart(a.eulerAngles().y, b.eulerAngles().y); }

TEST(M232001087Handheld, TheHeadTurnsTheCameraAndADragAddsItsYawToTheRig) {
    Driver driver;
    start(driver, false);
    using Program = manager_kit::Frax_Manager_Program;
    const Ref<Program> program = Program::Inn();
    ASSERT_TRUE(program);
    EXPECT_EQ(program->playStyle, Program::Playstyle::Gyro);
    const Ref<Node> rig = driver.find("CameraRig");
    const Ref<Node> camera = driver.find("CameraRig/MainCamera");
    ASSERT_TRUE(camera->get<XRRotate>());
    EXPECT_TRUE(camera->get<XRRotate>()->isTracking);

    // Turning the device turns the camera under the rig, as the head does; the rig keeps its heading.
    const Quat rigAtStart = rig->rotation();
    driver.turn(35, 10);
    driver.wait(0.2f);
    EXPECT_LT(angleBetween(camera->localRotation(), Stereo::headRotation()), 0.5f);
    EXPECT_LT(angleBetween(rig->rotation(), rigAtStart), 0.01f);
    EXPECT_GT(headingApart(camera->rotation(), rigAtStart), 20);

    // A drag turns the rig, and with it the view, by the drag's yaw alone: the device's turn is not counted twice.
    const Quat viewBefore = camera->rotation();
    driver.strokeAt(Vec2(640, 600), {Vec2(-150, 0)});
    driver.wait(1);
    const float rigTurn = headingApart(rig->rotation(), rigAtStart);
    EXPECT_GT(rigTurn, 10);
    EXPECT_NEAR(headingApart(camera->rotation(), viewBefore), rigTurn, 1);
    EXPECT_LT(std::abs(rig->rotation().eulerAngles().x), 0.5f);
}

TEST(M232001087Handheld, TheBulbsGlowDrawsBeforeTheOtherSeeThroughThings) {
    Driver driver;
    start(driver, false);
    const Ref<Particles> glow = driver.get<Particles>("Lightbulb/Glow");
    EXPECT_EQ(glow->material()->renderQueue(), 2999);
}

TEST(M232001087Skips, TheTablesNextButtonGoesToTheSkyAtOnceAndTheHomeButtonStartsAgain) {
    Driver driver;
    start(driver, false);
    driver.tap("Btn_NextLevel");
    driver.tap("DistanceButtons/Btn_50");
    driver.tap("UI_Tables/Btn_Next");
    EXPECT_EQ(state(), ContentStates::MAIN_05);
    // The reading already begun still comes into the table.
    driver.waitFor([&] { return driver.find("Img_BG/Lux_50")->active(); }, "the reading at 50 cm", 5);
    EXPECT_FALSE(driver.find("Img_BG/Lux_100")->active());
    // The Earth button leads to the end only from the two views of the stars at a distance.
    CanvasObject::Instance()->node().find("Btn_Earth")->show();
    driver.tap("Btn_Earth");
    EXPECT_EQ(state(), ContentStates::MAIN_05);
    driver.tap("Btn_HomeAlways");
    driver.wait(0.5f);
    EXPECT_EQ(state(), ContentStates::INTRO_01);
    EXPECT_EQ(StarManager::Instance()->phase, 1);
    EXPECT_TRUE(driver.isVisible("C1"));
}

TEST(M232001087Skips, TheHomeButtonsCaptionStandsClearOfTheMissionNotice) {
    // The home button names the lesson in the caption at once, while the mission's notice is still up.
    Driver driver;
    start(driver, false);
    EXPECT_TRUE(driver.isVisible("StarNotice01/Text"));
    EXPECT_NO_THROW(driver.tap("Btn_HomeAlways"));
    EXPECT_FALSE(driver.get<Text>("CNE")->text().empty());
    for (int frame = 0; frame < 30; ++frame) {
        driver.step();
        ASSERT_NO_THROW(driver.checkScreen()) << "frame " << frame;
    }
}

// On the screen, from a 4:3 tablet to a wide phone, the ways home and out stand whole at the bottom corners as the
// pupil looks ahead: on a 4:3 tablet the home button's caption ran past the left edge and the exit's past the right.
TEST(M232001087Handheld, TheWaysHomeAndOutStandWholeOnTheScreen) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver, false);
        for (const char* button : {"Btn_HomeAlways", "Btn_QuitAlways"}) {
            ASSERT_TRUE(driver.isVisible(String(button) + "/Caption/Text")) << button;
            EXPECT_EQ(outsideTheScreen(*driver.find(button)), List<String>{});
        }
        EXPECT_NO_THROW(driver.checkScreen());
    });
}

// In the viewer the mission's question over Orion spread past both edges of an eye: it lies whole within each eye as
// the pupil looks at it, on a 4:3 tablet as on a phone.
TEST(M232001087Viewer, TheMissionsQuestionLiesWithinEachEye) {
    onEachScreen({{2048, 1536}, {1280, 720}}, [](Driver& driver, int, int) {
        start(driver, true);
        driver.gaze("StarNotice01/Text");
        driver.wait(0.3f);
        EXPECT_EQ(outsideEachEye(*driver.find("StarNotice01")), List<String>{});
    });
}

/// Which of the first node's pictures meet one of the second's in the same eye, as last drawn.
List<String> overlapsInAnEye(const Node& one, const Node& other) {
    List<String> faults;
    for (const Ref<Graphic>& a : one.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*a)) {
            if (shape.alpha <= 0.05f) continue;
            for (const Ref<Graphic>& b : other.getAllInChildren<Graphic>()) {
                for (const DrawnShape& drawn : DrawnRecord::of(*b)) {
                    if (drawn.eye == shape.eye && drawn.alpha > 0.05f && drawn.area.overlaps(shape.area))
                        faults.add(a->node().path() + " meets " + b->node().path());
                }
            }
        }
    }
    return faults;
}

// In each eye of the viewer, with the head at rest, the winter sky's picture stands whole and read beside Orion, as
// it stands upright and once the tilt has turned it all the way, with the next button whole too: the picture lay
// mostly past the left eye, and the next button past the right edge of the left eye.
TEST(M232001087Viewer, TheWinterSkysPictureStandsBesideOrionWithinEachEye) {
    onEachScreen({{1024, 600}, {1280, 720}, {2224, 1668}, {2400, 1080}}, [](Driver& driver, int, int) {
        start(driver, true);
        const Ref<Node> picture = driver.find("Img_Orion"), orion = driver.find("UI_Mission/OrionImg");
        const auto atRest = [&](const String& what) {
            SCOPED_TRACE(what);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            for (const char* name : {"Img_Orion", "UI_Mission/OrionImg", "Btn_NextLevel"})
                EXPECT_EQ(outsideEachEye(*driver.find(name)), List<String>{});
            EXPECT_EQ(overlapsInAnEye(*picture, *orion), List<String>{});
            for (const char* text : {"Img_Orion/Caption", "UI_Mission/OrionImg/Name", "Btn_NextLevel/Caption/Text"}) {
                ASSERT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            }
        };
        atRest("Orion upright");
        // Leaning the head to the right turns Orion clockwise, as far as it goes; upright again, it stays there.
        driver.turn(0, 0, -30);
        driver.wait(5);
        driver.turn(0, 0, 30);
        driver.wait(0.5f);
        EXPECT_LT(orion->localEuler().z < 180 ? orion->localEuler().z : orion->localEuler().z - 360, -50);
        atRest("Orion turned");
    });
}

TEST(M232001087Skips, TheHomeButtonsCaptionStandsClearOfTheTenParsecNotice) {
    // The home button writes the caption at once, while the notice of the ten-parsec step is up, and both are in
    // view with the button: on the screen from 4:3 to 21:9 the caption stands clear of the notice.
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2520, 1080}}) {
        const String where = formatText("{0}x{1}", width, height);
        ScreenSize screen(width, height);
        Driver driver;
        start(driver, false);
        changeState(ContentStates::MAIN_05);
        changeState(ContentStates::MAIN_08);
        shown(driver, "Text_Notice", 10);
        driver.turn(-20, 10);
        driver.wait(0.5f);
        ASSERT_NO_THROW(driver.checkScreen()) << where;
        ASSERT_NO_THROW(driver.tap("Btn_HomeAlways")) << where;
        ASSERT_FALSE(driver.get<Text>("CNE")->text().empty()) << where;
        ASSERT_TRUE(driver.isVisible("Text_Notice/Text")) << where;
        ASSERT_TRUE(driver.isVisible("UI_Canvas/CNE")) << where;
        EXPECT_NO_THROW(driver.checkScreen()) << where;
        driver.turn(20, -10);
    }
}

TEST(M232001087Stars, EachStarBroughtToTenParsecsKeepsItsLabelClearOfTheStarsStillInSpace) {
    // Each double flies to 10 pc while the stars not chosen yet stand in space with their labels: the pupil watches it
    // fly, then looks at the labels beside it. On a phone and on a wide screen no label comes over another.
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        start(driver, false);
        changeState(ContentStates::MAIN_05);
        nameTheStars(driver, false);
        choose(driver, "Btn_AbsoluteView", false);
        shown(driver, "Btn_10pc", 10);
        for (const String& star : starNames) {
            choose(driver, "Star/" + star, false);
            driver.gaze("SpareStars/" + star + "/Label");
            for (const double end = Time::preciseNow() + animationLength("10pc") + 0.5; Time::preciseNow() < end;) {
                driver.step();
                ASSERT_NO_THROW(driver.checkScreen()) << star;
            }
            for (const String& other : starNames) {
                driver.gaze(driver.find("Star/" + other)->active() ? "Star/" + other : "SpareStars/" + other);
                ASSERT_NO_THROW(driver.checkScreen()) << star << " then " << other;
            }
        }
    });
}

// The offer of the view from space and the ways on from there, down to the lowest row of the canvas, read on a small
// tablet and a 16:10 one, on the screen and in each eye of the viewer: the offer's caption stood just under 12 pixels
// high on the small tablet, and back on the Earth Sirius's label far to the left of the ways on, as the pupil turned to
// it.
TEST(M232001087Stars, TheRoundButtonsCaptionsAreLargeEnoughToRead) {
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1024, 600}, {1280, 800}}, [&](Driver& driver, int, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            const auto readable = [&](const String& button) {
                shown(driver, button, 30);
                driver.gaze(button);
                driver.wait(0.5f);
                EXPECT_GE(letterPixels(*driver.get<Text>(button + "/Caption/Text")), ScreenCheck::smallestLetters)
                    << button;
            };
            start(driver, isHMD);
            driver.checksScreen = Driver::ScreenChecks::Always;
            driver.checksLetterSizes = true;
            changeState(ContentStates::MAIN_05);
            nameTheStars(driver, isHMD);
            readable("Btn_AbsoluteView");
            choose(driver, "Btn_AbsoluteView", isHMD);
            readable("Btn_10pc");
            moveTheStars(driver, isHMD);
            readable("Btn_Earth");
            choose(driver, "Btn_Earth", isHMD);
            for (const char* button : {"Btn_Quit", "Btn_ToSky", "Btn_HomeAlways", "Btn_QuitAlways"}) readable(button);
        });
    }
}

// On a small tablet, on the screen and in each eye of the viewer, the graph of the light meter's readings names its
// axes, its distances and its readings large enough to read: they stood 11 to 12 pixels high.
TEST(M232001087Stars, TheGraphsWordsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        start(driver, isHMD);
        choose(driver, "Btn_NextLevel", isHMD);
        for (const String& d : distances) {
            driver.waitFor([&] { return driver.get<Button>("DistanceButtons/Btn_" + d)->interactable; },
                           "the distance buttons", 30);
            choose(driver, "DistanceButtons/Btn_" + d, isHMD);
            driver.until("UI_Tables/Img_BG/Lux_" + d, 5);
            if (isHMD) driver.holdStill(Driver::stillSeconds);
        }
        driver.until("Graph/Image_Redline", 30);
        List<String> texts = {"Graph/Label_X", "Graph/Label_Y"};
        for (const String& d : distances) {
            texts.add("Graph/Tick_" + d);
            texts.add("Graph/Value_" + d);
        }
        for (const String& text : texts) {
            driver.gaze(text);
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        }
    }
}

TEST(M232001087Stars, TheStarsLabelsKeepClearOfTheCanvasInTheFlightToTheSkyAndBack) {
    // Seen from the Earth, the pupil chooses the sky and watches the stars go down the view as the canvas rises with
    // the view, and then the way back: on a phone and on a wide screen no star's label comes over the caption, nor
    // over the Earth button, which comes back after the Earth view when the pupil moved the stars one by one and then
    // took the ten-parsec step before it came.
    for (const bool oneByOne : {false, true}) {
        SCOPED_TRACE(oneByOne ? "one by one" : "all at once");
        onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [&](Driver& driver, int, int) {
            start(driver, false);
            changeState(ContentStates::MAIN_05);
            changeState(ContentStates::MAIN_07);
            changeState(ContentStates::MAIN_08);
            if (oneByOne) {
                shown(driver, "Btn_10pc", 10);
                for (const String& star : starNames) choose(driver, "Star/" + star, false);
            }
            choose(driver, "Btn_10pc", false);
            choose(driver, "Btn_Earth", false);
            shown(driver, "Btn_ToSky", 20);
            EXPECT_EQ(driver.isVisible("Btn_Earth"), oneByOne);
            for (const char* way : {"to the sky", "back"}) {
                choose(driver, "Btn_ToSky", false);
                for (const double end = Time::preciseNow() + 4.5; Time::preciseNow() < end;) {
                    driver.step();
                    ASSERT_NO_THROW(driver.checkScreen()) << way;
                }
                EXPECT_TRUE(driver.isVisible("UI_Canvas/CNE")) << way;
            }
        });
    }
}

TEST(M232001087Viewer, TheTitlesStartButtonStandsClearOfTheLightMetersClose) {
    // Both stand in the world before the eyes while the title is up: the meter's close button, further off, showed past
    // the start button's edge, and a dwell on their meeting chose either.
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{2048, 1536}}) {
        ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m232001087");
        driver.until("C1/Content/Buttons/Btn_Start", 30);
        driver.tap("C1/Content/Buttons/Btn_Start");
        driver.tap("Btn_HMD");
        ASSERT_TRUE(driver.isVisible("UI_Title/Btn_Start")) << width << "x" << height;
        ASSERT_TRUE(driver.isVisible("MeterCanvas/Btn_Close")) << width << "x" << height;
        while (state() != ContentStates::INTRO_03) {
            driver.step();
            ASSERT_NO_THROW(driver.checkScreen()) << width << "x" << height;
        }
    }
}

TEST(M232001087Stars, BackFromTheApparentViewHidesTheLabelsThenShowsTheApparentGrades) {
    Driver driver;
    start(driver, false);
    changeState(ContentStates::MAIN_05);
    changeState(ContentStates::MAIN_08);
    driver.wait(4);
    changeState(ContentStates::MAIN_07);
    for (const String& star : starNames) EXPECT_EQ(shownLabel(driver, star), "") << star;
    EXPECT_FALSE(driver.isVisible("Btn_AbsoluteView"));
    driver.wait(animationLength("ApparaentGrade") + 0.1f);
    for (const String& star : starNames) {
        EXPECT_TRUE(driver.find("Star/" + star + "/Text/ApparentGrade")->activeInHierarchy()) << star;
        EXPECT_FALSE(driver.find("Star/" + star + "/Text/InSpace")->activeInHierarchy()) << star;
    }
    EXPECT_TRUE(driver.isVisible("Btn_AbsoluteView"));
}

}  // namespace
}  // namespace vq::app::m232001087
