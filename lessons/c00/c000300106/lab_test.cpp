#include <gtest/gtest.h>

#include "frameworks/safety_kit/pupil_test.h"
#include "frameworks/safety_kit/quality.h"
#include "lessons/c00/c000300106/lab_objects.h"
#include "lessons/c00/c000300106/props.h"
#include "lessons/c00/c000300106/story.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300106 {

/// A pupil in the laboratory lesson, by touch on the tablet or by the gaze ring in the viewer.
class LabPupil : public testing::Test {
protected:
    void enterLab(bool viewer) {
        isViewer = viewer;
        safety_kit::openIndex(driver, "c000300106", "시작하기");
        safety_kit::playThroughTheNotice(driver, viewer,
                                         viewer ? "Norvale Safety LAB_Universal" : "Norvale Safety LAB_Tablet");
        driver.until("Btn_Board_Start", 10);
        driver.wait(1);
    }

    /// Uses a world object as the pupil would: a tap, or the gaze resting on it until the ring is full.
    void use(const String& name) {
        if (!isViewer) {
            driver.until(name, 30);
            return driver.tap(name);
        }
        awaitShown(name);
        driver.gaze(name);
        driver.wait(2.3f);
    }

    /// On the tablet it must come into view; in the viewer the pupil turns to it.
    void awaitShown(const String& name, float timeout = 30) {
        if (!isViewer) return driver.until(name, timeout);
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
    }

    int phase() { return Manager_Lab::Inn()->phase; }
    Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }

    /// From the title to the table of the chosen chapter, wearing `worn` of goggles, coat, gloves.
    void dressAndGo(const char* chapter, std::array<bool, 3> worn = {true, true, true}) {
        use("Btn_Board_Start");
        if (isViewer) {
            driver.wait(6);  // where the start was, the gaze chooses no chapter
            EXPECT_EQ(program()->selectedChapter, 0);
        }
        use(chapter);
        awaitShown("Btn_Equip_Done");
        const char* pieces[] = {"Goggles", "Coat", "Gloves"};
        for (int each = 0; each < 3; ++each) {
            if (!worn[each]) continue;
            use(pieces[each]);
            driver.wait(2);
        }
        use("Btn_Equip_Done");
        driver.waitFor([this] { return phase() >= 8; }, "the table", 30);
    }

    /// In the viewer, from the title through the first chapter to its clear popup: the fire smothered with sand.
    void gazeThroughTheFirstChapter() {
        EXPECT_TRUE(Stereo::isActive());
        driver.wait(6);  // a still gaze chooses nothing
        EXPECT_EQ(phase(), 1);
        dressAndGo("Btn_Chapter1");
        use("Btn_Book_Start");
        awaitShown("Quiz_Popup", 10);
        driver.wait(6);
        EXPECT_TRUE(driver.isVisible("Quiz_Popup")) << "no answer lies on the resting line of sight";
        use("Answer_2");  // the book stays
        EXPECT_TRUE(program()->isOnBook);
        for (const auto& [object, after] : {std::pair{"Lamp", 18}, {"Match", 21}, {"Tongs", 26}, {"Tongs", 33}}) {
            const Ref<InteractOBJ> target = driver.get<InteractOBJ>(object);
            driver.waitFor([target] { return target->isInteraction; }, object, 30);
            use(object);
            driver.waitFor([this, after = after] { return phase() == after; }, object, 60);
        }
        EXPECT_TRUE(driver.isVisible("Book")) << "the book stayed by the lamp";
        EXPECT_EQ(driver.text("Caption_Text"), "불을 끌 도구를 고르세요.");
        // Out of reach, the first look walks the pupil up to the box; then it is chosen, set down and thrown.
        const Ref<Interact_Antifire> sand = driver.get<Interact_Antifire>("Sand_Box");
        while (sand->InterCount < 3) {
            driver.waitFor([sand] { return sand->isInteraction; }, "the sand box", 30);
            use("Sand_Box");
        }
        awaitShown("Clear_Popup", 30);
        EXPECT_TRUE(program()->clearLog.chapters[0]);
        driver.wait(6);
        EXPECT_EQ(Scenes::activeName(), "Norvale Safety LAB_Universal") << "a still gaze leaves the clear popup alone";
    }

    Driver driver;
    bool isViewer = false;
};

TEST_F(LabPupil, BoilsWaterAndPutsTheLampFireOutWithTheExtinguisher) {
    enterLab(false);
    dressAndGo("Btn_Chapter1");
    use("Btn_Book_Start");
    driver.until("Quiz_Popup", 10);
    EXPECT_EQ(driver.text("Quiz_Title"), "알코올램프 옆에 책을 두어도 될까요?");
    use("Answer_1");  // the book goes
    driver.waitFor([this] { return phase() == 16; }, "the lamp", 20);
    EXPECT_EQ(driver.text("Caption_Text"), "알코올램프의 뚜껑을 여세요.");
    use("Lamp");
    driver.waitFor([this] { return phase() == 18; }, "the match", 20);
    use("Match");
    driver.waitFor([this] { return phase() == 21; }, "the tongs", 20);
    use("Tongs");
    driver.waitFor([this] { return phase() == 26; }, "the tongs again", 20);
    use("Tongs");
    driver.waitFor([this] { return phase() == 33; }, "the fire fight", 60);
    EXPECT_FALSE(driver.isVisible("Book")) << "a book taken away cannot burn";
    use("Extinguisher");
    use("Extinguisher");
    driver.wait(1);
    EXPECT_TRUE(Manager_Lab::Inn()->antiFire->child(1)->get<Interact_Antifire>()->goalTracking);
    driver.hold("Walk_Control", 1.8f);  // onto the mark before the fire
    driver.until("Desc_Panel", 10);
    for (const char* part : {"Ext_Pin", "Ext_Hose", "Ext_Handle"}) {
        // Each part shines once its description has been shown.
        const Ref<InteractOBJ> piece = driver.get<InteractOBJ>(part);
        driver.waitFor([piece] { return piece->isInteraction; }, part, 20);
        use(part);
    }
    driver.until("Clear_Popup", 30);
    EXPECT_EQ(driver.text("Clear_Text"), "물 끓이기 실험을 마쳤어요!");
    EXPECT_TRUE(program()->clearLog.chapters[0]);
    EXPECT_EQ(program()->selectedChapter, 2) << "the other chapter is next";
    use("Btn_Other_Chapter");
    driver.untilScene("Middle");
    driver.waitFor([this] { return Manager_Lab::Inn() && phase() == 6; }, "the changing area", 20);
}

TEST_F(LabPupil, MakesToothpasteWithoutGogglesRinsesTheEyesAndPoursTheWaste) {
    enterLab(false);
    dressAndGo("Btn_Chapter2", {false, true, true});
    use("Btn_Chapter_Start");
    driver.waitFor([this] { return phase() == 12; }, "the detergent", 20);
    EXPECT_EQ(driver.text("Caption_Text"), "세제를 넣으세요.");
    const auto next = [this](const char* object, int to) {
        use(object);
        driver.waitFor([this, to] { return phase() == to; }, object, 30);
    };
    next("Detergent", 13);
    next("Iodine", 14);
    next("Paint_Brown", 15);
    EXPECT_EQ(program()->riqColor, 1);
    next("Glass_Stick", 16);
    next("Glass_Stick", 17);
    use("Hydrogen");
    // Without goggles the peroxide splashes: quiz 2 after the narration.
    driver.until("Quiz_Popup", 20);
    EXPECT_EQ(program()->phase, Frax_Manager_Program::PhaseInfo::EyeHurt);
    EXPECT_EQ(driver.text("Quiz_Title"), "약품이 눈에 튀면 어떻게 해야 할까요?");
    use("Answer_2");
    driver.until("Sink_Rinse", 20);
    const Ref<InteractOBJ> sink = driver.get<InteractOBJ>("Sink_Rinse");
    driver.waitFor([sink] { return sink->isInteraction; }, "the sink", 20);
    use("Sink_Rinse");
    driver.until("Success_Popup", 40);
    EXPECT_EQ(driver.text("Success_Text"), "눈을 깨끗이 씻었어요. 실험을 계속해요.");
    use("Btn_Success_Continue");
    driver.until("Pour_Trigger", 40);
    driver.hold("Walk_Control", 5);  // to the waste at the back of the room
    driver.until("Quiz_Popup", 20);
    EXPECT_EQ(driver.text("Quiz_Title"), "다 쓴 용액은 어디에 버릴까요?");
    use("Answer_2");
    driver.until("Clear_Popup", 30);
    EXPECT_EQ(driver.text("Clear_Text"), "코끼리 치약 실험을 마쳤어요!");
    EXPECT_EQ(program()->selectedChapter, 1);
    const int cleared = phase();
    driver.wait(15);  // the invitation to the other chapter runs no step of it here
    EXPECT_EQ(phase(), cleared);
    EXPECT_FALSE(driver.find("Lamp_Fire")->activeInHierarchy());
}

TEST_F(LabPupil, InTheViewerGazesThroughTheFirstChapterAndSmothersTheFireWithSand) {
    enterLab(true);
    gazeThroughTheFirstChapter();
    use("Btn_Clear_Exit");
    driver.untilScene("Cover", 20);
    EXPECT_FALSE(Stereo::isActive());
    driver.key("Escape");
    driver.untilScene("Main", 20);
    EXPECT_FALSE(Frax_Manager_Program::Inn()) << "the program manager ends with its lesson";
    EXPECT_FALSE(Device::isScreenKeptOn());
}

TEST_F(LabPupil, ThinksThroughTheStoryVideoAndOrganisesWithThePictureQuiz) {
    safety_kit::openIndex(driver, "c000300106", "시작하기");
    driver.tap("Btn_Think");
    driver.untilScene("Intro");
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Screen");
    driver.waitFor([video] { return video->isPlaying(); }, "the story", 10);
    driver.wait(1);
    driver.tapAt(Screen::size() * 0.5f);
    driver.wait(0.2f);
    EXPECT_TRUE(video->isPaused());
    EXPECT_TRUE(driver.isVisible("PauseBack"));
    driver.tapAt(Screen::size() * 0.5f);
    driver.wait(0.2f);
    EXPECT_TRUE(video->isPlaying());
    driver.until("Btn_Review", 30);
    driver.tap("Btn_Review");
    driver.waitFor([video] { return video->isPlaying(); }, "the story again", 10);
    driver.until("Btn_Exit", 30);
    driver.tap("Btn_Exit");
    driver.untilScene("Cover");

    driver.tap("시작하기");
    driver.untilScene("#0_Scene_Index");
    driver.wait(1);
    driver.tap("Btn_Organize");
    driver.untilScene("Outtro_Tablet");
    driver.untilHidden("Curtain");
    driver.tap("Btn_OuttroStart");
    EXPECT_EQ(driver.text("TitleBox/Text"), "실험실 안전 수칙을 알아봐요");
    driver.tap("Board_Next");
    for (int item = 1; item <= 6; ++item) {
        const String name = "Item_" + toText(item);
        driver.until(name);
        driver.tap(name);
        if (item == 2) EXPECT_EQ(driver.text("Explain_Text"), "알코올램프 옆에 불에 타는 물건을 두지 않아요.");
        driver.wait(2.2f);
    }
    EXPECT_EQ(Manager_Outtro::Inn()->nowCorrectCount, 6);
    driver.tap("Btn_Quit");
    driver.untilScene("Cover");
}

TEST_F(LabPupil, ASlowFrameRatePausesForTheSettingsWhichOpenAtTheIndex) {
    enterLab(false);
    const Ref<AutomaticQualitySetting> watch = driver.get<AutomaticQualitySetting>("Frame_Watch");
    watch->automaticOptionList[0].Process(12);  // twelve frames a second
    driver.until("Slow_Warning", 5);
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("Btn_Slow_Setting");
    driver.untilScene("Cover", 10);
    EXPECT_EQ(Time::scale(), 1);
    driver.tap("시작하기");
    driver.untilScene("#0_Scene_Index");
    driver.until("Window_Setting", 5);
    EXPECT_FALSE(program()->openSetting);
}

/// Reloads the laboratory at a chapter's resume point, as a restart does.
class LabRestart : public LabPupil {
protected:
    void resumeAt(int chapter, Frax_Manager_Program::PhaseInfo saved, bool viewer = false) {
        enterLab(viewer);
        program()->selectedChapter = chapter;
        program()->phase = saved;
        const String lab = viewer ? "Norvale Safety LAB_Universal" : "Norvale Safety LAB_Tablet";
        program()->Load_Scene(lab);
        driver.untilScene("Middle", 10);
        driver.untilScene(lab, 10);
        driver.wait(1);
    }

    /// From the quiz on the hurt eyes, by the right answer and the sink, to where the pupil has walked to the waste and
    /// is asked about it.
    void rinseTheEyesAndWalkToTheWaste() {
        use("Answer_2");
        const Ref<InteractOBJ> sink = driver.get<InteractOBJ>("Sink_Rinse");
        driver.waitFor([sink] { return sink->isInteraction; }, "the sink", 30);
        use("Sink_Rinse");
        awaitShown("Success_Popup", 40);
        use("Btn_Success_Continue");
        driver.waitFor([this] { return phase() == 25; }, "the waste", 60);
    }
};

TEST_F(LabRestart, WaterOnTheLampFireSpreadsItAndOnlyARestartIsOffered) {
    resumeAt(1, Frax_Manager_Program::PhaseInfo::Fire);
    EXPECT_TRUE(driver.isVisible("Lamp_Fire"));
    const Ref<Interact_Antifire> basin = driver.get<Interact_Antifire>("Basin");
    driver.waitFor([basin] { return basin->isInteraction; }, "the fire fight", 40);
    driver.turn(-88, 0);  // to the basin by the sink, and up to it
    driver.hold("Walk_Control", 3.2f);
    use("Basin");  // chosen
    driver.wait(1);
    use("Basin");  // off to the sink
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    driver.waitFor([lab] { return lab->fireWaterPhase == 4; }, "the sink", 20);
    use("Basin");  // under the tap
    driver.waitFor([lab] { return lab->fireWaterPhase == 10; }, "back at the table", 40);
    EXPECT_NEAR(basin->lva->level, 0.5f, 1e-4f);
    use("Basin");  // onto the fire
    driver.until("Fail_Popup", 20);
    EXPECT_EQ(driver.text("Fail_Text"), "알코올 불에 물을 뿌리면 불이 번져요.");
    EXPECT_TRUE(driver.isVisible("Spread_Fire"));
    EXPECT_FALSE(driver.isVisible("Btn_Fail_Continue"));
    driver.tap("Btn_Fail_Restart");
    driver.untilScene("Middle", 10);
    driver.untilScene("Norvale Safety LAB_Tablet", 10);
    driver.waitFor([this] { return phase() >= 30; }, "the accident again", 20);
}

// On a small tablet the names of the sink, the water basin and the protective gear across the lab stood 7 to 8 pixels
// high as the pupil turned and walked to the basin: each shows once it reads.
TEST_F(LabRestart, OnASmallTabletTheLabsNamesShowOnceTheyRead) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    resumeAt(1, Frax_Manager_Program::PhaseInfo::Fire);
    const Ref<Interact_Antifire> basin = driver.get<Interact_Antifire>("Basin");
    driver.waitFor([basin] { return basin->isInteraction; }, "the fire fight", 40);
    driver.turn(-88, 0);  // to the basin by the sink, and up to it
    driver.hold("Walk_Control", 3.2f);
    use("Basin");
    driver.wait(1);
}

TEST_F(LabRestart, RubbingTheEyesFailsButTheExperimentMayGoOn) {
    resumeAt(2, Frax_Manager_Program::PhaseInfo::EyeHurt);
    driver.until("Quiz_Popup", 20);
    use("Answer_1");  // rub them
    driver.until("Fail_Popup", 10);
    EXPECT_EQ(driver.text("Fail_Text"), "눈에 약품이 들어가면 흐르는 물로 바로 씻어야 해요.");
    use("Btn_Fail_Continue");
    driver.waitFor([this] { return phase() == 19; }, "the reaction", 10);
    EXPECT_EQ(driver.text("Caption_Text"), "반응을 지켜봐요.");
}

TEST_F(LabRestart, PouringTheWasteIntoTheSinkFailsAndTheRestartAsksAgain) {
    resumeAt(2, Frax_Manager_Program::PhaseInfo::Pour);
    driver.until("Quiz_Popup", 20);
    EXPECT_EQ(driver.text("Quiz_Title"), "다 쓴 용액은 어디에 버릴까요?");
    use("Answer_1");  // the sink
    driver.until("Fail_Popup", 20);
    EXPECT_EQ(driver.text("Fail_Text"), "다 쓴 용액은 폐액통에 모아야 해요.");
    EXPECT_FALSE(driver.isVisible("Btn_Fail_Continue"));
    use("Btn_Fail_Restart");
    driver.untilScene("Middle", 10);
    driver.untilScene("Norvale Safety LAB_Tablet", 10);
    driver.until("Quiz_Popup", 20);
}

TEST_F(LabRestart, InTheViewerRinsesTheEyesAndWalksToTheWasteByItself) {
    resumeAt(2, Frax_Manager_Program::PhaseInfo::EyeHurt, true);
    awaitShown("Quiz_Popup", 20);
    rinseTheEyesAndWalkToTheWaste();
    awaitShown("Quiz_Popup", 5);
    use("Answer_2");
    awaitShown("Clear_Popup", 30);
    EXPECT_TRUE(program()->clearLog.chapters[1]);
}

// In the viewer of a small tablet the quizzes' two answers read as the eyes rest on each, where they stood 11 to just
// under 12 pixels high.
TEST_F(LabRestart, InTheViewerOfASmallTabletTheQuizzesAnswersRead) {
    const ScreenSize screen(1024, 600);
    const auto expectTheAnswersRead = [&](const char* quiz) {
        awaitShown("Quiz_Popup", 20);
        for (const char* answer : {"Answer_1", "Answer_2"}) {
            driver.gaze(answer);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(String(answer) + "/Text")), ScreenCheck::smallestLetters)
                << quiz << ' ' << answer;
        }
    };
    resumeAt(2, Frax_Manager_Program::PhaseInfo::EyeHurt, true);
    expectTheAnswersRead("the eyes");
    rinseTheEyesAndWalkToTheWaste();
    expectTheAnswersRead("the waste");
}

class LabPractice : public LabPupil {
protected:
    /// Into the practice from the laboratory's first chapter, and through pin, hose and handle.
    void readyTheExtinguisher() {
        enterLab(false);
        program()->selectedChapter = 1;
        Manager_Lab::Inn()->GoExtinguisherScene();
        driver.untilScene("Extinguisher", 10);
        for (const char* part : {"Pin", "Hose", "Handle"}) {
            const Ref<Collider> collider = driver.get<Collider>(part);
            driver.waitFor([collider] { return collider->enabled(); }, part, 40);
            driver.tap(part);
        }
    }
};

TEST_F(LabPractice, PutsTheFiresOutAndReturnsToTheLaboratorysClear) {
    readyTheExtinguisher();
    driver.until("Result_Popup", 60);
    EXPECT_EQ(driver.text("Result_Text"), "불을 모두 껐어요! 소화기를 잘 사용했어요.");
    driver.tap("Btn_Pass");
    driver.untilScene("Norvale Safety LAB", 20);
    driver.until("Clear_Popup", 20);
    EXPECT_TRUE(program()->clearLog.chapters[0]);
}

TEST_F(LabPractice, BackFromThePracticeWithBothChaptersClearedTheLessonEnds) {
    readyTheExtinguisher();
    program()->clearLog.chapters[1] = true;
    driver.until("Result_Popup", 60);
    driver.tap("Btn_Pass");
    driver.untilScene("Norvale Safety LAB", 20);
    driver.until("End_Popup", 30);
    EXPECT_FALSE(driver.isVisible("Chapter_Select")) << "not the chapter choice of a fresh start";
    EXPECT_EQ(program()->clearLog.chapters, (List<bool>{false, false}));
}

// Back in the laboratory from the practice, the chapter's clear stands whole on the screen, from 4:3 to 2:1, where its
// top ran past the screen's upper edge.
TEST_F(LabPractice, BackFromThePracticeTheClearStandsWholeOnTheScreen) {
    readyTheExtinguisher();
    driver.until("Result_Popup", 60);
    driver.tap("Btn_Pass");
    driver.untilScene("Norvale Safety LAB", 20);
    driver.until("Clear_Popup", 20);
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1024, 600), std::pair(1280, 720), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.2f);
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*driver.find("Clear_Popup")), List<String>()) << width << " x " << height;
    }
}

// On a small tablet the practice's result, its words and its ways on, reads: its words stood just under 12 pixels high.
TEST_F(LabPractice, TheResultReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    readyTheExtinguisher();
    driver.until("Result_Popup", 60);
    driver.wait(1);
    for (const char* text : {"Result_Text", "Btn_Pass/Text", "Btn_Again/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
}

// The practice's result stands white over the view that dims behind it, where it lay grey under the dim with ways on
// that looked switched off.
TEST_F(LabPractice, TheResultStandsWhiteOverTheDimmedView) {
    readyTheExtinguisher();
    driver.until("Result_Popup", 60);
    driver.wait(3.5f);  // the dim has come in whole
    Sight::lookAgain();
    const Bitmap picture = Display::screenshot();
    const Rect card = *Sight::screenArea(*driver.find("Result_Popup/Card"));
    float brightest = 0;
    for (float x = 0.1f; x <= 0.9f; x += 0.01f) {
        for (float y = 0.1f; y <= 0.9f; y += 0.05f) {
            const Color seen = picture.pixel(int(card.x + card.width * x), int(card.y + card.height * y));
            brightest = std::max(brightest, std::min({seen.r, seen.g, seen.b}));
        }
    }
    EXPECT_GT(brightest, 0.9f) << "the card lies under the dim";
}

TEST_F(LabPractice, FailsThePracticeByTheClockAndTriesAgain) {
    readyTheExtinguisher();
    driver.get<Frax_Manager_Fire>("Manager")->fireTime = 0.5f;  // before the spray reaches a fire
    driver.until("Result_Popup", 60);
    EXPECT_EQ(driver.text("Result_Text"), "시간 안에 불을 모두 끄지 못했어요. 다시 해 볼까요?");
    driver.tap("Btn_Again");
    driver.untilScene("Middle", 10);
    driver.untilScene("Extinguisher", 10);
    EXPECT_EQ(Frax_Manager_Fire::Inn()->aliveFire, 5);
}

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

TEST(LabProps, LayerCollisionsComeBackWithTheComponentAndLeaveOtherPairsAlone) {
    Driver driver;
    Physics::ignoreLayers(9, 11, true);
    driver.scene("- Guard: {layer: 9}");
    const Ref<IgnoreLayerCol_lab> guard = driver.find("Guard")->add<IgnoreLayerCol_lab>();
    guard->ignoreLayerNum = {10, 11};
    driver.step();
    EXPECT_FALSE(Physics::layersMeet(9, 10));
    guard->node().destroyNow();
    EXPECT_TRUE(Physics::layersMeet(9, 10));
    EXPECT_FALSE(Physics::layersMeet(9, 11)) << "a pair ignored before stays so";
    Physics::ignoreLayers(9, 11, false);
}

/// From 4:3 to 21:9 the caption along the bottom of the laboratory lies between the walk control in the bottom left
/// corner and the look pad in the bottom right one.
class LabHudOnEachScreen : public LabPupil, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LabHudOnEachScreen, TheCaptionKeepsClearOfTheWalkControlAndTheLookPad) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(false);
    for (const char* shown : {"Caption", "Walk_Control", "Look_Pad"}) driver.find(shown)->show();
    driver.step();
    const Rect caption = *Sight::screenArea(*driver.find("Caption"));
    for (const char* control : {"Walk_Control", "Look_Pad"}) {
        const Rect both = caption.intersection(*Sight::screenArea(*driver.find(control)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the caption meets " << control;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabHudOnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080), std::pair(1600, 720), std::pair(2732, 2048)));

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {
namespace {

bool meet(Rect a, Rect b) {
    const Rect both = a.intersection(b);
    return both.width > 0 && both.height > 0;
}

/// Relative luminance of a colour given in sRGB.
float luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

}  // namespace

/// On screens from 4:3 to 21:9, in the story film and in the picture quiz that sums the lesson up.
class LabOnEachScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void toTheIndex() { safety_kit::openIndex(driver, "c000300106", "시작하기"); }

    const ScreenSize screen{GetParam().first, GetParam().second};
    Driver driver;
};

// The right or wrong mark of a chosen card stands below its words, whole on the card: on the card's top right corner it
// hid the ends of the words and the picture above them.
TEST_P(LabOnEachScreen, EachCardsMarkLeavesItsWordsAndPictureClear) {
    toTheIndex();
    driver.tap("Btn_Organize");
    driver.untilScene("Outtro_Tablet");
    driver.untilHidden("Curtain");
    driver.tap("Btn_OuttroStart");
    driver.tap("Board_Next");
    for (int item = 1; item <= 6; ++item) {
        const String card = "Item_" + toText(item), mark = "Mark_" + toText(item);
        driver.until(card);
        driver.tap(card);
        driver.until(mark);
        Sight::lookAgain();
        const Rect shown = *Sight::screenArea(*driver.find(mark));
        EXPECT_EQ(shown.intersection(*Sight::screenArea(*driver.find(card))), shown) << mark << " lies on its card";
        for (const char* part : {"/Title", "/Text"}) {
            EXPECT_FALSE(meet(shown, *Sight::screenArea(*driver.find(card + part))))
                << mark << " lies on " << card + part;
        }
        driver.wait(2.2f);
    }
}

// The paused film's hint reads on a dark plate of its own, whatever the film shows behind it: in white on the dim
// alone it faded into a light picture, as into the caption of the film's stand-in below it.
TEST_P(LabOnEachScreen, ThePausedFilmsHintReadsOnAPlateOfItsOwn) {
    toTheIndex();
    driver.tap("Btn_Think");
    driver.untilScene("Intro");
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Screen");
    driver.waitFor([video] { return video->isPlaying(); }, "the story", 10);
    driver.wait(1);
    driver.tapAt(Screen::size() * 0.5f);
    driver.wait(0.2f);
    ASSERT_TRUE(driver.isVisible("Paused"));
    const Ref<Text> letters = driver.find("Paused")->getInChildren<Text>();
    const Ref<Image> plate = driver.find("Paused")->getInChildren<Image>();
    ASSERT_TRUE(plate) << "no plate under the hint";
    Sight::lookAgain();
    const Rect words = *Sight::screenArea(letters->node());
    EXPECT_EQ(words.intersection(*Sight::screenArea(plate->node())), words) << "the plate lies under all of the words";
    // Over the lightest picture, a plate a little clear is lighter than its colour.
    const Color seen = plate->color * plate->color.a + Color(1, 1, 1, 1) * (1 - plate->color.a);
    const float lighter = std::max(luminance(letters->color), luminance(seen));
    const float darker = std::min(luminance(letters->color), luminance(seen));
    EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), 4.5f) << "the letters stand out from the plate";
}

INSTANTIATE_TEST_SUITE_P(Screens, LabOnEachScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

// In the viewer on a small tablet the names over the goggles, the coat, the gloves and the sand box came to 9 to 11
// pixels in each eye from where the pupil stands to use them: they are read there now.
TEST_F(LabPupil, InTheViewerOnASmallTabletTheThingsToUseAreNamedLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    enterLab(true);
    gazeThroughTheFirstChapter();
}

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

// The dressing panel with its done button stands whole on the screen above the three things to wear: low on the left
// it ran past the screen's bottom edge and hid the gloves behind it, and the walk control lay on its words.
TEST_P(LabHudOnEachScreen, TheDressingPanelStandsWholeOnTheScreenClearOfTheThingsToWear) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(false);
    use("Btn_Board_Start");
    use("Btn_Chapter1");
    awaitShown("Btn_Equip_Done");
    driver.wait(1);
    Sight::lookAgain();
    const Rect panel = *Sight::screenArea(*driver.find("Chapter_Box"));
    const Rect whole{0, 0, Screen::size().x, Screen::size().y};
    EXPECT_EQ(panel.intersection(whole), panel) << "the panel lies whole on the screen";
    for (const char* other : {"Goggles", "Coat", "Gloves", "Goggles_Label", "Coat_Label", "Gloves_Label", "Cloth_Tag",
                              "Walk_Control", "Equip_Panel"}) {
        EXPECT_FALSE(meet(panel, *Sight::screenArea(*driver.find(other)))) << "the panel meets " << other;
    }
}

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

// In the viewer the panel that gathers the worn pieces stands whole in each eye: at the top left corner of the
// screen's canvas the right eye cut off its left edge.
TEST_P(LabHudOnEachScreen, InTheViewerTheWornPiecesPanelLiesWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(true);
    use("Btn_Board_Start");
    driver.wait(6);
    use("Btn_Chapter1");
    awaitShown("Btn_Equip_Done");
    use("Coat");
    driver.wait(2);
    driver.turn(0, 0);
    driver.step();
    Sight::lookAgain();
    for (const char* shown : {"Equip_Panel", "Icon_Coat"}) {
        EXPECT_TRUE(driver.isVisible(shown)) << shown;
        EXPECT_EQ(outsideEachEye(*driver.find(shown)), List<String>{});
    }
}

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

// In the viewer the box of the practice's subtitles, along the bottom of the extinguisher's view, stands whole in each
// eye: 1100 wide, it ran past the outer edge of each eye from 4:3 to 16:9.
TEST_P(LabHudOnEachScreen, InTheViewerThePracticesSubtitleBoxLiesWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(true);
    program()->selectedChapter = 1;
    Manager_Lab::Inn()->GoExtinguisherScene();
    driver.untilScene("Extinguisher", 10);
    driver.until("Subtitle_Box", 20);
    driver.turn(0, 0);
    driver.step();
    Sight::lookAgain();
    for (const char* shown : {"Subtitle_Box", "Subtitle_Picture"}) {
        EXPECT_TRUE(driver.isVisible(shown)) << shown;
        EXPECT_EQ(outsideEachEye(*driver.find(shown)), List<String>{});
    }
}

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

// In the viewer the title board that greets the pupil and the choice of the two experiments after it stand whole in
// each eye when looked at: 1500 wide, they ran past both sides of each eye on a 4:3 tablet, and the choice past them
// on a 20:9 phone too.
TEST_P(LabHudOnEachScreen, InTheViewerTheTitleAndTheChapterChoiceLieWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(true);
    for (const char* board : {"Title_Board", "Chapter_Select"}) {
        if (String(board) == "Chapter_Select") {
            use("Btn_Board_Start");
            awaitShown(board);
            driver.wait(1);
        }
        driver.gaze(board);
        driver.step();
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(board)), List<String>{}) << board;
    }
}

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

// In the viewer, once the fire was smothered with sand, the clear popup stood turned almost edgewise to the pupil, its
// ways on named 10 pixels high in each eye of a small tablet at its far end; on the tablet, once the extinguisher had
// put the fire out, they stood 11 pixels high across the room. The popup faces the pupil and is a little larger: each
// way on reads as the pupil looks at it, the popup whole in each eye and on the screen; and so do the clear's words,
// which stood just under 12 pixels high in each eye of a small tablet.
class LabClearOnEachScreen : public LabPupil, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void waysOnRead() {
        driver.waitFor([&] { return driver.find("Clear_Buttons")->activeInHierarchy(); }, "the ways on", 60);
        driver.wait(1);
        if (isViewer) driver.gaze("Clear_Text");
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>("Clear_Text")), ScreenCheck::smallestLetters)
            << "the words of the clear";
        for (const char* button : {"Btn_Other_Chapter", "Btn_Clear_Practice", "Btn_Clear_Exit"}) {
            if (isViewer) {
                driver.gaze(button);
                driver.wait(0.2f);
            }
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), ScreenCheck::smallestLetters)
                << button;
            EXPECT_EQ(
                isViewer ? outsideEachEye(*driver.find("Clear_Popup")) : outsideTheScreen(*driver.find("Clear_Popup")),
                List<String>())
                << "looking at " << button;
        }
        // The view dims behind the clear, and the popup stands white over it, where it lay grey under the dim with
        // ways on that looked switched off: its middle shows the card's own white.
        Sight::lookAgain();
        const Bitmap picture = Display::screenshot();
        for (const auto& [eye, card] : areaInEachEye(*driver.find("Clear_Popup/Card"))) {
            float brightest = 0;
            for (float x = 0.25f; x <= 0.75f; x += 0.01f)
                for (float y = 0.25f; y <= 0.75f; y += 0.05f) {
                    const Color seen = picture.pixel(int(card.x + card.width * x), int(card.y + card.height * y));
                    brightest = std::max(brightest, std::min({seen.r, seen.g, seen.b}));
                }
            EXPECT_GT(brightest, 0.9f) << "the card lies under the dim";
        }
    }
};

TEST_P(LabClearOnEachScreen, InTheViewerTheWaysOnAfterTheSandReadFacingThePupil) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(true);
    gazeThroughTheFirstChapter();
    waysOnRead();
}

TEST_P(LabClearOnEachScreen, OnTheTabletTheWaysOnAfterTheExtinguisherRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(false);
    dressAndGo("Btn_Chapter1");
    use("Btn_Book_Start");
    use("Answer_1");
    for (const auto& [at, object] : {std::pair{16, "Lamp"}, {18, "Match"}, {21, "Tongs"}, {26, "Tongs"}}) {
        driver.waitFor([this, at = at] { return phase() == at; }, object, 60);
        use(object);
    }
    driver.waitFor([this] { return phase() == 33; }, "the fire fight", 60);
    use("Extinguisher");
    use("Extinguisher");
    driver.wait(1);
    driver.hold("Walk_Control", 1.8f);
    for (const char* part : {"Ext_Pin", "Ext_Hose", "Ext_Handle"}) {
        const Ref<InteractOBJ> piece = driver.get<InteractOBJ>(part);
        driver.waitFor([piece] { return piece->isInteraction; }, part, 20);
        use(part);
    }
    waysOnRead();
}

INSTANTIATE_TEST_SUITE_P(Screens, LabClearOnEachScreen,
                         testing::Values(std::pair(1024, 600), std::pair(1280, 720), std::pair(2732, 2048)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

// As the quiz asks whether the book may lie by the lamp, the book's name stands beside the book, clear of the quiz,
// on the screen and in each eye of the viewer, from 4:3 to 2:1, where it stood above the book under the quiz's edge.
class LabBookQuiz : public LabPupil, public testing::WithParamInterface<bool> {};

TEST_P(LabBookQuiz, TheBooksNameStandsClearOfItsQuiz) {
    enterLab(GetParam());
    dressAndGo("Btn_Chapter1");
    use("Btn_Book_Start");
    awaitShown("Quiz_Popup", 10);
    driver.wait(1);
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1024, 600), std::pair(1280, 720), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.2f);
        Sight::lookAgain();
        const std::map<Eye, Rect> quiz = areaInEachEye(*driver.find("Quiz_Popup/Card"));
        const std::map<Eye, Rect> name = areaInEachEye(*driver.find("Book_Tag/Plate"));
        if (!isViewer) EXPECT_EQ(name.size(), 1) << "the book's name at " << width << " x " << height;
        for (const auto& [eye, area] : name)
            EXPECT_FALSE(quiz.contains(eye) && quiz.at(eye).overlaps(area)) << width << " x " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(, LabBookQuiz, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "OnTheTablet"; });

}  // namespace vq::app::c000300106

namespace vq::app::c000300106 {

// The quizzes of the toothpaste experiment came up behind the things on the table: the bottle of potassium iodide
// stood over the right answer to the splash in the eyes, and the names of the bottles and of the waste can lay over
// the quizzes' corners. Each quiz stands before them now, its answers whole, on the screen and in each eye.
class LabToothpasteQuizzes : public LabPupil, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// The answers show their own colour, and their white words, and nothing darker from before or behind them.
    void expectWholeAnswers() {
        driver.wait(1);
        Sight::lookAgain();
        const Bitmap picture = Display::screenshot();
        for (const char* answer : {"Answer_1", "Answer_2"}) {
            for (const auto& [eye, area] : areaInEachEye(*driver.find(answer))) {
                const float inset = area.height * 0.3f;  // past the rounded ends
                const auto lightness = [&](float x, float y) {
                    const Color seen = picture.pixel(int(x), int(y));
                    return seen.r + seen.g + seen.b;
                };
                const float own = lightness(area.x + inset, area.y + area.height / 2);
                int darker = 0;
                for (float x = area.x + inset; x < area.x + area.width - inset; x += 1)
                    for (float y = area.y + inset; y < area.y + area.height - inset; y += 2)
                        darker += lightness(x, y) < own - 0.45f;
                EXPECT_EQ(darker, 0) << answer << " at " << GetParam().first << " x " << GetParam().second;
            }
        }
    }
};

TEST_P(LabToothpasteQuizzes, StandBeforeTheThingsOnTheTable) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(false);
    dressAndGo("Btn_Chapter2", {false, true, true});
    use("Btn_Chapter_Start");
    driver.waitFor([this] { return phase() == 12; }, "the detergent", 20);
    for (const auto& [object, to] :
         {std::pair{"Detergent", 13}, {"Iodine", 14}, {"Paint_Brown", 15}, {"Glass_Stick", 16}, {"Glass_Stick", 17}}) {
        use(object);
        driver.waitFor([this, to = to] { return phase() == to; }, object, 30);
    }
    use("Hydrogen");
    driver.until("Quiz_Popup", 20);
    expectWholeAnswers();
    use("Answer_2");
    const Ref<InteractOBJ> sink = driver.get<InteractOBJ>("Sink_Rinse");
    driver.waitFor([sink] { return sink->isInteraction; }, "the sink", 20);
    use("Sink_Rinse");
    driver.until("Success_Popup", 40);
    use("Btn_Success_Continue");
    driver.until("Pour_Trigger", 40);
    driver.hold("Walk_Control", 5);
    driver.until("Quiz_Popup", 20);
    expectWholeAnswers();
}

// The panel that starts the toothpaste experiment stands at the table's front edge, clear of the names of the things on
// the table and of the worn pieces' panel, whole on the screen and in each eye: it stood over the detergent's name,
// under the potassium iodide's and on the glass stick's, and then, up among them, its first words lay under the worn
// pieces' panel that stays in the view's top left corner.
class LabToothpasteStart : public LabPupil, public testing::WithParamInterface<std::tuple<bool, int, int>> {};

TEST_P(LabToothpasteStart, LeavesTheNamesOnTheTableClear) {
    const auto [viewer, width, height] = GetParam();
    const ScreenSize screen(width, height);
    enterLab(viewer);
    dressAndGo("Btn_Chapter2", {false, true, true});
    driver.until("Btn_Chapter_Start", 10);
    if (viewer) driver.rest();  // as the pupil looks on from where the head rests
    driver.wait(1);
    Sight::lookAgain();
    const Ref<Node> start = driver.find("Chapter_Start");
    EXPECT_EQ(viewer ? outsideEachEye(*start) : outsideTheScreen(*start), List<String>());
    const std::map<Eye, Rect> card = areaInEachEye(*driver.find("Chapter_Start/Card"));
    ASSERT_FALSE(card.empty());
    for (const char* name : {"Detergent_Label/Plate", "Paints_Label/Plate", "Iodine_Label/Plate", "Stick_Label/Plate",
                             "Hydrogen_Label/Plate", "Equip_Panel"}) {
        for (const auto& [eye, plate] : areaInEachEye(*driver.find(name))) {
            const Rect both = card.at(eye).intersection(plate);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the start meets " << name;
        }
    }
    EXPECT_TRUE(driver.isVisible("Equip_Panel"));
}

INSTANTIATE_TEST_SUITE_P(Screens, LabToothpasteStart,
                         testing::Values(std::tuple(false, 1280, 720), std::tuple(false, 1024, 768),
                                         std::tuple(false, 2160, 1080), std::tuple(true, 1280, 720),
                                         std::tuple(true, 1024, 600)),
                         [](const auto& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Tablet") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

// As the caption asks to stir, the glass stick's name stands whole on the tablet's screen and clear of the potassium
// iodide's bottle before it: laid along the slanted stick, it stood low at the stick's far end, half behind the bottle.
class LabStickName : public LabPupil, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LabStickName, StandsClearOfTheBottleBeforeIt) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLab(false);
    dressAndGo("Btn_Chapter2", {false, true, true});
    use("Btn_Chapter_Start");
    driver.waitFor([this] { return phase() == 12; }, "the detergent", 20);
    for (const auto& [object, to] : {std::pair{"Detergent", 13}, {"Iodine", 14}, {"Paint_Brown", 15}}) {
        use(object);
        driver.waitFor([this, to = to] { return phase() == to; }, object, 30);
    }
    ASSERT_EQ(driver.text("Caption_Text"), "유리 막대로 저으세요.");
    driver.wait(1);
    Sight::lookAgain();
    const Ref<Node> plate = driver.find("Stick_Label/Plate");
    EXPECT_EQ(outsideTheScreen(*plate), List<String>());
    const std::optional<Rect> name = Sight::screenArea(*plate);
    ASSERT_TRUE(name);
    for (const char* before : {"Iodine", "Iodine_Lid"}) {
        const std::optional<Rect> bottle = Sight::screenArea(*driver.find(before));
        ASSERT_TRUE(bottle) << before;
        const Rect both = name->intersection(*bottle);
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the name lies behind " << before;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabStickName,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(2160, 1080)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

INSTANTIATE_TEST_SUITE_P(Screens, LabToothpasteQuizzes,
                         testing::Values(std::pair(1024, 600), std::pair(1280, 720), std::pair(1024, 768)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

}  // namespace vq::app::c000300106
