#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <cmath>

#include "engine/device/sensors.h"
#include "engine/render/drawn_record.h"
#include "frameworks/program_kit/holders.h"
#include "frameworks/program_kit/program_manager.h"
#include "lessons/m22/m221001057/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m221001057 {
namespace {

using program_kit::Frax_ProgramManager;
using program_kit::VRState;

/// From the launch onto the bench, on the tablet or in the viewer.
void enterBench(Driver& driver, bool viewer) {
    driver.launch("m221001057");
    driver.until("시작하기");
    driver.tap("시작하기");
    driver.tap(viewer ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.untilScene("m221001057_Play", 30);
}

/// Plays the bench as a pupil would: by touch on the tablet, by gaze in the viewer.
class PlaysTheBench {
protected:
    void enterPlay() {
        enterBench(driver, viewer);
        driver.until("EventPanel", 30);
    }

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// A tap, or a gaze held until the ring has filled.
    void press(const String& name) {
        driver.waitFor([&] { return shown(name); }, name, 20);
        if (!viewer) return driver.tap(name);
        driver.gaze(name);
        driver.wait(2.3f);
    }

    /// A still gaze chooses nothing in the viewer.
    void holdStill() {
        if (viewer) driver.holdStill(6);
    }

    /// A point on the drag surface, for a route round the terminals in the way.
    Ref<Node> waypoint(Vec3 at) {
        const Ref<Node> point = Node::create(formatText("Route_{0}", routes++));
        point->setPosition(at);
        return point;
    }

    /// Takes the wire's plug and brings it into the terminal, by way of the given points.
    void plug(const String& wire, const String& terminal, const List<Vec3>& via = {}) {
        SCOPED_TRACE(wire + " into " + terminal);
        const String plugPath = wire + "/Plug";
        if (viewer) {
            press(plugPath);
            ASSERT_EQ(Touch::Instance()->dragObj, driver.find(plugPath)) << "the gaze took the plug";
            for (const Vec3& point : via) {
                driver.gaze(waypoint(point)->path());
                driver.wait(0.3f);
            }
            driver.gaze(terminal);
            driver.wait(0.3f);
        } else if (via.empty()) {
            driver.drag(plugPath, terminal);
        } else {
            const Ref<Camera> camera = Camera::main();
            Vec3 from = camera->worldToScreen(driver.find(plugPath)->position());
            std::vector<Vec2> moves;
            List<Vec3> points = via;
            points.add(driver.find(terminal)->position());
            for (const Vec3& point : points) {
                const Vec3 to = camera->worldToScreen(point);
                moves.push_back(Vec2(to.x - from.x, to.y - from.y));
                from = to;
            }
            driver.stroke(plugPath, moves);
        }
        driver.wait(0.3f);
        const Ref<Frax_ElecticObjAnchor> end = driver.get<Frax_WireInfo>(wire)->endConnectedAnchor;
        EXPECT_EQ(end ? end->node().name() : "nothing", terminal);
    }

    /// A button of the element panel; the panel takes one press a tenth of a second.
    void part(int number) {
        press(formatText("PanelBtn_{0}", number));
        driver.wait(0.15f);
    }

    bool lit() { return shown("BulbLight"); }
    /// Once the needle has turned.
    float ammeterAngle() {
        driver.wait(0.4f);
        return driver.find("AmPin")->localEuler().x;
    }
    float voltmeterAngle() {
        driver.wait(0.4f);
        return driver.find("VmPin")->localEuler().y;
    }

    /// The first circuit: supply, switch and bulb in a ring.
    void buildBulbCircuit() {
        for (const char* terminal : {"Plus", "SwL", "LpL"}) press(terminal);
        plug("Wire_Plus", "SwR");
        plug("Wire_SwL", "LpR");
        // Round the front of the switch, whose terminal lies on the straight way.
        plug("Wire_LpL", "Minus", {Vec3(1.95, 1.5, -0.75), Vec3(-2.75, 1.5, -0.75), Vec3(-2.75, 1.5, 0.4)});
    }

    /// The first circuit with the voltmeter across the bulb, on the terminal of its `range`.
    void buildVoltmeterCircuit(const String& range = "Vm15") {
        buildBulbCircuit();
        for (const String& each : {String("VmP"), range}) press(each);
        plug("Wire_VmP", "LpR", {Vec3(1.05, 1.5, 0.8)});
        plug("Wire_" + range, "LpL", {Vec3(2.2, 1.5, 0.75), Vec3(1.95, 1.5, 0.6)});
    }

    /// Into the play with every element on offer, as the steps leave them, and the first two parts laid.
    void setUpTheBench() {
        enterPlay();
        for (const Ref<Node>& button : driver.get<Frax_EventManager>("Manager")->objPanalBtnArr) button->show();
        part(0);
        part(1);
    }

    /// 6 V, the power on and the switch closed.
    void switchOn() {
        press("Knob");
        press("Btn_Volt_6");
        driver.wait(2.2f);
        press("MainSwitch");
        press("Lever");
    }

    /// The bulb's circuit lit, then the ammeter put in series on its 500 mA range and the power on again.
    void buildAmmeterCircuit() {
        buildBulbCircuit();
        switchOn();
        ASSERT_TRUE(lit());
        press("Btn_AmStart");
        press("Lever");
        press("MainSwitch");
        part(2);
        part(3);
        press("Am500");
        plug("Wire_SwL", "AmP", {Vec3(0.4, 1.5, 0.75), Vec3(-0.8, 1.5, 0.85)});
        plug("Wire_Am500", "LpR");
        press("MainSwitch");
        press("Lever");
    }
    bool viewer = false;
    int routes = 0;
    Driver driver;
};

class M221001057 : public testing::TestWithParam<bool>, public PlaysTheBench {
protected:
    void SetUp() override { viewer = GetParam(); }
};

TEST_P(M221001057, WiresTheBulbReadsBothMetersAnswersTheQuizAndLeaves) {
    enterPlay();
    EXPECT_EQ(Stereo::isActive(), viewer);
    holdStill();
    const Ref<Frax_EventManager> lesson = driver.get<Frax_EventManager>("Manager");
    const Ref<Frax_ElectricFlowManager> flow = driver.get<Frax_ElectricFlowManager>("Manager");

    // The bulb lights only on a closed path, with the power on and the switch closed.
    part(0);
    part(1);
    buildBulbCircuit();
    press("Knob");
    press("Btn_Volt_6");
    EXPECT_EQ(driver.text("VoltText"), "") << "the display is dark while the power is off";
    driver.waitFor([&] { return shown("PowerBoard"); }, "the reminder to switch the power on", 3);
    driver.waitFor([&] { return !shown("PowerBoard"); }, "the reminder going", 3);
    EXPECT_FALSE(lit());
    press("MainSwitch");
    EXPECT_FALSE(lit()) << "the switch is open";
    press("Lever");
    EXPECT_TRUE(lit());
    EXPECT_EQ(driver.text("SwitchAm"), "60mA");
    EXPECT_EQ(driver.text("VoltText"), "6V");

    // The first lighting brings the ammeter.
    press("Btn_AmStart");
    EXPECT_TRUE(shown("PanelBtn_2"));
    holdStill();
    // A wire cannot be taken while the power is on.
    press("Wire_Plus/Plug");
    EXPECT_TRUE(shown("RefuseBoard"));
    EXPECT_FALSE(Touch::Instance()->dragObj);
    driver.waitFor([&] { return !shown("RefuseBoard"); }, "the refusal going", 3);
    press("Lever");
    EXPECT_FALSE(lit()) << "an open switch breaks the path";
    press("MainSwitch");
    part(2);
    for (const char* terminal : {"Am500"}) press(terminal);
    plug("Wire_SwL", "AmP", {Vec3(0.4, 1.5, 0.75), Vec3(-0.8, 1.5, 0.85)});
    plug("Wire_Am500", "LpR");
    press("MainSwitch");
    press("Lever");
    EXPECT_TRUE(lit());
    EXPECT_NEAR(ammeterAngle(), 9.5778f, 0.01f) << "60 mA on the 500 mA terminal";
    EXPECT_FALSE(shown("WarnMeter")) << "in series";
    press("Btn_AmZoom");
    driver.waitFor([&] { return shown("AmScale_1"); }, "the ammeter's scale", 15);
    EXPECT_TRUE(shown("Ammeter/Rows/AmRow_1/Light_1"));
    EXPECT_EQ(driver.text("AmScale_1/Column/Sentence"),
              "전기 회로에 500mA를 연결했다면 500mA줄에 있는 값을 읽어야 합니다.");
    holdStill();
    press("Btn_ZoomBack");
    driver.waitFor([&] { return shown("VmIntro_0"); }, "the voltmeter", 10);
    holdStill();
    press("Btn_VmStart");

    // The voltmeter beside the bulb, with the ammeter taken away: that takes all the wires out.
    part(2);
    EXPECT_FALSE(lit());
    EXPECT_FALSE(shown("Wire_Plus"));
    part(3);
    buildVoltmeterCircuit();
    press("MainSwitch");
    press("Lever");
    EXPECT_TRUE(lit());
    EXPECT_NEAR(voltmeterAngle(), 27, 0.01f) << "6 V on the 15 V terminal";
    press("Btn_VmZoom");
    driver.waitFor([&] { return shown("VmScale_1"); }, "the voltmeter's scale", 15);
    EXPECT_EQ(driver.text("VmScale_1/Column/Sentence"),
              "전기 회로에 15V를 연결했다면 15V줄에 있는 값을 읽어야 합니다.");
    press("Btn_ZoomBack");

    // The quiz at 6 V, on a cleared bench.
    driver.waitFor([&] { return lesson->nowStepNum == 1; }, "the quiz", 10);
    EXPECT_FALSE(flow->isFlow);
    EXPECT_FALSE(lit());
    driver.waitFor([&] { return !shown("QuizIntro_1") && Touch::Instance()->isClickEnable; }, "the quiz to open", 15);
    holdStill();
    press("Btn_Answer");
    const Ref<Frax_ElectricQuizManager> quiz = driver.get<Frax_ElectricQuizManager>("Manager");
    const bool current = quiz->quizNum == 0;
    EXPECT_EQ(driver.get<Text>("QuizPopup/Question")->text(),
              current ? "현재 전류값을 알아보세요." : "현재 전압값을 알아보세요.");
    EXPECT_NE(shown("Answers_0"), shown("Answers_1"));
    press(current ? "Btn_Am_6" : "Btn_Vm_3");
    EXPECT_TRUE(shown("QuizPopup")) << "a wrong answer leaves the popup open";
    press(current ? "Btn_Am_60" : "Btn_Vm_6");  // while the wrong mark still shows: the right one comes above it
    driver.waitFor([&] { return shown("EndPopup"); }, "the end", 5);
    EXPECT_TRUE(std::ranges::any_of(AudioSource::sounding(), [](const Shared<AudioClip>& clip) {
        return clip->name() == "success-fanfare-trumpets";
    })) << "the fanfare";
    holdStill();
    press("Btn_EndExit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(findComponent<Frax_ProgramManager>(Inactive::Include));
    EXPECT_FALSE(findComponent<Frax_SoundManager>(Inactive::Include)) << "the music ends with the lesson";
    EXPECT_FALSE(findComponent<VRState>(Inactive::Include));
    EXPECT_FALSE(findComponent<Frax_AssetBundleManger>(Inactive::Include));
    EXPECT_FALSE(Package::find("m221001057"));
}

// In the quiz each line of the hint of what to read stands out from what lies under it, on the screen and in each
// eye of the viewer, where its first line lay, dark on dark, on the blackboard's green at a contrast under 2 to 1, and
// its second on the wall below.
TEST_P(M221001057, EachLineOfTheQuizsHintReads) {
    setUpTheBench();
    buildAmmeterCircuit();
    press("Btn_AmZoom");
    driver.waitFor([&] { return shown("AmScale_1"); }, "the ammeter's scale", 15);
    press("Btn_ZoomBack");
    driver.waitFor([&] { return shown("VmIntro_0"); }, "the voltmeter", 10);
    press("Btn_VmStart");
    press("Btn_QuizAgain");
    driver.waitFor([&] { return !shown("QuizIntro_1") && Touch::Instance()->isClickEnable; }, "the quiz", 15);
    holdStill();
    press("Btn_Answer");
    const Ref<Text> hint =
        driver.get<Text>(formatText("Why_{0}/Text", driver.get<Frax_ElectricQuizManager>("Manager")->quizNum));
    if (viewer) driver.gaze("QuizPopup");
    driver.wait(0.3f);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const std::vector<DrawnShape> words = DrawnRecord::of(*hint);
    ASSERT_FALSE(words.empty());
    const float letters = relativeLuminance(hint->color);
    for (const DrawnShape& shape : words) {
        for (const int line : {0, 1}) {  // the lower line, then the upper
            std::vector<float> ground;
            const int from = int(shape.area.y + shape.area.height * line / 2);
            for (int y = from; y < int(from + shape.area.height / 2); ++y) {
                for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                    ground.push_back(relativeLuminance(shot.pixel(x, y)));
            }
            std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
            const float under = ground[ground.size() / 2];
            EXPECT_GE((std::max(under, letters) + 0.05f) / (std::min(under, letters) + 0.05f), 4.5f)
                << (line ? "the upper line" : "the lower line");
        }
    }
}

/// The viewer on a 16:9 phone, a 16:10 tablet, a 4:3 tablet and a wide phone.
class M221001057ViewerBench : public testing::TestWithParam<std::pair<int, int>>, public PlaysTheBench {};

// In the viewer the meters' terminals read by their ranges from the pupil's seat, as the head rests and as it turns to
// each meter, with nothing on each other: they stood 10 to 11 pixels high in each eye of a 16:9 phone, and 10 to 11
// of a 4:3 tablet.
TEST_P(M221001057ViewerBench, TheMetersRangesReadInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    viewer = true;
    enterPlay();
    ASSERT_TRUE(Stereo::isActive());
    // As the steps leave them: every element on offer.
    for (const Ref<Node>& button : driver.get<Frax_EventManager>("Manager")->objPanalBtnArr) button->show();
    holdStill();
    const float restingYaw = Motion::yaw(), restingPitch = Motion::pitch();
    part(2);
    part(3);
    driver.checksScreen = Driver::ScreenChecks::Always;
    const auto readable = [&](const String& when) {
        Sight::lookAgain();
        for (const char* range : {"Ammeter/AmP", "Ammeter/Am50", "Ammeter/Am500", "Ammeter/Am5A", "Voltmeter/VmP",
                                  "Voltmeter/Vm3", "Voltmeter/Vm15", "Voltmeter/Vm30"}) {
            const String text = range + String("/Label/Text");
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text << when;
        }
    };
    // The head back where it rested before it turned to the element buttons.
    const float yaw = std::remainder(Motion::yaw() - restingYaw, 360.0f);
    driver.turn(-yaw, restingPitch - Motion::pitch());
    driver.wait(1);
    readable(" at rest");
    for (const char* range : {"Ammeter/Am50", "Ammeter/Am5A", "Voltmeter/Vm3", "Voltmeter/Vm30"}) {
        driver.gaze(String(range) + "/Label");
        driver.wait(0.2f);
        readable(String(" looking at ") + range);
    }
}

// In the viewer the lesson's buttons below the bench, the supply's signs and the tip's caption read in each eye as the
// head rests and as it turns to them: on a 4:3 tablet the buttons stood 11 pixels high, the signs 11 and the caption
// 10.
TEST_P(M221001057ViewerBench, TheButtonsSignsAndTipReadInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    viewer = true;
    enterPlay();
    ASSERT_TRUE(Stereo::isActive());
    holdStill();
    const auto readable = [&](const String& part, const String& text) {
        driver.gaze(part);
        driver.wait(0.2f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    for (const char* button : {"Btn_Tip", "Btn_Reset", "Btn_Experiment", "Btn_QuizAgain", "Btn_Restart", "Btn_Exit"})
        readable(String("EventPanel/") + button, String("EventPanel/") + button + "/Text");
    for (const char* sign : {"PowerSupply/Plus", "PowerSupply/Minus"}) readable(sign, String(sign) + "/Label/Text");
    press("Btn_Tip");
    driver.until("TipCaption", 10);
    readable("TipCaption", "TipCaption/Text");
    readable("Btn_TipClose", "Btn_TipClose/Text");
}

// In the viewer the column of element buttons stands in sight from the resting head, clear of both meters' faces and
// names with every element on the bench: it stood over the voltmeter's face and its 15V.
TEST_P(M221001057ViewerBench, TheElementButtonsStandClearOfTheMeters) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    viewer = true;
    enterPlay();
    for (const Ref<Node>& button : driver.get<Frax_EventManager>("Manager")->objPanalBtnArr) button->show();
    holdStill();
    const float restingYaw = Motion::yaw(), restingPitch = Motion::pitch();
    for (int n = 0; n < 4; ++n) part(n);
    const float yaw = std::remainder(Motion::yaw() - restingYaw, 360.0f);
    driver.turn(-yaw, restingPitch - Motion::pitch());
    driver.wait(1);
    Sight::lookAgain();
    const Ref<Node> column = driver.find("PartPanel");
    EXPECT_EQ(outsideEachEye(*column), List<String>{});
    const std::map<Eye, Rect> buttons = areaInEachEye(*column);
    for (const char* face : {"Ammeter/FaceBoard", "Voltmeter/FaceBoard"}) {
        for (const DrawnShape& shape : DrawnRecord::of(*driver.find(face)->get<Renderer>())) {
            ASSERT_TRUE(buttons.contains(shape.eye)) << "the column is not drawn in an eye";
            const Rect both = buttons.at(shape.eye).intersection(shape.area);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the column stands over " << face;
        }
    }
    for (const char* name : {"Ammeter/Name/Text", "Voltmeter/Name/Text"}) {
        for (const auto& [eye, area] : areaInEachEye(*driver.find(name))) {
            const Rect both = buttons.at(eye).intersection(area);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the column stands over " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, M221001057ViewerBench,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 600), std::pair(1280, 800),
                                         std::pair(1024, 768), std::pair(2400, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

/// A small tablet, on the screen and in the viewer.
class M221001057SmallTablet : public testing::TestWithParam<bool>, public PlaysTheBench {
protected:
    const ScreenSize screen{1024, 600};
};

// On a small tablet the quiz's answers read, on the screen and in each eye of the viewer: they stood a little under 12
// pixels high.
TEST_P(M221001057SmallTablet, TheQuizsAnswersRead) {
    viewer = GetParam();
    enterPlay();
    holdStill();
    // Each quiz shows one of its two rows of answers: a few rounds show both.
    std::set<String> rows;
    for (int round = 0; round < 10 && rows.size() < 2; ++round) {
        press("Btn_QuizAgain");
        driver.waitFor([&] { return !shown("QuizIntro_1") && Touch::Instance()->isClickEnable; }, "the quiz", 15);
        press("Btn_Answer");
        ASSERT_TRUE(shown("QuizPopup"));
        const String row = shown("Answers_0") ? "Answers_0" : "Answers_1";
        rows.insert(row);
        for (const Ref<Node>& answer : driver.find(row)->children()) {
            const String text = row + "/" + answer->name() + "/Text";
            if (viewer) driver.gaze(row + "/" + answer->name());
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible(text)) << text;
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        }
        press("Btn_Back");
    }
    EXPECT_EQ(rows.size(), 2u);
}

// On a small tablet the supply's voltages, the ammeter's board's button and the quiz's way back read from the pupil's
// place, on the screen and in each eye of the viewer, where in the viewer they stood 11 to 12 pixels high.
TEST_P(M221001057SmallTablet, TheVoltagesAndTheBoardsButtonsRead) {
    viewer = GetParam();
    const auto expectReadable = [&](const String& text) {
        if (viewer) driver.gaze(text);
        driver.wait(0.3f);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    enterPlay();
    holdStill();
    part(0);
    part(1);
    buildBulbCircuit();
    press("Knob");
    driver.waitFor([&] { return shown("VoltPanal"); }, "the voltages", 5);
    for (int volts : {3, 6, 9, 12}) expectReadable(formatText("Btn_Volt_{0}/Text", volts));
    press("Btn_Volt_6");
    driver.waitFor([&] { return shown("PowerBoard"); }, "the reminder to switch the power on", 3);
    driver.waitFor([&] { return !shown("PowerBoard"); }, "the reminder going", 3);
    press("MainSwitch");
    press("Lever");
    ASSERT_TRUE(lit());
    driver.waitFor([&] { return shown("Btn_AmStart"); }, "the ammeter's board", 30);
    holdStill();
    expectReadable("Btn_AmStart/Text");
    press("Btn_QuizAgain");
    driver.waitFor([&] { return !shown("QuizIntro_1") && Touch::Instance()->isClickEnable; }, "the quiz", 15);
    press("Btn_Answer");
    ASSERT_TRUE(shown("QuizPopup"));
    expectReadable("QuizPopup/Btn_Back/Text");
}

// On a small tablet the button that shows the current's way through the switch reads, on the screen and in each eye
// of the viewer, in a place of its own while the ammeter's boards tell their story: it stood 9 to 11 pixels high.
TEST_P(M221001057SmallTablet, TheCurrentsWayButtonReadsClearOfTheBoards) {
    viewer = GetParam();
    driver.checksLetterSizes = true;
    enterPlay();
    holdStill();
    part(0);
    part(1);
    buildBulbCircuit();
    press("Knob");
    driver.waitFor([&] { return shown("VoltPanal"); }, "the voltages", 5);
    press("Btn_Volt_6");
    driver.waitFor([&] { return shown("PowerBoard"); }, "the reminder to switch the power on", 3);
    driver.waitFor([&] { return !shown("PowerBoard"); }, "the reminder going", 3);
    press("MainSwitch");
    press("Lever");
    driver.waitFor([&] { return shown("BtnFlow") && shown("AmIntro_0"); }, "the button beside the ammeter's board", 30);
    holdStill();
    driver.wait(0.3f);
    ASSERT_TRUE(driver.isVisible("FlowSpot/BtnFlow/Text"));
    EXPECT_GE(letterPixels(*driver.get<Text>("FlowSpot/BtnFlow/Text")), ScreenCheck::smallestLetters);
    EXPECT_EQ(ScreenCheck::faults(true), List<String>());
}

// On a small tablet the opening's signs on the bench, beside the choice of how to look, read: they stood 9 pixels
// high.
// On a small tablet, in each eye of the viewer, the way back from the ammeter seen close stood 11 pixels high, the hint
// over the quiz 8, and the end's buttons just under 12: they read now, where the pupil looks at them.
TEST_P(M221001057SmallTablet, TheWayBackTheQuizsHintAndTheEndsButtonsRead) {
    viewer = GetParam();
    const auto readable = [&](const String& text, std::initializer_list<const char*> looks) {
        for (const char* at : looks) {
            if (viewer) driver.gaze(at);
            driver.wait(0.3f);
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible(text)) << text;
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters)
                << text << ", looking at " << at;
        }
    };
    setUpTheBench();
    buildAmmeterCircuit();
    press("Btn_AmZoom");
    driver.waitFor([&] { return shown("AmScale_1"); }, "the ammeter's scale", 15);
    driver.wait(0.5f);
    readable("Btn_ZoomBack/Text", {"AmScale_1", "Btn_ZoomBack"});
    press("Btn_ZoomBack");
    driver.waitFor([&] { return shown("VmIntro_0"); }, "the voltmeter", 10);
    press("Btn_VmStart");
    press("Btn_QuizAgain");
    driver.waitFor([&] { return !shown("QuizIntro_1") && Touch::Instance()->isClickEnable; }, "the quiz", 15);
    press("Btn_Answer");
    const Ref<Frax_ElectricQuizManager> quiz = driver.get<Frax_ElectricQuizManager>("Manager");
    const bool current = quiz->quizNum == 0;
    readable(formatText("Why_{0}/Text", quiz->quizNum), {"QuizPopup", "Why_0"});
    press(current ? "Btn_Am_60" : "Btn_Vm_6");
    driver.waitFor([&] { return shown("EndPopup"); }, "the end", 5);
    driver.wait(1);
    for (const char* button : {"Btn_EndRestart/Text", "Btn_EndExit/Text"})
        readable(button, {"EndPopup", "Btn_EndRestart", "Btn_EndExit"});
}

// On a small tablet the buttons that bring each meter's scale close, and the one that shows the current's way, read
// where the pupil faces them over the lit bench, on the screen and in each eye of the viewer: the scales' stood 8 to 9
// pixels high on their wide plates, and the current's way in the viewer just under 12.
TEST_P(M221001057SmallTablet, TheMetersCloseViewButtonsRead) {
    viewer = GetParam();
    const auto readable = [&](const String& text) {
        if (viewer) driver.gaze(text);
        driver.wait(0.3f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        if (viewer) driver.turn(0, -40);  // off the button again, before its ring fills
    };
    setUpTheBench();
    buildAmmeterCircuit();
    ASSERT_TRUE(lit());
    readable("Btn_AmZoom/Text");
    readable("BtnFlow/Text");
    press("Btn_AmZoom");
    driver.waitFor([&] { return shown("AmScale_1"); }, "the ammeter's scale", 15);
    press("Btn_ZoomBack");
    driver.waitFor([&] { return shown("VmIntro_0"); }, "the voltmeter", 10);
    press("Btn_VmStart");
    part(2);  // the ammeter off the bench takes every wire out
    buildVoltmeterCircuit();
    press("MainSwitch");
    press("Lever");
    ASSERT_TRUE(lit());
    readable("Btn_VmZoom/Text");
}

TEST(M221001057Opening, TheSignsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("m221001057");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.until("ModePopup", 5);
    for (const char* sign : {"Sign_전원 장치/Plate/Text", "Sign_전구/Plate/Text", "Sign_전류계/Plate/Text"}) {
        ASSERT_TRUE(driver.isVisible(sign)) << sign;
        EXPECT_GE(letterPixels(*driver.get<Text>(sign)), ScreenCheck::smallestLetters) << sign;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, M221001057SmallTablet, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Viewer" : "Handheld"; });

/// The bench on the tablet, for the cases off the main path.
class M221001057Bench : public testing::Test, public PlaysTheBench {
protected:
    void SetUp() override { setUpTheBench(); }
};

// With the power on, the supply's display of its voltage reads from the pupil's place on a 16:10 tablet and a small
// one, on the screen and in each eye of the viewer: on the small tablet it stood a little under 12 pixels high.
class M221001057Display : public testing::TestWithParam<std::tuple<bool, int, int>>, public PlaysTheBench {
protected:
    void SetUp() override { viewer = std::get<0>(GetParam()); }
};

TEST_P(M221001057Display, TheSuppliesVoltageReadsFromThePupilsPlace) {
    const ScreenSize screen(std::get<1>(GetParam()), std::get<2>(GetParam()));
    enterPlay();
    holdStill();
    part(0);
    part(1);
    buildBulbCircuit();
    press("Knob");
    press("Btn_Volt_6");
    driver.wait(2.2f);
    press("MainSwitch");
    ASSERT_EQ(driver.text("VoltText"), "6V");
    EXPECT_GE(letterPixels(*driver.get<Text>("VoltText")), ScreenCheck::smallestLetters);
}

INSTANTIATE_TEST_SUITE_P(Screens, M221001057Display,
                         testing::Values(std::tuple(false, 1280, 800), std::tuple(true, 1280, 800),
                                         std::tuple(false, 1024, 600), std::tuple(true, 1024, 600)),
                         [](const auto& info) {
                             return String(std::get<0>(info.param) ? "InTheViewer" : "OnTheScreen") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

/// The bench on a small tablet.
class M221001057SmallBench : public testing::Test, public PlaysTheBench {
protected:
    const ScreenSize screen{1024, 600};
};

// On a small tablet the power supply's plus and minus signs read from the pupil's place.
TEST_F(M221001057SmallBench, ThePowerSuppliesSignsRead) {
    enterPlay();
    for (const char* sign : {"PowerSupply/Plus/Label/Text", "PowerSupply/Minus/Label/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(sign)), 12) << sign;
}

TEST_F(M221001057Bench, TheVoltagePanelsCloseButtonKeepsClearOfItsVoltages) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    press("Knob");
    driver.until("Btn_VoltClose");
    driver.wait(0.5f);
    driver.tap("Btn_VoltClose");
    EXPECT_FALSE(shown("VoltPanal"));
}

// The quiz fixes the voltage: a voltage panel left open from the experiment goes with it, not to stand over the
// answer card.
TEST_F(M221001057Bench, TheQuizPutsAwayTheVoltagePanelLeftOpen) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    press("Knob");
    driver.until("Btn_VoltClose");
    press("Btn_QuizAgain");
    driver.waitFor([&] { return !shown("QuizIntro_1") && Touch::Instance()->isClickEnable; }, "the quiz", 15);
    EXPECT_FALSE(shown("VoltPanal"));
    press("Btn_Answer");
    EXPECT_TRUE(shown("QuizPopup"));
}

// On a 16:10 tablet the meters' terminals read by their ranges from the pupil's place, where the wires are plugged.
TEST_F(M221001057Bench, TheMetersRangesReadFromThePupilsPlace) {
    const ScreenSize screen(1280, 800);
    part(2);
    part(3);
    driver.wait(1);
    for (const char* range : {"Ammeter/AmP/Label/Text", "Ammeter/Am50/Label/Text", "Ammeter/Am500/Label/Text",
                              "Ammeter/Am5A/Label/Text", "Voltmeter/VmP/Label/Text", "Voltmeter/Vm3/Label/Text",
                              "Voltmeter/Vm15/Label/Text", "Voltmeter/Vm30/Label/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(range)), 12) << range;
}

// On a 4:3 tablet, in the close view of the ammeter read in series with the voltmeter on the bench beside, no name lies
// over the meter's face: the voltmeter's plus at the view's right edge lay over the bulb's name, when the view took in
// the bulb, and the meters' names stood under the boards before the face. A tip left open closes: its video and close
// button stood behind the meter, under its ranges.
TEST_F(M221001057Bench, InTheAmmetersCloseViewNoNameOrTipLiesUnderTheMeters) {
    const ScreenSize screen(1024, 768);
    buildAmmeterCircuit();
    ASSERT_TRUE(lit());
    press("Btn_Tip");
    ASSERT_TRUE(shown("TipPanel"));
    press("Btn_AmZoom");
    driver.waitFor([&] { return shown("AmScale_1"); }, "the ammeter's scale", 15);
    EXPECT_FALSE(shown("TipPanel"));
    for (const char* text : {"Ammeter/Rows/AmRow_1/Text", "Ammeter/Am500/Label/Text"})
        ASSERT_TRUE(driver.isVisible(text)) << text;
    for (const char* name : {"Ammeter/Name/Text", "Voltmeter/Name/Text"}) EXPECT_FALSE(driver.isVisible(name)) << name;
    Sight::lookAgain();
    const List<String> faults = ScreenCheck::faults();
    EXPECT_TRUE(faults.empty()) << join(faults, "; ");
}

// On a small tablet the ammeter seen close reads: its dial's numbers, its range rows and the scale's board stood 9 to
// 11 pixels high. From the pupil's seat, where they stood 4 to 6 pixels high, only the marks and the needle show, and
// the meter's name, put away in the close view, where it stood under the boards before the face, comes back.
TEST_F(M221001057Bench, TheAmmetersCloseViewReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    buildAmmeterCircuit();
    ASSERT_TRUE(lit());
    for (const char* text : {"Ammeter/Rows/AmRow_0/Text", "Ammeter/Dial/PinBase/Tick_0/Number/Text"})
        EXPECT_FALSE(driver.isVisible(text)) << text << " from the seat";
    press("Btn_AmZoom");
    driver.waitFor([&] { return shown("AmScale_1"); }, "the ammeter's scale", 15);
    driver.wait(0.5f);
    std::vector<String> texts = {"AmScale_1/Column/Sentence"};
    for (int k = 0; k < 3; ++k) {
        texts.push_back(formatText("AmScale_1/Column/Row_{0}/Text", k));
        texts.push_back(formatText("Ammeter/Rows/AmRow_{0}/Text", k));
    }
    for (int k = 0; k < 6; ++k) texts.push_back(formatText("Ammeter/Dial/PinBase/Tick_{0}/Number/Text", k));
    for (const String& text : texts) {
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
    press("Btn_ZoomBack");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Ammeter/Name/Text")) << "the name back on the bench seen whole";
}

class M221001057BoardsUp;

/// Boards of the story that may be up while the ammeter offers its close view, and the way there.
struct BoardsUp {
    const char* name;
    std::vector<const char*> boards;
    void (*reach)(M221001057BoardsUp&);
};

class M221001057BoardsUp : public M221001057Bench, public testing::WithParamInterface<BoardsUp> {
public:  // for the ways there
    using M221001057Bench::buildAmmeterCircuit;
    using PlaysTheBench::driver;
    using PlaysTheBench::part;
    using PlaysTheBench::press;
    using PlaysTheBench::shown;
};

// The ammeter seen close while a board of the story is up: the boards stood behind the meter, its ranges over their
// words, and the voltmeter's introduction with its button. They stay before it, and the button still goes on.
TEST_P(M221001057BoardsUp, TheyStayBeforeTheAmmeterSeenClose) {
    const BoardsUp up = GetParam();
    up.reach(*this);
    press("Btn_AmZoom");
    driver.wait(2);
    ASSERT_GT(distance(driver.find("Player")->position(), driver.find("MainView")->position()), 1) << "seen close";
    for (const char* board : up.boards) {
        driver.waitFor([&] { return shown(board); }, board, 5);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible(formatText("{0}/Column/Text", board))) << board;
        Sight::lookAgain();
        const List<String> faults = ScreenCheck::faults();
        EXPECT_TRUE(faults.empty()) << board << ": " << join(faults, "; ");
    }
    if (up.boards.back() != String("VmIntro_0")) return;
    press("Btn_VmStart");
    EXPECT_FALSE(shown("VmIntro_0"));
    EXPECT_TRUE(shown("PanelBtn_3")) << "the voltmeter on offer";
}

INSTANTIATE_TEST_SUITE_P(
    , M221001057BoardsUp,
    testing::Values(
        // Back from the answer card the ammeter offers its close view, and put back on the bench while the quiz
        // started again still tells what to do, it can be seen close at once.
        BoardsUp{"TheQuizs",
                 {"QuizIntro_0", "QuizIntro_1"},
                 [](M221001057BoardsUp& up) {
                     up.press("Btn_QuizAgain");
                     up.driver.waitFor([&] { return !up.shown("QuizIntro_1") && Touch::Instance()->isClickEnable; },
                                       "the quiz", 15);
                     up.press("Btn_Answer");
                     up.press("Btn_Back");
                     up.press("Btn_QuizAgain");
                     up.driver.waitFor([&] { return up.driver.isVisible("QuizIntro_0"); }, "the quiz's first board", 5);
                     up.part(2);
                 }},
        // Back from the ammeter's scale, the voltmeter's introduction comes up with the ammeter still reading.
        BoardsUp{"TheVoltmetersIntroduction",
                 {"VmIntro_0"},
                 [](M221001057BoardsUp& up) {
                     up.buildAmmeterCircuit();
                     up.press("Btn_AmZoom");
                     up.driver.waitFor([&] { return up.shown("AmScale_1"); }, "the ammeter's scale", 15);
                     up.press("Btn_ZoomBack");
                     up.driver.waitFor([&] { return up.shown("VmIntro_0"); }, "the voltmeter", 10);
                 }}),
    [](const auto& info) { return String(info.param.name); });

// The quiz answered with the voltmeter seen close: the end card stood behind the meter, its ranges over the card's
// words. It stands before it, and its way out still goes.
TEST_F(M221001057Bench, TheEndCardStaysBeforeTheVoltmeterSeenClose) {
    press("Btn_QuizAgain");
    driver.waitFor([&] { return !shown("QuizIntro_1") && Touch::Instance()->isClickEnable; }, "the quiz", 15);
    // The quiz clears the bench, its panel still counting the switch and the bulb on it: a first press takes each off.
    for (int n : {0, 0, 1, 1, 3}) part(n);
    buildVoltmeterCircuit();
    press("MainSwitch");
    press("Lever");
    ASSERT_TRUE(lit());
    press("Btn_VmZoom");
    driver.wait(2);
    ASSERT_GT(distance(driver.find("Player")->position(), driver.find("MainView")->position()), 1) << "seen close";
    press("Btn_Answer");
    ASSERT_TRUE(shown("QuizPopup"));
    press(driver.get<Frax_ElectricQuizManager>("Manager")->quizNum == 0 ? "Btn_Am_60" : "Btn_Vm_6");
    driver.waitFor([&] { return shown("EndPopup"); }, "the end", 5);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("EndPopup/Column/Text"));
    Sight::lookAgain();
    const List<String> faults = ScreenCheck::faults();
    EXPECT_TRUE(faults.empty()) << join(faults, "; ");
    press("Btn_EndExit");
    driver.untilScene("Main", 30);
}

// In the voltmeter's close view every element button shows whole, its name's plate too: the bench rose before the
// foot of the column, and hid the voltmeter's own button all but its sign's top.
TEST_F(M221001057Bench, TheElementButtonsShowWholeInTheVoltmetersCloseView) {
    part(3);
    buildVoltmeterCircuit();
    switchOn();
    ASSERT_TRUE(lit());
    press("Btn_VmZoom");
    driver.wait(2);
    ASSERT_GT(distance(driver.find("Player")->position(), driver.find("MainView")->position()), 1) << "seen close";
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    for (int n = 0; n < 4; ++n) {
        const String name = formatText("PanelBtn_{0}", n);
        const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
        ASSERT_TRUE(area) << name;
        // The plate under the name, beside its letters.
        const Color plate = shot.pixel(int(area->x + area->width * 0.12f), int(area->y + area->height * 0.2f));
        EXPECT_GT(relativeLuminance(plate), 0.7f) << name;
    }
}

// A meter's close view left while its scale is still explained takes the explanation's boards with it: the first
// stood on before the bench, over the voltmeter's introduction or the quiz's, and the second came up there after it.
TEST_F(M221001057Bench, AScaleLeftWhileExplainedLeavesNoBoardOfItBeforeTheBench) {
    buildAmmeterCircuit();
    for (const auto& [zoom, boards] : {std::pair{"Btn_AmZoom", "AmScale_"}, std::pair{"Btn_VmZoom", "VmScale_"}}) {
        SCOPED_TRACE(zoom);
        if (String(zoom) == "Btn_VmZoom") {
            driver.waitFor([&] { return shown("VmIntro_0"); }, "the voltmeter's introduction", 10);
            press("Btn_VmStart");
            part(2);  // the ammeter off the bench, and every wire out
            buildVoltmeterCircuit();
            press("MainSwitch");
            press("Lever");
            ASSERT_TRUE(lit());
        }
        press(zoom);
        driver.waitFor([&] { return shown(String(boards) + "0"); }, "the scale's first board", 10);
        press("Btn_ZoomBack");
        driver.wait(8);
        for (const char* board : {"0", "1"}) EXPECT_FALSE(shown(String(boards) + board)) << boards << board;
    }
    driver.waitFor([&] { return driver.get<Frax_EventManager>("Manager")->nowStepNum == 1; }, "the quiz", 10);
}

/// A close view, and a step started again from it.
struct CloseView {
    const char* button;  ///< that opens the close view
    const char* step;    ///< that starts the step again
    const char* board;   ///< the step's first board
};

class M221001057FromACloseView : public M221001057Bench, public testing::WithParamInterface<CloseView> {};

// A step started again from a meter's close view begins from the bench seen whole: from the ammeter the
// quiz kept its zoom, so that the scale's board lay over the question and the end card over the voltmeter's ranges.
// The quiz then plays to its end with the screen checked, a wrong answer's mark included.
TEST_P(M221001057FromACloseView, AStepStartedAgainBeginsFromTheBenchSeenWhole) {
    const CloseView view = GetParam();
    buildAmmeterCircuit();
    ASSERT_TRUE(lit());
    press(view.button);
    driver.wait(2);
    ASSERT_GT(distance(driver.find("Player")->position(), driver.find("MainView")->position()), 1);
    driver.checksScreen = Driver::ScreenChecks::Always;
    press(view.step);
    driver.waitFor([&] { return driver.isVisible(view.board); }, view.board, 5);
    EXPECT_EQ(driver.find("Player")->position(), driver.find("MainView")->position());
    EXPECT_EQ(Camera::main()->fieldOfView, 60);
    for (const char* closeView : {"ZoomBack", "AmScale_0", "AmScale_1"}) EXPECT_FALSE(shown(closeView)) << closeView;
    driver.waitFor([&] { return Touch::Instance()->isClickEnable; }, "the step's boards", 30);
    if (String(view.step) != "Btn_QuizAgain") return;
    press("Btn_Answer");
    ASSERT_TRUE(shown("QuizPopup"));
    const bool current = driver.get<Frax_ElectricQuizManager>("Manager")->quizNum == 0;
    press(current ? "Btn_Am_6" : "Btn_Vm_3");
    ASSERT_TRUE(shown("WrongMark"));
    press(current ? "Btn_Am_60" : "Btn_Vm_6");
    driver.waitFor([&] { return driver.isVisible("EndPopup"); }, "the end", 5);
    driver.wait(1);
}

INSTANTIATE_TEST_SUITE_P(, M221001057FromACloseView,
                         testing::Values(CloseView{"Btn_AmZoom", "Btn_QuizAgain", "QuizIntro_0"},
                                         CloseView{"Btn_AmZoom", "Btn_Experiment", "Opening_0"}),
                         [](const auto& info) { return String(info.param.button) + info.param.step; });

// A terminal joins two plugs, and either, pulled out, leaves it to be plugged elsewhere, the other still held there:
// the one that came first, pulled out from under the other, went back to its rest still counted at the terminal, and no
// other terminal would take it.
TEST_F(M221001057Bench, APlugPulledOutOfATerminalWithTwoLeavesIt) {
    const auto end = [&](const char* wire) {
        const Ref<Frax_ElecticObjAnchor> anchor = driver.get<Frax_WireInfo>(wire)->endConnectedAnchor;
        return anchor ? anchor->node().name() : "nothing";
    };
    press("Plus");
    plug("Wire_Plus", "SwR");
    press("SwL");
    plug("Wire_SwL", "SwR");
    // The two plugs stand at one place over the terminal: the hand takes one of them.
    driver.drag("Wire_Plus/Plug", "Minus");
    driver.wait(0.3f);
    const bool firstTaken = end("Wire_Plus") == "Minus";
    const char* const taken = firstTaken ? "Wire_Plus" : "Wire_SwL";
    const char* const staying = firstTaken ? "Wire_SwL" : "Wire_Plus";
    EXPECT_EQ(end(taken), "Minus");
    EXPECT_EQ(end(staying), "SwR");
    EXPECT_EQ(driver.get<Frax_ElecticObjAnchor>("SwR")->otherAnchorWire, driver.get<Frax_WireInfo>(staying));
    plug(staying, "LpR");
    EXPECT_FALSE(driver.get<Frax_ElecticObjAnchor>("SwR")->otherAnchorWire);
}

// Opening another range of the ammeter closes the open one and puts its wire away: the wire leaves the terminal it was
// plugged into, and no current runs through it. It stayed joined there, hidden, and the bulb lit through it.
TEST_F(M221001057Bench, ARangeClosedByAnotherLetsGoOfWhereItsWireWasPlugged) {
    part(2);
    press("Plus");
    plug("Wire_Plus", "SwR");
    press("SwL");
    plug("Wire_SwL", "AmP", {Vec3(0.4, 1.5, 0.75), Vec3(-0.8, 1.5, 0.85)});
    press("Am50");
    plug("Wire_Am50", "LpR");
    press("LpL");
    plug("Wire_LpL", "Minus", {Vec3(1.95, 1.5, -0.75), Vec3(-2.75, 1.5, -0.75), Vec3(-2.75, 1.5, 0.4)});
    press("Am500");
    EXPECT_FALSE(shown("Wire_Am50"));
    EXPECT_FALSE(driver.get<Frax_WireInfo>("Wire_Am50")->endConnectedAnchor);
    EXPECT_FALSE(driver.get<Frax_ElecticObjAnchor>("LpR")->otherAnchorWire);
    switchOn();
    EXPECT_FALSE(lit()) << "no path by the hidden wire";
}

TEST_F(M221001057Bench, AWireFromPlusToItsOwnMinusIsNoCircuit) {
    press("Plus");
    plug("Wire_Plus", "Minus");
    switchOn();
    EXPECT_FALSE(driver.get<Frax_ElectricFlowManager>("Manager")->flowListCheck);
    EXPECT_EQ(driver.text("SwitchAm"), "0mA");
    EXPECT_TRUE(shown("Electron_0")) << "the electrons run whenever current is started";
}

TEST_F(M221001057Bench, AVoltmeterInSeriesWarnsAndAReversedAmmeterSwingsBack) {
    part(3);
    for (const char* terminal : {"Plus", "Vm15", "LpR", "SwR"}) press(terminal);
    plug("Wire_Plus", "VmP");
    plug("Wire_Vm15", "LpL");
    plug("Wire_LpR", "SwL");
    plug("Wire_SwR", "Minus");
    switchOn();
    EXPECT_TRUE(lit());
    driver.waitFor([&] { return shown("WarnMeter"); }, "the warning", 3);
    EXPECT_EQ(driver.text("WarnMeter"), "전압계는 저항이 크기 때문에 병렬연결을 해야합니다.");
    EXPECT_NEAR(voltmeterAngle(), 27, 0.01f) << "the voltmeter keeps its reading";
    driver.waitFor([&] { return !shown("WarnMeter"); }, "the warning going", 3);

    // The ammeter with its current entering by a range terminal.
    press("MainSwitch");
    part(3);
    part(2);
    for (const char* terminal : {"Plus", "SwL", "AmP", "LpL"}) press(terminal);
    plug("Wire_Plus", "SwR");
    plug("Wire_SwL", "LpR");
    plug("Wire_LpL", "Am500", {Vec3(1.95, 1.5, -0.75), Vec3(0.15, 1.5, -0.75), Vec3(0.15, 1.5, 0.6)});
    plug("Wire_AmP", "Minus");
    switchOn();
    EXPECT_TRUE(lit());
    EXPECT_NEAR(ammeterAngle(), 360 - 23, 0.01f);
    EXPECT_FALSE(shown("AmZoom")) << "a reversed reading offers no close view";
}

TEST_F(M221001057Bench, AnAmmeterAcrossTheBulbWarnsAndReadsOffItsScale) {
    part(2);
    buildBulbCircuit();
    for (const char* terminal : {"AmP", "Am500"}) press(terminal);
    plug("Wire_Am500", "LpR", {Vec3(1.05, 1.5, 0.8)});
    plug("Wire_AmP", "LpL", {Vec3(2.2, 1.5, 0.75), Vec3(1.95, 1.5, 0.6)});
    switchOn();
    driver.waitFor([&] { return shown("WarnMeter"); }, "the warning", 3);
    EXPECT_EQ(driver.text("WarnMeter"), "전류계는 저항이 작기 때문에 직렬연결을 해야합니다.");
    EXPECT_NEAR(ammeterAngle(), 0.06f * 15, 0.01f) << "the current times 15, whatever the range";
    EXPECT_FALSE(Touch::Instance()->isClickEnable) << "the bench waits while the warning shows";
    driver.waitFor([&] { return !shown("WarnMeter"); }, "the warning going", 3);
    EXPECT_TRUE(Touch::Instance()->isClickEnable);
}

TEST_F(M221001057Bench, TheQuizShowsOnlyItsOwnAnswersAndTheRestartPlaysTheSceneAgain) {
    const Ref<Frax_EventManager> lesson = driver.get<Frax_EventManager>("Manager");
    for (int round = 0; round < 4; ++round) {
        lesson->Func_Step_2();
        driver.wait(8);
        EXPECT_NE(driver.find("Answers_0")->active(), driver.find("Answers_1")->active()) << "round " << round;
    }
    EXPECT_EQ(driver.text("VoltText"), "") << "the power is off in the quiz";
    EXPECT_FALSE(driver.find("Knob")->get<Collider>()->enabled()) << "the voltage is fixed";
    for (int round = 0; round < 2; ++round) {
        press("Btn_Restart");
        driver.waitFor([&] { return shown("Opening_0"); }, "the opening again", 10);
        EXPECT_TRUE(findComponent<VRState>()->isRestart);
    }
    EXPECT_EQ(Package::allOpen().size(), 1);
}

// The step buttons take touches and the gaze while another step's boards run, and in the viewer beside the open
// answer card: a step chosen so puts the card and those boards away before its own come, and the answer card the
// quiz's boards.
TEST_F(M221001057Bench, AStepOrTheAnswerCardTakesThePlaceOfWhatShowedBefore) {
    const Ref<Frax_EventManager> lesson = driver.get<Frax_EventManager>("Manager");
    const auto boards = [&] {
        String up;
        for (const auto* list : {&lesson->stepBoard_0, &lesson->stepQuizBoard})
            for (const Ref<Node>& board : *list) up += board->active() ? board->name() + " " : "";
        return up;
    };
    lesson->Func_Step_2();
    driver.waitFor([&] { return !shown("QuizIntro_1") && Touch::Instance()->isClickEnable; }, "the quiz", 15);
    press("Btn_Answer");
    ASSERT_TRUE(shown("QuizPopup"));
    lesson->Func_Step_1();
    EXPECT_FALSE(shown("QuizPopup"));
    driver.wait(6);
    EXPECT_EQ(boards(), "Opening_1 ");
    lesson->Func_Step_2();
    EXPECT_EQ(boards(), "QuizIntro_0 ");
    driver.wait(6);
    EXPECT_EQ(boards(), "QuizIntro_1 ");
    driver.get<Frax_ElectricQuizManager>("Manager")->Btn_ShowQuizPop();  // as the gaze chooses it beside the board
    EXPECT_TRUE(shown("QuizPopup"));
    EXPECT_EQ(boards(), "");
}

// The tip's video left open goes when the pupil starts the experiment or the quiz again: their boards do not stand
// over it.
TEST_F(M221001057Bench, AStepStartedAgainPutsAwayTheTipLeftOpen) {
    for (const auto& [step, board] :
         {std::pair("Btn_Experiment", "Opening_0"), std::pair("Btn_QuizAgain", "QuizIntro_0")}) {
        SCOPED_TRACE(step);
        press("Btn_Tip");
        ASSERT_TRUE(driver.isVisible("TipPanel"));
        press(step);
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible(board));
        EXPECT_FALSE(shown("TipPanel"));
        driver.waitFor([&] { return Touch::Instance()->isClickEnable; }, "the step's boards", 30);
    }
}

/// A range terminal and the reading it gives at 6 V through the bench's 100 Ω.
struct Range {
    const char* terminal;
    float angle;
};

class M221001057Ranges : public M221001057Bench, public testing::WithParamInterface<Range> {};

// Each meter turns by its terminal's own scale; past full scale the needle stands at the pin.
TEST_P(M221001057Ranges, EachRangeTerminalTurnsTheNeedleByItsOwnScale) {
    const Range range = GetParam();
    const String terminal = range.terminal;
    if (terminal.starts_with("Am")) {
        part(2);
        for (const String& each : {String("Plus"), String("SwL"), String("LpL"), terminal}) press(each);
        plug("Wire_Plus", "SwR");
        plug("Wire_SwL", "AmP", {Vec3(0.4, 1.5, 0.75), Vec3(-0.8, 1.5, 0.85)});
        plug("Wire_" + terminal, "LpR");
        plug("Wire_LpL", "Minus", {Vec3(1.95, 1.5, -0.75), Vec3(-2.75, 1.5, -0.75), Vec3(-2.75, 1.5, 0.4)});
        switchOn();
        EXPECT_TRUE(lit());
        EXPECT_NEAR(ammeterAngle(), range.angle, 0.01f) << terminal;
    } else {
        part(3);
        buildVoltmeterCircuit(terminal);
        switchOn();
        EXPECT_TRUE(lit());
        EXPECT_NEAR(voltmeterAngle(), range.angle, 0.01f) << terminal;
    }
    EXPECT_FALSE(shown("WarnMeter")) << "wired the right way";
}

INSTANTIATE_TEST_SUITE_P(, M221001057Ranges,
                         testing::Values(Range{"Am50", 83}, Range{"Am5A", 0.95778f}, Range{"Vm3", 80},
                                         Range{"Vm30", 13.5f}),
                         [](const auto& info) { return String(info.param.terminal); });

/// The bench on a 4:3 tablet's screen.
class M221001057TabletBench : public M221001057Bench {
protected:
    const ScreenSize screen{1024, 768};
};

// On a 4:3 tablet the bench lies as wide as on a 16:9 screen: the column of element buttons stands clear of both
// meters, and the voltmeter's 30 V terminal takes its wire. The column stood over the voltmeter's face and its 30V.
TEST_F(M221001057TabletBench, TheElementButtonsStandClearOfTheMetersAndThe30VTerminalTakesItsWire) {
    part(2);
    part(3);
    Sight::lookAgain();
    const std::optional<Rect> column = Sight::screenArea(*driver.find("PartPanel"));
    ASSERT_TRUE(column);
    for (const char* face : {"Ammeter/FaceBoard", "Voltmeter/FaceBoard", "Voltmeter/Vm30"}) {
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(face));
        ASSERT_TRUE(seen) << face;
        EXPECT_FALSE(column->overlaps(*seen)) << "the column stands over " << face;
    }
    buildVoltmeterCircuit("Vm30");
    switchOn();
    EXPECT_TRUE(lit());
    EXPECT_NEAR(voltmeterAngle(), 13.5f, 0.01f);
}

/// The column of element buttons lies wholly within the screen at every shape from a 4:3 tablet's to 21:9, at the same
/// share of the width as at 16:9 where the screen is narrower, and each button puts its element on the bench.
TEST(M221001057Screens, TheElementButtonsKeepWithinTheScreenAtEveryShape) {
    float rightShare = 0;  // at 16:9
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800), std::pair(1680, 720)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        struct Bench : PlaysTheBench {
            using PlaysTheBench::driver, PlaysTheBench::enterPlay, PlaysTheBench::part, PlaysTheBench::press,
                PlaysTheBench::shown;
        } bench;
        bench.enterPlay();
        for (const int number : {0, 1}) {
            const String name = formatText("PanelBtn_{0}", number);
            ASSERT_TRUE(bench.driver.isVisible(name));
            const Rect area = *Sight::screenArea(*bench.driver.find(name));
            EXPECT_GE(area.x, 0) << name;
            EXPECT_LE(area.max().x, width) << name;
            EXPECT_GE(area.y, 0) << name;
            EXPECT_LE(area.max().y, height) << name;
            if (width == 1280 && height == 720 && number == 0) rightShare = area.max().x / width;
            if (width * 9 <= height * 16) EXPECT_NEAR(area.max().x / width, rightShare, 0.005f) << name;
        }
        bench.part(0);
        bench.part(1);
        EXPECT_TRUE(bench.shown("Switch") && bench.shown("Bulb"));
        bench.press("Btn_Exit");
        bench.driver.untilScene("Main", 30);
    }
}

/// How high the letters of the name painted on an element button stand where the button is drawn `shownHeight`
/// pixels high: the name is the drawing's last text, or else its caption, and a line of Hangul inks some nine tenths
/// of its letters' height.
float nameLetters(Driver& driver, const String& button, float shownHeight) {
    Shared<Texture> picture = driver.get<Image>(button)->sprite();
    if (picture->atlas) picture = picture->atlas;
    const auto inks = paintedTexts(*picture);
    const float ink = inks.empty() ? captionInkHeight(*picture) : inks.last().second.height;
    return ink * shownHeight / picture->paintedSize().y / 0.9f;
}

/// On the screen the name painted on each element button, off and on, reads at every shape: the names stood 6 to 7
/// pixels high along the buttons' feet.
TEST(M221001057Screens, TheElementButtonsNamesRead) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        struct Bench : PlaysTheBench {
            using PlaysTheBench::driver, PlaysTheBench::enterPlay, PlaysTheBench::part;
        } bench;
        bench.enterPlay();
        for (const Ref<Node>& button : bench.driver.get<Frax_EventManager>("Manager")->objPanalBtnArr) button->show();
        for (const bool on : {false, true}) {
            if (on) {
                for (int n = 0; n < 4; ++n) bench.part(n);
            }
            Sight::lookAgain();
            for (int n = 0; n < 4; ++n) {
                const String name = formatText("PanelBtn_{0}", n);
                ASSERT_TRUE(bench.driver.isVisible(name)) << name;
                EXPECT_GE(nameLetters(bench.driver, name, Sight::screenArea(*bench.driver.find(name))->height),
                          ScreenCheck::smallestLetters)
                    << name;
            }
        }
    }
}

/// Where the element buttons are not seen whole in each eye off the line of sight, or lie on a board of the story, one
/// a line.
std::string elementButtonsAmiss(Driver& driver, const char* board) {
    Sight::lookAgain();
    std::vector<DrawnShape> boardShapes;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (board && shape.owner && shape.owner->node().isInside(driver.find(board))) boardShapes.push_back(shape);
    }
    std::string amiss;
    for (const int number : {0, 1}) {
        const String name = formatText("PanelBtn_{0}", number);
        int eyes = 0;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>(name))) {
            ++eyes;
            const String eye = shape.eye == Eye::Right ? " (right)" : "";
            if (shape.whole.x < shape.picture.x - 0.5f || shape.whole.max().x > shape.picture.max().x + 0.5f ||
                shape.whole.y < shape.picture.y - 0.5f || shape.whole.max().y > shape.picture.max().y + 0.5f)
                amiss += name + eye + " past the eye's edge\n";
            if (shape.area.contains(shape.picture.center())) amiss += name + eye + " on the line of sight\n";
            for (const DrawnShape& over : boardShapes) {
                if (over.eye == shape.eye && over.area.overlaps(shape.area))
                    amiss += name + eye + " on " + board + "\n";
            }
        }
        if (eyes != 2) amiss += formatText("{0} seen by {1} eyes\n", name, eyes);
    }
    return amiss;
}

/// A screen from a 4:3 tablet's to 21:9, whose halves are the viewer's eyes.
class M221001057Viewer : public testing::TestWithParam<std::pair<int, int>> {};

/// In the viewer the column of element buttons lies whole in each eye of the resting head, off its line of sight and
/// beside the boards of the story.
TEST_P(M221001057Viewer, TheElementButtonsAreInSightOfTheRestingHead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    enterBench(driver, true);
    driver.until("Opening_0", 30);
    ASSERT_TRUE(Stereo::isActive());
    EXPECT_EQ(elementButtonsAmiss(driver, "Opening_0"), "");
    driver.until("EventPanel", 30);
    driver.holdStill(6);
    EXPECT_EQ(elementButtonsAmiss(driver, nullptr), "");
    driver.gaze("PanelBtn_0");
    driver.wait(2.3f);
    EXPECT_TRUE(driver.find("Switch")->activeInHierarchy());
}

/// In the viewer the name on each element button reads in each eye of the resting head, where on a tablet of 1280 x 720
/// it stood 9 pixels high and on one of 1024 x 600 7.
TEST_P(M221001057Viewer, TheElementButtonsNamesReadInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    enterBench(driver, true);
    driver.until("EventPanel", 30);
    driver.holdStill(6);
    for (const Ref<Node>& button : driver.get<Frax_EventManager>("Manager")->objPanalBtnArr) button->show();
    driver.step();
    Sight::lookAgain();
    for (int n = 0; n < 4; ++n) {
        const String name = formatText("PanelBtn_{0}", n);
        const std::map<Eye, Rect> eyes = areaInEachEye(*driver.find(name));
        EXPECT_EQ(eyes.size(), 2) << name;
        for (const auto& [eye, area] : eyes)
            EXPECT_GE(nameLetters(driver, name, area.height), ScreenCheck::smallestLetters) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, M221001057Viewer,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768),
                                         std::pair(1280, 800), std::pair(2400, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST(M221001057Parts, ASoundStartedByItsOperationName) {
    Driver driver;
    driver.scene("- Speaker: {AudioSource: {}}");
    const Ref<AudioSource> source = driver.get<AudioSource>("Speaker");
    source->setClip(AudioClip::fromSamples(List<float>(std::vector<float>(48000, 0.1f))));
    driver.find("Speaker")->add<aaa>()->aa = source;
    driver.step();
    EXPECT_FALSE(source->isPlaying());
    driver.find("Speaker")->send("a");
    driver.step();
    EXPECT_TRUE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(, M221001057, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

// Random play on a wide phone that pinched the seat near the ammeter and looked at it from the side: its 50mA and
// 500mA ranges, turned to the camera, lay on each other there.
TEST(M221001057RandomPlay, TheAmmetersRangesKeepApartSeenFromTheSide) {
    const ScreenSize screen(2220, 1080);
    replayRandomPlay("m221001057", {.seed = 242, .seconds = 90});
}

}  // namespace

}  // namespace vq::app::m221001057
