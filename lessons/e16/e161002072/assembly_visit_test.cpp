#include <gtest/gtest.h>

#include <vector>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e16/e161002072/assembly_visit.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e161002072 {
namespace {

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

// Whether the viewer last drew any of the node's pictures across the middle of an eye, where the gaze rests.
bool liesUnderTheGaze(const Node& node) {
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.eye != Eye::None && shape.alpha > 0.05f && shape.area.contains(shape.picture.center()))
                return true;
        }
    }
    return false;
}

class E161002072 : public testing::TestWithParam<bool> {
protected:
    Driver driver;
    const bool viewer = GetParam();
    Pupil pupil{driver, viewer};

    Ref<MainController> lesson() { return driver.get<MainController>("Lesson"); }
    void enter(ActiveState state, float seconds = 5) {
        driver.waitFor([&] { return lesson()->aState == state; }, MainController::stateName(state), seconds);
    }
    // Waits until the button takes presses again, then presses it and looks ahead again.
    void press(const String& name) {
        driver.waitFor([&] { return shows(driver, name) && driver.get<Button>(name)->interactable; }, name, 60);
        pupil.press(name);
        driver.turn(0, 0);
    }
    String text(const String& name) { return driver.get<Text>(name)->text(); }
    // From the launch through the choice of view to the front.
    void begin() {
        driver.launch("e161002072");
        driver.waitFor([&] { return shows(driver, "Button3D") && driver.get<Button>("Button3D")->interactable; },
                       "the mode choice", 10);
        driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
        enter(ACTIVE_START);
    }
    // From the launch through the courses into the hall, and on to the bill.
    void toTheBill() {
        begin();
        press("ButtonFrontEntry");
        enter(ACTIVE_SELECTMODE, 3);
        press("ButtonVote1");
        enter(ACTIVE_ACTIVITY1);
        press("ButtonVoteABill_HMD");
        enter(ACTIVE_ACTIVITY1_1);
    }
};

// From the front into the hall: the bill, the vote and its result under the gavel; then the member's office, one
// answer on its schedule, another question, and back to the courses; then out. Every letter on the way reads, and the
// hall's speaker beyond the office's walls, whose tag the pupil looking down to the answer's ways cannot see, is not
// taken for one too small.
TEST_P(E161002072, VotesOnABillTalksWithAMemberAndLeaves) {
    driver.checksLetterSizes = true;
    begin();
    driver.step();
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_EQ(shows(driver, "CanvasMainMenu"), !viewer);
    EXPECT_EQ(text("Dialogue/Title"), "국회의 모습은 어떠할까요?");

    press("ButtonFrontEntry");
    enter(ACTIVE_SELECTMODE, 3);
    driver.step();
    // The menu far down keeps its row: the exit button beside the home button, not on it.
    const float apart =
        driver.find("Button_ExitBg")->localPosition().x - driver.find("Button_HomeBg")->localPosition().x;
    EXPECT_GE(
        apart,
        (UiRect::of(*driver.find("Button_HomeBg")).width() + UiRect::of(*driver.find("Button_ExitBg")).width()) / 2);
    const Vec3 front = driver.find("AssemblyConferenceEntrance")->localPosition();
    EXPECT_EQ(front, Vec3()) << "the entrance stands where the front stood";
    EXPECT_EQ(text("Dialogue/Title"), "체험코스를 선택하세요.");
    press("ButtonVote1");
    enter(ACTIVE_ACTIVITY1);
    if (!viewer) EXPECT_EQ(litStage(driver), 1);
    EXPECT_EQ(driver.find("AssemblyMainHall")->localPosition(), Vec3());
    press("ButtonVoteABill_HMD");
    enter(ACTIVE_ACTIVITY1_1);
    enter(ACTIVE_ACTIVITY1_2, 90);

    press("Button_Against");
    EXPECT_EQ(lesson()->aState, ACTIVE_ACTIVITY1_3) << "a vote is cast at once";
    EXPECT_EQ(text("SelectedVoteText"), "[반대]");
    EXPECT_EQ(driver.get<Image>("Button_Against")->sprite()->name(), "vote_against_on");
    EXPECT_EQ(driver.get<Image>("Button_Agree")->sprite()->name(), "vote_agree_off");
    EXPECT_FALSE(driver.get<Button>("Button_Agree")->enabled()) << "one vote only";
    press("ButtonVoteResult_HMD");
    enter(ACTIVE_ACTIVITY1_4);
    EXPECT_TRUE(shows(driver, "CanvasActivity1_4"));
    const Ref<AudioSource> voice = driver.get<AudioSource>("Lesson");
    driver.waitFor([&] { return voice->clip()->name() == "GAVEL"; }, "the gavel", 60);

    press("ButtonInterviewwithParliamentarians_HMD");
    enter(ACTIVE_ACTIVITY2);
    EXPECT_EQ(driver.find("Player")->localPosition(), Vec3(0, 5.1f, 0));
    EXPECT_TRUE(shows(driver, "Man"));
    if (!viewer) EXPECT_EQ(litStage(driver), 2);
    press("Button_Question1");
    EXPECT_EQ(text("Answer/Board/Title"), "국회는 무엇을 하는 기관인가요?");
    EXPECT_EQ(text("Answer/Board/Text"), MainController::ListAnswerContents[0]);
    EXPECT_FALSE(shows(driver, "Button_Question2"));
    driver.waitFor([&] { return driver.get<Animator>("Man")->getBool("Talk"); }, "the member talks", 40);
    driver.waitFor([&] { return text("Answer/Board/Text") == MainController::ListAnswerContents[1]; }, "A1", 20);
    driver.waitFor([&] { return text("Answer/Board/Title") == MainController::ListQuestionTitle[1]; }, "Q1", 15);
    EXPECT_EQ(text("Answer/Board/Text"), "");
    press("Button_SelectQuestion_HMD");
    driver.waitFor([&] { return shows(driver, "Button_Question2"); }, "the questions again", 5);
    press("Button_Question2");
    EXPECT_EQ(text("Answer/Board/Title"), "국회에서는 법을 어떻게 만드나요?");
    press("Button_Start_HMD");
    enter(ACTIVE_SELECTMODE);
    EXPECT_EQ(driver.find("Player")->localPosition(), Vec3(0, 2, 0));

    if (viewer) {
        press("Button_ExitBg");
    } else {
        driver.until("ButtonExit");  // once the mode choice has faded in
        driver.tap("ButtonExit");
        EXPECT_EQ(Time::scale(), 0);
        driver.tap("ButtonYes");
    }
    driver.untilScene("Main");
    EXPECT_EQ(Time::scale(), 1);
}

// The home button taken in the hall brings the front back without the hall's boards: neither the hall's board nor the
// vote's board stays over the front or, once in, over the courses.
TEST_P(E161002072, TheHomeButtonInTheHallLeavesNoHallBoardOverTheFront) {
    begin();
    press("ButtonFrontEntry");
    enter(ACTIVE_SELECTMODE, 3);
    press("ButtonVote1");
    enter(ACTIVE_ACTIVITY1);
    EXPECT_TRUE(shows(driver, "CanvasActivity1"));
    press("Button_HomeBg");
    enter(ACTIVE_START);
    EXPECT_FALSE(shows(driver, "CanvasActivity1")) << "the hall's board over the front";
    press("ButtonFrontEntry");
    enter(ACTIVE_SELECTMODE, 3);
    EXPECT_FALSE(shows(driver, "CanvasActivity1")) << "the hall's board over the courses";

    press("ButtonVote1");
    enter(ACTIVE_ACTIVITY1);
    press("ButtonVoteABill_HMD");
    enter(ACTIVE_ACTIVITY1_2, 90);
    press("Button_Agree");
    enter(ACTIVE_ACTIVITY1_3, 1);
    EXPECT_TRUE(shows(driver, "CanvasActivity1_3"));
    press("Button_HomeBg");
    enter(ACTIVE_START);
    EXPECT_FALSE(shows(driver, "CanvasActivity1_3")) << "the vote's board over the front";
}

// Inside the front, the plenary hall's name over its door reads "본회의장" from where the pupil stands, its letters
// running left to right: it stood turned away, and the pupil read it mirrored.
TEST_P(E161002072, TheHallsNameOverItsDoorReadsFromTheLobby) {
    begin();
    press("ButtonFrontEntry");
    enter(ACTIVE_SELECTMODE, 3);
    driver.wait(1.5f);
    const Ref<Node> sign = driver.find("AssemblyConferenceEntrance/Sign");
    driver.gaze(sign);
    EXPECT_TRUE(driver.isVisible(sign));
    const Camera& eye = *Camera::main();
    const Vec3 from = eye.worldToScreen(sign->position()), along = eye.worldToScreen(sign->position() + sign->right());
    EXPECT_GT(along.x, from.x) << "the letters run left to right on the screen";
}

// In the office the answer comes up where the pupil chose its question, beside the member, for each question: in the
// viewer whole in each eye while the eyes rest where they chose, its words off the middle of each eye and nothing on it
// that a still gaze would choose; on the screen whole and clear of the bar and the side buttons. It stood far to the
// left of the questions, and the pupil faced a bare wall.
TEST_P(E161002072, TheAnswerComesUpWhereThePupilChoseTheQuestion) {
    const ScreenSize tablet(2732, 2048);
    begin();
    press("ButtonFrontEntry");
    enter(ACTIVE_SELECTMODE, 3);
    press("ButtonVote2");
    enter(ACTIVE_ACTIVITY2);
    for (const char* question : {"Button_Question1", "Button_Question2", "Button_Question3"}) {
        driver.waitFor([&] { return driver.get<Button>(question)->interactable; }, question, 10);
        pupil.press(question);
        if (viewer) driver.holdStill(Driver::stillSeconds);
        driver.step();
        Sight::lookAgain();
        const Ref<Node> answer = driver.find("Answer");
        ASSERT_TRUE(answer->activeInHierarchy()) << question;
        if (viewer) {
            EXPECT_EQ(join(outsideEachEye(*answer), "; "), "") << question;
            EXPECT_FALSE(liesUnderTheGaze(*driver.find("Answer/Board/Text")))
                << question << ": the words under the gaze";
        } else {
            EXPECT_EQ(join(outsideTheScreen(*answer), "; "), "") << question;
            EXPECT_EQ(Sight::whyHidden(*driver.find("Answer/Board")), "") << question;
        }
        press("Button_SelectQuestion_HMD");
        driver.waitFor([&] { return shows(driver, "Button_Question2"); }, "the questions again", 5);
    }
}

// The vote's board holds the bill's line right over its three ballots, with no wide empty band between, and in the
// viewer the ballots lie off the line of sight of eyes that rest where they read the bill: a still gaze casts no vote.
TEST_P(E161002072, TheBallotsFollowTheBillsLineOffTheRestingGaze) {
    const ScreenSize tablet(2732, 2048);
    toTheBill();
    driver.gaze("CanvasActivity1_1/Board");
    enter(ACTIVE_ACTIVITY1_2, 90);
    viewer ? driver.holdStill(Driver::stillSeconds) : driver.wait(2);
    EXPECT_EQ(lesson()->aState, ACTIVE_ACTIVITY1_2) << "a vote cast by a still gaze";
    driver.step();
    Sight::lookAgain();
    const std::map<Eye, Rect> lines = areaInEachEye(*driver.find("CanvasActivity1_2/Board/Text")),
                              rows = areaInEachEye(*driver.find("CanvasActivity1_2/Board/Ballots"));
    ASSERT_EQ(rows.size(), viewer ? 2u : 1u);
    for (const auto& [eye, row] : rows) {
        const Rect& line = lines.at(eye);
        EXPECT_LT(std::max(row.y - line.max().y, line.y - row.max().y), row.height / 2) << "the band over the ballots";
    }
    if (viewer) EXPECT_FALSE(liesUnderTheGaze(*driver.find("CanvasActivity1_2/Board/Ballots")));
}

// After the vote the result button, from when it comes up until it is pressed, turns usable once and stays so,
// where it came up usable, greyed out a moment later for over a second and then came back.
TEST_P(E161002072, TheResultButtonTurnsUsableOnceAfterTheVote) {
    toTheBill();
    enter(ACTIVE_ACTIVITY1_2, 90);
    press("Button_Agree");
    ASSERT_EQ(lesson()->aState, ACTIVE_ACTIVITY1_3);
    ASSERT_TRUE(shows(driver, "ButtonVoteResult_HMD"));
    const Ref<Button> result = driver.get<Button>("ButtonVoteResult_HMD");
    // Whether it takes presses, each time that changes over the next four seconds.
    std::vector<bool> usable{result->interactable};
    for (int frame = 0; frame < 240; ++frame) {
        driver.step();
        if (result->interactable != usable.back()) usable.push_back(result->interactable);
    }
    EXPECT_EQ(usable, (std::vector<bool>{false, true}));
    press("ButtonVoteResult_HMD");
    enter(ACTIVE_ACTIVITY1_4);
}

INSTANTIATE_TEST_SUITE_P(Modes, E161002072, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

// On the screen the back key asks and asks no more; the question's no gives the narration back only with the sound
// on; the viewer's back key leaves.
// On the screen each board comes up whole in view, clear of the stage bar and the side buttons, while the device
// stays turned where the pupil touched the button before it.
TEST(E161002072Course, OnTheScreenEachBoardComesUpInViewWhereTheLastButtonLay) {
    for (const auto& [width, height] : {std::pair{2732, 2048}, {2160, 1080}, {1280, 720}, {1024, 768}, {1024, 600}}) {
        const ScreenSize screen(width, height);
        Driver driver;
        Pupil pupil{driver, false};
        driver.launch("e161002072");
        driver.waitFor([&] { return shows(driver, "Button3D") && driver.get<Button>("Button3D")->interactable; },
                       "the mode choice", 10);
        driver.tap("3D로 보기");
        // Each button, the board that it brings and whether that board has a title over its words.
        for (const auto& [button, board, titled] :
             {std::tuple{"ButtonFrontEntry", "CanvasSelectActive/Board", true},
              {"ButtonVote1", "CanvasActivity1/Board", true},
              {"ButtonVoteABill_HMD", "CanvasActivity1_1/Board", true},
              {"Button_Against", "CanvasActivity1_3/Board", true},
              {"ButtonVoteResult_HMD", "CanvasActivity1_4/Board", true},
              {"ButtonInterviewwithParliamentarians_HMD", "CanvasActivity2/Questions", false},
              {"Button_Question3", "Answer/Board", true},
              {"Button_SelectQuestion_HMD", "CanvasActivity2/Questions", false},
              {"Button_Question1", "Answer/Board", true},
              {"Button_Start_HMD", "CanvasSelectActive/Board", true}}) {
            driver.waitFor([&] { return shows(driver, button) && driver.get<Button>(button)->interactable; }, button,
                           90);
            // As it comes up, before the pupil turns to it, the round side buttons stand clear of it.
            Sight::lookAgain();
            const std::optional<Rect> at = Sight::screenArea(*driver.find(button));
            for (const char* side : {"Button_Mute", "Button_Capture", "ButtonExit"}) {
                const std::optional<Rect> round = Sight::screenArea(*driver.find(side));
                ASSERT_TRUE(round) << side;
                EXPECT_FALSE(at && at->overlaps(*round))
                    << side << " over " << button << " on " << width << "x" << height;
            }
            pupil.press(button);
            driver.waitFor([&] { return shows(driver, board); }, board, 10);
            untilFadeLifts(driver);
            driver.wait(1);
            Sight::lookAgain();
            EXPECT_EQ(Sight::whyHidden(*driver.find(board)), "") << board << " on " << width << "x" << height;
            const std::optional<Rect> area = Sight::screenArea(*driver.find(board));
            ASSERT_TRUE(area) << board;
            EXPECT_TRUE(area->x >= 0 && area->max().x <= width)
                << board << " runs past the screen's side on " << width << "x" << height;
            if (titled) {
                const std::optional<Rect> title = Sight::screenArea(*driver.find(String(board) + "/Title"));
                const std::optional<Rect> bar = Sight::screenArea(*driver.find("CanvasMainMenu/Bar"));
                ASSERT_TRUE(title && bar) << board;
                if (String(board) == "CanvasActivity1_4/Board") {
                    const std::optional<Rect> frame = Sight::screenArea(*driver.find("CanvasActivity1_4/ImageUnderBg"));
                    ASSERT_TRUE(frame) << "the result's frame";
                    EXPECT_LE(frame->max().y, bar->y) << "the result's frame behind the stage bar on " << width << "x"
                                                      << height << " by " << frame->max().y - bar->y;
                }
                EXPECT_LE(title->max().y, bar->y)
                    << board << "'s title under the stage bar on " << width << "x" << height;
            }
        }
        driver.key("back");
    }
}

TEST(E161002072Course, BackKeyAndQuitQuestion) {
    Driver driver;
    driver.launch("e161002072");
    driver.waitFor([&] { return shows(driver, "Button3D") && driver.get<Button>("Button3D")->interactable; },
                   "the mode choice", 10);
    driver.tap("3D로 보기");
    driver.waitFor([&] { return driver.get<MainController>("Lesson")->aState == ACTIVE_START; }, "the front", 5);
    driver.key("back");
    EXPECT_TRUE(shows(driver, "CanvasQuitConfirm"));
    EXPECT_EQ(Time::scale(), 1);
    driver.key("back");
    EXPECT_FALSE(shows(driver, "CanvasQuitConfirm"));

    const Ref<AudioSource> voice = driver.get<AudioSource>("Lesson");
    driver.tap("Button_Mute");
    driver.tap("ButtonExit");
    driver.tap("ButtonNo");
    EXPECT_EQ(voice->volume, 0) << "still muted";
    driver.wait(1.3f);
    driver.tap("Button_UnMute");
    EXPECT_EQ(voice->volume, 1);
    EXPECT_NEAR(driver.get<AudioSource>("Door")->volume, 0.75f, 1e-6f);
}

// In the viewer, where the question could not be answered, the back key leaves at once.
TEST(E161002072Course, InTheViewerTheBackKeyLeaves) {
    Driver driver;
    driver.launch("e161002072");
    driver.waitFor([&] { return shows(driver, "ButtonHMD") && driver.get<Button>("ButtonHMD")->interactable; },
                   "the mode choice", 10);
    driver.tap("VR 기기로 보기");
    driver.waitFor([&] { return driver.get<MainController>("Lesson")->aState == ACTIVE_START; }, "the front", 5);
    EXPECT_FALSE(shows(driver, "CanvasMainMenu"));
    driver.key("back");
    driver.untilScene("Main");
}

// dasldj starts the lesson in the 3D view, and logs the home button's clicks.
TEST(E161002072Course, TheStarterChoosesTheThreeDViewAndLogsClicks) {
    Driver driver;
    driver.scene(R"(
- Head: {GyroController: {enabled: false}, WithoutGyroController: {enabled: false}}
- Reticle: {active: false}
- Timer: {active: false}
- UI:
    use: theme/canvas
    children:
      - Home: {use: theme/button, text: 처음으로}
- Kit:
    VrModeSelect: {vizoRecticlePointer: Reticle, canvasReticleTimer: Timer, gyroController: Head,
                   withoutGyroController: Head, rootUIModeSelectAnd3D: ~, rootUIMode3D: ~, rootUIModeHMD: ~,
                   rootUIModeCommon: ~}
    children:
      - Starter: {active: false}
)",
                 {"stage_menu"});
    const Ref<Node> holder = driver.find("Kit/Starter");
    const Ref<dasldj> starter = holder->add<dasldj>();
    starter->HomeBg = driver.get<Button>("Home");
    starter->vizo = driver.get<VrModeSelect>("Kit");
    holder->show();
    driver.step();
    driver.step();
    EXPECT_TRUE(driver.find("Reticle")->active());
    EXPECT_TRUE(driver.get<GyroController>("Head")->enabled());
    EXPECT_FALSE(Stereo::enabled());
    Log::record();
    driver.tap("처음으로");
    EXPECT_EQ(Log::count("클릭됬다."), 1);
}

// The catalogue's card and first preview, and the emblem of the lesson's title screens, draw the assembly building
// with its green dome over the row of columns, where a temple of another land stood for it.
TEST(E161002072Course, TheCatalogueAndTheTitlesDrawTheAssemblyBuilding) {
    Driver driver;
    expectDrawnPreviews(driver, "e161002072", 3, {{0, "국회의사당 앞에서"}});
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/SO/e161002072");
    EXPECT_TRUE(thumbnail->draw.any([](const Figure& figure) { return figure.circle.size() == 4; })) << "the dome";
    EXPECT_GE(thumbnail->draw.where([](const Figure& figure) { return figure.rect.size() == 4; }).size(), 8)
        << "columns";
    // The introduction, which has passed by now, and the mode choice.
    driver.waitFor([&] { return driver.isVisible("ModeChoice/Content/Emblem/Building"); }, "the mode choice", 10);
    for (const char* title : {"CanvasIntro/Title", "ModeChoice"}) {
        EXPECT_EQ(driver.get<Image>(String(title) + "/Content/Emblem/Building")->sprite()->name(), "assembly_emblem");
        EXPECT_EQ(driver.find(String(title) + "/Content/Emblem")->childCount(), 1) << title << " keeps no emoji";
    }
}

// The words low on the screen that greet the pupil at the front read on a small tablet and a 16:10 one, on the screen
// and in each eye of the viewer: they stood just under 12 pixels high on the small tablet.
TEST(E161002072Course, TheGreetingReadsOnASmallTablet) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1280, 800}}, [&](Driver& driver, int, int) {
            driver.launch("e161002072");
            driver.waitFor([&] { return shows(driver, "Button3D") && driver.get<Button>("Button3D")->interactable; },
                           "the mode choice", 10);
            driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
            driver.waitFor([&] { return shows(driver, "Dialogue/Text"); }, "the greeting", 10);
            driver.wait(1);
            EXPECT_FALSE(driver.get<Text>("Dialogue/Text")->text().empty());
            EXPECT_GE(letterPixels(*driver.get<Text>("Dialogue/Text")), ScreenCheck::smallestLetters);
        });
    }
}

// On the screen the button that leads into the assembly lies whole on the screen and clear of the sound, camera and
// exit buttons at its side as the pupil first sees the front, from 4:3 to 2:1: on a 4:3 tablet its end lay under the
// exit button.
TEST(E161002072Course, TheWayInLiesClearOfTheSideButtons) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e161002072");
        driver.waitFor([&] { return shows(driver, "Button3D") && driver.get<Button>("Button3D")->interactable; },
                       "the mode choice", 10);
        driver.tap("3D로 보기");
        driver.until("ButtonFrontEntry", 10);
        const std::optional<Rect> way = Sight::screenArea(*driver.find("ButtonFrontEntry"));
        ASSERT_TRUE(way);
        EXPECT_TRUE(way->x >= 0 && way->y >= 0 && way->max().x <= width && way->max().y <= height)
            << "the way in lies whole on the screen";
        for (const char* side : {"Side/Button_Mute", "Side/Button_Capture", "Side/ButtonExit"}) {
            const std::optional<Rect> button = Sight::screenArea(*driver.find(side));
            ASSERT_TRUE(button) << side;
            EXPECT_FALSE(way->overlaps(*button)) << side;
        }
    });
}

// The pupil who looks down step by step to the menu at the feet sees its buttons whole, never under the words low on
// the view that greet the pupil at the front, which make way while the menu crosses them and come back once it has
// passed, on a screen from 4:3 to 21:9 in the viewer: a look part of the way down saw the home button's words under the
// greeting.
TEST(E161002072Viewer, TheMenuAtTheFeetComesUpClearOfTheGreeting) {
    onEachScreen({{1024, 600}, {2224, 1668}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e161002072");
        driver.waitFor([&] { return shows(driver, "Button3D") && driver.get<Button>("Button3D")->interactable; },
                       "the mode choice", 10);
        driver.tap("VR 기기로 보기");
        driver.waitFor([&] { return shows(driver, "Dialogue/Text"); }, "the greeting", 10);
        driver.wait(1);
        stage_menu::expectFeetMenuClearOf(driver, "Dialogue", {"Button_HomeBg", "Button_ExitBg"});
    });
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E161002072Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e161002072", {"HmdMenu/Button_HomeBg", "HmdMenu/Button_ExitBg"});
}

}  // namespace
}  // namespace vq::app::e161002072
