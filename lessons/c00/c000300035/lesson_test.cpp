#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/ui/graphic.h"
#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300035/emergency.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300035 {
namespace {

class EmergencyPupil : public ScenarioPupil {
protected:
    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
    /// Plays from the title to the remote operation on the heart's vessel.
    void playToTheOperation();
};

/// Whether the sign's pictures and the mission panel's meet as the last frame drew them, on the screen or in an eye.
bool meetsTheMissionPanel(const Node& sign, const Node& panel) {
    for (const Ref<Graphic>& graphic : sign.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            for (const Ref<Graphic>& board : panel.getAllInChildren<Graphic>()) {
                for (const DrawnShape& other : DrawnRecord::of(*board))
                    if (other.eye == shape.eye && other.alpha > 0.05f && other.body().overlaps(shape.body()))
                        return true;
            }
        }
    }
    return false;
}

void EmergencyPupil::playToTheOperation() {
    driver.checksScreen = Driver::ScreenChecks::Always;  // no text or button cut, covered or too small at any step
    begin("c000300035", "HC02", 3);
    driver.untilScene("HC02_2_2", 90);

    // A press of the kit acts once; the drone's 50 come at its launch.
    press("Medicalkit/Btn_Kit", true, 60);
    press("Drone/Body", true, 60);
    driver.waitFor([&] { return score() == 50; }, "50 for the launch", 10);
    EXPECT_FALSE(driver.find("Drone/Body")->get<Button>()->isUsable());
    driver.wait(3);
    EXPECT_GT(driver.find("Drone")->position().y, 0) << "the drone takes off with the kit";
    EXPECT_TRUE(driver.find("Drone/KitBox")->activeInHierarchy());
    press("Map/Btn_Map", true, 60);
    press("Accidentmap/Btn_Site", true, 60);
    EXPECT_EQ(score(), 50) << "the accident site's 50 come after the drone's film";
    driver.waitFor([&] { return score() == 100; }, "50 for the accident site", 60);
    press("Quiz/Answers/Answer_1", true, 60);
    driver.untilScene("HC02_3_1", 60);
    EXPECT_EQ(score(), 150);

    for (int n = 1; n <= 3; ++n) press("Camera_" + toText(n) + "/Btn_Scan", n == 1, 60);
    driver.waitFor([&] { return score() == 200; }, "50 for the third scan", 20);
    driver.untilScene("HC02_3_2", 60);

    press("Kit", true, 60);
    press("Tools/Syringe", false, 60);
    EXPECT_EQ(score(), 190) << "a wrong tool costs 10";
    for (const char* tool : {"Splint", "Medical_Bandage"}) press(String("Tools/") + tool, false, 60);
    driver.waitFor([&] { return score() == 240; }, "50 for the fracture", 10);
    // The bandage comes back for the bleeding.
    for (const char* tool : {"Needle_Scissors", "Blood_Pack", "Syringe", "Medical_Bandage"})
        press(String("Tools/") + tool, false, 60);
    driver.waitFor([&] { return score() == 290; }, "50 for the bleeding", 10);
    for (const char* tool : {"Saline_Bottle", "Medical_Towel"}) press(String("Tools/") + tool, false, 60);
    driver.waitFor([&] { return score() == 330; }, "40 for the burn", 10);
    driver.untilScene("HC02_3_3", 60);

    driver.until("OXQuiz", 60);
    driver.wait(6);
    EXPECT_EQ(score(), 330) << "a resting view answered the O/X quiz";
    lookAt("Answer_O");
    driver.untilScene("HC02_4_1", 60);
    untilChapter("HC02_4_1");
    EXPECT_FALSE(contains(missionCaption(), "퀴즈")) << "no quiz as the patient is checked: " << missionCaption();
    EXPECT_EQ(score(), 380);

    driver.until("StatusCheck", 60);
    lookAt("StatusCheck");  // back from the answer, at the patient's state
    press("StatusCheck/Btn_Check", true, 90);
    driver.untilScene("HC02_4_2", 90);

    press("Targets/Target_4", true, 60);
    EXPECT_EQ(score(), 370) << "only the glowing place takes the pipe";
    for (int n = 1; n <= 8; ++n) press("Targets/Target_" + toText(n), false, 10);
    driver.waitFor([&] { return score() == 610; }, "30 for each of eight pipes", 10);
    EXPECT_TRUE(driver.isVisible("Pipes/Pipe_8")) << "the eighth pipe joins the vessel";
    driver.untilScene("HC02_4_3", 60);
}

void EmergencyPupil::playToTheEnd() {
    playToTheOperation();
    press("RemoteOp/Btn_Blood", true, 60);
    press("RemoteOp/Btn_Stent", true, 60);
    driver.waitFor([&] { return !driver.find("Vessel/Fat")->active(); }, "the stent clears the fat", 10);
    EXPECT_TRUE(driver.isVisible("Vessel/BigStent"));
    // The operation's success shows over its panel, clear of the mission panel up to the left.
    driver.waitFor([&] { return driver.isVisible("MissionClear"); }, "the success", 10);
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("MissionInfo"));
    EXPECT_FALSE(meetsTheMissionPanel(*driver.find("MissionClear/Plate"), *driver.find("MissionInfo")));
    press("Quiz/Answers/Answer_1", true, 90);
    driver.untilScene("HC02_5_1", 60);
    EXPECT_EQ(score(), 660);

    end(660, true);
}

TEST_P(EmergencyPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// The stent, a small tube of metal mesh, was a spider's web on the operation's button and on the mark that it takes
// once placed: each draws the tube of mesh.
TEST(EmergencyStent, ItsPicturesDrawATubeOfMeshNotASpidersWeb) {
    Driver driver;
    scenario::startAtChapter(driver, "c000300035", "HC02_4_3", false);
    const auto expectTheTube = [](const Shared<Texture>& picture, const String& where) {
        ASSERT_TRUE(picture) << where;
        EXPECT_EQ(picture->emoji.find("🕸"), String::npos) << where;
        EXPECT_FALSE(picture->draw.empty()) << where;
    };
    const Ref<c000300035_HC02_4_3_RemoteOp> operation = driver.get<c000300035_HC02_4_3_RemoteOp>();
    expectTheTube(driver.get<Image>("Btn_Stent/Icon")->sprite(), "the button");
    expectTheTube(operation->stantSprite2, "placed");
}

// The card that tells what a stent is, once the patient's state is checked: on a small tablet its drawing's name reads
// on its plate, on the screen and in each eye.
TEST_P(EmergencyPupil, OnASmallTabletTheStentsCardReads) {
    const ScreenSize screen(1024, 600);
    scenario::startAtChapter(driver, "c000300035", "HC02_4_1", vr());
    driver.until("StatusCheck", 60);
    lookAt("StatusCheck");
    press("StatusCheck/Btn_Check", true, 90);
    driver.until("Stant/Picture", 60);
    driver.wait(1);
    scenario::expectNoCaptionTooSmallToRead(driver, {"Stant/Picture"});
}

// On the card of what the kit holds, the seven tools' names painted under its picture in two lines stood some 10
// pixels high on a small tablet: there the picture's name reads, and the tools are named in the card's words, on the
// screen and in each eye.
TEST_P(EmergencyPupil, OnASmallTabletTheKitsToolsRead) {
    const ScreenSize screen(1024, 600);
    scenario::startAtChapter(driver, "c000300035", "HC02_2_2", vr());
    driver.until("MedicalInfo/Picture", 60);
    driver.gaze("MedicalInfo/Picture");
    driver.wait(1);
    scenario::expectNoCaptionTooSmallToRead(driver, {"MedicalInfo/Picture"});
    EXPECT_GE(letterPixels(*driver.get<Text>("MedicalInfo/Text")), ScreenCheck::smallestLetters);
}

// On a small tablet the words painted on the accident's cameras' pictures stood 11 pixels high, on the screen and in
// each eye, before and during their scan: the cameras, named above their pictures, carry no words under 12 pixels.
TEST_P(EmergencyPupil, OnASmallTabletTheCamerasPicturesRead) {
    const ScreenSize screen(1024, 600);
    scenario::startAtChapter(driver, "c000300035", "HC02_3_1", vr());
    driver.until("Cameras/Camera_1/Off", 60);
    for (int n = 1; n <= 3; ++n) {
        const String camera = formatText("Cameras/Camera_{0}/", n);
        driver.gaze(camera + "Off");
        driver.wait(0.5f);
        scenario::expectNoCaptionTooSmallToRead(driver, {camera + "Off"});
    }
    press("Camera_1/Btn_Scan", true, 60);
    driver.until("Cameras/Camera_1/On", 10);
    scenario::expectNoCaptionTooSmallToRead(driver, {"Cameras/Camera_1/On"});
}

// There too the name and the use of the emergency device, painted in one line under its picture, stood 11 pixels high:
// its name reads there.
TEST_P(EmergencyPupil, OnASmallTabletTheEmergencyDevicesNameReads) {
    const ScreenSize screen(1024, 600);
    scenario::startAtChapter(driver, "c000300035", "HC02_2_1", vr());
    driver.until("Artificial/Picture", 90);
    driver.gaze("Artificial/Picture");
    driver.wait(0.5f);
    scenario::expectNoCaptionTooSmallToRead(driver, {"Artificial/Picture"});
}

// At the first aid the kit was a plain red box and its tools blocks and drums of colour, the patients capsules without
// heads: the kit carries its white cross, each tool shows what makes it what it names, and each patient has a head.
TEST_P(EmergencyPupil, TheKitsToolsAndThePatientsLookLikeThemselves) {
    scenario::startAtChapter(driver, "c000300035", "HC02_3_2", vr());
    driver.until("Kit", 60);
    EXPECT_TRUE(driver.isVisible("Kit/CrossBar_1"));
    for (const char* patient : {"Break", "Blood", "Burn"}) {
        driver.gaze(String("Patients/") + patient + "/Body");
        driver.wait(0.3f);
        EXPECT_TRUE(driver.isVisible(String("Patients/") + patient + "/Body/Head")) << patient;
    }
    press("Kit", true, 60);
    driver.waitFor([&] { return driver.find("Tools/Syringe")->activeInHierarchy(); }, "the tools", 30);
    for (const auto& [tool, part] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Splint", "Strap_1"},
                                                                    {"Medical_Bandage", "Hole"},
                                                                    {"Needle_Scissors", "Ring_1"},
                                                                    {"Blood_Pack", "Label"},
                                                                    {"Syringe", "Needle"},
                                                                    {"Saline_Bottle", "Cap"},
                                                                    {"Medical_Towel", "Fold"}}) {
        driver.gaze(String("Tools/") + tool);
        driver.wait(0.3f);
        EXPECT_TRUE(driver.isVisible(String("Tools/") + tool + "/" + part)) << tool;
    }
}

// At the accident each patient's card, which names the injury being treated, stands above the patient's mark, on the
// screen and in each eye of the viewer: the mark's plate lay over the card's foot.
TEST_P(EmergencyPupil, EachPatientsCardStandsClearOfItsMark) {
    begin("c000300035", "HC02", 3);
    driver.untilScene("HC02_2_2", 90);
    press("Medicalkit/Btn_Kit", true, 60);
    press("Drone/Body", true, 60);
    press("Map/Btn_Map", true, 60);
    press("Accidentmap/Btn_Site", true, 60);
    press("Quiz/Answers/Answer_1", true, 60);
    driver.untilScene("HC02_3_1", 60);
    for (int n = 1; n <= 3; ++n) press("Camera_" + toText(n) + "/Btn_Scan", n == 1, 60);
    driver.untilScene("HC02_3_2", 60);
    press("Kit", true, 60);
    const auto expectClear = [&](const String& patient) {
        const String card = "Patients/" + patient + "/Popup";
        driver.waitFor([&] { return driver.find(card)->activeInHierarchy(); }, card, 30);
        if (vr()) driver.gaze(card);  // in 3D the patients lie in view over the tools
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::map<Eye, Rect> mine = areaInEachEye(*driver.find(card));
        ASSERT_FALSE(mine.empty()) << card;
        for (const char* other : {"Break", "Blood", "Burn"}) {
            for (const auto& [eye, area] : areaInEachEye(*driver.find(String("Patients/") + other + "/Mark/Plate")))
                EXPECT_FALSE(mine.contains(eye) && mine.at(eye).overlaps(area))
                    << card << " meets " << other << "'s mark";
        }
    };
    expectClear("Break");
    for (const char* tool : {"Splint", "Medical_Bandage"}) press(String("Tools/") + tool, false, 60);
    expectClear("Blood");
    for (const char* tool : {"Needle_Scissors", "Blood_Pack", "Syringe", "Medical_Bandage"})
        press(String("Tools/") + tool, false, 60);
    expectClear("Burn");
}

// On a small tablet, on its screen and in each eye of its viewer, the map's button and the patients' marks and names
// stood 10 to 11 pixels high, and the medical drone's name dwindled to 8 pixels as it flew off: every letter of the
// play reads there now.
TEST_P(EmergencyPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// A pipe game without its eight pipes is told in the log and only lets the script go on; a whole one stops at its idle
// limit with the pipes placed so far, and a wrong target costs 10.
// On a small tablet, on its screen and in each eye of its viewer, the pictures on the operation's buttons carry no
// words of their own under the button's name, where each repeated the name in letters 7 px high.
TEST_P(EmergencyPupil, TheOperationsButtonsPicturesCarryNoWordsTooSmallToRead) {
    const ScreenSize screen(1024, 600);
    playToTheOperation();
    const auto expectNoWordsTooSmall = [&](const String& button) {
        const String icon = button + "/Icon";
        driver.waitFor([&] { return driver.isVisible(icon); }, icon, 60);
        driver.wait(0.5f);
        scenario::expectNoCaptionTooSmallToRead(driver, {icon});
    };
    expectNoWordsTooSmall("RemoteOp/Btn_Blood");
    press("RemoteOp/Btn_Blood", true, 60);
    expectNoWordsTooSmall("RemoteOp/Btn_Stent");
}

// The avatars of the choice look like what they are named: the rescue worker a firefighter, the drone pilot a pilot
// and the emergency doctor a health worker, where they were two astronauts and a mechanic.
TEST(EmergencyAvatars, EachLooksLikeItsName) {
    Driver driver;
    scenario::expectTheAvatarsToLookLikeTheirNames(
        driver, "c000300035", {{"침착한 구조 요원", "🚒"}, {"날쌘 드론 조종사", "✈"}, {"꼼꼼한 응급 의사", "⚕"}});
}

TEST(EmergencyPipes, AShortSetOnlyGoesOnAndAWholeOneStopsAtItsIdleLimit) {
    for (const int pipes : {7, 8}) {
        SCOPED_TRACE(toText(pipes) + " pipes");
        Main::Clear();
        Driver driver;
        String sets;
        for (const char* set : {"Guides", "Pipes", "Targets"}) {
            sets += formatText("- {0}:\n    children:\n", set);
            for (int n = 0; n < pipes; ++n) sets += formatText("      - {0}_{1}: {{Button: {{}}}}\n", set, n);
        }
        driver.scene("- use: scenario/rig\n- use: scenario/registries\n" + sets, {"scenario"});
        const Ref<Node> node = Node::create("PipeSet");
        const Ref<GameTimer> timer = node->add<GameTimer>();
        timer->Timer = 2;
        const Ref<c000300035_HC02_PipeSet> game = node->add<c000300035_HC02_PipeSet>();
        game->GuideSet = driver.find("Guides");
        game->CompleteSet = driver.find("Pipes");
        game->TargetSet = driver.find("Targets");
        game->GotoGroupKey = "step02";
        driver.step();
        const int faults = Faults::count();
        game->InitOrder();
        if (pipes < 8) {
            EXPECT_FALSE(driver.find("Targets_0")->get<Button>()->enabled()) << "a short set takes no press";
            EXPECT_EQ(Faults::count(), faults);
            continue;
        }
        game->OnClick(0);
        game->OnClick(2);
        EXPECT_EQ(Main::instance().contantData.MissonScore, 20);
        EXPECT_TRUE(driver.find("Pipes_0")->active());
        EXPECT_FALSE(driver.find("Pipes_1")->active());
        driver.wait(2.5f);
        EXPECT_FALSE(driver.find("Targets_1")->get<Button>()->enabled()) << "the idle limit stopped the game";
        EXPECT_EQ(game->pipeScore, 1);
    }
}

// Without its nine clips the first aid counts no tool, and nothing faults.
TEST(EmergencyFirstAid, WithoutItsNineClipsNoToolCounts) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Kit: {shape: cube, size: 0.2, collider: box, Button: {}}
- Tools:
    children:
      - Splint: {shape: cube, size: 0.1, collider: box, Button: {}}
)",
                 {"scenario"});
    const Ref<Node> node = Node::create("MedicalSet");
    node->add<GameTimer>();
    const Ref<c000300035_HC02_3_2_MedicalSet> set = node->add<c000300035_HC02_3_2_MedicalSet>();
    set->Medicalkit = driver.find("Kit");
    set->MedicalObjects = driver.find("Tools");
    set->clips = {Assets::find<AudioClip>("정답")};
    driver.step();
    const int faults = Faults::count();
    set->GameStepNumber = 1;
    set->OnClickMedicalObject("Splint");
    set->OnClickMedicalObject("Syringe");
    EXPECT_EQ(Main::instance().contantData.MissonScore, 0);
    EXPECT_EQ(set->BreakScore, 0);
    EXPECT_EQ(Faults::count(), faults);
}

INSTANTIATE_TEST_SUITE_P(, EmergencyPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On a small tablet's screen the missions and the score that the view carries are large enough to read.
class EmergencyPupilOnASmallTablet : public ScenarioPupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(EmergencyPupilOnASmallTablet, ReadsTheMissionsAndTheScore) {
    driver.checksLetterSizes = true;
    begin("c000300035", "HC02", 3);
    driver.until("MissionInfo/Missions", 60);
    driver.until("MissionInfo/Score/Caption", 10);
    driver.wait(1);
}

// What the kit holds stands clear of the kit's own panel and of the missions that the view carries.
TEST_P(EmergencyPupilOnASmallTablet, TheKitsContentsStandClearOfTheKitAndTheMissions) {
    begin("c000300035", "HC02", 3);
    driver.untilScene("HC02_2_2", 90);
    driver.until("MedicalInfo/Text", 60);
    driver.until("Medicalkit/Btn_Kit", 60);
    driver.wait(1);
    Sight::lookAgain();
    const Rect contents = Sight::screenArea(*driver.find("MedicalInfo")).value();
    for (const char* other : {"Medicalkit", "MissionInfo"})
        EXPECT_FALSE(contents.overlaps(Sight::screenArea(*driver.find(other)).value())) << other;
}

// The first mission's panels and quiz read clearly there too; the drone's tag far away in the room is left out.
TEST_P(EmergencyPupilOnASmallTablet, ReadsTheFirstMissionsPanelsAndQuiz) {
    const auto readsClearly = [&](const char* part) {
        driver.wait(1);
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, part)) << fault;
    };
    begin("c000300035", "HC02", 3);
    driver.untilScene("HC02_2_2", 90);
    driver.until("MedicalInfo/Text", 60);
    readsClearly("MedicalInfo/");
    for (const char* control : {"Medicalkit/Btn_Kit", "Drone/Body", "Map/Btn_Map", "Accidentmap/Btn_Site"})
        press(control, true, 60);
    driver.until("Quiz/Answers/Answer_1", 60);
    readsClearly("Quiz/");
}

// The medical drone that the pupil is to send, next, stood named 11 pixels high there as the pupil turns to it: its
// name reads now.
TEST_P(EmergencyPupilOnASmallTablet, TheDronesNameReads) {
    begin("c000300035", "HC02", 3);
    driver.untilScene("HC02_2_2", 90);
    press("Medicalkit/Btn_Kit", true, 60);
    driver.gaze("Drone/Tag/Plate/Text");
    driver.wait(0.3f);
    EXPECT_GE(letterPixels(*driver.get<Text>("Drone/Tag/Plate/Text")), ScreenCheck::smallestLetters);
}

class EmergencyPupilOnASmallTabletInBothViews : public EmergencyPupilOnASmallTablet {};

// The code orange's line under its title stood 11 pixels high on a small tablet, on the screen and in each eye, the
// kit's name 11 and the names of the tools in it 9: the pupil looks at each, and it reads; the tools' names stand
// apart.
TEST_P(EmergencyPupilOnASmallTabletInBothViews, ReadsTheAlertTheKitAndItsTools) {
    const auto reads = [&](const String& name) {
        lookAt(name);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
    };
    begin("c000300035", "HC02", 3);
    driver.waitFor([&] { return driver.find("OrangeAlert/Text")->activeInHierarchy(); }, "the code orange", 120);
    driver.wait(1);
    reads("OrangeAlert/Text");
    driver.untilScene("HC02_2_2", 90);
    for (const char* control :
         {"Medicalkit/Btn_Kit", "Drone/Body", "Map/Btn_Map", "Accidentmap/Btn_Site", "Quiz/Answers/Answer_1"})
        press(control, true, 60);
    driver.untilScene("HC02_3_1", 60);
    for (int n = 1; n <= 3; ++n) press("Camera_" + toText(n) + "/Btn_Scan", n == 1, 60);
    driver.untilScene("HC02_3_2", 60);
    driver.until("Kit", 60);
    reads("Kit/Cross/Plate/Text");
    press("Kit", true, 60);
    driver.wait(1);
    const Ref<Node> tools = driver.find("Tools");
    for (const Ref<Node>& tool : tools->children()) {
        reads(tool->path() + "/Tag/Plate/Text");
        const Rect plate = *Sight::screenArea(*driver.find(tool->path() + "/Tag/Plate"));
        for (const Ref<Node>& other : tools->children()) {
            const std::optional<Rect> beside = Sight::screenArea(*driver.find(other->path() + "/Tag/Plate"));
            if (other != tool)
                EXPECT_FALSE(beside && plate.overlaps(*beside)) << tool->name() << " meets " << other->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EmergencyPupilOnASmallTabletInBothViews, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

INSTANTIATE_TEST_SUITE_P(, EmergencyPupilOnASmallTablet, testing::Values(false), [](const auto&) { return "In3D"; });

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(EmergencyModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300035");
}

// On the ending, the licence's two photo buttons lie on the card's blank photo place, where under the card they stood
// over the hospital that the room shows straight ahead.
TEST(EmergencyEnding, ThePhotoButtonsLieOnTheLicence) {
    scenario::expectThePhotoButtonsLieOnTheLicence("c000300035", "HC02_5_1");
}

}  // namespace
}  // namespace vq::app::c000300035
