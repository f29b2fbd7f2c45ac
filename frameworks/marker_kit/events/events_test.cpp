/*
 * Tests the event components in small driven scenes. In the first two tests handlers add to a
 * tally, whose total shows which events ran and how often; the third watches a node's active state
 * instead.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/events/checks.h"
#include "frameworks/marker_kit/events/relays.h"
#include "frameworks/marker_kit/tally_test.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

TEST(KitEvents, RunnersRaiseTheirListsAsOftenAsTheyShould) {
    struct Case {
        const char* runner;  // ONE and TEN add to the tally
        int clicks;
        float seconds;
        int expected;
    };
    // ONE and TEN differ in weight so that a total tells them apart. Five clicks on two looping
    // lists run ONE, TEN, ONE, TEN, ONE, which makes 23; without the loop the clicks after the
    // second do nothing, which leaves 11. A looping two-second timer fires at 2, 4, 6 and 8 within
    // nine seconds, hence 4.
    const Case cases[] = {
        {"C_Event_Runner_k: ONE", 3, 0, 3},
        {"C_Event_Runner_k: {events: ONE, beStart: true}", 3, 0, 1},
        {"Event_Runner_Time_O: {events: ONE, time: 2}", 1, 1, 0},
        {"Event_Runner_Time_O: {events: ONE, time: 2}", 2, 2.1f, 2},
        {"TimeEventRunner_G: {events: ONE, timer: 2, runCount: 3}", 1, 9, 3},
        {"TimeEventRunner_G: {events: ONE, timer: 2, runCount: 0}", 1, 9, 1},
        {"TimeEventRunner_G: {events: ONE, timer: 2, loop: true}", 1, 9, 4},
        {"CountEventRunner_G: {Events: [[ONE], [TEN]]}", 5, 0, 11},
        {"CountEventRunner_G: {Events: [[ONE], [TEN]], loop: true}", 5, 0, 23},
        {"CountEventRunner_G: {Events: [[ONE]], Count: -1}", 1, 0, 0},
        {"ToggleEvent: {trueEvent: ONE, falseEvent: TEN}", 3, 0, 12},
        {"C_TimerEvent: ONE", 0, 5, 1},
        {"CheckBoolInstance_G: {m_targetCheck: [Tally, Camera], m_event: ONE}", 1, 0.1f, 1},
        {"CheckBoolInstance_G: {m_targetCheck: [Tally], m_CheckEnabled: false, m_event: ONE}", 1, 0.1f, 0},
        {"UIBtnDisable: Icon, ConditionEvent: {ConditionObject: Icon, events: ONE}", 1, 1, 1},
    };
    Driver driver;
    for (const Case& each : cases) {
        // The text put in for ONE contains no TEN, so the second replacement leaves it alone.
        const String runner =
            replaceAll(replaceAll(each.runner, "ONE", "Tally.NumberAddint(1)"), "TEN", "Tally.NumberAddint(10)");
        loadWithTally(driver,
                      "- UI: {use: theme/canvas, children: [{Go: {use: icon_button, icon: play, " + runner + "}}]}");
        for (int click = 0; click < each.clicks; ++click) driver.tap("Go");
        driver.wait(each.seconds);
        EXPECT_EQ(tally(driver), each.expected) << each.runner;
    }
}

TEST(KitEvents, AClickPassesThroughWallsAndAHeldButtonRepeats) {
    Driver driver;
    // The hidden cube adds 100 and the held button 1 at a time, so one total checks both.
    loadWithTally(driver, R"(
- Wall: {shape: cube, size: 3, collider: box}
- Hidden: {shape: cube, position: [0, 0, 4], collider: box, Event_Click_O: Tally.NumberAddint(100)}
- UI:
    use: theme/canvas
    children:
      - Hold: {use: button, text: 누르기, anchor: bottom, C_UIBtnPress: Tally.NumberAddint(1)}
)");
    driver.tap("Wall");
    driver.hold("Hold", 0.5f);
    // A button that went on repeating after its release would push the total out of range here.
    driver.wait(1);
    // 100 from one click through the wall, plus about 30 repeats in half a second. A blocked click
    // would leave about 30.
    EXPECT_NEAR(tally(driver), 130, 3);
}

/// A copy follows its original, also when the original comes on between the mirror's start and its first frame.
TEST(KitEvents, AMirrorFollowsItsTargetFromItsFirstFrame) {
    Driver driver;
    driver.scene(
        "- Original: {active: false}\n"
        "- Copy: {active: false}\n"
        "- Mirror: {active: false, ActivityMirror: {m_objTarget: Original, m_objects: [Copy]}}\n",
        {"marker_kit"});
    // No frame runs between these two calls. The mirror's onEnable() only forgets what it
    // followed, so its first update() reads the original as already on.
    driver.find("Mirror")->setActive(true);
    driver.find("Original")->setActive(true);
    driver.wait(0.1f);
    EXPECT_TRUE(driver.find("Copy")->active());
    driver.find("Original")->setActive(false);
    driver.wait(0.1f);
    EXPECT_FALSE(driver.find("Copy")->active());
    driver.find("Copy")->setActive(true);  // shown by something else: left as it is until the original changes
    driver.wait(0.1f);
    EXPECT_TRUE(driver.find("Copy")->active());
}

}  // namespace vq::app::marker_kit
