#include <gtest/gtest.h>

#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m231001070/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m231001070 {

namespace {

using video_lobby::restHead;
using video_lobby::selectAtOnce;
using video_lobby::selectByGaze;

constexpr const char* hotStep = "핫팩 동작해라!!";
constexpr const char* iceStep = "아이스팩 동작해라!!";

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

void untilState(Driver& driver, ContentStates expected, const char* what, float timeout = 10) {
    driver.waitFor([&] { return state() == expected; }, what, timeout);
}

String label(Driver& driver, const String& meter, const char* which) {
    return driver.get<Text>(meter + "/" + which)->text();
}

void expectReadings(Driver& driver, const String& panel, const char* beforeMin, const char* beforeMax,
                    const char* afterMin, const char* afterMax) {
    const String before = panel + "/UI_ThermoMeter/Before_ThermoMeter";
    const String after = panel + "/UI_ThermoMeter/After_ThermoMeter";
    EXPECT_TRUE(driver.isVisible(before));
    EXPECT_TRUE(driver.isVisible(after));
    EXPECT_EQ(label(driver, before, "Txt_Min"), beforeMin);
    EXPECT_EQ(label(driver, before, "Txt_Max"), beforeMax);
    EXPECT_EQ(label(driver, after, "Txt_Min"), afterMin);
    EXPECT_EQ(label(driver, after, "Txt_Max"), afterMax);
}

/// Title, view and the subject panel.
void start(Driver& driver, bool isHMD) {
    driver.launch("m231001070");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.tap(isHMD ? "Btn_Mode2" : "Btn_Mode1");
    untilState(driver, ContentStates::MAIN_01, "the subject panel", 5);
    EXPECT_EQ(Stereo::isActive(), isHMD);
    for (const char* rig : {"cameraIntro", "cameraNormal", "cameraHotPack", "cameraIcePack"}) {
        EXPECT_EQ(driver.find(rig)->getAll<GyroController>().size(), 1) << rig;
    }
    EXPECT_FALSE(driver.find("IntroCamera")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("Btn_Select_1"));
}

/// From a pack's start panel to its close view, where its prompt and its After meter stand for 3.5 s.
void toCloseView(Driver& driver, const char* startPanel, const char* rig, ContentStates next) {
    selectByGaze(driver, String(startPanel) + "/Btn_On");
    EXPECT_TRUE(driver.find(rig)->activeInHierarchy());
    EXPECT_FALSE(driver.find("cameraIntro")->activeInHierarchy());
    untilState(driver, next, "the reaction's state", 5);
}

/// Three shakes of the hot pack in its close view, until it reacts.
void shakeTheHotPack(Driver& driver) {
    for (int shake = 0; shake < 3; ++shake) {
        driver.shake();
        driver.wait(0.2f);
    }
    untilState(driver, ContentStates::TEST_A_4, "the hot pack's reaction");
}

/// The check prompt comes a second after the reaction; its OK leads to the two meters side by side.
void checkAndCompare(Driver& driver) {
    EXPECT_FALSE(driver.find("UI_Canvas_Sub/UI_CheckChanged")->activeInHierarchy());
    selectAtOnce(driver, "UI_Canvas_Sub/UI_CheckChanged/Btn_On");
    EXPECT_TRUE(driver.isVisible("UI_Canvas_Sub/Btn_Close"));
}

// The catalogue's previews draw the hand shaking the red hot pack, the fist striking the blue cold pack and the
// thermometer before and after the reaction, where a flame and an ice cube stood for the packs as emoji.
TEST(M231001070Catalogue, DrawsThePacksAndTheThermometer) {
    Driver driver;
    expectDrawnPreviews(driver, "m231001070", 3, {{0, "핫팩 흔들기"}, {1, "냉각팩 두드리기"}, {2, "반응 전후의 온도"}});
}

class M231001070 : public testing::TestWithParam<bool> {};

TEST_P(M231001070, WarmsTheHotPackByThreeShakesAndCoolsTheIcePackByAStrike) {
    Driver driver;
    start(driver, GetParam());

    // The hot pack: three shakes start its reaction, and its After meter climbs with it.
    selectByGaze(driver, "Btn_Select_1");
    EXPECT_EQ(state(), ContentStates::TEST_A_1);
    EXPECT_TRUE(driver.isVisible("Models/Hand/L_Hand"));
    // The hand holds its pack, four fingers curled over the far edge, where a bare stump stood under it.
    const Bounds pack = driver.get<MeshRenderer>("Models/Hand/Pack")->bounds();
    int fingers = 0;
    for (const Ref<Node>& part : driver.find("Models/Hand")->children()) {
        if (!part->name().starts_with("Finger")) continue;
        ++fingers;
        const Bounds finger = part->get<MeshRenderer>()->bounds();
        EXPECT_TRUE(driver.isVisible(part)) << part->name();
        EXPECT_GT(finger.max().y, pack.max().y) << part->name() << " over the pack";
        EXPECT_GT(finger.center.z, pack.center.z) << part->name() << " at its far edge, away from the pupil";
    }
    EXPECT_EQ(fingers, 4);
    EXPECT_TRUE(driver.isVisible("UI_Canvas/Btn_Close"));
    EXPECT_TRUE(driver.isVisible("Btn_IcePack"));
    EXPECT_FALSE(driver.find("Btn_HotPack")->activeInHierarchy());
    toCloseView(driver, "UI_HotPackStart", "cameraHotPack", ContentStates::TEST_A_3);
    const String hotAfter = "UI_Canvas_HotPack/UI_ThermoMeter/After_ThermoMeter";
    EXPECT_TRUE(driver.isVisible(hotAfter));
    EXPECT_FALSE(driver.find("UI_Canvas_HotPack/UI_ThermoMeter/Before_ThermoMeter")->activeInHierarchy());
    EXPECT_FALSE(driver.find(hotAfter + "/Txt_Title")->activeInHierarchy());
    EXPECT_EQ(label(driver, hotAfter, "Txt_Max"), "37");
    const int hotStepsBefore = Log::count(hotStep);
    driver.shake();
    driver.wait(0.2f);
    driver.shake();
    driver.wait(1);
    EXPECT_FALSE(Logic::Instance()->isStartHotPack);
    EXPECT_EQ(Logic::Instance()->hotValue, 0.5f);
    driver.shake();
    driver.wait(0.5f);
    EXPECT_TRUE(Logic::Instance()->isStartHotPack);
    const int midway = std::stoi(label(driver, hotAfter, "Txt_Max"));
    EXPECT_GT(midway, 37);
    EXPECT_LT(midway, 55);
    untilState(driver, ContentStates::TEST_A_4, "the hot pack's reaction");
    // From 0.5 by 0.01 in single precision, 2.0 is reached on the 151st physics step, and the reaction stops there.
    EXPECT_EQ(Log::count(hotStep) - hotStepsBefore, 151);
    EXPECT_GE(Logic::Instance()->hotValue, 2.0f);
    EXPECT_EQ(label(driver, hotAfter, "Txt_Max"), "55");
    EXPECT_EQ(ComponentInit::Instance()->hotEffect->hotIntensity, 2.0f);
    checkAndCompare(driver);
    EXPECT_EQ(Log::count(hotStep) - hotStepsBefore, 151);
    EXPECT_EQ(state(), ContentStates::TEST_A_5);
    expectReadings(driver, "UI_Canvas_HotPack", "-10", "37", "-10", "55");
    EXPECT_TRUE(driver.isVisible("UI_Canvas_Sub/UI_BottomBututon_Group/Btn_Other1"));
    // Eyes back at rest, looking straight ahead, choose none of the buttons below the meters: the way inside lay there.
    restHead(driver);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(state(), ContentStates::TEST_A_5);
    selectByGaze(driver, "Btn_InSide");
    EXPECT_EQ(state(), ContentStates::TEST_A_6);
    EXPECT_TRUE(driver.isVisible("UI_Result_Hot"));
    EXPECT_TRUE(driver.isVisible("Models/Hand_Hot_InSide"));
    EXPECT_FALSE(driver.find("Btn_InSide")->activeInHierarchy());
    EXPECT_TRUE(driver.find("cameraNormal")->activeInHierarchy());
    selectByGaze(driver, "UI_Canvas_Sub/UI_BottomBututon_Group/Btn_Other1");
    EXPECT_EQ(state(), ContentStates::MAIN_01);
    EXPECT_FALSE(driver.find("UI_Result_Hot")->activeInHierarchy());

    // The ice pack: a strike starts its reaction; its After meter falls.
    selectByGaze(driver, "Btn_Select_2");
    EXPECT_EQ(state(), ContentStates::TEST_B_1);
    EXPECT_TRUE(driver.isVisible("Models/Hand_Ice/L_Hand"));
    EXPECT_FALSE(driver.find("Models/Hand")->activeInHierarchy());
    const auto icePack = [&] { return driver.get<MeshRenderer>("Models/Hand_Ice/Pack")->material()->color(); };
    const Color icePacksOwn = icePack();
    toCloseView(driver, "UI_IcePackStart", "cameraIcePack", ContentStates::TEST_B_3);
    const int iceStepsBefore = Log::count(iceStep);
    selectByGaze(driver, "Btn_IceSelect");
    EXPECT_TRUE(Logic::Instance()->isStartIcePack || state() == ContentStates::TEST_B_4);
    EXPECT_FALSE(driver.find("Btn_IceSelect")->activeInHierarchy());
    untilState(driver, ContentStates::TEST_B_4, "the ice pack's reaction");
    EXPECT_EQ(Log::count(iceStep) - iceStepsBefore, 151);
    EXPECT_FALSE(driver.find("Models/Punch")->activeInHierarchy());
    EXPECT_EQ(label(driver, "UI_Canvas_IcePack/UI_ThermoMeter/After_ThermoMeter", "Txt_Min"), "-10");
    checkAndCompare(driver);
    EXPECT_EQ(state(), ContentStates::TEST_B_5);
    expectReadings(driver, "UI_Canvas_IcePack", "18", "35", "-10", "35");
    selectByGaze(driver, "Btn_InSide");
    EXPECT_EQ(state(), ContentStates::TEST_B_6);
    EXPECT_TRUE(driver.isVisible("UI_Result_Ice"));
    EXPECT_TRUE(driver.isVisible("Models/Hand_Ice_InSide"));
    EXPECT_FALSE(driver.find("Models/Hand_Ice")->activeInHierarchy());
    // Inside the pack the burst pouch of water and the grains lie on the bag, where they lay within it and the pupil
    // saw a bare box.
    const auto topOf = [&](const Ref<Node>& part) { return part->get<MeshRenderer>()->bounds().max().y; };
    const float bagTop = topOf(driver.find("Hand_Ice_InSide/Bag"));
    for (const Ref<Node>& part : driver.find("Hand_Ice_InSide")->children()) {
        if (part->name() != "Bag") EXPECT_GT(topOf(part), bagTop + 0.005f) << part->name();
    }

    // A retry starts the pack again from its resting values, in the main view; the close button leaves.
    selectByGaze(driver, "UI_Canvas_Sub/UI_BottomBututon_Group/Btn_Retry");
    EXPECT_EQ(state(), ContentStates::TEST_B_1);
    EXPECT_EQ(Logic::Instance()->iceValue, 0.5f);
    EXPECT_EQ(ComponentInit::Instance()->iceEffect->hotIntensity, 0.5f);
    EXPECT_TRUE(driver.find("cameraIntro")->activeInHierarchy());
    // Back in the room the pack is blue again, where it stayed as black as the heat view had made it cold.
    EXPECT_TRUE(driver.isVisible("Models/Hand_Ice/Pack"));
    EXPECT_EQ(icePack(), icePacksOwn);
    selectByGaze(driver, "UI_Canvas/Btn_Close");
    driver.untilScene("Main");
}

INSTANTIATE_TEST_SUITE_P(, M231001070, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

/// The close button beside the two readings quits, even after a launch from the catalogue.
TEST(M231001070Handheld, TheCloseButtonBesideTheReadingsQuits) {
    Driver driver;
    start(driver, false);
    selectByGaze(driver, "Btn_Select_1");
    toCloseView(driver, "UI_HotPackStart", "cameraHotPack", ContentStates::TEST_A_3);
    shakeTheHotPack(driver);
    checkAndCompare(driver);
    selectByGaze(driver, "UI_Canvas_Sub/Btn_Close");
    driver.untilQuit(5);
}

/// A drag to the right turns the view to the left, as if the pupil pulled the scene along.
TEST(M231001070Handheld, ADragTurnsTheView) {
    Driver driver;
    start(driver, false);
    const Ref<Node> rig = driver.find("cameraIntro");
    const Vec3 before = rig->forward();
    driver.strokeAt(Vec2(640, 600), {Vec2(300, 0)});
    driver.wait(0.5f);
    const Vec3 after = rig->forward();
    EXPECT_LT(cross(before, after).y, -0.1f) << "turned to the left";
}

/// A heat view of a green and a red block on black, drawn into a small picture.
class M231001070HeatView : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"(
- Eye: {position: [0, 0, -5], Camera: {clear: Color, backgroundColor: "#000000", targetTexture: ~}}
- Green: {shape: cube, size: 1, position: [-1, 0, 0], material: {color: "#00ff00", emission: "#00ff00"}}
- Red: {shape: cube, size: 1, position: [1, 0, 0], material: {color: "#ff0000", emission: "#ff0000"}}
)");
        camera = driver.get<Camera>("Eye");
        camera->targetTexture = make<RenderTexture>(160, 90);
        view = camera->node().add<ThermalNightVisionImageEffect>();
        view->threshold = 0.3f;
        view->coldColor = Color(0, 0, 1, 1);
        view->midColor = Color(0.5f, 0.5f, 0.5f, 1);
        view->hotColor = Color(1, 1, 1, 1);
    }

    /// How far a pixel lies between the cold blue (0) and the hot white (1) of the palette above.
    float warmth(const String& name) {
        driver.step();
        const Vec3 at = name.empty() ? Vec3(0.5f, 0.95f, 0) : camera->worldToViewport(driver.find(name)->position());
        const Color pixel = camera->targetTexture->pixel(int(at.x * 160), int(at.y * 90));
        return (pixel.r + pixel.g) / 2;
    }

    Driver driver;
    Ref<Camera> camera;
    Ref<ThermalNightVisionImageEffect> view;
};

TEST_F(M231001070HeatView, TheSceneColoursTheViewAndColourTypeWeighsItsOwnColour) {
    // Brightness: red weighs more than green; black is the cold colour and nothing reaches above the hot one.
    EXPECT_LT(warmth(""), 0.05f);
    EXPECT_GT(warmth("Red"), warmth("Green") + 0.05f);

    // By colour, green is all that counts.
    view->type = ThermalNightVisionImageEffect::TYPE::COLOR;
    view->typeColorValue = Color(0, 1, 0, 1);
    EXPECT_GT(warmth("Green"), 0.95f);
    EXPECT_LT(warmth("Red"), 0.05f);

    // The two intensities spread their halves: at 0 each collapses onto the middle colour.
    view->hotIntensity = 0;
    EXPECT_NEAR(warmth("Green"), 0.5f, 0.05f);
    EXPECT_LT(warmth("Red"), 0.05f);
    view->coldIntensity = 0;
    EXPECT_NEAR(warmth("Red"), 0.5f, 0.05f);

    // Back to brightness, the intensities no longer spread it.
    view->type = ThermalNightVisionImageEffect::TYPE::LUMINANCE;
    EXPECT_GT(warmth("Red"), warmth("Green") + 0.05f);
}

TEST(M231001070Room, TheMainLightIsCalledForOnlyWhereTheRoomIsNotInItAlready) {
    Driver driver;
    driver.scene(R"(
- Room: {Animator: {Day: {}, MainLight: {length: 1}}}
)");
    const Ref<Animator> lights = driver.get<Animator>("Room");
    const Ref<Environments> room = driver.find("Room")->add<Environments>();
    driver.step();
    ASSERT_EQ(room->animator, lights);
    room->MainLight();
    driver.step();
    EXPECT_TRUE(lights->state().isName("MainLight"));
    room->MainLight();
    EXPECT_EQ(lights->getFloat("MainLight"), 0) << "no trigger left pending in the main light";
}

/// From 4:3 to 21:9 each pack's start notice lies clear of the exit button that comes with it at its right.
class M231001070OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M231001070OnEachScreen, EachPacksStartNoticeKeepsClearOfTheExitButton) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    for (const auto& [choice, panel] :
         {std::pair("Btn_Select_1", "UI_HotPackStart"), std::pair("Btn_Select_2", "UI_IcePackStart")}) {
        Driver driver;
        start(driver, false);
        selectByGaze(driver, choice);
        ASSERT_TRUE(driver.isVisible(String(panel) + "/Notice"));
        const Rect both = Sight::screenArea(*driver.find(String(panel) + "/Notice"))
                              ->intersection(*Sight::screenArea(*driver.find("UI_Canvas/Btn_Close")));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << panel << "'s notice meets the exit button";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, M231001070OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

// The choice of pack is read from the back of the room, on the screen and in each eye of the viewer: its notice
// stood 8 pixels high on a small tablet and the packs' names 7, so far off on the wall.
TEST(M231001070Subjects, TheChoiceOfPackIsLargeEnoughToReadFromTheBackOfTheRoom) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);
            for (const char* text : {"Notice/Title", "Notice/Text", "Toggle_Group/Btn_Select_1/Caption/Text",
                                     "Toggle_Group/Btn_Select_2/Caption/Text"}) {
                const String path = String("UI_SubjectSelect/") + text;
                driver.gaze(path);
                ASSERT_TRUE(driver.isVisible(path)) << path;
                EXPECT_GE(letterPixels(*driver.get<Text>(path)), ScreenCheck::smallestLetters) << path;
            }
            if (inViewer) {
                for (const char* part : {"Notice", "Toggle_Group/Btn_Select_1", "Toggle_Group/Btn_Select_2"}) {
                    const String path = String("UI_SubjectSelect/") + part;
                    driver.gaze(path);
                    driver.wait(0.2f);
                    EXPECT_EQ(outsideEachEye(*driver.find(path)), List<String>{});
                }
            }
        });
    }
}

/// Looks at each text of a board in turn, as the pupil reads it, and measures its letters.
void expectReadable(Driver& driver, const String& board, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        const String path = board + "/" + text;
        driver.gaze(path);
        ASSERT_TRUE(driver.isVisible(path)) << path;
        EXPECT_GE(letterPixels(*driver.get<Text>(path)), ScreenCheck::smallestLetters) << path;
    }
}

void expectMetersReadable(Driver& driver, const String& panel) {
    for (const char* meter : {"Before_ThermoMeter", "After_ThermoMeter"})
        expectReadable(driver, panel + "/UI_ThermoMeter/" + meter, {"Txt_Title", "Txt_Max", "Unit", "Txt_Min"});
}

// After the choice of pack every board stood 7 to 11 pixels high on a small tablet: the start panels and the exit on
// the wall at the back of the room, and the close views' prompts, readings and buttons behind the pack.
TEST(M231001070Boards, EveryBoardAfterTheChoiceOfPackReadsOnASmallTabletAndInEachEye) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);

            // The hot pack, from its start panel to its inside view.
            selectByGaze(driver, "Btn_Select_1");
            expectReadable(
                driver, "UI_Canvas",
                {"UI_HotPackStart/Notice/Title", "UI_HotPackStart/Notice/Text", "UI_HotPackStart/Btn_On/Caption/Text",
                 "Btn_Close/Caption/Text", "UI_BottomBututon_Group/CenterButton_Group/Btn_IcePack/Caption/Text"});
            selectByGaze(driver, "UI_HotPackStart/Btn_On");
            expectReadable(driver, "UI_Canvas_HotPack",
                           {"UI_HotPackShake/Notice/Title", "UI_HotPackShake/Notice/Text",
                            "UI_ThermoMeter/After_ThermoMeter/Txt_Max", "UI_ThermoMeter/After_ThermoMeter/Unit"});
            untilState(driver, ContentStates::TEST_A_3, "the shakes' state", 5);
            shakeTheHotPack(driver);
            driver.waitFor([&] { return driver.find("UI_Canvas_Sub/UI_CheckChanged")->activeInHierarchy(); },
                           "the check prompt", 3);
            expectReadable(driver, "UI_Canvas_Sub",
                           {"UI_CheckChanged/Notice/Title", "UI_CheckChanged/Notice/Text",
                            "UI_CheckChanged/Btn_On/Caption/Text", "Btn_Close/Caption/Text"});
            selectAtOnce(driver, "UI_Canvas_Sub/UI_CheckChanged/Btn_On");
            untilState(driver, ContentStates::TEST_A_5, "the readings", 3);
            expectMetersReadable(driver, "UI_Canvas_HotPack");
            expectReadable(driver, "UI_Canvas_Sub/UI_BottomBututon_Group",
                           {"Btn_Retry/Caption/Text", "Btn_InSide/Caption/Text", "Btn_Other1/Caption/Text"});
            selectByGaze(driver, "Btn_InSide");
            expectReadable(driver, "UI_Canvas_InSide", {"UI_Result_Hot/Title", "UI_Result_Hot/Text"});

            // Back at the wall, the close view's exit is still shown and read from the back of the room.
            selectByGaze(driver, "UI_Canvas_Sub/UI_BottomBututon_Group/Btn_Other1");
            untilState(driver, ContentStates::MAIN_01, "the subject panel", 3);
            expectReadable(driver, "UI_Canvas_Sub", {"Btn_Close/Caption/Text"});

            // The ice pack.
            selectByGaze(driver, "Btn_Select_2");
            expectReadable(
                driver, "UI_Canvas",
                {"UI_IcePackStart/Notice/Title", "UI_IcePackStart/Notice/Text", "UI_IcePackStart/Btn_On/Caption/Text",
                 "UI_BottomBututon_Group/CenterButton_Group/Btn_HotPack/Caption/Text"});
            selectByGaze(driver, "UI_IcePackStart/Btn_On");
            expectReadable(driver, "UI_Canvas_IcePack",
                           {"UI_IcePackShake/Notice/Title", "UI_IcePackShake/Notice/Text"});
            untilState(driver, ContentStates::TEST_B_3, "the strike's state", 5);
            expectReadable(driver, "UI_Canvas_Sub", {"Btn_IceSelect/Caption/Text"});
            selectByGaze(driver, "Btn_IceSelect");
            untilState(driver, ContentStates::TEST_B_4, "the ice pack's reaction");
            checkAndCompare(driver);
            untilState(driver, ContentStates::TEST_B_5, "the readings", 3);
            expectMetersReadable(driver, "UI_Canvas_IcePack");
            expectReadable(driver, "UI_Canvas_Sub/UI_BottomBututon_Group", {"Btn_Other2/Caption/Text"});
            selectByGaze(driver, "Btn_InSide");
            expectReadable(driver, "UI_Canvas_InSide", {"UI_Result_Ice/Title", "UI_Result_Ice/Text"});
        });
    }
}

// In the inside view the result's card stood on the readings' tops, its lower edge within two pixels of both meters:
// it keeps a clear gap above them.
TEST(M231001070Boards, TheInsideViewsResultStandsClearAboveTheReadings) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver, false);
        selectByGaze(driver, "Btn_Select_1");
        toCloseView(driver, "UI_HotPackStart", "cameraHotPack", ContentStates::TEST_A_3);
        shakeTheHotPack(driver);
        checkAndCompare(driver);
        untilState(driver, ContentStates::TEST_A_5, "the readings", 3);
        selectByGaze(driver, "Btn_InSide");
        ASSERT_TRUE(driver.isVisible("UI_Result_Hot"));
        const Rect card = *Sight::screenArea(*driver.find("UI_Result_Hot"));
        for (const char* meter : {"Before_ThermoMeter", "After_ThermoMeter"}) {
            const String path = String("UI_Canvas_HotPack/UI_ThermoMeter/") + meter;
            ASSERT_TRUE(driver.isVisible(path)) << path;
            EXPECT_GE(card.y - Sight::screenArea(*driver.find(path))->max().y, 12) << meter;
        }
    });
}

// The close view's prompts, the shake prompt and the check prompt, ended on the top edge of the After meter beneath
// them, as if the meter hung from the card: each keeps a clear gap above the meter.
TEST(M231001070Boards, TheCloseViewsPromptsStandClearAboveTheAfterMeter) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        const String meter = "UI_Canvas_HotPack/UI_ThermoMeter/After_ThermoMeter";
        const auto expectClear = [&](const String& prompt) {
            restHead(driver);
            driver.wait(0.2f);
            ASSERT_TRUE(driver.isVisible(prompt)) << prompt;
            ASSERT_TRUE(driver.isVisible(meter));
            EXPECT_GE(Sight::screenArea(*driver.find(prompt))->y - Sight::screenArea(*driver.find(meter))->max().y, 12)
                << prompt;
        };
        start(driver, false);
        selectByGaze(driver, "Btn_Select_1");
        selectByGaze(driver, "UI_HotPackStart/Btn_On");
        expectClear("UI_Canvas_HotPack/UI_HotPackShake/Notice");
        untilState(driver, ContentStates::TEST_A_3, "the shakes' state", 5);
        shakeTheHotPack(driver);
        driver.waitFor([&] { return driver.find("UI_Canvas_Sub/UI_CheckChanged")->activeInHierarchy(); },
                       "the check prompt", 3);
        expectClear("UI_Canvas_Sub/UI_CheckChanged/Notice");
    });
}

// In the viewer the close view's meters, at rest, ran past the inner edge of one eye each.
TEST(M231001070Boards, TheCloseViewsMetersLieWithinEachEyeAtRest) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver, true);
        selectByGaze(driver, "Btn_Select_1");
        toCloseView(driver, "UI_HotPackStart", "cameraHotPack", ContentStates::TEST_A_3);
        shakeTheHotPack(driver);
        checkAndCompare(driver);
        untilState(driver, ContentStates::TEST_A_5, "the readings", 3);
        restHead(driver);
        driver.wait(0.2f);
        for (const char* meter : {"Before_ThermoMeter", "After_ThermoMeter"}) {
            const String path = String("UI_Canvas_HotPack/UI_ThermoMeter/") + meter;
            ASSERT_TRUE(driver.isVisible(path)) << path;
            EXPECT_EQ(outsideEachEye(*driver.find(path)), List<String>{}) << meter;
        }
    });
}

// In the viewer the close view's exit stood so far to the right that a sliver of it showed at the edge of an eye in the
// close views and the inside view: wherever it is shown, the room too, the head at rest, it lies whole within each eye,
// or out of both, and off the line of sight.
TEST(M231001070Boards, TheCloseViewsExitLiesWholeInEachEyeOrOutOfBoth) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        const String exit = "UI_Canvas_Sub/Btn_Close";
        const auto expectWholeOrAway = [&](const char* view) {
            SCOPED_TRACE(view);
            restHead(driver);
            driver.wait(0.2f);
            ASSERT_TRUE(driver.find(exit)->activeInHierarchy());
            const Node& button = *driver.find(exit);
            if (!areaInEachEye(button).empty()) EXPECT_EQ(outsideEachEye(button), List<String>{});
            EXPECT_EQ(onEyeMiddles(button, 2), List<String>{});
        };
        start(driver, true);
        selectByGaze(driver, "Btn_Select_1");
        toCloseView(driver, "UI_HotPackStart", "cameraHotPack", ContentStates::TEST_A_3);
        shakeTheHotPack(driver);
        driver.waitFor([&] { return driver.find(exit)->activeInHierarchy(); }, "the exit", 3);
        expectWholeOrAway("the check");
        selectAtOnce(driver, "UI_Canvas_Sub/UI_CheckChanged/Btn_On");
        untilState(driver, ContentStates::TEST_A_5, "the readings", 3);
        expectWholeOrAway("the readings");
        selectByGaze(driver, "Btn_InSide");
        expectWholeOrAway("the inside view");
        selectByGaze(driver, "UI_Canvas_Sub/UI_BottomBututon_Group/Btn_Other1");
        untilState(driver, ContentStates::MAIN_01, "the subject panel", 3);
        expectWholeOrAway("the choice of pack");
        selectByGaze(driver, "Btn_Select_2");
        expectWholeOrAway("the room");
    });
}

}  // namespace
}  // namespace vq::app::m231001070

namespace vq::app::m231001070 {
namespace {

// The mode screen's note keeps "VR 안경에" on one line, where "VR" stood alone at the end of the first.
TEST(M231001070ModeScreen, TheNoteKeepsVrWithTheViewer) {
    Driver driver;
    driver.launch("m231001070");
    driver.until("시작", 30);
    driver.tap("시작");
    driver.until("어떻게 볼까요?");
    EXPECT_FALSE(partsOnLines(*driver.get<Text>("UI_Mode/Window/Text"), "VR", "안경에"));
}

}  // namespace
}  // namespace vq::app::m231001070
