#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "lessons/m23/m231001074/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m231001074 {

namespace {

float velocity() { return Logic::Instance()->velocity; }
ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

/// From the title through the marker to the sector choice.
void openTheFactory(Driver& driver) {
    driver.launch("m231001074");
    driver.tap("시작");
    EXPECT_TRUE(driver.isVisible("noti"));
    driver.marker("Factory");
    driver.until("mission");
    EXPECT_FALSE(driver.isVisible("noti"));
    driver.tap("미션 시작");
    driver.until("selectMission");
}

/// The middle of the part of a window, in screen points.
Vec3 middleOf(Driver& driver, const String& name) {
    const std::array<Vec3, 4> corners = driver.find(name)->get<UiRect>()->worldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

/// A box that has just left the arm, and how far it runs in each of its first two seconds.
std::pair<float, float> freshBoxRuns(Driver& driver) {
    Ref<Node> box;
    driver.waitFor(
        [&] {
            for (const Ref<Node>& made : driver.find("Robot_Arm/Box")->children()) {
                if (made->localPosition().z < 0.3f) box = made;
            }
            return bool(box);
        },
        "a box leaving the arm");
    const float start = box->localPosition().z;
    driver.wait(1);
    const float second = box->localPosition().z;
    driver.wait(1);
    return {second - start, box->localPosition().z - second};
}

/// Taps the graph's five dots in order: each shows the next, and the line comes with the last.
void drawGraph(Driver& driver, const String& graph) {
    for (int k = 0; k < 5; ++k) {
        const String dot = formatText("{0}/Btn_Dot_{1}", graph, k);
        EXPECT_TRUE(driver.isVisible(dot)) << dot;
        if (k < 4) EXPECT_FALSE(driver.find(formatText("{0}/Btn_Dot_{1}", graph, k + 1))->active()) << dot;
        EXPECT_FALSE(driver.isVisible(graph + "/Img_Line"));
        driver.tap(dot);
        EXPECT_FALSE(driver.get<Button>(dot)->interactable) << "a tapped dot stops reacting";
    }
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible(graph + "/Img_Line")) << graph;
}

/// The sequence photograph of the mission, then both graphs drawn until the quiz opens.
void photographAndDraw(Driver& driver, const String& panel, const String& group) {
    driver.until("btn_sequence");
    driver.tap("btn_sequence");
    driver.until(panel + "/Img_BG/Btn_Graph");
    EXPECT_TRUE(driver.isVisible(panel + "/Img_BG/Group_SequenceChart/" + group));
    driver.tap(panel + "/Img_BG/Btn_Graph");
    driver.until(panel == "sequenceA" ? "graphA" : "graphB");
    const String graphs = String(panel == "sequenceA" ? "graphA/" : "graphB/") + group + "/Group_Graph/";
    drawGraph(driver, graphs + "Img_Graph_01");
    drawGraph(driver, graphs + "Img_Graph_02");
}

}  // namespace

// The sectors' signs on the factory's walls read on a small tablet from where sector B is watched: they stood 11 to
// 12 pixels high.
TEST(M231001074, TheSectorsSignsAreLargeEnoughToRead) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
        openTheFactory(driver);
        driver.tap("Btn_Start_B");
        driver.wait(1);
        int seen = 0;
        for (const char* sign : {"Sign_A/Plate/Text", "Sign_B/Plate/Text"}) {
            if (!driver.isVisible(sign)) continue;
            ++seen;
            EXPECT_GE(letterPixels(*driver.get<Text>(sign)), ScreenCheck::smallestLetters) << sign;
        }
        EXPECT_GT(seen, 0) << "a sign in sight";
    });
}

// The sequence photograph and the graphs had no metres and no speeds on them: the quiz's speed could only be guessed.
// Now the ruler's metres stand below the boxes and the graphs' values beside their axes, legible on a small tablet, and
// the speed reads off them.
TEST(M231001074, TheSpeedReadsOffThePhotographsMetresAndTheGraphsValues) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
        openTheFactory(driver);
        driver.tap("Btn_Start_A");
        const float v = velocity();
        const String group = formatText("Group_Speed_{0}", speedGroupNumber(v));
        const auto centre = [&](const String& name) { return middleOf(driver, name); };
        const auto legible = [&](const String& name) {
            EXPECT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
        };

        driver.until("btn_sequence");
        driver.tap("btn_sequence");
        const String chart = "sequenceA/Img_BG/Group_SequenceChart/";
        driver.until(chart + group);
        for (const char* metre : {"Metre_0", "Metre_6", "Metre_12"}) legible(chart + metre);
        const float metre = (centre(chart + "Mark_2").x - centre(chart + "Mark_0").x) / 2;
        EXPECT_NEAR(centre(chart + group + "/Frame_5").x - centre(chart + "Mark_0").x, 5 * v * metre, 2)
            << "the box at 5 s stands over 5 s times its speed";

        driver.tap("sequenceA/Img_BG/Btn_Graph");
        const String graphs = "graphA/" + group + "/Group_Graph/";
        driver.until(graphs + "Img_Graph_02");
        const String tick = graphs + formatText("Img_Graph_02/TickY_{0}", speedGroupNumber(v));
        legible(tick);
        EXPECT_EQ(driver.text(tick), formatNumber(v, "0.0"));
        EXPECT_NEAR(centre(graphs + "Img_Graph_02/Btn_Dot_0").y, centre(tick).y, 2)
            << "the speed's dot beside its value";
        const String distance = graphs + "Img_Graph_01/";
        legible(distance + "TickY_10");
        const float perMetre = (centre(distance + "TickY_4").y - centre(distance + "TickY_2").y) / 2;
        EXPECT_NEAR(centre(distance + "Btn_Dot_0").y, centre(distance + "TickY_2").y + (v - 2) * perMetre, 2)
            << "the distance at 1 s on its scale";
    });
}

// The current sector's badge stands whole below the top of the screen, from 4:3 to 21:9: half of it lay above it.
TEST(M231001074, TheSectorsBadgeLiesWithinTheScreen) {
    onEachScreen({{1024, 768}, {1280, 800}, {2400, 1080}}, [](Driver& driver, int, int height) {
        openTheFactory(driver);
        driver.tap("Btn_Start_A");
        ASSERT_TRUE(driver.isVisible("sectorName/Img_BG"));
        const Rect badge = *Sight::screenArea(*driver.find("sectorName/Img_BG"));
        EXPECT_GE(badge.y, 0);
        EXPECT_LE(badge.y + badge.height, float(height));
    });
}

// A sector chosen at once, while the view still turns to the overview, is watched: the overview's turn, ending,
// stopped the turn to sector A, which left the view on a bare wall.
TEST(M231001074, ASectorChosenAtOnceIsWatched) {
    for (const char* sector : {"A", "B"}) {
        SCOPED_TRACE(sector);
        Driver driver;
        openTheFactory(driver);
        driver.tap(String("Btn_Start_") + sector);
        driver.wait(1.5f);
        EXPECT_TRUE(driver.isVisible(String("Sign_") + sector + "/Plate/Text"));
    }
}

// Sector B chosen at once, as the view still turns to the overview, is watched from the overview's turn, its sign
// whole on the screen from 16:10 to 2:1: the view rested half turned, the sign cut at the screen's right edge.
TEST(M231001074, SectorBChosenAtOnceShowsItsSignWhole) {
    onEachScreen({{1280, 720}, {1280, 800}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        openTheFactory(driver);
        driver.tap("Btn_Start_B");
        driver.wait(1.5f);
        ASSERT_TRUE(driver.isVisible("Sign_B/Plate/Text"));
        EXPECT_EQ(outsideTheScreen(*driver.find("Sign_B")), List<String>{});
    });
}

TEST(M231001074, PlaysBothSectorsToTheFinalResultAndLeavesByItsExit) {
    Driver driver;
    openTheFactory(driver);

    // Sector A: the boxes run at the drawn speed.
    driver.tap("Btn_Start_A");
    EXPECT_TRUE(driver.isVisible("sectorDesc"));
    EXPECT_EQ(driver.text("sectorName/Img_BG/Text"), "현재 구역 : A");
    const float speed = velocity();
    ASSERT_GT(speedGroupNumber(speed), 0);
    ASSERT_LT(speedGroupNumber(speed), 5);
    const auto [firstA, secondA] = freshBoxRuns(driver);
    EXPECT_NEAR(firstA, speed + 1, 0.15f);
    EXPECT_NEAR(secondA, speed + 1, 0.15f) << "the same speed all along";
    const String group = formatText("Group_Speed_{0}", speedGroupNumber(speed));
    photographAndDraw(driver, "sequenceA", group);

    // The quiz: a wrong answer's cross, then the right one leads to the explanation.
    driver.until("graphA/Group_Quiz", 15);
    EXPECT_FALSE(driver.isVisible("graphA/" + group + "/Group_Graph"));
    const int right = speedGroupNumber(speed);
    EXPECT_EQ(driver.text(formatText("graphA/Group_Quiz/Btn_{0}/Text", right)),
              formatText("{0}.     {1}m/s", right, formatNumber(speed, "0.0")));
    driver.tap("graphA/Group_Quiz/Btn_5");
    EXPECT_TRUE(driver.isVisible("graphA/Group_Quiz/Img_Incorrect"));
    driver.tap(formatText("graphA/Group_Quiz/Btn_{0}", right));
    EXPECT_FALSE(driver.isVisible("graphA/Group_Quiz/Img_Incorrect"));
    EXPECT_TRUE(driver.isVisible("graphA/Group_Quiz/Img_Correct"));
    EXPECT_TRUE(driver.isVisible("Img_CheckA"));
    driver.tap("graphA/Group_Quiz/Btn_5");
    EXPECT_FALSE(driver.isVisible("graphA/Group_Quiz/Img_Incorrect")) << "the answers are spent";
    driver.until("resultDescA");
    EXPECT_EQ(state(), ContentStates::RESULT_A);
    driver.tap("resultDescA/Img_BG/Btn_Close");
    driver.until("mission");

    // Sector B: the boxes speed up along their run.
    driver.tap("미션 시작");
    driver.tap("Btn_Start_B");
    EXPECT_EQ(velocity(), 5);
    const auto [firstB, secondB] = freshBoxRuns(driver);
    EXPECT_GT(secondB, firstB * 2) << "the box speeds up";
    photographAndDraw(driver, "sequenceB", "Group_Speed");
    // 12.5 m in five seconds from rest: 5 m/s at the end, as its speed graph reads.
    const String speedGraph = "graphB/Group_Speed/Group_Graph/Img_Graph_02/";
    EXPECT_EQ(driver.text(speedGraph + "TickY_5"), "5");
    EXPECT_NEAR(middleOf(driver, speedGraph + "Btn_Dot_4").y, middleOf(driver, speedGraph + "TickY_5").y, 2);
    driver.until("graphB/Group_Quiz", 15);
    EXPECT_EQ(driver.text("graphB/Group_Quiz/Btn_2/Text"), "2.     등속운동이 아니다.");
    driver.tap("graphB/Group_Quiz/Btn_2");
    driver.until("resultDescB");

    // Once more, and from the graphs to the final result.
    driver.tap("resultDescB/Img_BG/Btn_Retry");
    EXPECT_EQ(state(), ContentStates::MISSION_B);
    photographAndDraw(driver, "sequenceB", "Group_Speed");
    driver.tap("graphB/Buttons/Btn_Result");
    driver.until("result");
    driver.tap("result/Img_BG/Btn_Retry");
    driver.until("mission");
    EXPECT_FALSE(driver.find("Img_ResultGraph_01/Img_GraphBar_1")->active());

    driver.tap("btn_close");
    driver.tap("아니요");
    EXPECT_FALSE(driver.isVisible("exit"));
    driver.tap("btn_close");
    driver.tap("예");
    driver.untilScene("Main");
}

TEST(M231001074, GoingBackFromAMissionClearsItsBoxesAndItsPendingButton) {
    Driver driver;
    openTheFactory(driver);
    driver.tap("Btn_Start_A");
    driver.wait(2);
    driver.tap("btn_prev");
    driver.until("mission");
    driver.wait(4);
    EXPECT_FALSE(driver.isVisible("btn_sequence")) << "the introduction's timer never runs in a later state";
    EXPECT_FALSE(driver.isVisible("btn_prev"));
    EXPECT_FALSE(driver.isVisible("sectorName"));

    driver.tap("미션 시작");
    driver.tap("Btn_Start_B");
    driver.wait(0.1f);
    for (const Ref<Node>& box : driver.find("Robot_Arm/Box")->children()) {
        EXPECT_EQ(box->get<Animator>()->getFloat("Speed"), 6) << "no box of sector A is left";
    }
    EXPECT_EQ(driver.text("sectorName/Img_BG/Text"), "현재 구역 : B");
}

// The back button lay under the windows of the sequence photograph, the graphs and the explanation, dimmed and out of
// reach, so that a mission could only be left by finishing it.
TEST(M231001074, TheBackButtonLeadsToTheSectorsFromEachWindowOfAMission) {
    Driver driver;
    openTheFactory(driver);
    const auto back = [&] {
        driver.tap("btn_prev");
        driver.until("mission");
        EXPECT_EQ(state(), ContentStates::SELECT_MISSION);
        for (const char* window : {"sequenceA", "graphA", "resultDescA"}) EXPECT_FALSE(driver.isVisible(window));
        driver.tap("미션 시작");
        driver.tap("Btn_Start_A");
    };
    driver.tap("Btn_Start_A");
    driver.until("btn_sequence");
    driver.tap("btn_sequence");
    driver.until("sequenceA/Img_BG/Btn_Graph");
    back();

    const String group = formatText("Group_Speed_{0}", speedGroupNumber(velocity()));
    photographAndDraw(driver, "sequenceA", group);
    EXPECT_EQ(state(), ContentStates::DRAW_GRAPH_A);
    back();

    photographAndDraw(driver, "sequenceA", formatText("Group_Speed_{0}", speedGroupNumber(velocity())));
    driver.until("graphA/Group_Quiz", 15);
    driver.tap(formatText("graphA/Group_Quiz/Btn_{0}", speedGroupNumber(velocity())));
    driver.until("resultDescA");
    back();
}

// Left for the final result while the quiz was on its way, the graphs of the next visit came with the quiz over them.
TEST(M231001074, TheQuizOnItsWayWhenTheGraphsAreLeftComesNoMore) {
    Driver driver;
    openTheFactory(driver);
    driver.tap("Btn_Start_A");
    photographAndDraw(driver, "sequenceA", formatText("Group_Speed_{0}", speedGroupNumber(velocity())));
    driver.wait(1);
    driver.tap("graphA/Buttons/Btn_Result");
    driver.until("result");
    driver.wait(12);
    EXPECT_FALSE(driver.find("graphA/Group_Quiz")->active());
    driver.tap("result/Img_BG/Btn_Retry");
    driver.tap("미션 시작");
    driver.tap("Btn_Start_A");
    const String group = formatText("Group_Speed_{0}", speedGroupNumber(velocity()));
    driver.until("btn_sequence");
    driver.tap("btn_sequence");
    driver.until("sequenceA/Img_BG/Btn_Graph");
    driver.tap("sequenceA/Img_BG/Btn_Graph");
    driver.until("graphA");
    EXPECT_TRUE(driver.isVisible("graphA/" + group + "/Group_Graph"));
    EXPECT_FALSE(driver.isVisible("graphA/Group_Quiz")) << "the graphs are drawn first";
}

// An answer and then the other sector: the wait of the answer's mark, running on, ended the sector's introduction
// early.
TEST(M231001074, AnAnswersWaitLeavesTheNextSectorsIntroductionWhole) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "the right answer" : "a wrong answer");
        Driver driver;
        openTheFactory(driver);
        driver.tap("Btn_Start_A");
        photographAndDraw(driver, "sequenceA", formatText("Group_Speed_{0}", speedGroupNumber(velocity())));
        driver.until("graphA/Group_Quiz", 15);
        driver.tap(formatText("graphA/Group_Quiz/Btn_{0}", right ? speedGroupNumber(velocity()) : 5));
        driver.wait(0.5f);
        driver.tap("graphA/Buttons/Btn_NextSector");
        EXPECT_EQ(state(), ContentStates::MISSION_B);
        driver.wait(4);
        EXPECT_TRUE(driver.isVisible("sectorDesc")) << "the introduction runs its 4.248 s";
        EXPECT_FALSE(driver.isVisible("btn_sequence"));
        driver.until("btn_sequence", 1);
    }
}

// The introduction's card asks the pupil to watch the boxes on the belt: in sector B, whose belt runs low across the
// view, it lay at the foot of the screen over the belt's middle, where each box ran under it, and the sequence button
// that follows it lay at the bottom right over each new box by the robot arm. Now in either sector the boxes, the arm
// that feeds them and the sector's sign stay clear of both, from 4:3 to 2:1.
TEST(M231001074Screens, TheIntroductionAndTheSequenceButtonLeaveTheBoxesAndTheSignInSight) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        for (const char* sector : {"B", "A"}) {
            SCOPED_TRACE(sector);
            if (String(sector) == "B") {
                openTheFactory(driver);
            } else {
                driver.tap("btn_prev");
                driver.tap("미션 시작");
            }
            driver.tap(String("Btn_Start_") + sector);
            driver.wait(1);
            // Watches what the panel would hide for as long as it stands, or for the seconds given.
            const auto watch = [&](const String& panel, float seconds) {
                SCOPED_TRACE(panel);
                const Rect over = *Sight::screenArea(*driver.find(panel));
                const auto under = [&](Node& node) {
                    const std::optional<Rect> area = Sight::screenArea(node);
                    if (!area || area->width * area->height <= 0) return 0.0f;
                    const Rect both = area->intersection(over);
                    return both.width * both.height / (area->width * area->height);
                };
                EXPECT_EQ(under(*driver.find(String("Sign_") + sector + "/Plate")), 0.0f) << "the sign";
                int boxesSeen = 0;
                for (float t = 0; driver.isVisible(panel) && t < seconds; t += 0.1f) {
                    for (const Ref<Node>& box : driver.find("Robot_Arm/Box")->children()) {
                        if (!driver.isVisible(box)) continue;
                        ++boxesSeen;
                        EXPECT_LT(under(*box), 0.1f) << "a box at " << box->localPosition().z;
                    }
                    for (const char* part : {"Robot_Arm/Lift/Arm", "Robot_Arm/Lift/Hand"}) {
                        if (driver.isVisible(part)) EXPECT_LT(under(*driver.find(part)), 0.1f) << part;
                    }
                    driver.wait(0.1f);
                }
                EXPECT_GT(boxesSeen, 0) << "boxes ran meanwhile";
            };
            watch("sectorDesc/Card", 10);
            driver.until("btn_sequence", 1);
            watch("btn_sequence", 4);
        }
    });
}

// On every screen the mission's introduction and the final result break their lines between whole phrases: "연속
// 사진" and "속력 × 시간" stay on one line, where "연속 / 사진으로" and "속력 × / 시간이에요" parted at a line's end.
TEST(M231001074Screens, TheMissionAndTheResultKeepTheirTermsWhole) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m231001074");
        driver.tap("시작");
        driver.marker("Factory");
        driver.until("mission");
        Text& mission = *driver.get<Text>("mission/Img_BG/Text");
        EXPECT_FALSE(partsOnLines(mission, "연속", "사진")) << mission.text();
        driver.tap("미션 시작");
        driver.tap("Btn_Start_B");
        photographAndDraw(driver, "sequenceB", "Group_Speed");
        driver.tap("graphB/Buttons/Btn_Result");
        driver.until("result");
        Text& result = *driver.get<Text>("result/Img_BG/Text2");
        EXPECT_FALSE(partsOnLines(result, "속력", "×")) << result.text();
        EXPECT_FALSE(partsOnLines(result, "×", "시간")) << result.text();
    });
}

/// The graph windows stand clear of the screenshot button at the top right, from a 4:3 tablet's screen to 21:9: the
/// first as the pupil draws its graphs, the second at once, laid out the same.
TEST(M231001074Screens, TheGraphWindowsLeaveTheScreenshotButtonClear) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800), std::pair(2520, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        openTheFactory(driver);
        driver.tap("Btn_Start_A");
        photographAndDraw(driver, "sequenceA", formatText("Group_Speed_{0}", speedGroupNumber(velocity())));
        ASSERT_TRUE(driver.isVisible("btn_capture"));
        const Rect capture = *Sight::screenArea(*driver.find("btn_capture"));
        EXPECT_FALSE(capture.overlaps(*Sight::screenArea(*driver.find("graphA/Panel"))));
        driver.find("graphA")->hide();
        driver.find("graphB")->show();
        driver.step();
        EXPECT_FALSE(capture.overlaps(*Sight::screenArea(*driver.find("graphB/Panel"))));
    }
}

/// The results' window, which the pupil opens from the graphs of sector B, lies below the screenshot button at the top
/// right, on a small phone as on a tablet or a wide screen, the first time and after the lesson starts again.
TEST(M231001074Screens, TheResultsWindowLeavesTheScreenshotButtonClear) {
    for (const auto [width, height] :
         {std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        openTheFactory(driver);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(formatText("round {0}", round + 1));
            driver.tap("Btn_Start_B");
            photographAndDraw(driver, "sequenceB", "Group_Speed");
            driver.tap("graphB/Buttons/Btn_Result");
            driver.until("result");
            ASSERT_TRUE(driver.isVisible("btn_capture"));
            EXPECT_FALSE(Sight::screenArea(*driver.find("btn_capture"))
                             ->overlaps(*Sight::screenArea(*driver.find("result/Img_BG"))));
            driver.tap("result/Img_BG/Btn_Retry");
            driver.until("mission");
            driver.tap("미션 시작");
            driver.until("selectMission");
        }
    }
}

/// The camera's blink, as it closes over the middle of the screen, is drawn over the corners' buttons, so that they do
/// not stand half on its edge.
TEST(M231001074Screens, TheShuttersBlinkCoversTheCornersButtons) {
    Driver driver;
    openTheFactory(driver);
    driver.tap("Btn_Start_A");
    driver.until("btn_sequence");
    driver.tap("btn_sequence");
    driver.wait(0.33f);  // most of the way closed
    DrawnRecord::survey();
    const std::vector<DrawnShape> blade = DrawnRecord::of(*driver.get<Image>("shutter/Blade"));
    ASSERT_EQ(blade.size(), 1u) << "the blink is on its way";
    for (const char* button : {"btn_capture", "btn_close"}) {
        const Rect area = *Sight::screenArea(*driver.find(button));
        ASSERT_TRUE(area.overlaps(blade[0].area) && area.intersection(blade[0].area) != area)
            << button << " on its edge";
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>(button)))
            EXPECT_LT(shape.order, blade[0].order) << button;
    }
}

// The name of the speed axis stands above the plot, where the guide that marks the next dot of the speed graph, a
// column over the plot's height, lay across it and covered its unit.
TEST(M231001074Screens, TheSpeedGuideLeavesTheAxisNameClear) {
    for (const char* sector : {"A", "B"}) {
        SCOPED_TRACE(sector);
        Driver driver;
        openTheFactory(driver);
        driver.tap(formatText("Btn_Start_{0}", sector));
        driver.until("btn_sequence");
        driver.tap("btn_sequence");
        const String sequence = formatText("sequence{0}/Img_BG/Btn_Graph", sector);
        driver.until(sequence);
        driver.tap(sequence);
        const String graph = formatText("graph{0}", sector);
        const String guide = formatText("{0}/speedGuide{1}", graph, sector);
        driver.until(guide);
        const String group =
            sector == String("A") ? formatText("Group_Speed_{0}", speedGroupNumber(velocity())) : String("Group_Speed");
        const String name = formatText("{0}/{1}/Group_Graph/Img_Graph_02/Label_Y", graph, group);
        ASSERT_EQ(driver.text(name), "속력(m/s)");
        const Rect label = *Sight::screenArea(*driver.find(name));
        EXPECT_FALSE(label.overlaps(*Sight::screenArea(*driver.find(guide))));
    }
}

}  // namespace vq::app::m231001074

namespace vq::app::m231001074 {

// The graph window's heading stood a few pixels under the window's top edge, tight against its rounded corners, while
// the pupil drew the graphs and answered the quiz: it stands a margin lower, clear of the axes' names and the question.
TEST(M231001074Screens, TheGraphWindowsHeadingStandsAMarginBelowItsTop) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        openTheFactory(driver);
        driver.tap("Btn_Start_A");
        const String group = formatText("Group_Speed_{0}", speedGroupNumber(velocity()));
        photographAndDraw(driver, "sequenceA", group);
        const auto check = [&](const String& below) {
            const Rect window = *Sight::screenArea(*driver.find("graphA/Panel"));
            const Rect heading = *Sight::screenArea(*driver.find("graphA/Heading"));
            const float scale = std::min(Screen::size().x / 1280, Screen::size().y / 720);
            EXPECT_GE(window.max().y - heading.max().y, 24 * scale) << below;
            EXPECT_FALSE(heading.overlaps(*Sight::screenArea(*driver.find(below)))) << below;
        };
        check("graphA/" + group + "/Group_Graph/Img_Graph_01/Label_Y");
        driver.until("graphA/Group_Quiz", 15);
        check("graphA/Group_Quiz/Question");
    });
}

}  // namespace vq::app::m231001074
