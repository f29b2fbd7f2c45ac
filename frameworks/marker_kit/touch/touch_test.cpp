/*
 * Drives small scenes with scripted strokes, taps, drags and pinches, then checks what the touch
 * components did to positions, angles, visibility and lines. Several scenes wire their events to
 * Tally.NumberAddint, so one number shows which actions fired and how often. Within a test the
 * gestures build on each other: each starts from the state the one before it left, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/markers/game_manager.h"
#include "frameworks/marker_kit/tally_test.h"
#include "frameworks/marker_kit/touch/pinch_trigger.h"
#include "frameworks/marker_kit/touch/point_tracing.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

TEST(KitTouch, SwipesTurnOnlyFromTheTargetAndByTheCrossedThresholds) {
    Driver driver;
    loadWithTally(driver, R"(
- Globe:
    shape: sphere
    size: 6
    collider: sphere
    C_RotateModel: {m_bLocal: true}
    SwipeManager_O: {TouchTarget: ., SwipeHorizontal: true, SwipeVertical: true, minVerticalSwipeDist: 50}
)");
    const auto model = driver.get<C_RotateModel>();
    // This stroke is pressed beside the globe, so touch_started stays false even if the pointer
    // crosses the globe later.
    driver.strokeAt({100, 360}, {Vec2(600, 0)});
    // 40 pixels stay under the 50 that gate the horizontal step, so the angle is still exactly 0.
    driver.stroke("Globe", {Vec2(40, 0)});
    EXPECT_EQ(model->m_fRotateLocalY, 0);
    // The vertical step is gated by minHorizontalSwipeDist, left at 0 here, so 20 pixels are
    // enough; an upward offset steps the angle down.
    driver.stroke("Globe", {Vec2(0, 20)});
    EXPECT_LT(model->m_fRotateLocalX, 0);
    // Past 50 pixels to the left, each frame adds -(-1) * 10 = 10 degrees.
    driver.stroke("Globe", {Vec2(-120, 0)});
    EXPECT_GT(model->m_fRotateLocalY, 0);
}

TEST(KitTouch, ADialFollowsTheFingerRoundItsCentreAndALabelItsModel) {
    Driver driver;
    loadWithTally(driver, R"(
- Dial:
    shape: cube
    size: [8, 8, 0.1]
    collider: box
    ObjectRotateController_O: {RotateTarget: Knob, DelayTime: 0}
    children: [{Knob: {children: [{Tip: {position: [0, 2, 0]}}]}}]
- UI:
    use: theme/canvas
    children:
      - Label: {text: 바늘, size: [80, 40], UIPositionAt3DTarget_O: {Target3D: Tip, beUpdate: true, UICamera: ~}}
)");
    // From above the dial's centre to its right.
    driver.strokeAt(Camera::main()->worldToScreen(Vec3::zero).xy() + Vec2(0, 200), {Vec2(200, -200)});
    // A quarter turn clockwise is -90 degrees about z, read as 270. It carries Tip from (0, 2, 0)
    // to (2, 0, 0), where the label has to be.
    EXPECT_NEAR(driver.find("Knob")->euler().z, 270, 1);
    EXPECT_LT(distance(driver.find("Label")->position().xy(), Camera::main()->worldToScreen({2, 0, 0}).xy()), 10);
}

// Random play moved the sheet until the crane's close-up button ran past the right edge of the screen.
TEST(KitTouch, AWidgetThatFollowsAModelWaitsWhileItRunsPastTheScreensEdge) {
    Driver driver;
    loadWithTally(driver, R"(
- Tip: {shape: cube, size: 0.2}
- UI:
    use: theme/canvas
    children:
      - Mark: {use: theme/button, text: 보기, UIPositionAt3DTarget_O: {Target3D: Tip, beUpdate: true, UICamera: ~}}
)");
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("Mark"));
    // Ten pixels short of the right edge the followed point itself is still on screen, so only the
    // widget's own width takes it over the edge.
    const float edge = Camera::main()->screenToWorld({float(Screen::size().x) - 10, 360, 10}).x;
    driver.find("Tip")->setPosition({edge, 0, 0});
    driver.wait(0.1f);
    EXPECT_FALSE(driver.isVisible("Mark")) << "half past the right edge";
    // Hiding must not be final: the widget has to go on following while hidden, or it could not
    // come back.
    driver.find("Tip")->setPosition({0, 0, 0});
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("Mark"));
}

TEST(KitTouch, AWidgetLocksInItsOwnSlotAndReturnsFromAnother) {
    Driver driver;
    loadWithTally(driver, R"(
- UI:
    use: theme/canvas
    LegacyInput: {}
    children:
      - for name, x in [[Own, 300], [Other, -300]]:
          - $name: {box: white, size: [150, 150], offset: [$x, 0], collider: box, DropContainer: {}}
      - Home:
          size: [150, 150]
          children:
            - Card:
                box: primary
                size: [90, 90]
                collider: box
                UIDragNewEvent_G: {}
                DragDropEventRunner_G: {m_targetObj: Own, m_resetObj: Home, m_events: Tally.NumberAddint(1), others: ~}
)");
    // Other is a DropContainer too but not the card's m_targetObj, so the card returns to Home and
    // no event fires.
    driver.drag("Card", "Other");
    driver.wait(0.3f);
    EXPECT_EQ(driver.find("Card")->position(), driver.find("Home")->position());
    EXPECT_EQ(tally(driver), 0);
    driver.drag("Card", "Own");
    driver.wait(0.3f);
    EXPECT_EQ(driver.find("Card")->position(), driver.find("Own")->position());
    EXPECT_EQ(tally(driver), 1);
    // With its collider off, the card can't be picked up again from its slot.
    EXPECT_FALSE(driver.get<Collider>("Card")->enabled());
}

TEST(KitTouch, ACopyIsDroppedOnItsTargetWhileTheItemStays) {
    Driver driver;
    loadWithTally(driver, R"(
- Seed:
    shape: sphere
    collider: sphere
    C_DragDropItem: {m_Camera: Camera, m_colSelect: ., m_colTarget: Pot, m_eventDrop: Tally.NumberAddint(1)}
- Pot: {shape: cube, position: [4, 0, 0], collider: box}
)");
    // Letting go away from the pot must not count; the tally of 1 below covers both gestures.
    driver.stroke("Seed", {Vec2(-200, 0)});
    driver.drag("Seed", "Pot");
    driver.step();
    EXPECT_EQ(tally(driver), 1);
    EXPECT_EQ(driver.find("Seed")->position(), Vec3::zero);
    // The dragged copy has to be gone after the drop, with only the item itself left at its place.
    EXPECT_FALSE(findNode("Seed(Clone)"));
}

TEST(KitTouch, TheGameManagerScalesRebuildsAndWrapsAtItsContents) {
    Driver driver;
    driver.scene(R"(
- use: rig
- for i in 0..1:
    - Marker_$i: {use: marker, children: [{Content: {use: content, children: [{Model: {shape: cube}}]}}]}
- Manager:
    GameManager: {imageTargets: Marker_*, contentPrefabs: [Fresh, Fresh]}
    MultiMarkerManager: {restartButton: ~}
- prototypes:
    - Fresh: {MarkerFree_O: {others: ~}, children: [{Model: {shape: cube}}]}
)",
                 {"marker_kit"});
    const auto switcher = driver.get<MultiMarkerManager>();
    driver.step();
    // The spread must enlarge the content well past its scale of 1, so that the reset checked at
    // the end has something to undo.
    driver.pinch(2);
    EXPECT_GT(switcher->control->localScale().x, 1.2f);

    switcher->gameManager->OnClickResetAllContent();
    driver.step();
    // With two markers, a step back from index 0 wraps to 1, and the step forward after it wraps
    // to 0.
    switcher->PrevMarker();
    EXPECT_EQ(switcher->markerIndex, 1);
    switcher->NextMarker();
    // The path names the Fresh prefab, which shows that the content was rebuilt and not merely
    // shown again.
    EXPECT_EQ(switcher->content->path(), "Marker_0/Fresh(Clone)");
    EXPECT_TRUE(switcher->control->activeInHierarchy());
    EXPECT_EQ(switcher->control->localScale(), Vec3::one);
}

TEST(KitTouch, APinchFiresEachDirectionOnceAndRemembersTheLastAcrossPinches) {
    Driver driver;
    // Up adds 1 and down adds 10, so the total tells them apart: 11 is one of each.
    loadWithTally(driver, R"(
- Lens:
    Animator:
      Idle: {}
      Open: {events: {0: Tally.NumberAddint(1)}}
      Shut: {events: {0: Tally.NumberAddint(10)}}
    AnimatorPinchTrigger: {anim: ., upTrigger: Open, downTrigger: Shut}
)");
    const auto trigger = driver.get<AnimatorPinchTrigger>();

    driver.pinch(2);  // spread: up, once
    EXPECT_EQ(tally(driver), 1);
    EXPECT_TRUE(trigger->isScaleUp);
    EXPECT_FALSE(trigger->isPrev01 || trigger->isPrev02);  // lifting ended the pinch

    // isScaleUp is still true from the first pinch, so Scaler passes over another spread.
    driver.pinch(1.5f);  // up again: nothing until a down
    EXPECT_EQ(tally(driver), 1);
    driver.pinch(0.5f);
    EXPECT_EQ(tally(driver), 11);
    EXPECT_FALSE(trigger->isScaleUp);

    // One finger registers itself only.
    driver.tapAt({200, 200});
    // The flag outlasts the tap because endPinch runs only once both fingers are registered.
    EXPECT_TRUE(trigger->isPrev01);
    EXPECT_FALSE(trigger->isPrev02);
    EXPECT_EQ(tally(driver), 11);

    // A second finger that lands as the first lifts leaves one touch behind: the pinch ends, nothing is read past it.
    InputFeed::press(3, {300, 300});
    driver.step();
    InputFeed::press(4, {900, 400});
    InputFeed::release(3, {300, 300});
    // In this frame the lifting finger is still listed beside the new one, so the second flag can
    // be set.
    driver.step();
    EXPECT_TRUE(trigger->isPrev01 && trigger->isPrev02);
    // Now one touch is left, and update ends the pinch before it would read a second. Scaler never
    // ran for this pair, so the tally stays at 11.
    driver.step();
    EXPECT_FALSE(trigger->isPrev01 || trigger->isPrev02);
    InputFeed::release(4, {900, 400});
    driver.step();
    EXPECT_EQ(tally(driver), 11);
}

TEST(KitTouch, ATracerOnPressReachesOnlyTheNextPointAndKeepsToItsLength) {
    Driver driver;
    // 22 points against a limit of 20 positions make the line stop short of the path. The cubes
    // are 0.3 wide and 0.4 apart, so each can be tapped on its own.
    loadWithTally(driver, R"(
- Trace:
    PointTracer: {m_objLine: Line, m_Camera: Camera, m_colPoint: [for i in 0..21: P_$i], reachOnPress: true, maxPositions: 20}
    children:
      - Line: {LineRenderer: {worldSpace: true}}
      - for i in 0..21:
          - P_$i: {shape: cube, size: 0.3, position: [$(-4.2 + i * 0.4), 0, 0], collider: box}
)");
    const auto tracer = driver.get<PointTracer>();
    const auto line = driver.get<LineRenderer>("Line");
    const auto at = [&](int i) { return driver.find(formatText("P_{0}", i))->position(); };
    const auto onScreen = [&](int i) { return Camera::main()->worldToScreen(at(i)).xy(); };

    // Only the first point's collider is on, so a tap on the second reaches nothing.
    driver.tapAt(onScreen(1));
    EXPECT_EQ(tracer->iStart, 0);
    driver.tapAt(onScreen(0));
    EXPECT_EQ(tracer->iStart, 1);
    // One reached point and the loose end make two positions, and both lie on the first point.
    ASSERT_EQ(line->pointCount(), 2);
    EXPECT_EQ(line->points[1], at(0));
    // Sliding onto the next point reaches nothing; the loose end is back on the last point once the finger lifts.
    driver.strokeAt({640, 600}, {onScreen(1) - Vec2(640, 600)});
    EXPECT_EQ(tracer->iStart, 1);
    EXPECT_EQ(line->points[1], at(0));

    for (int i = 1; i < 22; ++i) driver.tapAt(onScreen(i));
    EXPECT_TRUE(tracer->isComplete());
    // All 22 points are reached, but setLength caps the line at 20. Position 18 is the last to
    // show a new point and position 19 repeats it, so points 19 to 21 are not drawn.
    ASSERT_EQ(line->pointCount(), 20);
    EXPECT_EQ(line->points[18], at(18));
    EXPECT_EQ(line->points[19], at(18));
}

}  // namespace vq::app::marker_kit
