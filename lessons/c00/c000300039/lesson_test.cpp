#include <gtest/gtest.h>

#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300039/hologram.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300039 {

/// Starts a game and pauses; a jump to "step02" adds 1000, to "step06" 2000, so that each jump shows.
class HologramGameFrame : public SceneFrame {
public:
    Ref<IUnitOrder> Game;

    static void start(Ref<IUnitOrder> game, Ref<Node> rig) {
        const Ref<HologramGameFrame> frame = Node::create("Frame")->add<HologramGameFrame>();
        frame->VRControlObject = rig;
        frame->Game = game;
    }

    void ScenarioData() override {
        uc->__ScheduleGroup("step01");
        uc->Wait(0.1f);
        if (Game) uc->UnitOrder_Init(Game);
        uc->__SchedulePause();
        uc->__ScheduleGroup("step02");
        uc->AddMissionScore(1000);
        uc->__SchedulePause();
        uc->__ScheduleGroup("step06");
        uc->AddMissionScore(2000);
        uc->__SchedulePause();
    }

private:
    VQ_EXPOSE(HologramGameFrame)
};

namespace {

class HologramPupil : public ScenarioPupil {
protected:
    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
};

// In 3D, the space mode's board lay with its words, and its picture's, under the resting dot, over the mission board:
// it now stands below the dot, whole on the screen and off the mission board; in the viewer, whole in each eye.
TEST_P(HologramPupil, TheSpaceModesBoardLeavesTheResting3DDotClear) {
    startAtChapter(driver, "c000300039", "MV02_2_1", vr());
    for (const char* button : {"CloseSet/Whatis/Btn", "CloseSet/Principle/Btn", "CameraObject/Rig/Body",
                               "RecordCamera/Btn", "StopCamera/Btn"})
        press(button, false, 90);
    driver.waitFor([&] { return driver.isVisible("SpaceMod"); }, "the space mode's board", 90);
    if (vr()) {
        driver.rest();
        return expectWholeInEachEyeAndNothingChosenAtRest("SpaceMod");
    }
    EXPECT_EQ(underTheResting3DDotFor(driver, 4), List<String>{});
    Sight::lookAgain();
    EXPECT_EQ(outsideTheScreen(*driver.find("SpaceMod")), List<String>{});
    EXPECT_FALSE(Sight::screenArea(*driver.find("SpaceMod/Picture"))->contains(Screen::size() / 2));
    expectClearOfTheMissionBoard(driver, "SpaceMod");
}

// In 3D the board of the starry night opened with its words under the resting dot, and no move in its plane cleared
// the dot and kept it whole on the screen and off the mission board, which it met as placed: it now opens with the dot
// on its picture, whole on the screen and off the mission board.
TEST(C000300039, TheStarryNightsBoardLeavesTheResting3DDotClear) {
    onEachScreen(scenario::restingDotScreens, [](Driver& driver, int, int) {
        Main::Clear();
        startAtChapter(driver, "c000300039", "MV02_3_2", false);
        driver.waitFor([&] { return driver.isVisible("StarryNightInfo/Text"); }, "the starry night's board", 30);
        EXPECT_EQ(underTheResting3DDotFor(driver, 1), List<String>{});
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*driver.find("StarryNightInfo")), List<String>{});
        expectClearOfTheMissionBoard(driver, "StarryNightInfo");
    });
}

// In 3D, the question of the photo with the painter opened with its yes button under the resting dot, chosen by the
// rest alone: the question now stands a little higher, whole on the screen and off the mission board.
TEST_P(HologramPupil, ThePhotosQuestionLeavesTheResting3DDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's own placement keeps its buttons off the line of sight";
    startAtChapter(driver, "c000300039", "MV02_3_2", false);
    press("MV02_Drusk_01/Body", false, 90);
    expectTheResting3DDotClearOf(driver, "DruskShotYesNo", "DruskShotYesNo/Yes", 6);
}

// On a small tablet the name over the hologram camera that the pupil is to press stood 10 pixels high, on the screen
// and in each eye: it reads now as the camera comes.
TEST_P(HologramPupil, OnASmallTabletTheCamerasNameReads) {
    const ScreenSize screen(1024, 600);
    begin("c000300039", "MV02", 3);
    press("CloseSet/Whatis/Btn", true, 60);
    press("CloseSet/Principle/Btn", true, 60);
    driver.waitFor([&] { return driver.find("CameraObject/Rig/Body")->activeInHierarchy(); }, "the camera", 90);
    driver.gaze("CameraObject/Rig/Tag/Plate/Text");
    driver.wait(0.3f);
    EXPECT_GE(letterPixels(*driver.get<Text>("CameraObject/Rig/Tag/Plate/Text")), ScreenCheck::smallestLetters);
}

// On a small tablet the book marks in the corners of the hologram board's two cards, which open them as their
// buttons do, stood 11 pixels high on the screen and in each eye: the pupil looks at each, and it reads.
TEST_P(HologramPupil, OnASmallTabletTheCardsMarksRead) {
    const ScreenSize screen(1024, 600);
    begin("c000300039", "MV02", 3);
    for (const char* mark : {"CloseSet/Whatis/Mark", "CloseSet/Principle/Mark"}) {
        driver.until(mark, 60);
        lookAt(String(mark) + "/Text");
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(String(mark) + "/Text")), ScreenCheck::smallestLetters) << mark;
    }
}

// On a small tablet the words under the pictures of what a hologram is and how it works stood 11 pixels high, on the
// screen and in each eye: the pupil who opens each topic and looks at its words reads them.
TEST_P(HologramPupil, OnASmallTabletTheTopicsWordsRead) {
    const ScreenSize screen(1024, 600);
    begin("c000300039", "MV02", 3);
    for (const char* topic : {"Whatis", "Principle"}) {
        press(String("CloseSet/") + topic + "/Btn", true, 60);
        const String words = String(topic == String("Whatis") ? "WhatisSet" : "PrincipleSet") + "/Text";
        driver.until(words, 10);
        lookAt(words);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(words)), ScreenCheck::smallestLetters) << words;
    }
}

// The camera that the pupil presses stood before the board of the video that it starts, and its body and name covered
// the video's caption: it steps aside while the video plays and comes back for the recording.
TEST_P(HologramPupil, TheCameraLeavesTheVideosCaptionClear) {
    begin("c000300039", "MV02", 3);
    press("CloseSet/Whatis/Btn", true, 60);
    press("CloseSet/Principle/Btn", true, 60);
    press("CameraObject/Rig/Body", true, 90);
    const Ref<Node> board = Main::instance().vrControl->VideoPanel;
    driver.waitFor([&] { return board->activeInHierarchy(); }, "the camera's video", 10);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible(board));
    for (const char* part : {"CameraObject/Rig/Body", "CameraObject/Rig/Tag/Plate/Text"})
        EXPECT_FALSE(driver.isVisible(part)) << part << " before the video";
    driver.until("RecordCamera/Btn", 30);
    EXPECT_TRUE(driver.isVisible("CameraObject/Rig/Body")) << "the camera is back to record";
}

// The camera's stand stood in the plane of the board under it and crossed the record button's caption before it, on
// the screen and in each eye: the board stands before the stand now, which passes behind it from where the pupil
// looks at the button.
TEST_P(HologramPupil, TheCamerasStandPassesBehindTheRecordButton) {
    const ScreenSize screen(2160, 1080);
    begin("c000300039", "MV02", 3);
    press("CloseSet/Whatis/Btn", true, 60);
    press("CloseSet/Principle/Btn", true, 60);
    press("CameraObject/Rig/Body", true, 90);
    driver.until("RecordCamera/Btn", 30);
    lookAt("RecordCamera/Btn");
    driver.step();
    const Ref<Node> board = driver.find("RecordCamera"), stand = driver.find("CameraObject/Rig/Stand");
    const Vec3 eye = Camera::main()->node().position(), normal = board->forward();
    const float eyeSide = dot(normal, eye - board->position());
    for (const float end : {-0.25f, 0.25f}) {
        const Vec3 point = stand->position() + stand->up() * (end * stand->worldScale().y);
        EXPECT_LT(eyeSide * dot(normal, point - board->position()), 0) << "the stand's end at " << end;
    }
    EXPECT_TRUE(Sight::screenArea(*stand)->overlaps(*Sight::screenArea(*driver.find("RecordCamera/Btn"))))
        << "the stand runs down behind the button";
}

// In the gallery the visitors' names stood 6 to 8 pixels high on a small tablet, over their heads, where those of
// the visitors behind the row of pictures lay behind the pictures' lower edges. Each is a badge on its visitor's
// chest now, before the pictures, and reads where the pupil looks at it; so do those of the pictures and the statue,
// and those of the painter's room.
TEST_P(HologramPupil, OnASmallTabletTheVisitorsNamesReadBeforeThePictures) {
    const ScreenSize screen(1024, 600);
    begin("c000300039", "MV02", 3);
    press("CloseSet/Whatis/Btn", true, 60);
    press("CloseSet/Principle/Btn", true, 60);
    press("CameraObject/Rig/Body", true, 90);
    press("RecordCamera/Btn", true, 90);
    press("StopCamera/Btn", true, 60);
    press("Play/Btn", true, 90);
    press("Quiz/Answers/Answer_1", true, 90);
    driver.untilScene("MV02_3_1", 60);
    press("HoloOn/Btn", true, 60);
    driver.until("Venus/Statue", 10);
    const float wall = driver.find("Pictures/Wave")->position().z;
    for (const char* visitor : {"Visitor_1", "Visitor_2", "Visitor_3"}) {
        const String label = String("Label_") + visitor + "/Plate";
        driver.gaze(label + "/Text");
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(label + "/Text")), ScreenCheck::smallestLetters) << visitor;
        for (const Vec3& corner : driver.get<UiRect>(label)->worldCorners())
            EXPECT_LT(corner.z, wall - 0.05f) << visitor;
    }
    // The names of the pictures and of the statue stood 8 pixels high: they read as the visitors' do.
    for (const char* name : {"Sunflowers", "MonaLisa", "StarryNight", "Wave", "Scream", "Venus"}) {
        const String label = String("Label_") + name + "/Plate/Text";
        driver.waitFor(
            [&] {
                driver.gaze(label);
                return driver.isVisible(label);
            },
            label, 30);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters) << name;
    }
    // So do the names in the next room, where the painter hides among the visitors, and his own once he is found.
    press("Venus/Statue", true, 60);
    driver.untilScene("MV02_3_2", 60);
    const auto reads = [&](const String& label) {
        driver.waitFor([&] { return driver.isVisible(label); }, label, 60);
        driver.gaze(label);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters) << label;
    };
    for (const char* label : {"DruskQ_holo/Plate/Text", "Photographer_holo/Plate/Text"}) reads(label);
    press("MV02_Drusk_01/Body", true, 90);
    reads("DruskMain_holo/Plate/Text");
}

// The quiz's answers stand under the middle of its question, their words clear of it and of one another on the screen
// and in each eye of the viewer, and the gaze's dot at rest lies on none of them: they stood off to the left under it.
TEST_P(HologramPupil, TheQuizsAnswersStandUnderTheMiddleOfItsQuestion) {
    begin("c000300039", "MV02", 3);
    for (const char* button : {"CloseSet/Whatis/Btn", "CloseSet/Principle/Btn", "CameraObject/Rig/Body",
                               "RecordCamera/Btn", "StopCamera/Btn", "Play/Btn"})
        press(button, true, 90);
    driver.until("Quiz/Answers/Answer_3", 90);
    driver.holdStill(2);
    // In the quiz's plane, as it may lie aslant in the viewer.
    const Ref<UiRect> quiz = driver.find("Quiz")->get<UiRect>();
    const Vec3 across = (quiz->worldCorners()[3] - quiz->worldCorners()[0]).normalized();
    const auto middle = [&](const char* name) { return dot(driver.find(name)->get<UiRect>()->worldCenter(), across); };
    EXPECT_NEAR(middle("Quiz/Answers"), middle("Quiz/Question"), 0.01f) << "the answers' middle under the question's";

    Sight::lookAgain();
    const std::map<Eye, Rect> question = areaInEachEye(*driver.find("Quiz/Question"));
    ASSERT_EQ(question.size(), vr() ? 2u : 1u);
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Reticle"));
    for (const auto& [eye, words] : question) {
        List<Rect> seen{words};
        for (const Ref<Node>& answer : driver.find("Quiz/Answers")->children()) {
            const Rect letters = areaInEachEye(*answer->find("Text")).at(eye);
            for (const Rect& other : seen) EXPECT_FALSE(letters.overlaps(other)) << answer->name() << "'s words";
            seen.add(letters);
            for (const DrawnShape& face : DrawnRecord::of(*answer->get<Image>())) {
                for (const DrawnShape& at : dots) {
                    EXPECT_FALSE(face.eye == eye && at.eye == eye && face.body().contains(at.area.center()))
                        << "the gaze's dot rests on " << answer->name();
                }
            }
        }
    }
}

// In 3D, the view straight ahead, the line of sight rested on the end of each quiz's question: it rests in the blank
// band between the question and the answers, on none of their words or faces.
TEST(HologramQuizzes, InThreeDTheLineOfSightRestsBetweenTheQuestionAndTheAnswers) {
    Driver driver;
    const auto tapWhenUsable = [&](const String& name) {
        driver.waitFor(
            [&] {
                const Ref<Node> node = driver.find(name);
                const Ref<Selectable> control = node->get<Selectable>();
                return node->activeInHierarchy() && (!control || control->isUsable()) && !Scenes::isBusy();
            },
            name + " to take a tap", 90);
        driver.tap(name);
    };
    driver.launch("c000300039");
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.wait(1);
    const std::vector<std::pair<const char*, std::vector<const char*>>> taps = {
        {"MV02_2_1",
         {"CloseSet/Whatis/Btn", "CloseSet/Principle/Btn", "CameraObject/Rig/Body", "RecordCamera/Btn",
          "StopCamera/Btn", "Play/Btn"}},
        {"MV02_4_1", {"FishA/Body", "Yellowtail/Body", "FishB/Body", "Orca/Body"}}};
    for (const auto& [scene, buttons] : taps) {
        Scenes::loadInBackground(scene);
        driver.untilScene(scene, 10);
        for (const char* button : buttons) tapWhenUsable(button);
        EXPECT_EQ(scenario::quizUnderTheDot(driver, "Quiz"), List<String>{}) << scene;
    }
}

void HologramPupil::playToTheEnd() {
    begin("c000300039", "MV02", 3);

    // The two topics, 50 each; the camera turns, records, stops, saves and plays the robot back as a hologram.
    press("CloseSet/Whatis/Btn", true, 60);
    driver.waitFor([&] { return score() == 50; }, "50 for what a hologram is", 10);
    press("CloseSet/Principle/Btn", true, 60);
    driver.waitFor([&] { return score() == 100; }, "50 for how it works", 10);
    EXPECT_FALSE(driver.find("CloseSet/Whatis/Btn")->get<Button>()->isUsable()) << "each topic opens once";
    press("CameraObject/Rig/Body", true, 90);
    press("RecordCamera/Btn", true, 90);
    press("StopCamera/Btn", true, 60);
    press("Play/Btn", true, 90);
    driver.waitFor([&] { return driver.isVisible("HoloFuture/Head"); }, "the robot's hologram", 5);
    press("Quiz/Answers/Answer_1", true, 90);
    driver.untilScene("MV02_3_1", 60);
    EXPECT_EQ(score(), 250);

    // The gallery: five pictures with their labels, the visitors but the painter, and the statue that turns to gold.
    press("HoloOn/Btn", true, 60);
    driver.until("Venus/Statue", 10);
    for (const char* name : {"Sunflowers", "MonaLisa", "StarryNight", "Wave", "Scream", "Label_Scream"}) {
        EXPECT_TRUE(driver.find(name)->activeInHierarchy()) << name;
    }
    EXPECT_FALSE(driver.find("MV02_Drusk_01")->activeInHierarchy()) << "the painter waits for the next room";
    EXPECT_FALSE(driver.find("Label_MV02_Drusk_01")->activeInHierarchy());
    // Side by side on the wall, the pictures' names stand apart.
    driver.wait(1);
    Sight::lookAgain();
    const List<String> pictures{"Sunflowers", "MonaLisa", "StarryNight", "Wave", "Scream"};
    for (int i = 0; i + 1 < pictures.size(); ++i) {
        const auto one = Sight::screenArea(*driver.find("Label_" + pictures[i] + "/Plate")),
                   next = Sight::screenArea(*driver.find("Label_" + pictures[i + 1] + "/Plate"));
        if (one && next) EXPECT_FALSE(one->overlaps(*next)) << pictures[i] << " and " << pictures[i + 1];
    }
    press("Venus/Statue", true, 60);
    driver.untilScene("MV02_3_2", 60);
    EXPECT_EQ(score(), 350);

    // The painter: a wrong visitor costs 10, the painter gives 100; he poses for the photo with the pupil's avatar.
    press("Visitor_1/Body", true, 90);
    driver.waitFor([&] { return score() == 340; }, "10 off for a wrong visitor", 10);
    press("MV02_Drusk_01/Body", false, 10);
    driver.waitFor([&] { return driver.isVisible("Drusk/Beret"); }, "the painter shows himself", 15);
    EXPECT_EQ(score(), 440);
    EXPECT_FALSE(driver.find("Photographer")->activeInHierarchy());
    press("DruskShotYesNo/Yes", true, 60);
    driver.waitFor([&] { return driver.isVisible("DruskPhoto/Photo"); }, "the photo", 15);
    driver.until("OXQuiz", 60);
    driver.wait(6);
    EXPECT_EQ(score(), 440) << "a resting view answered the O/X quiz";
    lookAt("Answer_O");
    driver.untilScene("MV02_4_1", 60);
    EXPECT_EQ(score(), 490);

    // The water park: the wrong fish costs 10; each right animal 50, and the feed turns to it.
    press("Yellowtail/Body", true, 90);
    driver.waitFor([&] { return score() == 480; }, "10 off for the wrong fish", 10);
    press("FishA/Body", false, 10);
    driver.wait(0.5f);
    EXPECT_GT(driver.find("Feed")->localEuler().y, 180.0f) << "turned to the fish on the left";
    for (const char* animal : {"Yellowtail/Body", "FishB/Body", "Orca/Body"}) press(animal, true, 90);
    driver.waitFor([&] { return score() == 680; }, "50 for each animal", 20);
    press("Quiz/Answers/Answer_1", true, 90);
    driver.untilScene("MV02_5_1", 60);
    EXPECT_EQ(score(), 730);

    end(730, !vr());
}

TEST_P(HologramPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// In the water park the mission board, which the view carries, met the panel of the animal to feed as the pupil looked
// at it, in 3D on every screen: the orca's title and the fish's panels, the yellowtail's text in the viewer too. Each
// panel stands clear of it now, and of the feed's tag, in 3D and in the viewer, whole in each eye.
TEST_P(HologramPupil, LookingAtEachAnimalItsPanelStandsClearOfTheMissionBoard) {
    const std::vector<std::pair<const char*, const char*>> animals = {{"FishA/Body", "FishInfoA"},
                                                                      {"Yellowtail/Body", "FishInfoYellow"},
                                                                      {"FishB/Body", "FishInfoB"},
                                                                      {"Orca/Body", "Killer_Whale"}};
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Main::Clear();
        scenario::startAtChapter(driver, "c000300039", "MV02_4_1", vr());
        for (const auto& [animal, panel] : animals) {
            driver.until(panel, 60);
            driver.until(animal, 30);
            lookAt(animal);
            driver.wait(0.5f);
            const String when = String(" looking at ") + animal;
            scenario::expectClearOfTheMissionBoard(driver, panel, when);
            const std::map<Eye, Rect> tag = areaInEachEye(*driver.find("Feed/Tag")),
                                      shown = areaInEachEye(*driver.find(panel));
            for (const auto& [eye, area] : shown)
                EXPECT_FALSE(tag.contains(eye) && tag.at(eye).overlaps(area))
                    << panel << " meets the feed's tag" << when;
            if (vr()) EXPECT_EQ(outsideEachEye(*driver.find(panel)), List<String>()) << when;
            press(animal, false, 90);
        }
    }
}

TEST_P(HologramPupil, TheWaterParksAnimalsLookLikeThemselves) {
    scenario::startAtChapter(driver, "c000300039", "MV02_4_1", vr());
    for (const char* fish : {"FishA", "Yellowtail", "FishB"}) {
        for (const char* part : {"/Body/Eye_1", "/Body/Top", "/Body/Fin"})
            EXPECT_TRUE(driver.isVisible(String(fish) + part)) << fish << part;
        press(String(fish) + "/Body", true, 90);
    }
    EXPECT_TRUE(driver.isVisible("FishB/Body/Stripe_1"));
    driver.until("Orca/Body", 30);
    lookAt("Orca/Body");
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::map<Eye, Rect> feed = areaInEachEye<Renderer>(*driver.find("Feed"));
    for (const char* part : {"Orca/EyePatch", "Orca/DorsalFin", "Orca/Belly"}) {
        const std::map<Eye, Rect> shown = areaInEachEye<Renderer>(*driver.find(part));
        EXPECT_FALSE(shown.empty()) << part;
        if (String(part) == "Orca/Belly") continue;  // its tail end may pass behind the chute
        for (const auto& [eye, area] : shown)
            EXPECT_FALSE(feed.contains(eye) && feed.at(eye).overlaps(area)) << part << " lies behind the feed";
    }
}

// On a small tablet, on its screen and in each eye of its viewer, the hint under the O/X quiz, the feed's name, the
// quiz's answers and the hologram's name stood 7 to 11 pixels high: every letter of the play reads there now.
TEST_P(HologramPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// The avatars of the choice look like what they are named and as in their photos with the painter: the hologram
// designer at a computer, the tour's guide with a compass and the film director with a camera, where they were two
// astronauts and a mechanic.
TEST(HologramAvatars, EachLooksLikeItsName) {
    Driver driver;
    scenario::expectTheAvatarsToLookLikeTheirNames(
        driver, "c000300039",
        {{"꼼꼼한 홀로그램 디자이너", "💻"}, {"용감한 가상 여행 안내자", "🧭"}, {"손재주 좋은 3D 촬영 감독", "🎥"}});
}

// Every key that a component of a chapter jumps to names a group that follows a pause of that chapter's script.
TEST(HologramScenes, EveryGroupKeyResumesAPause) {
    Driver driver;
    expectEveryGroupKeyResumesAPause(
        driver, "c000300039", {"SelectMode", "MV02_1_1", "MV02_2_1", "MV02_3_1", "MV02_3_2", "MV02_4_1", "MV02_5_1"});
}

// Two minutes without a right tap at any stage end the game: the fish are fed as if found and the script goes to the
// mission's end once; a tap after that changes nothing.
TEST(HologramWaterPark, TheTimeLimitEndsTheFeedingAtAnyStage) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Park:
    children:
      - for name in [FishA, Yellowtail, FishB, Orca]:
          - $name:
              children:
                - Body: {shape: sphere, size: 0.2, collider: box, Button: {}, children: [{Fin: {children: [{Bubbles: {Particles: {preset: bubbles, playOnEnable: false}}}]}}]}
)",
                 {"scenario"});
    const Ref<c000300039_WaterPark> park = driver.find("Park")->add<c000300039_WaterPark>();
    park->GotoGroupKey1 = "step02";
    park->GotoGroupKey4 = "step06";
    park->Tropical_Fish_A = driver.find("FishA");
    park->Yellowtail = driver.find("Yellowtail");
    park->Tropical_Fish_B = driver.find("FishB");
    park->Killer_Whale = driver.find("Orca");
    driver.find("Park")->add<GameTimer>()->Timer = 2;
    HologramGameFrame::start(Ref<IUnitOrder>(park), driver.find("VRControl"));
    driver.wait(1.5f);
    park->OnClickYellowtail();  // wrong: -10, and the limit starts again
    driver.wait(1.5f);
    EXPECT_EQ(Main::instance().contantData.MissonScore, -10) << "the limit restarted with the tap";
    driver.wait(1);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1990);
    EXPECT_TRUE(driver.find("FishA/Body/Fin/Bubbles")->get<Particles>()->isPlaying());
    EXPECT_FALSE(driver.find("FishA/Body")->get<Button>()->isUsable());
    driver.wait(3);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1990) << "the game ends once";
}

// The painter's photo shows the pupil's avatar, avatar 0 being the first; a number with no photo shows none.
TEST(HologramPhoto, ThePhotoIsThePupilsAvatarOrNone) {
    for (const auto& [avatar, shown, picture] : {std::tuple{0, true, 1}, {3, true, 3}, {7, false, 0}}) {
        Main::Clear();
        Main::instance().contantData.AvatarID = avatar;
        Driver driver;
        driver.scene(R"(
- use: scenario/rig
- Photo:
    use: theme/world_canvas
    active: false
    children:
      - Picture: {Image: {}}
      - Caption: {Image: {}}
- Album: {children: [{Avatar_1: {Image: {sprite: avatar_1}}}, {Avatar_2: {Image: {sprite: avatar_2}}}, {Avatar_3: {Image: {sprite: avatar_3}}}]}
)",
                     {"scenario"});
        const Ref<c000300039_DruskPhoto_MV02_3_2> photo = driver.find("Photo")->add<c000300039_DruskPhoto_MV02_3_2>();
        photo->imgPicture = driver.find("Photo/Picture")->get<Image>();
        photo->DruskText = driver.find("Photo/Caption")->get<Image>();
        for (int n = 1; n <= 3; ++n)
            photo->sprAvatars.add(driver.find("Album/Avatar_" + toText(n))->get<Image>()->sprite());
        driver.find("Photo")->show();
        driver.wait(0.1f);
        const Ref<Image> image = driver.find("Photo/Picture")->get<Image>();
        EXPECT_EQ(image->enabled(), shown) << avatar;
        if (shown) EXPECT_EQ(image->sprite(), photo->sprAvatars[picture - 1]) << avatar;
        EXPECT_FALSE(driver.find("Photo/Caption")->get<Image>()->enabled());
        driver.wait(2.1f);
        EXPECT_TRUE(driver.find("Photo/Caption")->get<Image>()->enabled());
        driver.wait(5);
        EXPECT_FALSE(driver.find("Photo")->active()) << "the photo goes by itself";
    }
}

INSTANTIATE_TEST_SUITE_P(, HologramPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On a small tablet's screen the avatars' long names read clearly on their two lines.
class HologramPupilOnASmallTablet : public ScenarioPupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(HologramPupilOnASmallTablet, ReadsTheAvatarsNames) {
    driver.checksLetterSizes = true;
    begin("c000300039", "MV02", 3);
}

INSTANTIATE_TEST_SUITE_P(, HologramPupilOnASmallTablet, testing::Values(false), [](const auto&) { return "In3D"; });

// In the viewer each topic's page, the topics again and the quiz opened past an eye's side, where the head was left
// at the button just pressed, until the pupil turned: each opens whole in each eye there, and the head held still
// chooses nothing.
class HologramPupilInTheViewer : public HologramPupil {};

TEST_P(HologramPupilInTheViewer, TheTopicsAndTheQuizOpenWholeInEachEyeWhereTheHeadWasLeft) {
    const ScreenSize screen(1024, 600);
    begin("c000300039", "MV02", 3);
    press("CloseSet/Whatis/Btn", true, 60);
    driver.until("WhatisSet/Text", 10);
    expectWholeInEachEyeAndNothingChosenAtRest("HoloInfo");
    driver.waitFor([&] { return driver.find("CloseSet/Principle/Btn")->get<Button>()->isUsable(); }, "the topics", 60);
    expectWholeInEachEyeAndNothingChosenAtRest("HoloInfo");
    press("CloseSet/Principle/Btn", false);
    driver.until("PrincipleSet/Text", 10);
    expectWholeInEachEyeAndNothingChosenAtRest("HoloInfo");
    for (const char* button : {"CameraObject/Rig/Body", "RecordCamera/Btn", "StopCamera/Btn", "Play/Btn"})
        press(button, true, 90);
    driver.until("Quiz/Answers/Answer_3", 90);
    expectWholeInEachEyeAndNothingChosenAtRest("Quiz");
}

INSTANTIATE_TEST_SUITE_P(, HologramPupilInTheViewer, testing::Values(true), [](const auto&) { return "InTheViewer"; });

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(HologramModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300039");
}

// Among the visitors in whom the painter hides, the one at the back of the crowd was a grey capsule without a head:
// every visitor shows a head.
TEST_P(HologramPupil, EveryVisitorHasAHead) {
    scenario::startAtChapter(driver, "c000300039", "MV02_3_2", vr());
    untilChapter("MV02_3_2", 10);
    driver.waitFor([&] { return driver.find("Crowd")->activeInHierarchy(); }, "the crowd", 60);
    driver.wait(1);
    for (const Ref<Node>& visitor : driver.find("Spectators")->children()) {
        driver.gaze(visitor->name() + "/Body");
        driver.wait(0.3f);
        EXPECT_TRUE(driver.isVisible(visitor->name() + "/Head")) << visitor->name();
    }
}

// The O/X quiz's ❌ disc stood before a visitor and the ⭕ one's words on another's head: both discs lie on the floor
// before the visitors, clear of each of them and of the painter's and the photographer's names, on the screen and in
// each eye.
TEST_P(HologramPupil, TheOXQuizsAnswersStandClearOfTheVisitors) {
    scenario::startAtChapter(driver, "c000300039", "MV02_3_2", vr());
    untilChapter("MV02_3_2", 10);
    press("MV02_Drusk_01/Body", true, 90);
    press("DruskShotYesNo/Yes", true, 60);
    driver.until("OXQuiz", 60);
    driver.holdStill(1);
    EXPECT_EQ(
        scenario::answersOverPeople(driver, {"MV02_Drusk_01", "Visitor_1", "Photographer", "Visitor_2", "Visitor_3",
                                             "Crowd", "Drusk", "DruskQ_holo", "DruskMain_holo", "Photographer_holo"}),
        List<String>{});
}
}  // namespace
}  // namespace vq::app::c000300039
