#include <gtest/gtest.h>

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/drawn_record.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/ui/ui_rect.h"

#include "lessons/m22/m220002051/climate.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m220002051 {

namespace {

using State = Scene_State_m220002051;

constexpr const char* rooms[] = {"Iran", "India", "Korea", "Russia"};
/// The right objects of each room, by object number.
constexpr int rightObjects[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
/// An object of each room that belongs to another climate.
constexpr int wrongObjects[4] = {10, 12, 3, 6};

String named(const char* prefix, const String& middle, int number) { return prefix + middle + std::to_string(number); }

bool shown(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

String label(Driver& driver, const String& name) { return driver.find(name)->get<Text>()->text(); }

Ref<Manager_m220002051> manager(Driver& driver) { return driver.get<Manager_m220002051>("Manager"); }

/// Looks at it until its dwell has chosen it.
void choose(Driver& driver, const String& name) {
    driver.gaze(name);
    driver.wait(2.2f);
}

void startIn(Driver& driver, const char* modeButton) {
    driver.launch("m220002051");
    driver.until(modeButton);
    choose(driver, modeButton);
    driver.wait(1.2f);
    EXPECT_EQ(manager(driver)->SceneState, State::Title);
    driver.holdStill(Driver::stillSeconds);
    choose(driver, "Btn_Start");
    driver.wait(1.2f);
    EXPECT_EQ(manager(driver)->SceneState, State::Intro);
}

/// Launches the lesson on the screen and starts it by touch, the intro begun.
void startByTouch(Driver& driver) {
    driver.launch("m220002051");
    driver.until("Btn_Screen");
    driver.tap("Btn_Screen");
    driver.wait(1.2f);
    driver.tap("Btn_Start");
    driver.wait(1.5f);
}

/// Waits for the intro's end, which makes the friends' buttons gazeable.
void afterIntro(Driver& driver) {
    driver.until("Btn_Character_0");
    driver.wait(24);
    driver.holdStill(Driver::stillSeconds);
}

/// Picks a wrong object and closes its warning, then every right one with its popup; the closing line follows.
void visit(Driver& driver, int room) {
    const String key = rooms[room];
    driver.wait(3);  // the friend walks in
    choose(driver, named("Object_", key, wrongObjects[room]));
    driver.wait(0.6f);
    EXPECT_TRUE(shown(driver, "WrongPopup")) << key;
    driver.holdStill(Driver::stillSeconds);
    choose(driver, "Btn_CloseWrong");
    EXPECT_FALSE(shown(driver, "WrongPopup"));
    EXPECT_FALSE(shown(driver, named("Object_", key, wrongObjects[room]))) << "a wrong object stays away";
    for (int number : rightObjects[room]) {
        choose(driver, named("Object_", key, number));
        driver.wait(0.6f);
        ASSERT_TRUE(shown(driver, "CorrectPopup")) << key << number;
        EXPECT_TRUE(shown(driver, "Preview_" + std::to_string(number - 1)));
        driver.holdStill(Driver::stillSeconds);
        choose(driver, "Btn_CloseCorrect");
        EXPECT_FALSE(shown(driver, "CorrectPopup"));
    }
    EXPECT_EQ(label(driver, "FoundNum"), "3");
    EXPECT_EQ(label(driver, "FoundTotal"), "/ 3");
}

/// Waits until the node is switched on, wherever it stands.
void untilOn(Driver& driver, const String& name) {
    for (int i = 0; i < 60 && !shown(driver, name); ++i) driver.wait(1);
    ASSERT_TRUE(shown(driver, name)) << name;
}

/// Each button of the popup of the friends still to visit names, under the face, the friend whose room it opens.
void expectEachNextButtonNamesItsFriend(Driver& driver, int left) {
    for (int k = 0; k < left; ++k) {
        const String button = "Next_" + std::to_string(left) + "_" + std::to_string(k);
        const int friendNumber = static_cast<int>(driver.get<CharacterButton_m220002051>(button)->Character);
        const String name = manager(driver)->CharacterDatas[friendNumber].Name;
        EXPECT_NE(label(driver, button + "/Caption/Text").find(name), String::npos) << button << " leads to " << name;
    }
}

/// From the intro, India first: after India the popup offers Iran, Korea and Russia; after Iran, Korea and Russia;
/// after Russia, Korea. Ends as the quiz's score board shows.
void visitAllFourRooms(Driver& driver) {
    afterIntro(driver);
    choose(driver, "Btn_Character_1");
    driver.wait(1.2f);
    ASSERT_EQ(manager(driver)->SceneState, State::India);
    const int order[] = {1, 0, 3, 2};
    const int button[] = {0, 1, 0};
    for (int step = 0; step < 4; ++step) {
        const int room = order[step];
        ASSERT_EQ(static_cast<int>(manager(driver)->SceneState), static_cast<int>(State::Iran) + room);
        visit(driver, room);
        if (step == 3) break;
        const String left = std::to_string(3 - step);
        untilOn(driver, "NextPopup_" + left);
        expectEachNextButtonNamesItsFriend(driver, 3 - step);
        driver.holdStill(Driver::stillSeconds);
        choose(driver, "Next_" + left + "_" + std::to_string(button[step]));
        driver.wait(1.2f);
    }
    untilOn(driver, "ScoreBoard");
    ASSERT_EQ(manager(driver)->SceneState, State::Quiz);
}

/// Opens each question on the shelf and answers it by gaze, wrongly where `miss` says so; ends as the last panel has
/// closed.
void answerTheQuiz(Driver& driver, const std::function<bool(int)>& miss) {
    for (int question = 0; question < 12; ++question) {
        choose(driver, "QuizItem_" + std::to_string(question));
        ASSERT_TRUE(shown(driver, "QuestionPanel")) << question;
        const auto& quiz = manager(driver)->WordTexts->Quizs[question];
        driver.gaze("ScoreBoard");  // away from the panel: the answers open
        driver.wait(0.3f);
        choose(driver, "Answer_" + std::to_string(miss(question) ? 1 - quiz.AnswerIndex : quiz.AnswerIndex));
        EXPECT_TRUE(shown(driver, miss(question) ? "ResultWrong" : "ResultRight")) << question;
        driver.wait(2.2f);
    }
    driver.wait(1.5f);
}

}  // namespace

TEST(M220002051, OnTheScreenAllFourRoomsTheQuizAndTheScoreByGaze) {
    Driver driver;
    startIn(driver, "Btn_Screen");
    visitAllFourRooms(driver);
    EXPECT_TRUE(shown(driver, "ScoreBoard"));
    driver.holdStill(Driver::stillSeconds);
    // All right but one of the tropical questions and two of the continental ones.
    answerTheQuiz(driver, [](int question) { return question == 4 || question == 9 || question == 10; });
    ASSERT_EQ(manager(driver)->SceneState, State::End2);
    EXPECT_TRUE(shown(driver, "EndScore"));
    EXPECT_EQ(label(driver, "ScorePercent_0"), "100%");
    EXPECT_EQ(label(driver, "ScorePercent_1"), "66%");
    EXPECT_EQ(label(driver, "ScorePercent_2"), "100%");
    EXPECT_EQ(label(driver, "ScorePercent_3"), "33%");
    // Each climate's name, bar and score lie on the end score's panel, where the last ran past its right edge.
    UiRect& panel = UiRect::of(*driver.find("EndScore/Panel"));
    for (int row = 0; row < 4; ++row) {
        for (const char* part : {"EndName_", "ScoreBack_", "ScorePercent_"}) {
            const String name = part + std::to_string(row);
            for (const Vec3& corner : UiRect::of(*driver.find(name)).worldCorners()) {
                EXPECT_TRUE(panel.liesNear(corner, 0)) << name;
            }
        }
    }
    driver.wait(8);
    EXPECT_NE(label(driver, "CharacterLine").find("민서"), String::npos) << "the pupil's name in the end lines";
    choose(driver, "Btn_Leave");
    driver.untilScene("Main");
}

/// A run after one that ended in the viewer starts as a new process does: on the screen neither the mode choice nor
/// the title nor the intro shows the line between the eyes, where the line ran down the middle of all three.
TEST(M220002051, AfterARunEndedInTheViewerTheScreenShowsNoLineBetweenTheEyes) {
    const ScreenSize screen(1280, 720);
    {
        Driver viewer;
        startIn(viewer, "Btn_Viewer");
        ASSERT_TRUE(viewer.isVisible("DividerLine"));
    }
    Driver driver;
    driver.launch("m220002051");
    driver.until("Btn_Screen");
    EXPECT_FALSE(driver.isVisible("DividerLine")) << "choosing the mode";
    driver.tap("Btn_Screen");
    driver.wait(1.2f);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(driver.isVisible("DividerLine")) << "on the title";
    EXPECT_GT(rowsWithoutADarkPixel(638, 641), 360) << "rows of the title clear of a line";
    driver.tap("Btn_Start");
    driver.wait(1.5f);
    EXPECT_FALSE(driver.isVisible("DividerLine")) << "in the intro";
}

// In the viewer, by gaze: a room, then home before the closing line is due; by touch on the screen the same start.
TEST(M220002051, InTheViewerHomeDuringTheLastPopupsSecondLeavesNoClosingLineBehind) {
    Driver driver;
    startIn(driver, "Btn_Viewer");
    EXPECT_TRUE(Stereo::isActive());
    afterIntro(driver);
    choose(driver, "Btn_Character_3");
    driver.wait(1.2f);
    ASSERT_EQ(manager(driver)->SceneState, State::Russia);
    driver.wait(3);
    for (int number : rightObjects[3]) {
        choose(driver, named("Object_", "Russia", number));
        driver.wait(0.6f);
        ASSERT_TRUE(shown(driver, "CorrectPopup"));
        choose(driver, "Btn_CloseCorrect");
    }
    driver.wait(20);  // the first lines are over: the closing line is due a second after the last popup
    choose(driver, "Btn_Home");
    driver.wait(3);
    EXPECT_EQ(manager(driver)->SceneState, State::Intro);
    EXPECT_FALSE(shown(driver, "Dialogue_Second_3"));
    EXPECT_TRUE(shown(driver, "Dialogue_Intro")) << "the story starts again";
    // The room comes back whole, and counts from nothing.
    driver.wait(22);
    driver.holdStill(Driver::stillSeconds);
    choose(driver, "Btn_Character_3");
    driver.wait(4);
    EXPECT_TRUE(shown(driver, named("Object_", "Russia", 10)));
    EXPECT_FALSE(shown(driver, "FoundBadge"));
    driver.wait(18);
    EXPECT_EQ(label(driver, "FoundNum"), "0");
    choose(driver, "Btn_Leave");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

// On a small tablet, in each eye of the viewer, the key under a room's graph, which the room's talk shows, stood just
// under 12 pixels high: it reads now.
TEST(M220002051, InTheViewerOfASmallTabletTheGraphsKeyReads) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    startIn(driver, "Btn_Viewer");
    afterIntro(driver);
    choose(driver, "Btn_Character_3");
    int read = 0;
    for (int tick = 0; tick < 400 && read == 0; ++tick) {
        driver.wait(0.1f);
        if (!driver.find("Graph_3")->activeInHierarchy()) continue;
        driver.wait(1);  // the graph comes in
        for (const char* at : {"Graph_3/GraphTitle_3", "Graph_3/Legend_3"}) {
            driver.gaze(at);
            driver.wait(0.3f);
            EXPECT_GE(letterPixels(*driver.get<Text>("Graph_3/Legend_3")), 12) << "looking at " << at;
            ++read;
        }
    }
    EXPECT_EQ(read, 2) << "the graph came";
}

// By touch: the right objects of a room, then home within the second before the closing line is due.
/// A screen from a 4:3 tablet's to 21:9, whose halves are the viewer's eyes.
class M220002051Viewer : public testing::TestWithParam<std::pair<int, int>> {};

/// In the viewer the line between the eyes runs the whole height of the screen, over the floor near the eyes too.
TEST_P(M220002051Viewer, TheLineBetweenTheEyesRunsTheScreensWholeHeight) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.launch("m220002051");
    driver.until("Btn_Viewer");
    choose(driver, "Btn_Viewer");
    driver.wait(1.2f);
    ASSERT_TRUE(driver.isVisible("DividerLine"));
    EXPECT_EQ(rowsWithoutADarkPixel(width / 2 - 2, width / 2 + 1), 0) << "rows without the line";
}

/// In the viewer the title's board lies whole in each eye of the resting head, with its start button and caption on
/// it, and its words read.
TEST_P(M220002051Viewer, TheTitleLiesWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m220002051");
    driver.until("Btn_Viewer");
    driver.tap("Btn_Viewer");
    driver.wait(1.2f);
    ASSERT_TRUE(driver.isVisible("TitlePanel"));
    EXPECT_EQ(outsideEachEye(*driver.find("TitlePanel")), List<String>{});
    DrawnRecord::survey();
    int seen = 0;
    for (const DrawnShape& caption : DrawnRecord::of(*driver.get<Image>("TitlePanel/Btn_Start/Caption"))) {
        for (const DrawnShape& board : DrawnRecord::of(*driver.get<Image>("TitlePanel/Panel"))) {
            if (board.eye != caption.eye) continue;
            ++seen;
            EXPECT_EQ(board.body().intersection(caption.area), caption.area)
                << "the caption hangs over the board's edge in eye " << int(caption.eye);
        }
    }
    EXPECT_EQ(seen, 2) << "one caption on one board in each eye";
    for (const char* text : {"TitlePanel/Heading", "TitlePanel/Sub", "TitlePanel/Btn_Start/Caption/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    choose(driver, "Btn_Start");
    EXPECT_EQ(manager(driver)->SceneState, State::Intro);
}

/// The pupil's own line after a friend's takes the dialogue alone: the friend's face and name go with the friend's
/// line, and leave nothing under the pupil's words.
/// In the viewer, as the intro comes clear with the head still where the title's button left it, the gaze's dot lies
/// between the same two friends in both eyes, and resting on a friend it lies on that friend in both eyes, at the same
/// spot; it stood just before the eyes where the fade had left it, on one friend in the left eye and on another in the
/// right.
TEST(M220002051, InTheViewerTheGazesDotLiesOnTheSameFriendInBothEyes) {
    Driver driver;
    startIn(driver, "Btn_Viewer");
    driver.wait(3);
    const auto dotOn = [&](const String& where, const String& resting) {
        Sight::lookAgain();
        const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Reticle/ReticleCanvas/Dot"));
        ASSERT_EQ(dots.size(), 2u) << where;
        for (int i = 0; i < 4; ++i) {
            const String friendButton = "Btn_Character_" + toText(i);
            List<Vec2> offsets;
            for (const DrawnShape& face : DrawnRecord::of(*driver.get<Graphic>(friendButton))) {
                for (const DrawnShape& dot : dots) {
                    if (dot.eye == face.eye && face.area.contains(dot.area.center()))
                        offsets.add(dot.area.center() - face.area.center());
                }
            }
            EXPECT_TRUE((offsets.empty() && friendButton != resting) ||
                        (offsets.size() == 2 && distance(offsets[0], offsets[1]) < 2))
                << where << ": " << friendButton << " under the dot in one eye only, or at another spot, or in neither";
        }
    };
    driver.holdStill(1);
    dotOn("the head still", "");
    driver.gaze("Btn_Character_1");
    driver.wait(0.3f);  // resting on it, short of the dwell
    dotOn("on a friend", "Btn_Character_1");
}

TEST(M220002051, ThePupilsLineLeavesNoFriendsFaceUnderIt) {
    Driver driver;
    startIn(driver, "Btn_Screen");
    driver.waitFor([&] { return driver.isVisible("SpeakerFace") && label(driver, "SpeakerName/Text") == "소피아"; },
                   "the last friend's line", 60);
    driver.waitFor([&] { return driver.isVisible("UserLine"); }, "the pupil's line", 20);
    for (const char* friends : {"SpeakerFace", "SpeakerFaceName", "SpeakerName"})
        EXPECT_FALSE(driver.isVisible(friends)) << friends << " stays under the pupil's line";
}

/// On a small tablet, on its screen and in each eye of its viewer, the speaker's name on the dialogue and the friends'
/// names under their faces read.
TEST(M220002051, TheIntrosNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        startIn(driver, mode);
        driver.until("SpeakerName", 10);
        EXPECT_GE(letterPixels(*driver.get<Text>("SpeakerName/Text")), 12);
        afterIntro(driver);
        for (int i = 0; i < 4; ++i) {
            const String caption = named("Btn_Character_", "", i) + "/Caption/Text";
            EXPECT_GE(letterPixels(*driver.get<Text>(caption)), 12) << caption;
        }
    }
}

/// In the viewer of a phone, of a small and of a tall 4:3 tablet, the countries and climates that the intro's map
/// points out read where the pupil looks at the map, where they stood 7 and 8 pixels high on the phone and 10 on the
/// small tablet; they lie whole in each eye, and the screen check sees them apart from one another as each one swells
/// in turn.
TEST(M220002051, TheIntroMapsCountriesReadInTheViewer) {
    onEachScreen({{1024, 600}, {1280, 720}, {1600, 720}, {2732, 2048}}, [](Driver& driver, int, int) {
        startIn(driver, "Btn_Viewer");
        driver.waitFor([&] { return driver.isVisible("Map"); }, "the intro's map", 30);
        driver.gaze("Map");
        for (int step = 0; step < 10; ++step) {
            driver.wait(0.5f);
            Sight::lookAgain();
            for (int i = 0; i < 4; ++i) {
                const String tag = "MapMark_" + toText(i) + "/Tag_" + toText(i) + "/Text";
                EXPECT_GE(letterPixels(*driver.get<Text>(tag)), ScreenCheck::smallestLetters) << tag;
                for (const String& fault : outsideEachEye(*driver.find("MapMark_" + toText(i)))) ADD_FAILURE() << fault;
            }
            for (const String& fault : ScreenCheck::faults(true)) {
                if (contains(fault, "MapMark_")) ADD_FAILURE() << fault;
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, M220002051Viewer,
                         testing::Values(std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(1366, 768), std::pair(2000, 1200), std::pair(2520, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST(M220002051, ByTouchARoomAndHomeBeforeItsClosingLineLeaveNothingPending) {
    Driver driver;
    startByTouch(driver);
    ASSERT_EQ(manager(driver)->SceneState, State::Intro);
    driver.tap("Btn_Skip");  // the intro can be skipped: the friends are open at once
    driver.tap("Btn_Character_2");
    driver.wait(1.2f);
    EXPECT_EQ(manager(driver)->SceneState, State::Korea);
    driver.wait(22);  // the friend's lines are over
    float yaw = 0;
    for (const auto& [number, at] : {std::pair{7, -70.0f}, {8, 70.0f}, {9, 115.0f}}) {
        driver.turn(at - yaw, 0);
        yaw = at;
        driver.tap(named("Object_", "Korea", number));
        driver.wait(0.8f);
        ASSERT_TRUE(shown(driver, "CorrectPopup")) << number;
        if (number == 7) {
            EXPECT_EQ(label(driver, "CorrectName"), "김장 김치");
            EXPECT_EQ(label(driver, "CorrectInfo"),
                      "추운 겨울을 앞두고 채소를 절여 담가 두는 음식이야.\n겨우내 꺼내 먹을 수 있어.");
        }
        driver.tap("Btn_CloseCorrect");
    }
    driver.turn(-yaw, 0);
    driver.tap("Btn_Home");
    driver.wait(3);
    EXPECT_EQ(manager(driver)->SceneState, State::Intro);
    EXPECT_FALSE(shown(driver, "Dialogue_Second_2"));
    EXPECT_FALSE(shown(driver, "FoundBadge"));
    driver.tap("Btn_Leave");
    driver.untilScene("Main");
}

namespace {

const char* quizScene = R"yaml(
- Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}
- for i in 0..1:
    - Item_$i: {position: ["$(i * 4 - 2)", 0, 0], Collider: {boxSize: [1, 1, 1]}, ViewTrigger2_O: {others: ~},
                ItemButton_m220002051: {ItemID: $(i + 1), Outline: ~, ButtonAni: ~}}
- Outlines: {children: [{Mark_0: {Outline: {}}}, {Mark_1: {Outline: {}}}]}
- for i in 0..1:
    - Answer_$i: {position: ["$(i * 4 - 2)", -3, 0], Collider: {boxSize: [1, 1, 1]}, ViewTrigger2_O: {others: ~}}
- Board:
    use: theme/canvas
    children:
      - Question: {text: ""}
      - for i in 0..1: [{AnswerText_$i: {text: ""}}]
      - for i in 0..3: [{Score_$i: {text: ""}}, {Total_$i: {text: ""}}]
- Panel: {active: false}
- Scores: {active: false}
- Right: {active: false}
- Wrong: {active: false}
- Block: {active: false, Collider: {boxSize: [1, 1, 1]}}
- Quiz:
    QuizManager_m220002051:
      ItemButtons: [Item_0, Item_1]
      ItemButtonOutlines: [Mark_0, Mark_1]
      ScorePanel: Scores
      QuizPanel: Panel
      GameResultCorrect: Right
      GameResultWrong: Wrong
      ButtonBlock: Block
      QuestionText: Question
      AnswerTexts: [AnswerText_0, AnswerText_1]
      AnswerOverTexts: [AnswerText_0, AnswerText_1]
      ScoreTexts: [Score_0, Score_1, Score_2, Score_3]
      ScoreTotalTexts: [Total_0, Total_1, Total_2, Total_3]
      AnswerButtons: [Answer_0, Answer_1]
      QuizCorrectSoundClip: ~
      QuizWrongSoundClip: ~
)yaml";

}  // namespace

// Two questions, both arid: the other climates have none and score 0 rather than 0 / 0; leaving the quiz while a
// result still stands ends nothing later.
TEST(M220002051, TheQuizCountsPerClimateAndLeavingItCancelsTheEndOfAStandingResult) {
    Driver driver;
    Launcher::sceneText(quizScene, {"marker_kit"}, "m220002051");
    driver.step();
    const auto quiz = driver.get<QuizManager_m220002051>();
    int ends = 0;
    quiz->OnEndQuiz = [&] { ++ends; };
    quiz->Init(
        {{.Climate = Climate_m220002051::Arid, .Question = "첫째", .AnswerIndex = 1, .Answer0 = "가", .Answer1 = "나"},
         {.Climate = Climate_m220002051::Arid,
          .Question = "둘째",
          .AnswerIndex = 0,
          .Answer0 = "다",
          .Answer1 = "라"}});
    EXPECT_EQ(driver.find("Total_0")->get<Text>()->text(), "/ 2");
    EXPECT_EQ(driver.find("Total_1")->get<Text>()->text(), "/ 0");
    quiz->StartQuiz();
    for (int round = 0; round < 2; ++round) {
        driver.find("Item_" + std::to_string(round))->send("OnClick");
        EXPECT_TRUE(driver.find("Panel")->active());
        EXPECT_EQ(driver.find("AnswerText_1")->get<Text>()->text(), round == 0 ? "나" : "라");
        driver.step();
        driver.step();
        const Ref<Node> block = driver.find("Block");
        EXPECT_FALSE(driver.find("Answer_1")->get<Collider>()->enabled()) << "blocked while the gaze is on the block";
        block->setPosition({round == 0 ? 5.0f : 0.0f, 0, 0});
        driver.step();
        EXPECT_EQ(driver.find("Answer_1")->get<Collider>()->enabled(), round == 0) << "open once the gaze is off it";
        block->setPosition({0, 0, 0});
        driver.find("Answer_1")->send("OnClick");  // right, then wrong
        EXPECT_EQ(driver.find(round == 0 ? "Right" : "Wrong")->active(), true);
        if (round == 0) driver.wait(2.5f);
    }
    EXPECT_FALSE(driver.find("Mark_0")->get<Outline>()->enabled()) << "an answered question stays unmarked";
    List<float> fractions;
    const List<bool> passed = quiz->GetSuccessResults(fractions);
    EXPECT_EQ(fractions, List<float>({0.5f, 0, 0, 0}));
    EXPECT_EQ(passed, List<bool>({false, false, false, false}));
    quiz->CloseQuizAll();
    driver.wait(3);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(driver.find("Panel")->active());
}

// A speaker without a face for the line's picture number shows the pupil's name in its place.
TEST(M220002051, APictureNumberBeyondTheSpeakersFacesShowsTheName) {
    Driver driver;
    Launcher::sceneText(R"(
- Popup:
    use: theme/canvas
    PopupDialogue_m220002051: {PopupCharacterDialogue: Line, CharacterFaceImage: Face, CharacterFaceText: FaceName,
                               CharacterNameText: Name, PopupUserDialog: UserLine}
    children:
      - Face: {Image: {}}
      - FaceName: {text: 민서, active: false}
      - Name: {text: ""}
      - Line: {text: "", Scene_Event_Text_O: {Text: .}}
      - UserLine: {text: "", Scene_Event_Text_O: {Text: .}}
- assets: {Texture: {Smile: {emoji: 😊}}}
)",
                        {"marker_kit"}, "m220002051");
    driver.step();
    const auto popup = driver.get<PopupDialogue_m220002051>();
    popup->SetCharacterDatas({{.Name = "나"}, {.Name = "알리야", .FaceSprites = {Assets::find<Texture>("Smile")}}});
    popup->ShowCharacerDialoguePopup(1, 0);
    EXPECT_TRUE(driver.find("Face")->active());
    EXPECT_FALSE(driver.find("FaceName")->active());
    popup->ShowCharacerDialoguePopup(1, 5);
    EXPECT_FALSE(driver.find("Face")->active());
    EXPECT_TRUE(driver.find("FaceName")->active());
    EXPECT_EQ(driver.find("Name")->get<Text>()->text(), "알리야");
    popup->ShowCharacerDialoguePopup(7, 0);  // beyond the characters: the pupil's own line
    EXPECT_TRUE(driver.find("UserLine")->active());
    EXPECT_FALSE(driver.find("Line")->active());
}

// A room object whose model reports no end of its pick is reported at once, so that the room can still be completed;
// a number found twice counts once.
TEST(M220002051, AFinderCountsEachNumberOnceAndReportsAPickWithoutItsModelsReport) {
    Driver driver;
    Launcher::sceneText(R"yaml(
- for i, id in [[0, 1], [1, 1], [2, 2]]:
    - Object_$i: {ViewTrigger2_O: {others: ~}, ItemButton_m220002051: {ItemID: $id, Outline: ~, ButtonAni: Model_$i}}
    - Model_$i: {Animator: {Idle: {}}}
- Finder: {FindItemManager_m220002051: {ItemButtons: [Object_0, Object_1, Object_2]}}
)yaml",
                        {"marker_kit"}, "m220002051");
    driver.step();
    const auto finder = driver.get<FindItemManager_m220002051>();
    List<int> found;
    finder->CorrectEvent = [&](int num, int total, Item_m220002051 item) {
        found.add(num * 100 + total * 10 + item.ID);
    };
    finder->AddItem({.ID = 1, .Name = "물 항아리"});
    finder->Init({}, [](Ref<Node>) {}, [] {});
    finder->SetItemInteractableAll(true, false);
    driver.find("Object_0")->send("OnClick");
    driver.find("Object_1")->send("OnClick");
    EXPECT_EQ(found, List<int>({111, 111}));
    EXPECT_TRUE(finder->IsCompleted());
    EXPECT_FALSE(driver.find("Object_1")->active());
}

namespace {

// On a small tablet, on the screen and in each eye of its viewer, every room's popups, graph notes and friends'
// buttons, the quiz's score board and the verdict on an answer read, where the graph's note, the popup's verdict and
// button, the friends' buttons and the scores stood 11 to 12 pixels high, the answer's verdict under 12 with the gaze
// on the answer, and the count of the things found 11 as the pupil turned up to it.
TEST(M220002051Screens, AllFourRoomsAndTheScoreBoardReadOnASmallTablet) {
    // The 4:3 tablet too, in whose eyes the end score's far climate stood under 12 px as the pupil turned to it.
    for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1024, 768}}) {
        const ScreenSize screen(width, height);
        for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
            SCOPED_TRACE(std::to_string(height) + String(" ") + mode);
            Driver driver;
            driver.checksLetterSizes = true;
            startIn(driver, mode);
            visitAllFourRooms(driver);
            driver.holdStill(Driver::stillSeconds);
            // The last one missed: the eyes rest on the right-hand answer as the end score comes.
            answerTheQuiz(driver, [](int question) { return question % 3 == 2; });
            ASSERT_EQ(manager(driver)->SceneState, State::End2);
            for (const char* at : {"EndScore/EndRow_0", "EndScore/EndRow_3"}) {
                driver.gaze(at);
                driver.wait(0.5f);
                EXPECT_GE(letterPixels(*driver.get<Text>(String(at) + "/EndName_" + at[16])), 12) << at;
            }
        }
    }
}

/// Where the eyes see each image on and below it, this survey.
std::vector<DrawnShape> drawnBelow(Driver& driver, const String& name) {
    std::vector<DrawnShape> shapes;
    for (const Ref<Image>& image : driver.find(name)->getAllInChildren<Image>())
        for (const DrawnShape& shape : DrawnRecord::of(*image)) shapes.push_back(shape);
    return shapes;
}

// In the intro, on the screen and in each eye of the viewer, from a phone's to a 4:3 tablet's, each friend's name and
// climate stand on a plate of their own, clear of the neighbours' and of the home, skip and leave buttons below, where
// the plates of the two right friends ran into each other and the buttons' row lay over all four.
TEST(M220002051, TheIntrosFriendsNamesStandClearOfOneAnotherAndOfTheButtonsBelow) {
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [mode](Driver& driver, int, int) {
            startIn(driver, mode);
            afterIntro(driver);
            DrawnRecord::survey();
            std::vector<std::pair<String, std::vector<DrawnShape>>> parts;
            for (int i = 0; i < 4; ++i) {
                const String caption = named("Btn_Character_", "", i) + "/Caption";
                parts.push_back({caption, drawnBelow(driver, caption)});
                EXPECT_FALSE(parts.back().second.empty()) << caption;
            }
            for (const char* button : {"Btn_Home", "Btn_Skip", "Btn_Leave"})
                parts.push_back({button, drawnBelow(driver, button)});
            for (size_t i = 0; i < 4; ++i) {
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    for (const DrawnShape& a : parts[i].second) {
                        for (const DrawnShape& b : parts[j].second) {
                            if (a.eye != b.eye) continue;
                            const Rect met = a.body().intersection(b.body());
                            EXPECT_FALSE(met.width > 1 && met.height > 1)
                                << parts[i].first << " meets " << parts[j].first << " in eye " << int(a.eye);
                        }
                    }
                }
            }
        });
    }
}

/// Where the button's caption runs past its popup's panel, on the screen or in an eye, this survey.
std::string captionOffItsPopup(Driver& driver, const String& button, const String& popup) {
    DrawnRecord::survey();
    std::string faults;
    const std::vector<DrawnShape> panels = DrawnRecord::of(*driver.get<Image>(popup + "/Panel"));
    if (panels.empty()) return popup + " is not drawn";
    for (const DrawnShape& caption : DrawnRecord::of(*driver.get<Image>(button + "/Caption"))) {
        for (const DrawnShape& panel : panels) {
            if (panel.eye == caption.eye && panel.body().intersection(caption.body()) != caption.body())
                faults += button + "'s caption runs past " + popup + "\n";
        }
    }
    return faults;
}

// The close buttons of the popups of a wrong and of a right object hold their captions on the popup, on the screen
// and in each eye of the viewer, where each caption hung half below the popup's lower edge.
TEST(M220002051, ThePopupsCloseButtonsKeepTheirCaptionsOnThePopup) {
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        startIn(driver, mode);
        afterIntro(driver);
        choose(driver, "Btn_Character_1");
        driver.wait(1.2f);
        driver.wait(3);  // the friend walks in
        choose(driver, "Object_India12");
        driver.wait(0.6f);
        ASSERT_TRUE(shown(driver, "WrongPopup"));
        EXPECT_EQ(captionOffItsPopup(driver, "Btn_CloseWrong", "WrongPopup"), "");
        driver.holdStill(Driver::stillSeconds);
        choose(driver, "Btn_CloseWrong");
        choose(driver, "Object_India4");
        driver.wait(0.6f);
        ASSERT_TRUE(shown(driver, "CorrectPopup"));
        EXPECT_EQ(captionOffItsPopup(driver, "Btn_CloseCorrect", "CorrectPopup"), "");
    }
}

// On a small tablet, facing each room's graph once the friend's talk has shown its climate and its source, the pupil
// reads both and the whole key at the graph's foot, where both lay under the graph's own panel and the table of the
// object on the left stood before the key's first half, the object itself over the graph's first months; the note at
// the graph's top reads too, where it stood 11 to 12 pixels high.
TEST(M220002051, EachRoomsGraphShowsItsClimateSourceAndKeyClearOfTheObjects) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    startByTouch(driver);
    for (int room = 0; room < 4; ++room) {
        SCOPED_TRACE(rooms[room]);
        const String at = std::to_string(room);
        driver.tap("Btn_Skip");
        driver.tap("Btn_Character_" + at);
        untilOn(driver, "GraphInfo_" + at);
        driver.wait(1);
        driver.gaze("Graph_" + at);
        driver.wait(0.3f);
        for (const String& note : {"GraphInfo_" + at, "GraphCredit_" + at})
            EXPECT_EQ(Sight::whyHidden(*driver.find(note)), "") << note;
        const std::optional<Rect> graph = Sight::screenArea(*driver.find("Graph_" + at + "/Panel"));
        ASSERT_TRUE(graph);
        for (const Ref<Node>& place : driver.find("Finder_" + at)->children()) {
            for (const Ref<Node>& part : place->children()) {
                const std::optional<Rect> seen = Sight::screenArea(*part);
                if (!seen) continue;
                const Rect met = seen->intersection(*graph);
                EXPECT_FALSE(met.width > 1 && met.height > 1) << part->name() << " stands before the graph";
            }
        }
        untilOn(driver, "Note_" + at);  // the last of the graph's steps: its note at the top reads too
        driver.gaze("Graph_" + at + "/Note_" + at);
        driver.wait(0.3f);
        choose(driver, "Btn_Home");
        driver.wait(3);
        ASSERT_EQ(manager(driver)->SceneState, State::Intro);
    }
}

// On a small tablet, the viewer chosen by a touch, the choice of how to look stays in each eye while the screen
// fades to the title: the captions of its two buttons read there with the head tilted a little, where they stood
// under 12 pixels high.
TEST(M220002051, TheWayToLookReadsInEachEyeAsTheViewerComesOn) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("m220002051");
    driver.until("Btn_Viewer");
    driver.tap("Btn_Viewer");
    driver.turn(0, -10);
    driver.step();
    Sight::lookAgain();
    for (const char* caption : {"Btn_Screen/Caption/Text", "Btn_Viewer/Caption/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), 12) << caption;
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("DividerLine"));
}

// In the viewer, from a 4:3 tablet's screen to a 16:9 one, the popups of a wrong and of a right object lie whole in
// each eye, the right one's model clear of it on its left, where the right one's panel ran past each eye's right edge.
TEST(M220002051, InTheViewerTheObjectsPopupsLieWholeInEachEye) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        startIn(driver, "Btn_Viewer");
        afterIntro(driver);
        choose(driver, "Btn_Character_2");
        driver.wait(1.2f);
        driver.wait(3);  // the friend walks in
        choose(driver, "Object_Korea3");
        driver.wait(0.6f);
        ASSERT_TRUE(shown(driver, "WrongPopup"));
        EXPECT_EQ(outsideEachEye(*driver.find("WrongPopup")), List<String>{});
        driver.holdStill(Driver::stillSeconds);
        choose(driver, "Btn_CloseWrong");
        choose(driver, "Object_Korea7");
        driver.wait(0.6f);
        ASSERT_TRUE(shown(driver, "CorrectPopup"));
        EXPECT_EQ(outsideEachEye(*driver.find("CorrectPopup")), List<String>{});
        const std::map<Eye, Rect> panel = areaInEachEye(*driver.find("CorrectPopup/Panel"));
        for (const auto& [eye, model] : areaInEachEye<Renderer>(*driver.find("Preview_6"))) {
            ASSERT_TRUE(panel.count(eye));
            EXPECT_LT(model.max().x, panel.at(eye).x) << "the model beside the popup in eye " << int(eye);
        }
    });
}

}  // namespace
// The dates of Aliya's room, and the same object among the Korean room's wrong ones, show a bunch of brown dates
// under the palm's fronds, and so does their preview as the pupil picks them, where a whole palm tree stood for them.
TEST(M220002051, TheDatesShowABunchOfDates) {
    Driver driver;
    startByTouch(driver);
    const auto showsTheDates = [&](const String& name) {
        const Ref<SkinnedMeshRenderer> look = driver.get<SkinnedMeshRenderer>(name);
        ASSERT_TRUE(look->model()) << name;
        EXPECT_EQ(look->model()->name(), "date_bunch") << name;
        EXPECT_EQ(look->model()->emoji, "") << name;
    };
    for (const int room : {0, 2}) {
        const String at = std::to_string(room), object = named("Model_", rooms[room], 3);
        SCOPED_TRACE(object);
        driver.tap("Btn_Skip");
        driver.tap("Btn_Character_" + at);
        untilOn(driver, object);
        driver.wait(3);
        driver.gaze(object);
        driver.wait(0.3f);
        EXPECT_EQ(Sight::whyHidden(*driver.find(object)), "");
        showsTheDates(object);
        if (room == 0) {
            choose(driver, named("Object_", rooms[room], 3));
            driver.wait(0.6f);
            ASSERT_TRUE(shown(driver, "Preview_2"));
            showsTheDates("Preview_2");
            driver.holdStill(Driver::stillSeconds);
            choose(driver, "Btn_CloseCorrect");
        }
        choose(driver, "Btn_Home");
        driver.wait(3);
        ASSERT_EQ(manager(driver)->SceneState, State::Intro);
    }
}

// Every thing of the rooms, the previews of the right ones, the things on the quiz's shelf and the marks of its
// answered questions are models of what they stand for, where emoji stood for them: among them the sari, the mango, the
// kimchi in its crock, the umbrella of the rainy season and the fur hat and coat of the rooms, and the shelf's jar,
// mud-brick house, camel, sun, house on stilts, sari, autumn tree, umbrella, cabbage, snowflake, conifer and fur coat.
TEST(M220002051, TheRoomsThingsThePreviewsAndTheShelfsThingsAreModels) {
    Driver driver;
    startByTouch(driver);
    const auto expectAModel = [&](const String& name, const char* model) {
        const Ref<SkinnedMeshRenderer> look = driver.get<SkinnedMeshRenderer>(name);
        ASSERT_TRUE(look->model()) << name;
        if (model) EXPECT_EQ(look->model()->name(), model) << name;
        EXPECT_EQ(look->model()->emoji, "") << name;
        EXPECT_GE(look->model()->parts.size(), 3u) << name;
    };
    const char* shelf[] = {"water_jar",   "mud_brick_house", "camel",   "sun",       "stilt_house", "sari",
                           "autumn_tree", "umbrella",        "cabbage", "snowflake", "fir_tree",    "fur_coat"};
    for (int question = 0; question < 12; ++question) {
        const String at = std::to_string(question);
        expectAModel("QuizModel_" + at, shelf[question]);
        expectAModel("QuizOutline_" + at, shelf[question]);
        expectAModel("Mark_" + at, nullptr);
        expectAModel("Preview_" + at, nullptr);
    }
    for (int room = 0; room < 4; ++room) {
        for (const int number : rightObjects[room]) expectAModel(named("Model_", rooms[room], number), nullptr);
        expectAModel(named("Model_", rooms[room], wrongObjects[room]), nullptr);
    }
    driver.tap("Btn_Skip");
    driver.tap("Btn_Character_0");
    const String jar = named("Model_", rooms[0], 1);
    untilOn(driver, jar);
    driver.wait(3);
    driver.gaze(jar);
    driver.wait(0.3f);
    EXPECT_EQ(Sight::whyHidden(*driver.find(jar)), "");
    expectAModel(jar, "water_jar");
    choose(driver, named("Object_", rooms[0], 1));
    driver.wait(0.6f);
    ASSERT_TRUE(shown(driver, "Preview_0"));
    expectAModel("Preview_0", "water_jar");
}

namespace {

/// Whether a plank of the shelf lies on the line from the eye to the point.
bool aPlankBetween(Driver& driver, Vec3 eye, Vec3 point) {
    for (int plank = 0; plank < 3; ++plank) {
        const Ref<MeshRenderer> board = driver.get<MeshRenderer>("Plank_" + std::to_string(plank));
        const Bounds box = board->localBounds();
        for (int step = 1; step < 200; ++step) {
            if (box.contains(board->node().toLocalPoint(eye + (point - eye) * (step / 200.f)))) return true;
        }
    }
    return false;
}

}  // namespace

// As the quiz opens, every thing on the shelf stands with its top clear of the plank above from where the
// pupil's eyes are, where the things floated above their planks and the plank above cut off the camel's head, the
// umbrella's canopy and the tops of the others.
TEST(M220002051, TheShelfsThingsStandWholeUnderThePlanksAbove) {
    Driver driver;
    startIn(driver, "Btn_Screen");
    visitAllFourRooms(driver);
    const Vec3 eye = Camera::main()->node().position();
    for (int question = 0; question < 12; ++question) {
        const String thing = "QuizModel_" + std::to_string(question);
        driver.gaze(thing);
        driver.wait(0.3f);
        const Bounds look = driver.get<SkinnedMeshRenderer>(thing)->bounds();
        // Up its middle from its waist to its top.
        for (int up = 0; up <= 10; ++up) {
            const float height = look.center.y + (look.extents().y - 0.005f) * up / 10.f;
            EXPECT_FALSE(aPlankBetween(driver, eye, Vec3(look.center.x, height, look.center.z)))
                << thing << " is cut off at " << height;
        }
    }
}

// In the viewer, from a small tablet to a 4:3 one, the sari's preview beside its popup, the widest of the things, lies
// whole in each eye and clear of the panel all the while it turns, where its end ran past the left eye's edge.
TEST(M220002051, InTheViewerTheTurningSariLiesWholeInEachEye) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}}, [](Driver& driver, int, int) {
        startIn(driver, "Btn_Viewer");
        afterIntro(driver);
        choose(driver, "Btn_Character_1");
        driver.wait(4.2f);
        choose(driver, "Object_India4");
        driver.wait(0.6f);
        ASSERT_TRUE(shown(driver, "CorrectPopup"));
        for (int step = 0; step < 12; ++step) {
            driver.wait(0.5f);
            EXPECT_EQ(outsideEachEye<Renderer>(*driver.find("Preview_3")), List<String>{}) << step;
            const std::map<Eye, Rect> panel = areaInEachEye(*driver.find("CorrectPopup/Panel"));
            for (const auto& [eye, model] : areaInEachEye<Renderer>(*driver.find("Preview_3")))
                EXPECT_LT(model.max().x, panel.at(eye).x) << "beside the popup in eye " << int(eye) << ", " << step;
        }
    });
}

}  // namespace vq::app::m220002051
