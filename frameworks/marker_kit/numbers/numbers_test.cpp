/*
 * Loads small scenes written as text, drives them with calls, taps and simulated time, and checks
 * the labels, nodes and tally that result. Each test makes its own Driver and loads its own scene.
 * The expected numbers follow from the values in those scenes, so a change to one needs a change
 * to the other.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/numbers/rolling.h"
#include "frameworks/marker_kit/numbers/sliders.h"
#include "frameworks/marker_kit/numbers/spoon_form.h"
#include "frameworks/marker_kit/numbers/timers.h"
#include "frameworks/marker_kit/tally_test.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

TEST(KitNumbers, TheClockStopsAtItsTargetEvenIfATickJumpsPastIt) {
    Driver driver;
    // In steps of 20 the minutes go from 40 to 60 without meeting 50, so the clock is expected to
    // hold at 40. Steps of 1 meet 59 exactly.
    for (const auto& [step, minute, shown] : {std::tuple(1, 59, "10\n59"), std::tuple(20, 50, "10\n40")}) {
        loadWithTally(driver, R"(
- Clock:
    use: theme/canvas
    NumberTimeAdd_G: {m_targetHourText: Hour, m_targetMinuteText: Minute, m_hourInitNumber: 9, m_targetHourNumber: 10}
    children: [{Hour: {text: ""}}, {Minute: {text: ""}}]
)");
        const auto clock = driver.get<NumberTimeAdd_G>();
        clock->m_targetMinuteNumber = minute;
        clock->SpeedChange(step);
        clock->RestartAddNumberInit();
        driver.wait(100);
        EXPECT_EQ(driver.text("Clock"), shown);
    }
}

TEST(KitNumbers, TheStopwatchWarmsAndAPauseEndsWithItsScene) {
    Driver driver;
    loadWithTally(driver, R"(
- Watch:
    use: theme/canvas
    Timer_b: {}
    Timescale: {}
    children: [{secTxt: {text: ""}}, {underTxt: {text: ""}}, {degTxt: {text: ""}}]
)");
    driver.get<Timer_b>()->OnAirUp();
    driver.wait(0.5f);
    EXPECT_EQ(driver.text("Watch"), "00\n.50\n30");
    // 30.5 seconds have passed by now, yet the reading is expected to stand at 20.
    driver.wait(30);
    EXPECT_EQ(driver.text("Watch"), "20\n.00\n20");

    driver.get<Timescale>()->Push_Resum();
    EXPECT_EQ(Time::scale(), 0);
    // Time::scale is shared by all scenes, so a pause that outlived its scene would freeze
    // whatever is loaded next.
    loadWithTally(driver, "");
    EXPECT_EQ(Time::scale(), 1);
}

TEST(KitNumbers, ASliderSnapsAndItsReadoutIgnoresTheLastThreshold) {
    Driver driver;
    loadWithTally(driver, R"(
- UI:
    use: theme/canvas
    children:
      - Readout: {text: "-", anchor: top}
      - Heat:
          use: theme/slider
          Slider: {onValueChanged: GetSliderValue_G.OnClick}
          SliderController_O: {Thresholds: [0.1, 0.3, 0.5, 1], OnEvent: Tally.NumberReset}
          GetSliderValue_G:
            {m_targetTextLabel: Readout, m_Scene0TempValue: [0.2, 0.4, 0.6], m_texts0: [1, 2.5, 3], m_graphFill: ~}
)");
    // The snap is hooked to the slider's release here; without this call the taps would leave the
    // value unsnapped.
    driver.get<SliderController_O>()->Init();
    // Where the handle's middle can go, in screen pixels.
    const auto track = UiRect::of(*driver.find("Handle Slide Area")).worldCorners();
    const auto at = [&](float value) {
        return Vec2(lerp(track[0].x, track[2].x, value), (track[0].y + track[2].y) / 2);
    };
    // 0.35 lies below 0.4, the middle between 0.3 and 0.5, and so snaps to 0.3. That is between
    // the readout's thresholds 0.2 and 0.4, which selects the second number, 2.5.
    driver.tapAt(at(0.35f));
    EXPECT_FLOAT_EQ(driver.get<Slider>()->value(), 0.3f);
    EXPECT_EQ(driver.text("Readout"), "02.50");
    // Snaps to 0.5, the threshold with index 2, which the tally receives. The readout compares
    // with 0.2 and 0.4 but not with its last threshold, 0.6, so no entry matches and the old text
    // stays.
    driver.tapAt(at(0.556f));
    EXPECT_EQ(tally(driver), 2);
    EXPECT_EQ(driver.text("Readout"), "02.50");
}

TEST(KitNumbers, TheSpoonFormEndsAfterTheChosenMeasuresSpoonfuls) {
    Driver driver;
    loadWithTally(driver, R"(
- for name in [Dot, g]:
    - $name: {RollingNumberHandler: {MemberPivot: [., .], others: ~}}
- Spoon:
    Animator: {Idle: {}, Spoon: {length: 1, events: {end: RunSpoonEvent}, then: Idle}}
    collider2d: box
    SpoonAnimationEvent: {events: Tally.NumberAddint(1), PointTexutre: ~}
- Form:
    IgnoreInit: {}
    FormEventhandler: {}
    children:
      - Tens: {children: [{One: {MyGramEvent: 1}}, {Two: {MyGramEvent: 2}}]}
)");
    // Two pivots allow the indices 0 and 1, so the second and third clicks leave the drum at 1.
    for (int turn = 0; turn < 3; ++turn) driver.get<RollingNumberHandler>("g")->MinusClick();
    for (int expected : {0, 1}) {
        driver.get<FormEventhandler>()->OnClick();
        // Outlasts the one-second Spoon animation, whose end event has to arrive before the tally
        // is read.
        driver.wait(1.5f);
        EXPECT_EQ(tally(driver), expected);
    }
    EXPECT_FALSE(driver.find("One")->active());
}

TEST(KitNumbers, LabelsRollFromAnyTextAndThePieceReachesItsSquare) {
    Driver driver;
    loadWithTally(driver, R"(
- UI: {use: theme/canvas, children: [{Score: {text: 점수, QbRollingNumbers_G: .}}]}
- Game:
    Animator: {Idle: {}, Roll: 1}
    AudioSource: {}
    blmrMngr_G: {m_eventBlock: Square_*, m_player: Piece, m_resetPos: Square_0, m_diceMin: 2, m_diceMax: 3}
    children:
      - Piece: {position: [9, 0, 0]}
      - for i in 0..2:
          - Square_$i: {position: [$(9 - 3 * i), 0, 0]}
)");
    driver.get<QbRollingNumbers_G>()->MoveToTime(2400);
    driver.get<blmrMngr_G>()->OnClick();
    driver.wait(0.5f);
    // The label's text is not a number, so the roll starts from 0 and is halfway to 2400 after
    // half of its one second.
    EXPECT_NEAR(parseInt(replaceAll(driver.text("Score"), ",", "")), 1200, 50);
    driver.wait(1);
    EXPECT_EQ(driver.text("Score"), "2,400");
    // The die's upper bound is exclusive, so 2 to 3 always rolls 2, and Square_2 stands at 9 - 3 *
    // 2 = 3. The tolerance matches the arrival rule, a squared distance below 0.01.
    EXPECT_NEAR(driver.find("Piece")->position().x, 3, 0.1f);
    EXPECT_TRUE(driver.find("Square_2")->active());

    driver.get<QbRollingNumbers_G>()->MoveToTime(0);
    driver.wait(1.1f);
    EXPECT_EQ(driver.text("Score"), "0");
}

}  // namespace vq::app::marker_kit
