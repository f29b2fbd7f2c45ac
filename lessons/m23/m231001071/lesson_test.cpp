#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m231001071/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m231001071 {

namespace {

using video_lobby::restHead;
using video_lobby::selectByGaze;

constexpr const char* mainScene = "m231001071_#01.Main";
constexpr const char* hudPath = "Static_UI_Canvas/UI_SpaceMode";

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

void untilState(Driver& driver, ContentStates expected, const String& what, float timeout = 60) {
    driver.waitFor([&] { return state() == expected; }, what, timeout);
}

String hudText(Driver& driver, const String& path) { return driver.get<Text>(String(hudPath) + "/" + path)->text(); }
String height(Driver& driver) { return hudText(driver, "Img_Altitude/Group_AltitudeValue/Txt_AltitudeValue"); }
String temperature(Driver& driver) {
    return hudText(driver, "Img_Temperature/Group_TemperatureValue/Txt_TemperatureValue");
}
/// The one label of "Group_Status" that shows, or "" when none does.
String statusLabel(Driver& driver) {
    for (const Ref<Node>& label : driver.find(String(hudPath) + "/Group_Status")->children()) {
        if (label->activeInHierarchy()) return label->name();
    }
    return "";
}
bool isGreen(Driver& driver, const String& mark) {
    return driver.find(String(hudPath) + "/Event_Check/" + mark)->get<Image>()->color == Color(0, 1, 0.3607843f, 1);
}

/// From the start's button through the six panels of the climb until the card of the mission's success.
void climbToTheTop(Driver& driver) {
    selectByGaze(driver, "UI_Start/Btn_Start");
    for (const String panel : {"UI_Cloud", "UI_Plane", "UI_Ozone", "UI_Balloon", "UI_Meteor", "UI_Aurora"}) {
        driver.until(panel + "/Btn_OzoneCheck", 150);
        selectByGaze(driver, panel + "/Btn_OzoneCheck");
    }
    driver.until("UI_MissionComplete/Img_BG/Btn_Graph", 200);
}

/// From the title through the mode choice and the index's start to the climb's first panel.
void start(Driver& driver, bool inViewer) {
    driver.launch("m231001071");
    driver.until("시작하기", 30);
    driver.tap("시작하기");
    driver.tap(inViewer ? "Btn_VR" : "Btn_Screen");
    driver.until("Btn_Next", 5);
    EXPECT_EQ(Stereo::isActive(), inViewer);
    if (inViewer) {
        // The index's own ring: a still gaze chooses nothing, a dwell on the button leaves.
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Btn_Next");
        driver.wait(2.2f);
    } else {
        driver.tap("Btn_Next");
    }
    driver.untilScene(mainScene, 30);
    EXPECT_EQ(Stereo::isActive(), inViewer) << "the climb keeps the chosen view";
    // The device turns the view by the head tracking in the handheld view; in the viewer the head does.
    EXPECT_EQ(driver.get<program_kit::XRRotate>("MainCamera")->isTracking, !inViewer);
    untilState(driver, ContentStates::INTRO_1_01, "the mission panel", 5);
}

/// Waits for the panel of a thing met on the way and checks it by gaze.
void check(Driver& driver, const String& panel, ContentStates next) {
    driver.until(panel + "/Btn_OzoneCheck");
    selectByGaze(driver, panel + "/Btn_OzoneCheck");
    EXPECT_FALSE(driver.find(panel)->activeInHierarchy()) << panel;
    EXPECT_EQ(state(), next) << panel;
}

/// Where the card of a panel before the pupil, or its check button, meets a part of the head-up panel,
/// on the screen or in an eye.
List<String> overHud(Driver& driver, const String& panel, const List<String>& parts = {"Img_BG"}) {
    DrawnRecord::survey();
    List<String> meets;
    for (const String& own : parts) {
        for (const String part : {"Slider_AltitudeMeter/Background", "Slider_Atmospheric/Background", "Event_Check",
                                  "Img_Altitude", "Img_Temperature", "Panel_SpaceStation"}) {
            for (const DrawnShape& mine : DrawnRecord::of(*driver.get<Image>(panel + "/" + own))) {
                for (const DrawnShape& hud : DrawnRecord::of(*driver.get<Image>(String(hudPath) + "/" + part))) {
                    if (hud.eye == mine.eye && hud.area.overlaps(mine.body()))
                        meets.add(panel + "/" + own + " over " + part + " in eye " + toText(int(mine.eye)));
                }
            }
        }
    }
    return meets;
}

class M231001071 : public testing::TestWithParam<bool> {};

TEST_P(M231001071, ClimbsTo400KmWithTheHeightTheLayerTheTemperatureAndTheFrostFollowing) {
    Driver driver;
    Log::record();
    start(driver, GetParam());

    selectByGaze(driver, "UI_Mission/Img_BG/Btn_Confirm");
    EXPECT_EQ(state(), ContentStates::INTRO_1_02);
    EXPECT_TRUE(driver.find(String(hudPath) + "/Img_Aim")->activeInHierarchy());
    EXPECT_EQ(height(driver), "0");
    EXPECT_EQ(temperature(driver), "15");
    EXPECT_EQ(statusLabel(driver), "Txt_State_0");
    EXPECT_FALSE(driver.find("UI_Start")->activeInHierarchy()) << "the start waits for the narration";
    driver.until("UI_Start/Btn_Start");
    driver.gaze("UI_Start/Img_BG/Text");
    EXPECT_EQ(overHud(driver, "UI_Start"), List<String>{});
    selectByGaze(driver, "UI_Start/Btn_Start");
    EXPECT_TRUE(driver.isVisible("UI_Countdown"));
    untilState(driver, ContentStates::TROPO_1_01, "the launch", 6);

    // The troposphere: the cloud waits with the Earth paused at 2 km, and the air cools with the height.
    driver.until("UI_Cloud/Btn_OzoneCheck");
    EXPECT_EQ(height(driver), "2");
    EXPECT_EQ(statusLabel(driver), "Txt_State_0-10");
    EXPECT_EQ(driver.get<Earth>()->animator->speed, 0);
    EXPECT_TRUE(driver.isVisible(String(hudPath) + "/Slider_AltitudeMeter/Background/LayerGroup/Layer1"));
    check(driver, "UI_Cloud", ContentStates::TROPO_1_01_2);
    EXPECT_TRUE(isGreen(driver, "Group1/EventImg1"));
    EXPECT_EQ(driver.get<Earth>()->animator->speed, 1);
    untilState(driver, ContentStates::STRATO_1_01, "the stratosphere");
    EXPECT_EQ(height(driver), "10");
    driver.waitFor([&] { return temperature(driver) == "-56"; }, "-56 degrees at 10 km", 2);
    EXPECT_GT(driver.get<MobileFrost>()->Vignette, 0.1f) << "frost below -10 degrees";

    // The stratosphere: the plane, the ozone layer while the Earth moves on, and the balloon.
    check(driver, "UI_Plane", ContentStates::STRATO_1_01_2);
    EXPECT_EQ(statusLabel(driver), "Txt_State_10-50");
    EXPECT_TRUE(isGreen(driver, "Group2/EventImg1"));
    driver.until("UI_Ozone/Btn_OzoneCheck");
    EXPECT_EQ(driver.get<Earth>()->animator->speed, 1);
    check(driver, "UI_Ozone", ContentStates::STRATO_1_02);
    EXPECT_TRUE(driver.isVisible(String(hudPath) + "/Panel_Ozone"));
    check(driver, "UI_Balloon", ContentStates::STRATO_1_03);
    EXPECT_EQ(height(driver), "30");
    EXPECT_TRUE(isGreen(driver, "Group2/EventImg3"));

    // The mesosphere and its meteor; the air warmed in the stratosphere cools again.
    check(driver, "UI_Meteor", ContentStates::MESO_1_01_2);
    EXPECT_EQ(statusLabel(driver), "Txt_State_50-80");
    EXPECT_TRUE(driver.isVisible(String(hudPath) + "/Event_Check/Group3"));
    EXPECT_FALSE(driver.find(String(hudPath) + "/Event_Check/Group2")->activeInHierarchy());
    untilState(driver, ContentStates::THERMO_1_01, "the thermosphere", 90);
    EXPECT_EQ(height(driver), "80");
    driver.waitFor([&] { return temperature(driver) == "-90"; }, "-90 degrees at 80 km", 2);

    // The thermosphere: the aurora, then the temperature beyond measure above 120 km.
    check(driver, "UI_Aurora", ContentStates::THERMO_1_02_2);
    EXPECT_EQ(statusLabel(driver), "Txt_State_80-500");
    driver.waitFor([&] { return height(driver) == "150"; }, "150 km", 30);
    EXPECT_TRUE(driver.isVisible(String(hudPath) + "/Panel_OverTemperature"));
    EXPECT_FALSE(driver.find(String(hudPath) + "/Img_Temperature/Group_TemperatureValue/Txt_TemperatureValue")
                     ->activeInHierarchy());
    EXPECT_EQ(driver.get<MobileFrost>()->Vignette, 0) << "no frost in the hot thermosphere";

    // The space station, the graph, and a retry that starts again at the mission panel.
    untilState(driver, ContentStates::END_1_01, "the space station", 120);
    EXPECT_EQ(height(driver), "400");
    EXPECT_EQ(statusLabel(driver), "") << "no label above 350 km";
    EXPECT_FALSE(driver.isVisible(String(hudPath) + "/Group_Status")) << "nor the label's plate, left empty";
    EXPECT_FALSE(driver.isVisible(String(hudPath) + "/Panel_OverTemperature"));
    EXPECT_TRUE(driver.isVisible(String(hudPath) + "/Panel_SpaceStation"));
    driver.until("UI_MissionComplete/Img_BG/Btn_Graph");
    driver.gaze("UI_MissionComplete/Img_BG/Text");
    EXPECT_EQ(overHud(driver, "UI_MissionComplete"), List<String>{});
    selectByGaze(driver, "UI_MissionComplete/Img_BG/Btn_Graph");
    EXPECT_TRUE(driver.isVisible("UI_EndGraph/Img_BG/Graph"));
    selectByGaze(driver, "UI_EndGraph/Img_BG/Btn_Retry");
    EXPECT_EQ(state(), ContentStates::INTRO_1_01);
    EXPECT_FALSE(driver.find(hudPath)->activeInHierarchy());
    EXPECT_EQ(height(driver), "0");
    EXPECT_EQ(temperature(driver), "15");
    EXPECT_TRUE(
        driver.find(String(hudPath) + "/Img_Temperature/Group_TemperatureValue/Txt_TemperatureValue")->active());
    EXPECT_TRUE(isGreen(driver, "Group4/EventImg1")) << "the marks of the first flight stay";

    // A second pass by the start panel binds no second exit: one press leaves once, for the catalogue.
    selectByGaze(driver, "UI_Mission/Img_BG/Btn_Confirm");
    selectByGaze(driver, "Btn_Quit_Player");
    driver.untilScene("Main", 10);
    EXPECT_EQ(Log::count("*** [Exit] OnKessaPlay"), 1);
    EXPECT_FALSE(findComponent<manager_kit::Frax_Manager_Program>()) << "the program manager goes with the lesson";
}

TEST_P(M231001071, ADragAfterTheDevicesTurnCountsThatTurnOnce) {
    Driver driver;
    start(driver, GetParam());
    video_lobby::expectADragCountsTheDeviceOnce(driver, "CameraRig", "MainCamera");
    EXPECT_LT(angleBetween(driver.find("MainCamera")->localRotation(), Stereo::headRotation()), 0.5f)
        << "the head tracking alone turns the camera under the rig";
}

/// Where the gaze's dot, with the head at rest, meets the words of a card before the pupil, on the screen or in an eye.
List<String> dotOnWords(Driver& driver, const String& card, bool inViewer) {
    restHead(driver);
    driver.holdStill(1);
    Sight::lookAgain();
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("GazePointer/Img_Gaze"));
    if (dots.size() != (inViewer ? 2u : 1u)) return {"the dot is not drawn in each eye"};
    List<String> meets;
    for (const char* words : {"Title", "Text"}) {
        for (const DrawnShape& letters : DrawnRecord::of(*driver.get<Graphic>(card + "/Img_BG/" + words))) {
            for (const DrawnShape& dot : dots) {
                if (dot.eye == letters.eye && dot.area.overlaps(letters.area))
                    meets.add(card + "/Img_BG/" + words + " in eye " + toText(int(dot.eye)));
            }
        }
    }
    return meets;
}

// While the pupil reads the mission's card and, at the top, the card of its success, the gaze's dot stands in the
// card's blank band below the words, on the screen and in each eye, where it lay on the middle of their last line.
TEST_P(M231001071, TheGazesDotRestsClearOfTheMissionCardsWords) {
    Driver driver;
    start(driver, GetParam());
    driver.until("UI_Mission/Img_BG/Btn_Confirm");
    EXPECT_EQ(dotOnWords(driver, "UI_Mission", GetParam()), List<String>{});
    selectByGaze(driver, "UI_Mission/Img_BG/Btn_Confirm");
    climbToTheTop(driver);
    EXPECT_EQ(dotOnWords(driver, "UI_MissionComplete", GetParam()), List<String>{});
}

/// The shown buttons of a panel whose faces lie within 6 hundredths of the picture's height of the gaze's dot, on the
/// screen or in an eye: where a look that lingers after a choice would make the next.
List<String> waysUnderTheDot(Driver& driver, const String& panel) {
    DrawnRecord::survey();
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("GazePointer/Img_Gaze"));
    if (dots.empty()) return {"the dot is not drawn"};
    List<String> near;
    for (const Ref<Button>& way : driver.find(panel)->getAllInChildren<Button>()) {
        const Ref<Graphic> graphic = way->node().get<Graphic>();
        if (!graphic) continue;
        for (const DrawnShape& face : DrawnRecord::of(*graphic)) {
            for (const DrawnShape& dot : dots) {
                const Vec2 middle = dot.area.center();
                const float dx = std::max({face.area.x - middle.x, 0.0f, middle.x - face.area.max().x}),
                            dy = std::max({face.area.y - middle.y, 0.0f, middle.y - face.area.max().y});
                if (dot.eye == face.eye && std::hypot(dx, dy) < 0.06f * face.picture.height)
                    near.add(formatText("{0} {1} px from the dot in eye {2}", way->node().path(), std::hypot(dx, dy),
                                        int(dot.eye)));
            }
        }
    }
    return near;
}

// Each way on comes clear of where the eyes made the last choice, on the screen and in each eye, all the way up: the
// closing graph's way out lay where the graph's button had been, under the eyes that had just chosen it, and a pupil
// who looked on there left the lesson.
TEST_P(M231001071, EachWayOnComesClearOfWhereTheEyesMadeTheLastChoice) {
    Driver driver;
    start(driver, GetParam());
    const auto choose = [&](const String& way, const String& panel, const String& next) {
        selectByGaze(driver, way);
        driver.until(panel + "/" + next, 200);
        EXPECT_EQ(waysUnderTheDot(driver, panel), List<String>{}) << "after " << way;
    };
    choose("UI_Mission/Img_BG/Btn_Confirm", "UI_Start", "Btn_Start");
    String last = "UI_Start/Btn_Start";
    for (const String panel : {"UI_Cloud", "UI_Plane", "UI_Ozone", "UI_Balloon", "UI_Meteor", "UI_Aurora"}) {
        choose(last, panel, "Btn_OzoneCheck");
        last = panel + "/Btn_OzoneCheck";
    }
    choose(last, "UI_MissionComplete", "Img_BG/Btn_Graph");
    choose("UI_MissionComplete/Img_BG/Btn_Graph", "UI_EndGraph", "Img_BG/Btn_Quit");
    choose("UI_EndGraph/Img_BG/Btn_Retry", "UI_Mission", "Img_BG/Btn_Confirm");
}

INSTANTIATE_TEST_SUITE_P(Modes, M231001071, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Viewer" : "Handheld"; });

// The name of the layer climbed through stood bare in its own colour over the sky, pale blue on the blue of the
// troposphere and white on the pale sky at the ground, too faint to read: on its plate it stands out, under the sky
// and against space alike.
TEST(M231001071Layers, TheLayersNameStandsOutFromTheSky) {
    Driver driver;
    start(driver, false);
    const auto contrast = [&](const char* label) {
        return letterContrast(*driver.get<Text>(String(hudPath) + "/Group_Status/" + label));
    };
    selectByGaze(driver, "UI_Mission/Img_BG/Btn_Confirm");
    driver.until(String(hudPath) + "/Group_Status/Txt_State_0");
    EXPECT_GE(contrast("Txt_State_0"), 4.5f);
    selectByGaze(driver, "UI_Start/Btn_Start");
    for (const auto& [panel, label] : {std::pair{"UI_Cloud", "Txt_State_0-10"}, {"UI_Plane", "Txt_State_10-50"}}) {
        driver.until(String(panel) + "/Btn_OzoneCheck");
        EXPECT_EQ(statusLabel(driver), label);
        EXPECT_GE(contrast(label), 4.5f) << label;
        selectByGaze(driver, String(panel) + "/Btn_OzoneCheck");
    }
}

class M231001071Screens : public testing::TestWithParam<std::tuple<bool, Vec2>> {};

// The start's button stood below its card, under the height's plate and the checklist as the pupil read the card, and
// on a 4:3 tablet the check buttons' captions hung from the cards over the checklist: they lie in the cards' feet.
TEST_P(M231001071Screens, ThePanelsMetOnTheWayLieBetweenTheGauges) {
    const auto [inViewer, size] = GetParam();
    ScreenSize screen(int(size.x), int(size.y));
    Driver driver;
    start(driver, inViewer);
    selectByGaze(driver, "UI_Mission/Img_BG/Btn_Confirm");
    driver.until("UI_Start/Btn_Start");
    driver.gaze("UI_Start/Img_BG/Text");
    driver.wait(0.5f);
    EXPECT_EQ(overHud(driver, "UI_Start", {"Img_BG", "Btn_Start", "Btn_Start/Caption"}), List<String>{});
    selectByGaze(driver, "UI_Start/Btn_Start");
    for (const String panel : {"UI_Cloud", "UI_Plane"}) {
        driver.until(panel + "/Btn_OzoneCheck");
        driver.gaze(panel + "/Img_BG/Text");  // to read it
        driver.wait(0.5f);
        EXPECT_EQ(overHud(driver, panel, {"Img_BG", "Btn_OzoneCheck", "Btn_OzoneCheck/Caption"}), List<String>{});
        if (inViewer)
            EXPECT_EQ(outsideEachEye(*driver.find(String(hudPath) + "/Slider_AltitudeMeter")), List<String>{});
        selectByGaze(driver, panel + "/Btn_OzoneCheck");
    }
}

// At the top, on the screen and in each eye of the viewer: the graph button's caption hung below the mission's card
// over the checklist as the pupil read the card, and the closing graph's panel, larger than the cards and with its
// graph to one side, lay under the altitude gauge and the checklist as the pupil looked at the graph; the names of
// the layers and the axes on the graph stood 6 to 9 pixels high; and with the head at rest the graph's panel ran over
// the foot of the banner of the arrival at the space station above it.
TEST_P(M231001071Screens, TheClosingPanelsLieBetweenTheGaugesAsThePupilReadsThem) {
    const auto [inViewer, size] = GetParam();
    ScreenSize screen(int(size.x), int(size.y));
    Driver driver;
    start(driver, inViewer);
    selectByGaze(driver, "UI_Mission/Img_BG/Btn_Confirm");
    climbToTheTop(driver);
    driver.gaze("UI_MissionComplete/Img_BG/Text");
    driver.wait(0.5f);
    EXPECT_EQ(overHud(driver, "UI_MissionComplete", {"Img_BG", "Img_BG/Btn_Graph", "Img_BG/Btn_Graph/Caption"}),
              List<String>{});
    selectByGaze(driver, "UI_MissionComplete/Img_BG/Btn_Graph");
    driver.rest();
    driver.wait(1.0f);
    EXPECT_EQ(overHud(driver, "UI_EndGraph", {"Img_BG", "Img_BG/Btn_Retry", "Img_BG/Btn_Quit"}), List<String>{})
        << "with the head at rest";
    driver.gaze("UI_EndGraph/Img_BG/Graph");
    driver.wait(0.5f);
    EXPECT_EQ(overHud(driver, "UI_EndGraph", {"Img_BG", "Img_BG/Btn_Retry", "Img_BG/Btn_Quit"}), List<String>{});
    if (inViewer) EXPECT_EQ(outsideEachEye(*driver.find("UI_EndGraph/Img_BG")), List<String>{});
    // The names of the layers and of the axes painted on the graph; a line of Hangul inks some nine tenths of its
    // letters' height.
    const Ref<Image> graph = driver.get<Image>("UI_EndGraph/Img_BG/Graph");
    Shared<Texture> picture = graph->sprite();
    if (picture->atlas) picture = picture->atlas;
    const auto inks = paintedTexts(*picture);
    EXPECT_EQ(inks.size(), 6u);
    for (const DrawnShape& shape : DrawnRecord::of(*graph)) {
        const float shown = shape.whole.height / picture->paintedSize().y;
        for (const auto& [text, ink] : inks)
            EXPECT_GE(ink.height * shown / 0.9f, ScreenCheck::smallestLetters) << text << " in eye " << int(shape.eye);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, M231001071Screens,
                         testing::Combine(testing::Values(false, true),
                                          testing::Values(Vec2(1024, 768), Vec2(1024, 600), Vec2(1280, 720),
                                                          Vec2(2160, 1080), Vec2(2560, 1080))),
                         [](const testing::TestParamInfo<std::tuple<bool, Vec2>>& info) {
                             const Vec2 size = std::get<1>(info.param);
                             return String(std::get<0>(info.param) ? "Viewer" : "Handheld") + toText(int(size.x)) +
                                    "x" + toText(int(size.y));
                         });

// In each eye of the viewer the head-up panel's words stood 8 to 12 pixels high on a small tablet and a wide phone as
// the panel came up, the captions beside their values on plates too narrow for larger letters: with each caption above
// its value, every word the panel shows reads from its first frame on, and its plates lie whole in each eye.
class M231001071HudWords : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M231001071HudWords, ThePanelsWordsReadInEachEyeOfTheViewer) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    start(driver, true);
    // From the mission's confirm on, the screen is checked after each act and at the gaze's choice, letters too: a
    // fault throws.
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.gaze("UI_Mission/Img_BG/Btn_Confirm");
    driver.wait(3);
    driver.until(String(hudPath) + "/Img_Altitude");
    for (const char* part : {"Img_Altitude", "Img_Temperature", "Group_Status", "Slider_AltitudeMeter"})
        EXPECT_EQ(outsideEachEye(*driver.find(String(hudPath) + "/" + part)), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, M231001071HudWords,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(2960, 1440)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return toText(info.param.first) + "x" + toText(info.param.second);
                         });

// Held in the hand, the height's and the temperature's plates ran past the foot of a wide screen, cut there under their
// values: the panel's plates and the checklist lie whole on the screen, from a 4:3 tablet to a 21:9 phone.
TEST(M231001071HudOnScreen, ThePanelsPlatesLieWholeOnTheScreen) {
    onEachScreen({{1024, 768}, {1366, 768}, {2560, 1080}}, [](Driver& driver, int, int) {
        start(driver, false);
        selectByGaze(driver, "UI_Mission/Img_BG/Btn_Confirm");
        driver.until(String(hudPath) + "/Img_Altitude");
        DrawnRecord::survey();
        for (const char* part : {"Img_Altitude", "Img_Temperature", "Event_Check", "Group_Status"}) {
            const Ref<Graphic> plate = driver.get<Graphic>(String(hudPath) + "/" + part);
            const std::vector<DrawnShape> drawn = DrawnRecord::of(*plate);
            ASSERT_FALSE(drawn.empty()) << part;
            for (const DrawnShape& shape : drawn) {
                EXPECT_GE(shape.whole.y, shape.picture.y - 1) << part;
                EXPECT_LE(shape.whole.max().y, shape.picture.max().y + 1) << part;
            }
        }
    });
}

// On the climb, the buttons' captions read on a small tablet and a wide phone, before the eyes and in each eye of the
// viewer: the mission's confirm stood just under 12 pixels high on the small tablet, like the other buttons of the
// canvas before the eyes.
class M231001071Captions : public testing::TestWithParam<std::tuple<bool, int, int>> {};

TEST_P(M231001071Captions, TheButtonsCaptionsAreLargeEnoughToRead) {
    const auto [inViewer, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    const auto readable = [&](const String& button) {
        const String text = button + "/Caption/Text";
        // Out of sight where the eyes rest, below the view to the right, as the way out stands.
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 60);
        video_lobby::readCaptionAndLookAway(driver, text, [&] {
            driver.until(button, 5);
            ASSERT_TRUE(driver.isVisible(text)) << text;
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        });
    };
    start(driver, inViewer);
    readable("UI_Mission/Img_BG/Btn_Confirm");
    selectByGaze(driver, "UI_Mission/Img_BG/Btn_Confirm");
    readable("Btn_Quit_Player");
    readable("UI_Start/Btn_Start");
    selectByGaze(driver, "UI_Start/Btn_Start");
    const std::pair<const char*, ContentStates> panels[] = {
        {"UI_Cloud", ContentStates::TROPO_1_01_2}, {"UI_Plane", ContentStates::STRATO_1_01_2},
        {"UI_Ozone", ContentStates::STRATO_1_02},  {"UI_Balloon", ContentStates::STRATO_1_03},
        {"UI_Meteor", ContentStates::MESO_1_01_2}, {"UI_Aurora", ContentStates::THERMO_1_02_2}};
    for (const auto& [panel, next] : panels) {
        readable(panel + String("/Btn_OzoneCheck"));
        check(driver, panel, next);
    }
    untilState(driver, ContentStates::END_1_01, "the space station", 200);
    readable("UI_MissionComplete/Img_BG/Btn_Graph");
    selectByGaze(driver, "UI_MissionComplete/Img_BG/Btn_Graph");
    for (const char* button : {"UI_EndGraph/Img_BG/Btn_Retry", "UI_EndGraph/Img_BG/Btn_Quit"}) readable(button);
}

INSTANTIATE_TEST_SUITE_P(Views, M231001071Captions,
                         testing::Values(std::tuple(false, 1024, 600), std::tuple(true, 1024, 600),
                                         std::tuple(false, 2400, 1080), std::tuple(true, 2400, 1080)),
                         [](const testing::TestParamInfo<std::tuple<bool, int, int>>& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Handheld") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

// The index's card is read in the viewer before the climb: its words stood 11 pixels high in each eye of a small
// tablet.
TEST(M231001071Index, TheIndexCardReadsInEachEyeOfTheViewer) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m231001071");
        // Launched again in one run, the lesson opens on the choice of view.
        driver.waitFor([&] { return driver.isVisible("시작하기") || driver.isVisible("Btn_VR"); }, "the title", 30);
        if (driver.isVisible("시작하기")) driver.tap("시작하기");
        driver.tap("Btn_VR");
        driver.until("Btn_Next", 5);
        driver.gaze("MainUI/Card/Text");
        driver.wait(0.5f);
        for (const char* text : {"Heading", "Text", "Btn_Next/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(String("MainUI/Card/") + text)), ScreenCheck::smallestLetters)
                << text;
        EXPECT_EQ(outsideEachEye(*driver.find("MainUI/Card")), List<String>{});
    });
}

// The mission card stands before the pupil while the gaze circle rests in the middle of the view: its words lie above
// the circle and its button below, where the circle sat on the second line of the words.
TEST(M231001071Index, TheGazeCircleRestsClearOfTheMissionCardsWords) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int height) {
        driver.launch("m231001071");
        driver.waitFor([&] { return driver.isVisible("시작하기") || driver.isVisible("Btn_VR"); }, "the title", 30);
        if (driver.isVisible("시작하기")) driver.tap("시작하기");
        driver.tap("Btn_Screen");
        driver.until("Btn_Next", 5);
        driver.wait(0.5f);
        const Rect dot = *Sight::screenArea(*driver.find("Main Camera/Overlay/Dot"));
        for (const char* part : {"Heading", "Text", "Btn_Next"})
            EXPECT_FALSE(dot.overlaps(*Sight::screenArea(*driver.find(String("MainUI/Card/") + part))))
                << part << " at " << width << " x " << height;
    });
}

}  // namespace

/// The height only rises: a newer, lower climb leaves it where the higher one has brought it.
TEST(M231001071Panel, TheHeightOnlyRisesAndTheTemperatureFollowsItsBands) {
    Driver driver;
    driver.launch("m231001071");
    driver.until("시작하기", 30);
    driver.tap("시작하기");
    driver.tap("Btn_Screen");
    driver.tap("Btn_Next");
    driver.untilScene(mainScene, 30);
    driver.wait(0.5f);
    const Ref<UI_SpaceMode> panel = UI_SpaceMode::Instance();
    panel->node().show();
    driver.step();
    const Ref<TemperatureHandler> air = TemperatureHandler::Instance();
    panel->ChangeHeight(10, 1);
    driver.wait(0.5f);
    panel->ChangeHeight(6, 0.2f);
    driver.wait(0.3f);
    EXPECT_GE(panel->CurrentHeight().value(), 5) << "a lower climb never lowers the height";
    driver.wait(0.4f);
    EXPECT_EQ(panel->CurrentHeight().value(), 10);
    EXPECT_EQ(driver.text(String(hudPath) + "/Img_Temperature/Group_TemperatureValue/Txt_TemperatureValue"), "-56")
        << "ten steps of -7.1, held at the band's lowest";
    EXPECT_FLOAT_EQ(panel->slider_currentHeight->value(), 0.15f);

    // A reset during a temperature step lands on 15.
    panel->ChangeHeight(11, 2);
    driver.wait(0.1f);
    air->ChangeOuterTempurature(-80, 5);
    driver.wait(0.5f);
    air->Initialize();
    EXPECT_EQ(air->CurrentOuterTmp(), 15);
    EXPECT_EQ(driver.text(String(hudPath) + "/Img_Temperature/Group_TemperatureValue/Txt_TemperatureValue"), "15");

    // The frost at its limits.
    const Ref<MobileFrost> frost = driver.get<MobileFrost>();
    for (const auto& [degrees, vignette, transparency] : List<std::tuple<float, float, float>>{
             {-10, 0, 0}, {-11, 0.11f, 0.345f}, {-50, 0.45f, 0.15f}, {-90, 0.45f, 0.05f}}) {
        frost->follow(degrees);
        EXPECT_NEAR(frost->Vignette, vignette, 1e-5f) << degrees;
        EXPECT_NEAR(frost->Transparency, transparency, 1e-5f) << degrees;
    }
}

}  // namespace vq::app::m231001071
