#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/drawn_record.h"
#include "lessons/m23/m231001077/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001077 {
namespace {

using Taking = Crane::TakingState;

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }
Ref<Crane> theCrane() { return Crane::Instance(); }

/// From the title through the marker to the briefing.
void openBriefing(Driver& driver) {
    driver.launch("m231001077");
    driver.tap("시작");
    EXPECT_TRUE(driver.isVisible("UI_NotificationPanel"));
    EXPECT_EQ(state(), ContentStates::MarkerTracking);
    driver.marker("Crane");
    driver.until("UI_MissionPanel");
    EXPECT_FALSE(driver.isVisible("UI_NotificationPanel"));
}

void startMission(Driver& driver) {
    driver.tap("UI_MissionPanel/Img_BG/Btn_Start");
    driver.until("Btn_Take");
    EXPECT_EQ(state(), ContentStates::Mission);
}

/// The heading and the trolley place that put the tongs over the point.
std::pair<float, float> poseOver(Vec3 at) {
    return {std::atan2(at.x, at.z) * 180 / float(M_PI), -std::sqrt(at.x * at.x + at.z * at.z)};
}

/// Pushes the stick sideways, then up or down, for as long as the crane needs to stand over the brick.
void steerOver(Driver& driver, const String& brick) {
    driver.until("UI_ControlStick");
    const Ref<Node> stick = driver.find("UI_ControlStick");
    const Ref<Crane> crane = theCrane();
    // Each push is gentle enough to last about half a second, and the next corrects what it left.
    const auto push = [](float error, float speed) {
        return std::clamp(std::abs(error) / (speed * 0.6f), 0.05f, 1.0f);
    };
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto [heading, place] = poseOver(driver.find(brick)->position());
        const float turn = heading - crane->RotateBody->localEuler().z;
        const float run = place - crane->ConnectY->localPosition().y;
        if (std::abs(turn) < 0.8f && std::abs(run) < 0.3f) break;
        // The stick lies on the overlay, whose corners are screen points.
        const std::array<Vec3, 4> corners = stick->get<UiRect>()->worldCorners();
        const Vec2 centre = ((corners[0] + corners[2]) * 0.5f).xy();
        const float half = std::abs(corners[2].x - corners[0].x) / 2;
        std::vector<std::pair<Vec2, float>> stops;
        if (std::abs(turn) >= 0.8f) {
            const float k = push(turn, 20);
            stops.push_back({centre + Vec2(std::copysign(k * half, turn), 0), std::abs(turn) / (20 * k) - 0.2f});
        }
        if (std::abs(run) >= 0.3f) {
            const float k = push(run, 10);
            stops.push_back({centre + Vec2(0, std::copysign(k * half, -run)), std::abs(run) / (10 * k) - 0.2f});
        }
        stops.push_back({centre, 0.05f});
        driver.dragViaPoints(stick, stops);
    }
    driver.waitFor([&] { return crane->Arm->isAimBlock && crane->Arm->AimedBlock->node().name() == brick; },
                   "the aim on " + brick, 2);
}

/// Catches the brick from where it lies and carries it to the spot of the level.
void place(Driver& driver, const String& brick, int level, bool endsMission = false) {
    steerOver(driver, brick);
    driver.tap("Btn_Take");
    driver.waitFor([] { return theCrane()->taking == Taking::WaitForReleaseToCastle; }, "the catch", 10);
    EXPECT_EQ(theCrane()->catchedBrick->node().name(), brick);
    EXPECT_TRUE(driver.isVisible("UI_CalcPanel1"));
    const String spot = formatText("YellowBrick_{0}", level * 10);
    driver.until(spot, 2);
    driver.tap(spot);
    if (endsMission) {
        driver.waitFor([] { return state() == ContentStates::Result; }, "the last placement", 40);
    } else {
        driver.waitFor([] { return theCrane()->taking == Taking::None; }, "the placement of " + brick, 40);
    }
}

constexpr std::array<int, 5> weights = {10, 20, 30, 40, 50};

/// The levels, one per brick in the order of `weights`, that store `target`; empty when none does.
std::array<int, 5> levelsFor(int target) {
    std::array<int, 5> levels = {1, 2, 3, 4, 5};
    do {
        int stored = 0;
        for (int k = 0; k < 5; ++k) stored += weights[k] * levels[k];
        if (stored == target) return levels;
    } while (std::next_permutation(levels.begin(), levels.end()));
    return {};
}

String brickName(int weight) { return formatText("Brick_{0}", weight); }

/// Places every brick at its level, checking the second readout after each release.
void placeAll(Driver& driver, const std::array<int, 5>& levels) {
    int stored = 0;
    for (int k = 0; k < 5; ++k) {
        const int work = weights[k] * levels[k];
        place(driver, brickName(weights[k]), levels[k], k == 4);
        if (k == 4) break;  // the last release ends the mission
        EXPECT_EQ(Logic::Instance()->LocationEnergy, stored + work);
        EXPECT_EQ(driver.text("UI_CalcPanel2/Img_BG/Txt_Mission/Txt_Calc2_1"),
                  formatText("기중기가 한 일 : {0}J", work));
        const String sum = stored == 0 ? formatText("{0}J = {0}J", work)
                                       : formatText("{0}J + {1}J = {2}J", stored, work, stored + work);
        EXPECT_EQ(driver.text("UI_CalcPanel2/Img_BG/Txt_Mission/Txt_Calc2_2"), sum);
        EXPECT_EQ(driver.text("Slider_LocationEnergy"), toText(stored + work));
        stored += work;
    }
}

}  // namespace

// The bricks' weights and the wall's heights, which the pupil multiplies, read on a small tablet once the mission
// starts: they stood 9 to 11 pixels high.
TEST(M231001077, TheBricksWeightsAndTheWallsHeightsAreLargeEnoughToRead) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        openBriefing(driver);
        startMission(driver);
        for (const int weight : {10, 20, 30, 40, 50}) {
            const String label = "Bricks/Brick_" + toText(weight) + "/Weight/Plate/Text";
            ASSERT_TRUE(driver.isVisible(label)) << label;
            EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters) << label;
        }
        for (int height = 1; height <= 5; ++height) {
            const String label = "Wall/Ruler/Mark_" + toText(height) + "/Label/Plate/Text";
            ASSERT_TRUE(driver.isVisible(label)) << label;
            EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters) << label;
        }
    });
}

// On a small tablet the bricks' weights still read as the crane carries each brick to the wall and once it lies
// there: they came to 11 pixels high on the way.
TEST(M231001077, TheBricksWeightsReadAllTheWayToTheWall) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    openBriefing(driver);
    startMission(driver);
    placeAll(driver, levelsFor(Logic::Instance()->CurrentMission.fixedRandom));
    driver.until("UI_MissionSuccess");
}

// The wall's heights beside the ruler read apart from each other and from the bricks' weights as the mission starts,
// from 4:3 to 21:9: the labels of the neighbouring marks lay on each other.
TEST(M231001077, TheWallsHeightsLieApart) {
    onEachScreen({{1024, 600}, {1280, 800}, {2048, 1536}, {2400, 1080}}, [](Driver& driver, int, int) {
        openBriefing(driver);
        startMission(driver);
        List<Rect> plates;
        for (int height = 1; height <= 5; ++height) {
            const String plate = "Wall/Ruler/Mark_" + toText(height) + "/Label/Plate";
            ASSERT_TRUE(driver.isVisible(plate)) << plate;
            plates.add(*Sight::screenArea(*driver.find(plate)));
        }
        for (int a = 0; a < plates.size(); ++a) {
            for (int b = a + 1; b < plates.size(); ++b)
                EXPECT_FALSE(plates[a].overlaps(plates[b])) << a + 1 << " m and " << b + 1 << " m";
            for (const int weight : {10, 20, 30, 40, 50}) {
                const Rect brick = *Sight::screenArea(*driver.find("Bricks/Brick_" + toText(weight) + "/Weight/Plate"));
                EXPECT_FALSE(plates[a].overlaps(brick)) << a + 1 << " m and " << weight << " N";
            }
        }
    });
}

// Each brick lies in sight below its weight as the mission starts, from 16:9 to 21:9: the tags of the 30 N and the
// 10 N bricks, standing high on their stems, hid most of the 50 N brick and half of the 30 N one.
TEST(M231001077, EveryBrickLiesInSightBelowItsWeight) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        openBriefing(driver);
        startMission(driver);
        Sight::lookAgain();
        for (const int covered : weights) {
            const List<DrawnShape> shapes = DrawnRecord::of(*driver.find(brickName(covered))->get<Renderer>());
            ASSERT_FALSE(shapes.empty()) << covered << " N";
            const Rect brick = shapes[0].area;
            for (const int weight : weights) {
                const Rect tag = *Sight::screenArea(*driver.find(brickName(weight) + "/Weight/Plate"));
                const Rect both = brick.intersection(tag);
                const float hidden = both.width > 0 && both.height > 0 ? both.width * both.height : 0;
                EXPECT_LT(hidden / (brick.width * brick.height), 0.05f)
                    << weight << " N over the " << covered << " N brick";
            }
        }
    });
}

TEST(M231001077, EveryTargetOfTheMissionTableCanBeStoredExactly) {
    for (const int target : {350, 360, 380, 410, 450, 490, 520, 540, 550}) {
        EXPECT_NE(levelsFor(target)[0], 0) << target;
    }
}

TEST(M231001077, ReadoutsOfHeightsAndTimes) {
    // Rounded heights: 1.3 still counts as level 1, 1.4 as level 2, 5.4 and the ground as none.
    for (const auto& [h, level] : std::vector<std::pair<double, int>>{
             {1.3, 1}, {1.4, 2}, {2.3, 2}, {4.4, 5}, {5.3, 5}, {5.4, 0}, {0, 0}, {-0.2, 0}}) {
        EXPECT_EQ(levelOfHeight(h), level) << h;
    }
    EXPECT_EQ(timePhrase(240), "4분 ");
    EXPECT_EQ(timePhrase(90), "1분 30초 ");
    EXPECT_EQ(timePhrase(45), "45초 ");
}

TEST(M231001077, StoresTheTargetWithEveryBrickOnTheWallAndPlaysOnFromTheResult) {
    Driver driver;
    openBriefing(driver);
    const int target = Logic::Instance()->CurrentMission.fixedRandom;
    EXPECT_EQ(driver.text("Txt_MissionDescription"),
              formatText("4분 동안 {0}J(중력에 대해 한 일)의\n에너지를 사용하여 성벽을 보수하세요.", target));
    startMission(driver);
    EXPECT_EQ(driver.text("UI_MissionStatus/Img_BG/Img_Mission/Txt_MissionValue"), formatText("{0}J", target));
    EXPECT_EQ(driver.text("UI_MissionPanel_Top/Img_BG/Group_Time/Txt_TimeValue"), "04:00");

    // The first readout follows the lift: weight × height above where the brick lay.
    steerOver(driver, "Brick_30");
    driver.tap("Btn_Take");
    driver.waitFor([] { return theCrane()->taking == Taking::WaitForReleaseToCastle; }, "the catch", 10);
    EXPECT_FALSE(driver.isVisible("Btn_Take")) << "no controls while a brick hangs";
    // Over open ground the green ghost of its weight shows where it could be put down.
    driver.step();
    EXPECT_TRUE(theCrane()->Arm->dropable);
    EXPECT_TRUE(driver.find("LineBricks/Green/GreenBrick_30")->active());
    EXPECT_FALSE(driver.find("LineBricks/Green/GreenBrick_20")->active());
    EXPECT_FALSE(driver.find("LineBricks/Red/RedBrick_30")->active());
    driver.until("YellowBrick_20", 2);
    driver.tap("YellowBrick_20");
    driver.waitFor([] { return theCrane()->Arm->brickPoint->position().y >= 1.95f; }, "the lift", 10);
    driver.waitFor(
        [] {
            const float trolley = theCrane()->ConnectY->localPosition().y;
            return theCrane()->isAutoMoving && trolley < -15.8f && trolley > -16.9f;
        },
        "the trolley's run", 10);
    EXPECT_EQ(driver.text("UI_CalcPanel1/Img_BG/Txt_Mission/Txt_Calc_3"), "30N x 2.0m = 60J");
    // During the turn towards the wall the height reads in whole metres.
    driver.waitFor([] { return theCrane()->RotateBody->localEuler().z > 130; }, "the turn", 10);
    EXPECT_EQ(driver.text("UI_CalcPanel1/Img_BG/Txt_Mission/Txt_Calc_3"), "30N x 2m = 60J");
    driver.waitFor([] { return theCrane()->taking == Taking::None; }, "the placement", 30);
    EXPECT_EQ(Logic::Instance()->LocationEnergy, 60);
    EXPECT_TRUE(driver.find("Brick_30")->get<Brick>()->released);
    EXPECT_LT((driver.find("Brick_30")->position() - driver.find("YellowBrick_20")->position()).length(), 0.01f);

    // Undo puts it back on the ground, frees its spot and gives back the time since it was sent.
    const int timeAtSend = driver.find("Brick_30")->get<Brick>()->lastTime;
    driver.until("Btn_Retry");
    driver.tap("Btn_Retry");
    EXPECT_EQ(Logic::Instance()->LocationEnergy, 0);
    EXPECT_EQ(Logic::Instance()->GetRemainTime(), timeAtSend);
    EXPECT_EQ(driver.find("Brick_30")->get<Brick>()->where, 0);
    EXPECT_LT(driver.find("Brick_30")->position().y, 0.01f);
    driver.tap("Btn_Retry");  // nothing left to undo
    EXPECT_EQ(Logic::Instance()->LocationEnergy, 0);

    placeAll(driver, levelsFor(target));
    driver.until("UI_MissionSuccess");
    EXPECT_EQ(state(), ContentStates::Result);
    const int used = Logic::Instance()->MissionTime();
    EXPECT_GT(used, 0);
    const String popup = "UI_MissionSuccess/Img_BG/";
    EXPECT_EQ(driver.text(popup + "Img_Mission/Group_Mission/Txt_MissionValue"), formatText("{0}J", target));
    EXPECT_EQ(driver.text(popup + "Txt_Title/Img_TImeTag/Group_Time/Txt_MinValue"), toText(used / 60));
    EXPECT_EQ(driver.text(popup + "Txt_Title/Img_TImeTag/Group_Time/Txt_SecValue"), toText(used % 60));
    EXPECT_EQ(driver.text(popup + "Txt_Title/Group_CraneWork/Txt_CraneWorkValue"), toText(target));
    EXPECT_EQ(driver.text(popup + "Txt_Title/Group_BrickLocation/Txt_BrickLocationValue"), toText(target));
    const String clock = driver.text("UI_MissionPanel_Top/Img_BG/Group_Time/Txt_TimeValue");
    driver.wait(2);
    EXPECT_EQ(driver.text("UI_MissionPanel_Top/Img_BG/Group_Time/Txt_TimeValue"), clock) << "the countdown stopped";

    // The principle and back to the same result.
    driver.tap(popup + "Buttons/Btn_Principle");
    driver.until("UI_PrincipleView");
    EXPECT_FALSE(driver.isVisible("UI_MissionSuccess"));
    driver.tap("UI_PrincipleView/Img_BG/Btn_Close");
    driver.until("UI_MissionSuccess");
    EXPECT_EQ(driver.text(popup + "Txt_Title/Group_CraneWork/Txt_CraneWorkValue"), toText(target));

    // The same mission again: every brick back on the ground, the clock full.
    driver.tap(popup + "Buttons/Btn_AgainThisMission");
    driver.until("UI_MissionPanel");
    EXPECT_EQ(Logic::Instance()->CurrentMission.fixedRandom, target);
    EXPECT_EQ(Logic::Instance()->LocationEnergy, 0);
    EXPECT_TRUE(Logic::Instance()->stackBricks.empty());
    for (const int w : weights) EXPECT_EQ(driver.find(brickName(w))->get<Brick>()->where, 0) << w;
    startMission(driver);
    driver.tap("Btn_Retry");  // the last mission's placements are not undone here
    EXPECT_EQ(Logic::Instance()->GetRemainTime(), 240);

    // A wall that stores another energy fails.
    std::array<int, 5> other = levelsFor(target == 550 ? 350 : 550);
    placeAll(driver, other);
    driver.until("UI_MissionFail");
    EXPECT_EQ(driver.text("UI_MissionFail/Img_BG/Txt_Title/Group_BrickLocation/Txt_BrickLocationValue"),
              toText(target == 550 ? 350 : 550));
    driver.tap("UI_MissionFail/Img_BG/Buttons/Btn_OtherMission");
    driver.until("UI_MissionPanel");
    EXPECT_EQ(state(), ContentStates::MissionBriefing);

    // The exit asks first; no keeps the lesson, yes goes back to the catalogue.
    driver.tap("Btn_Close");
    driver.until("UI_ExitPanel");
    driver.tap("아니요");
    EXPECT_FALSE(driver.isVisible("UI_ExitPanel"));
    driver.tap("Btn_Close");
    driver.tap("예");
    driver.untilScene("Main");
}

// On every screen the briefing and the principle break their lines between whole phrases: the formula "× 들어 올린
// 높이(m)" and the term "위치 에너지" each stay on one line, where "× 들어 / 올린 높이(m)", "위치 / 에너지라고" and
// "모두 / 성벽에" parted at a line's end.
TEST(M231001077, TheBriefingAndThePrincipleKeepTheirPhrasesWhole) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        openBriefing(driver);
        Text& hint = *driver.get<Text>("UI_MissionPanel/Img_BG/Hint");
        EXPECT_FALSE(partsOnLines(hint, "모두", "성벽에")) << hint.text();
        startMission(driver);
        placeAll(driver, levelsFor(Logic::Instance()->CurrentMission.fixedRandom));
        driver.until("UI_MissionSuccess");
        driver.tap("UI_MissionSuccess/Img_BG/Buttons/Btn_Principle");
        driver.until("UI_PrincipleView");
        const String view = "UI_PrincipleView/Img_BG/";
        Text& formula = *driver.get<Text>(view + "Text1");
        EXPECT_FALSE(partsOnLines(formula, "들어", "올린")) << formula.text();
        for (const char* name : {"Text2", "Text3"}) {
            Text& text = *driver.get<Text>(view + name);
            EXPECT_FALSE(partsOnLines(text, "위치", "에너지")) << text.text();
        }
    });
}

// The crane's work runs from −250 J to 250 J, and its slider stood half filled at the start of a mission, before the
// crane had done any work.
TEST(M231001077, TheCranesWorkStandsAtTheMiddleOfItsSliderUnfilledBeforeAnyWork) {
    Driver driver;
    openBriefing(driver);
    startMission(driver);
    const auto middle = [&](const char* name) {
        const std::array<Vec3, 4> corners = driver.find(name)->get<UiRect>()->worldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    EXPECT_NEAR(middle("Slider_MyWork/Handle Slide Area/Handle"), middle("Slider_MyWork"), 1);
    EXPECT_EQ(driver.text("Txt_MyWorkValue"), "0");
    EXPECT_FALSE(driver.isVisible("Slider_MyWork/Fill Area")) << "no bar for work not done";
}

TEST(M231001077, ATimeOutWhileCarryingLeavesTheNextMissionsCraneIdle) {
    Driver driver;
    openBriefing(driver);
    startMission(driver);
    place(driver, "Brick_10", 1);
    steerOver(driver, "Brick_20");
    driver.tap("Btn_Take");
    driver.waitFor([] { return theCrane()->taking == Taking::WaitForReleaseToCastle; }, "the catch", 10);
    driver.until("UI_MissionFail", 250);
    EXPECT_EQ(Logic::Instance()->missionReslt, Logic::MissionResult::FailTimeout);
    EXPECT_EQ(driver.text("UI_MissionFail/Img_BG/Txt_Title/Img_TImeTag/Group_Time/Txt_MinValue"), "4");
    EXPECT_EQ(driver.text("UI_MissionFail/Img_BG/Txt_Title/Img_TImeTag/Group_Time/Txt_SecValue"), "0");
    EXPECT_FALSE(driver.isVisible("Crane")) << "the model set goes with the mission";

    driver.tap("UI_MissionFail/Img_BG/Buttons/Btn_AgainThisMission");
    driver.until("UI_MissionPanel");
    startMission(driver);
    const Ref<Crane> crane = theCrane();
    EXPECT_EQ(crane->taking, Taking::None);
    EXPECT_FALSE(crane->isAutoMoving);
    EXPECT_FALSE(crane->catchedBrick);
    EXPECT_NEAR(crane->Arm->node().localPosition().z, -0.7f, 0.01f);
    EXPECT_TRUE(driver.isVisible("UI_ControlStick"));
    driver.tap("Btn_Retry");
    EXPECT_EQ(Logic::Instance()->GetRemainTime(), 240) << "nothing of the last mission is undone";
    place(driver, "Brick_20", 3);
    EXPECT_EQ(Logic::Instance()->LocationEnergy, 60);
}

TEST(M231001077, EmptyTongsRiseAgainAndGiveBackTheControls) {
    Driver driver;
    openBriefing(driver);
    startMission(driver);
    const Ref<Crane> crane = theCrane();
    // Aimed at a brick, lowered, and the brick taken away before the tongs reach it.
    steerOver(driver, "Brick_40");
    driver.tap("Btn_Take");
    driver.find("Brick_40")->setPosition(Vec3(30, 0, 30));
    driver.waitFor([&] { return crane->taking == Taking::Up; }, "the empty tongs going up", 10);
    EXPECT_FALSE(crane->catchedBrick);
    driver.waitFor([&] { return crane->taking == Taking::None; }, "the tongs at the top", 10);
    driver.until("Btn_Take");
}

}  // namespace vq::app::m231001077
