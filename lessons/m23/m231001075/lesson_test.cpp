#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m231001075/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m231001075 {
namespace {

using video_lobby::selectByGaze;

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

void untilState(Driver& driver, ContentStates expected, const String& what, float timeout = 20) {
    driver.waitFor([&] { return state() == expected; }, what, timeout);
}

/// Title, view, briefing and mission: the search starts.
void start(Driver& driver, bool isHMD) {
    driver.launch("m231001075");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.tap(isHMD ? "Btn_HMD" : "Btn_3D");
    untilState(driver, ContentStates::MAIN_1_01, "the briefing", 3);
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_TRUE(driver.isVisible("UI_Briefing"));
    untilState(driver, ContentStates::MAIN_1_02, "the mission");
    EXPECT_FALSE(driver.isVisible("UI_Briefing"));
    selectByGaze(driver, "Btn_Start_Text/Btn_Start");
    EXPECT_EQ(state(), ContentStates::MAIN_2_01);
    EXPECT_TRUE(driver.isVisible("Txt_Description"));
    EXPECT_TRUE(driver.isVisible("UI_MenuButtons_Group/Btn_Storage"));
}

/// Holds the item in the middle of the view until the robot has analysed it.
void pick(Driver& driver, const String& root) {
    driver.holdStill(Driver::stillSeconds);
    driver.gaze(root + "/rotate");
    driver.waitFor([] { return bool(CleanerRobot::Instance()->selectedItem); }, "the robot's selection", 1);
    EXPECT_EQ(driver.text("Txt_Description"), CleanerRobot::targetSelect);
    untilState(driver, ContentStates::MAIN_3_01, "the detail of " + root, 8);
    // The popup opens below the orbits, nothing of it where the eyes rest.
    driver.holdStill(Driver::stillSeconds);
}

/// From the detail, through the speed check, to the catch at that speed.
void tryCatch(Driver& driver, const String& suffix, const String& speed) {
    driver.gaze("UI_Popup_Detail/Txt_Title_" + suffix);
    EXPECT_TRUE(driver.isVisible("UI_Popup_Detail/Txt_Title_" + suffix));
    EXPECT_TRUE(driver.isVisible("Img_Detail_" + suffix));
    EXPECT_FALSE(driver.isVisible("Btn_SpeedControl"));
    EXPECT_FALSE(driver.isVisible("Btn_Touch"));
    selectByGaze(driver, "Btn_SpeedCheck");
    EXPECT_EQ(state(), ContentStates::MAIN_4_01);
    EXPECT_TRUE(driver.isVisible("Img_SequenceImages_" + suffix));
    selectByGaze(driver, "Btn_Graph");
    EXPECT_TRUE(driver.isVisible("Img_Graph_" + suffix));
    EXPECT_FALSE(driver.isVisible("Img_SequenceImages_" + suffix));
    selectByGaze(driver, "UI_Popup_SpeedCheck/Btn_Close");
    EXPECT_EQ(state(), ContentStates::MAIN_3_01);
    selectByGaze(driver, "Btn_SpeedControl");
    EXPECT_TRUE(driver.isVisible("UI_SpeedControl"));
    selectByGaze(driver, "Btn_Speed" + speed);
    EXPECT_FALSE(driver.isVisible("UI_SpeedControl"));
    EXPECT_EQ(driver.get<Text>("Txt_SpeedValue")->text(), speed.substr(0, 1) + "." + speed.substr(1));
    selectByGaze(driver, "Btn_Touch");
    EXPECT_FALSE(driver.isVisible("UI_Popup_Detail"));
}

class M231001075 : public testing::TestWithParam<bool> {};

TEST_P(M231001075, CatchesEachPieceOfDebrisOnlyAtItsOwnSpeed) {
    Driver driver;
    Log::record();
    start(driver, GetParam());
    // The lesson's machine runs silently on a runner of its own name.
    EXPECT_TRUE(findNode("m231001075_Kelt.StateMachine.Runner"));
    EXPECT_EQ(Log::count("ChangeState"), 0);

    // Looking away before the dwell ends lets the item go.
    driver.gaze("Root_Camera/rotate");
    driver.wait(1);
    EXPECT_TRUE(CleanerRobot::Instance()->selectedItem);
    driver.turn(0, -45);
    driver.wait(3);
    EXPECT_FALSE(CleanerRobot::Instance()->selectedItem);
    EXPECT_EQ(state(), ContentStates::MAIN_2_01);
    EXPECT_EQ(driver.text("Txt_Description"), CleanerRobot::targetDesc);

    // The gloves move at 7.2 km/s: at 7.8 the robot misses, and they go back on their orbit.
    pick(driver, "Root_Gloves");
    tryCatch(driver, "Tolberd_Gloves", "78");
    driver.until("UI_Failed", 5);
    untilState(driver, ContentStates::MAIN_2_01, "the search after the miss", 10);
    EXPECT_TRUE(driver.find("Root_Gloves/rotate")->activeInHierarchy());
    EXPECT_TRUE(Logic::Instance()->Storage.empty());
    EXPECT_EQ(driver.get<Text>("Txt_SpeedValue")->text(), "7.8");

    // A fresh pick asks for the speed check again.
    const std::pair<const char*, const char*> debris[] = {
        {"Gloves", "72"}, {"Vanguard", "76"}, {"Vespa", "78"}, {"Camera", "74"}};
    const std::map<String, String> suffixes = {{"Gloves", "Tolberd_Gloves"},
                                               {"Vanguard", "Vanguard1st"},
                                               {"Vespa", "VespaSatellite"},
                                               {"Camera", "Quennick_Camera"}};
    for (const auto& [name, speed] : debris) {
        pick(driver, String("Root_") + name);
        tryCatch(driver, suffixes.at(name), speed);
        driver.until("UI_Perfect", 5);
        driver.waitFor([] { return state() != ContentStates::MAIN_3_01; }, "the end of the catch", 10);
        EXPECT_FALSE(driver.find(String("Root_") + name + "/rotate")->activeInHierarchy()) << name;
        if (state() == ContentStates::MAIN_2_01) {
            // The stored piece shows in its slot.
            selectByGaze(driver, "UI_MenuButtons_Group/Btn_Storage");
            EXPECT_EQ(state(), ContentStates::MAIN_4_01_STORAGE);
            driver.gaze(String("Btn_") + suffixes.at(name));
            EXPECT_TRUE(driver.isVisible(String("Btn_") + suffixes.at(name) + "/Icon"));
            selectByGaze(driver, "UI_Popup_Storage/Btn_Close");
            EXPECT_EQ(state(), ContentStates::MAIN_2_01);
        }
    }
    EXPECT_EQ(state(), ContentStates::MAIN_5_01);
    EXPECT_TRUE(driver.isVisible("UI_MissionCompleted"));
    EXPECT_EQ(Logic::Instance()->Storage.size(), 4);

    // The storage opens from the completion too, and closing it comes back to the completion, which speaks again.
    selectByGaze(driver, "UI_MenuButtons_Group/Btn_Storage");
    EXPECT_EQ(state(), ContentStates::MAIN_4_01_STORAGE);
    selectByGaze(driver, "UI_Popup_Storage/Btn_Close");
    EXPECT_EQ(state(), ContentStates::MAIN_5_01);
    const Ref<AudioSource> narration = driver.get<AudioSource>("SoundManager");
    EXPECT_EQ(narration->clip()->name(), "Sound_03_MissionComplete");
    EXPECT_TRUE(narration->isPlaying());

    // Quit ends the application; the retry starts the application again at its first scene, out of the viewer.
    if (!GetParam()) {
        selectByGaze(driver, "Btn_Quit");
        driver.untilQuit(5);
    } else {
        selectByGaze(driver, "Btn_Retry");
        driver.untilScene("Main", 30);
        EXPECT_FALSE(Stereo::isActive());
    }
}

INSTANTIATE_TEST_SUITE_P(, M231001075, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

TEST(M231001075Handheld, ADragTurnsTheView) {
    Driver driver;
    start(driver, false);
    const Quat before = driver.find("CameraRig")->rotation();
    driver.strokeAt(Vec2(640, 600), {Vec2(-300, 0)});
    driver.wait(0.5f);
    EXPECT_NE(driver.find("CameraRig")->rotation(), before);
}

// The cleaner robot, carried low before the eyes, shows as a robot from behind: a body wider than it stands, with a
// solar panel at each side, on the screen and in each eye of the viewer, where a white capsule stood on end like an
// egg.
TEST(M231001075Robot, ShowsItsBodyWithASolarPanelAtEachSide) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        start(driver, isHMD);
        video_lobby::restHead(driver);
        Sight::lookAgain();
        const auto body = areaInEachEye<Renderer>(*driver.find("CleanerRobot/Body"));
        const auto left = areaInEachEye<Renderer>(*driver.find("CleanerRobot/Panel_Left"));
        const auto right = areaInEachEye<Renderer>(*driver.find("CleanerRobot/Panel_Right"));
        ASSERT_EQ(body.size(), isHMD ? 2u : 1u) << "the body is seen";
        for (const auto& [eye, area] : body) {
            ASSERT_TRUE(left.contains(eye) && right.contains(eye)) << "its panels are seen";
            EXPECT_LT(left.at(eye).max().x, area.center().x);
            EXPECT_GT(right.at(eye).x, area.center().x);
            EXPECT_GT(right.at(eye).max().x - left.at(eye).x, 2 * area.height) << "the robot stands taller than wide";
        }
    }
}

/// From 4:3 to 21:9, and in each eye of the viewer, the world's way out and to the storage lie over the radar that the
/// head carries, wherever the head turns them under it: the radar's circle drew over the exit's caption.
class M231001075OnEachScreen : public testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(M231001075OnEachScreen, TheWorldsButtonsLieOverTheRadar) {
    const auto [width, height, isHMD] = GetParam();
    ScreenSize screen(width, height);
    Driver driver;
    start(driver, isHMD);
    // The radar lies left of the view's middle and below: the head turns right and up until it comes over each.
    for (const char* button : {"UI_MenuButtons_Group/Btn_Quit", "UI_MenuButtons_Group/Btn_Storage"}) {
        driver.gaze(String(button) + "/Caption");
        int met = 0;
        for (int step = 0; step < 30 && met == 0; ++step) {
            driver.turn(1.5f, 1);
            Sight::lookAgain();
            for (const DrawnShape& radar : DrawnRecord::of(*driver.get<Image>("Img_Radar"))) {
                for (const Ref<Graphic> graphic : driver.find(button)->getAllInChildren<Graphic>()) {
                    for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                        const Rect both = radar.area.intersection(shape.area);
                        if (both.width <= 0 || both.height <= 0) continue;
                        ++met;
                        EXPECT_GT(shape.order, radar.order) << button << ": " << graphic->node().name();
                    }
                }
            }
        }
        EXPECT_GT(met, 0) << button << " is not under the radar";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, M231001075OnEachScreen,
                         testing::Values(std::tuple(1024, 768, false), std::tuple(1280, 720, false),
                                         std::tuple(2340, 1080, false), std::tuple(2520, 1080, false),
                                         std::tuple(2340, 1080, true)));

// The gaze buttons' captions read on a small tablet and in each eye of the viewer: the mission's start stood 11 pixels
// high.
TEST(M231001075Captions, TheGazeButtonsCaptionsAreLargeEnoughToRead) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
            const auto readable = [&](const String& button) {
                const String caption = button + "/Caption/Text";
                driver.gaze(caption);
                ASSERT_TRUE(driver.isVisible(caption)) << caption;
                EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << caption;
            };
            driver.launch("m231001075");
            driver.until("Btn_Start", 30);
            driver.tap("Btn_Start");
            driver.tap(isHMD ? "Btn_HMD" : "Btn_3D");
            untilState(driver, ContentStates::MAIN_1_02, "the mission");
            readable("Btn_Start_Text/Btn_Start");
            selectByGaze(driver, "Btn_Start_Text/Btn_Start");
            for (const char* button : {"UI_MenuButtons_Group/Btn_Quit", "UI_MenuButtons_Group/Btn_Storage"})
                readable(button);
        });
    }
}

// The robot's speed on the head-up panel reads on a small tablet and in each eye of the viewer: its name and unit
// stood 10 pixels high.
TEST(M231001075Captions, TheRobotsSpeedIsLargeEnoughToRead) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
            start(driver, isHMD);
            for (const char* text : {"Txt_Speed/Caption", "Txt_Speed/Unit", "Txt_Speed/Txt_SpeedValue"}) {
                ASSERT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            }
            if (isHMD) EXPECT_EQ(outsideEachEye(*driver.find("Txt_Speed")), List<String>{});
        });
    }
}

// While the robot analyses a piece of debris, the banner that says so stood on the bottom edge of the words above it,
// the two plates one block: on the screen and in each eye of the viewer a gap parts them.
TEST(M231001075Captions, TheAnalysisBannerStandsApartFromTheWordsAboveIt) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        start(driver, isHMD);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Root_Gloves/rotate");
        driver.until("UI_Loading", 8);
        Sight::lookAgain();
        const auto words = areaInEachEye(*driver.find("Txt_Description"));
        ASSERT_FALSE(words.empty());
        for (const auto& [eye, banner] : areaInEachEye(*driver.find("UI_Loading")))
            EXPECT_GE(words.at(eye).y - banner.max().y, 6) << "pixels between them";
    }
}

// The speed check's pictures a second apart and its graph read on a small tablet and in each eye of the viewer: the
// seconds under the pictures and the graph's scale and axes stood 11 to 12 pixels high, and the strip's caption and the
// distance under it, read with the head turned to them from the button that opened the check, under 12.
TEST(M231001075Captions, TheSpeedChecksTimesAndScaleAreLargeEnoughToRead) {
    const auto readable = [](Driver& driver, const String& root, std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            const String path = root + "/" + text;
            driver.gaze(path);
            ASSERT_TRUE(driver.isVisible(path)) << path;
            EXPECT_GE(letterPixels(*driver.get<Text>(path)), ScreenCheck::smallestLetters) << path;
        }
    };
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1024, 768}}, [&](Driver& driver, int, int) {
            start(driver, isHMD);
            pick(driver, "Root_Gloves");
            driver.gaze("UI_Popup_Detail/Txt_Title_Tolberd_Gloves");
            driver.checksScreen = Driver::ScreenChecks::Always;
            driver.checksLetterSizes = true;
            selectByGaze(driver, "Btn_SpeedCheck");
            readable(driver, "Img_SequenceImages_Tolberd_Gloves",
                     {"Caption", "Frame_0/Time", "Frame_1/Time", "Frame_2/Time", "Frame_3/Time", "Frame_4/Time",
                      "Distance"});
            selectByGaze(driver, "Btn_Graph");
            readable(driver, "Img_Graph_Tolberd_Gloves", {"Label_Y", "Label_X", "Tick_7.0", "Tick_7.5", "Tick_8.0"});
        });
    }
}

// On the screen the speed check's way out stood at the corner of the dark strip of pictures a second apart, the plate
// of its caption "닫기" on the strip's edge: from 4:3 to 2:1 the two stand apart, the fastest piece's pictures still
// on the strip.
TEST(M231001075OnEachScreen, TheSpeedChecksCloseStandsApartFromItsPictures) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        start(driver, false);
        pick(driver, "Root_Vespa");
        driver.gaze("UI_Popup_Detail/Txt_Title_VespaSatellite");
        selectByGaze(driver, "Btn_SpeedCheck");
        driver.gaze("UI_Popup_SpeedCheck/Window");
        driver.wait(0.5f);
        Sight::lookAgain();
        const Rect strip = *Sight::screenArea(*driver.find("Img_SequenceImages_VespaSatellite"));
        for (const char* part : {"UI_Popup_SpeedCheck/Btn_Close/Caption", "UI_Popup_SpeedCheck/Btn_Close"}) {
            const Rect area = *Sight::screenArea(*driver.find(part));
            EXPECT_FALSE(area.overlaps(strip)) << part << " at " << width << " x " << height;
        }
        // The fastest piece's pictures, the farthest apart, stay on the strip.
        for (const char* frame : {"Frame_0/Icon", "Frame_4/Icon"}) {
            const Rect area = *Sight::screenArea(*driver.find(String("Img_SequenceImages_VespaSatellite/") + frame));
            EXPECT_EQ(area.intersection(strip), area) << frame << " at " << width << " x " << height;
        }
    });
}

// In each eye of the viewer, with the head back at rest, the detail, its speed row, the speed check and the storage
// stand whole and read, and none of their buttons lies where the eyes rest: laid out for a wide screen, they ran past
// both edges of each eye. The cleaner robot, carried low before the eyes, stands clear below each of them, where its
// top stood under their lower edge.
TEST(M231001075InTheViewer, ThePopupsStandWholeAndReadInEachEyeAtRest) {
    onEachScreen({{1024, 600}, {1280, 720}, {2224, 1668}, {2400, 1080}}, [](Driver& driver, int, int) {
        const auto atRest = [&](const String& popup, const String& what) {
            SCOPED_TRACE(what);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            const Ref<Node> node = driver.find(popup);
            ASSERT_TRUE(node->activeInHierarchy()) << popup;
            EXPECT_EQ(outsideEachEye(*node), List<String>{});
            EXPECT_EQ(onEyeMiddles(*node), List<String>{});
            const std::map<Eye, Rect> window = areaInEachEye(*driver.find(popup + "/Window"));
            int robotParts = 0;
            for (const Ref<Renderer>& part : driver.find("CleanerRobot")->getAllInChildren<Renderer>()) {
                for (const DrawnShape& shape : DrawnRecord::of(*part)) {
                    ++robotParts;
                    ASSERT_TRUE(window.contains(shape.eye)) << popup << " is seen by each eye";
                    EXPECT_LT(shape.whole.max().y, window.at(shape.eye).y)
                        << part->node().path() << " reaches under the lower edge of " << popup;
                }
            }
            EXPECT_GT(robotParts, 0) << "the robot is seen";
            for (const Ref<Text> text : node->getAllInChildren<Text>()) {
                if (!driver.isVisible(text->node()) || text->text().empty()) continue;
                EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path();
            }
        };
        start(driver, true);
        pick(driver, "Root_Vespa");
        atRest("UI_Popup_Detail", "the detail");
        selectByGaze(driver, "Btn_SpeedCheck");
        atRest("UI_Popup_SpeedCheck", "the pictures a second apart");
        selectByGaze(driver, "Btn_Graph");
        atRest("UI_Popup_SpeedCheck", "the graph");
        selectByGaze(driver, "UI_Popup_SpeedCheck/Btn_Close");
        selectByGaze(driver, "Btn_SpeedControl");
        atRest("UI_Popup_Detail", "the speed row");
        selectByGaze(driver, "UI_Popup_Detail/Btn_Storage");
        atRest("UI_Popup_Storage", "the storage");
    });
}

// In each eye of the viewer, with the head at rest, the briefing and the mission read whole from the first look after
// the choice of the viewer: on a tablet and on a wide phone their cards, laid out for a wide screen, ran past each
// eye's inner edge.
TEST(M231001075InTheViewer, TheBriefingAndTheMissionStandWholeInEachEyeAtRest) {
    onEachScreen({{1600, 720}, {2224, 1668}, {2732, 2048}}, [](Driver& driver, int, int) {
        const auto atRest = [&](const String& card) {
            SCOPED_TRACE(card);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            const Ref<Node> node = driver.find(card);
            ASSERT_TRUE(driver.isVisible(*node)) << card;
            EXPECT_EQ(outsideEachEye(*node), List<String>{});
            for (const Ref<Text> text : node->getAllInChildren<Text>()) {
                if (!driver.isVisible(text->node()) || text->text().empty()) continue;
                EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path();
            }
        };
        driver.launch("m231001075");
        driver.until("Btn_Start", 30);
        driver.tap("Btn_Start");
        driver.tap("Btn_HMD");
        untilState(driver, ContentStates::MAIN_1_01, "the briefing", 3);
        driver.until("UI_Briefing");
        atRest("UI_Briefing");
        untilState(driver, ContentStates::MAIN_1_02, "the mission");
        driver.until("UI_Mission/Notice");
        atRest("UI_Mission/Notice");
    });
}

// The briefing's speed keeps its number and its unit on one line, on the screen and in each eye of the viewer: on a 4:3
// tablet in the viewer "초속 7" ended a line and "km가" began the next.
TEST(M231001075Captions, TheBriefingsSpeedKeepsItsNumberWithItsUnit) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [&](Driver& driver, int, int) {
            driver.launch("m231001075");
            driver.until("Btn_Start", 30);
            driver.tap("Btn_Start");
            driver.tap(isHMD ? "Btn_HMD" : "Btn_3D");
            untilState(driver, ContentStates::MAIN_1_01, "the briefing", 3);
            driver.until("UI_Briefing/Text");
            const Ref<Text> text = driver.get<Text>("UI_Briefing/Text");
            ASSERT_NE(text->text().find("초속 7"), String::npos) << text->text();
            EXPECT_FALSE(partsOnLines(*text, "7", "km")) << join(shownLines(*text), " / ");
        });
    }
}

TEST(M231001075Scripts, TheWarningBlinksAndTheImageHidesTwoSecondsAfterEachShow) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Warning: {children: [Text: {}]}
- Notice: {Image: {}}
)");
    const Ref<Node> text = driver.find("Warning/Text");
    const Ref<Image> image = driver.get<Image>("Notice");
    driver.find("Warning")->add<TextWarning>()->TextObj = text;
    driver.find("Notice")->add<ObjectDisable>();
    driver.wait(0.3f);
    EXPECT_TRUE(text->active());
    EXPECT_TRUE(image->enabled());
    driver.wait(0.3f);
    EXPECT_FALSE(text->active());
    driver.wait(0.5f);
    EXPECT_TRUE(text->active());
    // Hidden before its two seconds, the image shows again, and a new showing waits two fresh seconds.
    driver.wait(1);
    EXPECT_FALSE(image->enabled());
    driver.find("Notice")->hide();
    EXPECT_TRUE(image->enabled());
    driver.find("Notice")->show();
    driver.wait(1.5f);
    driver.find("Notice")->hide();
    driver.find("Notice")->show();
    driver.wait(1.5f);
    EXPECT_TRUE(image->enabled());
    driver.wait(0.6f);
    EXPECT_FALSE(image->enabled());
    // Switching the warning off leaves its text as it stood.
    driver.find("Warning")->hide();
    const bool shown = text->active();
    driver.wait(1.2f);
    EXPECT_EQ(text->active(), shown);
}

}  // namespace
}  // namespace vq::app::m231001075
