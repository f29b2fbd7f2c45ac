/*
 * Drives the hand components through small scenes written as text. The fixture opens a scene with
 * a player's body, a teleporter and one hand, then adds the objects of the test. A test moves the
 * hand with reach(), works the button through the VRControllerListener and looks at which marker
 * nodes are active, where things stand and whether the waiting event has ended. Time advances only
 * through the driver, so an expectation about touches or tasks needs a wait or a step before it.
 */
#include <gtest/gtest.h>

#include "frameworks/event_graph/hands/grab.h"
#include "frameworks/event_graph/hands/levers.h"
#include "frameworks/event_graph/hands/pressables.h"
#include "frameworks/event_graph/services/teleporter.h"
#include "tools/drive/driver.h"

namespace vq::app::event_graph {

class VrHands : public testing::Test {
protected:
    /// The hand starts well away from the origin, where the object under test stands.
    void open(const String& objects) {
        // Hub, listener and hand share one node, and grabPoint is that node itself, so a carried
        // object ends up exactly at the hand's position. Mark starts inactive and serves the tests
        // as the indicator or outline.
        driver.scene(R"(
- Body:
    children:
      - PlayArea: {children: [{Camera: {tag: MainCamera, Camera: {}, position: [0.5, 1.6, 0]}}]}
      - Aim:
          position: [0, 1, 0]
          LineRenderer: {}
          AudioSource: {}
          VRTeleporter: {EnablePositionMarker: Valid, DisablePositionMarker: Invalid, bodyTransforn: Body,
                         vrPlayArea: PlayArea, canTeleport: true, teleportExcludeLayers: Water,
                         audioSource: ., others: ~}
- Valid
- Invalid
- Setting: {VantrySetting: {}}
- Hand:
    tag: Hand
    position: [9, 0, 0]
    Collider: {boxSize: 0.1}
    Animator: {states: {Idle: {}}, parameters: {ActionType: 0, Action: false}}
    VRControllerEvent: {}
    VRControllerListener: {}
    VRHand: {grabPoint: .}
- Mark: {active: false, IndicatorLookAt: {others: ~}}
)" + objects,
                     {"event_graph"});
        hand = driver.get<VRHand>();
        // A hub starts in the None mode, in which the button reaches neither objects nor the arc.
        hand->controllerEvent->SetControllerEventTypeAction();
    }

    void reach(Vec3 point) {
        hand->node().setPosition(point);
        // At a physics step of 0.02 s this is about five steps, enough for the colliders to report
        // the new place.
        driver.wait(0.1f);
    }
    void press() { driver.get<VRControllerListener>()->OnControllerEvent_Trigger_Pressed_Activated(true); }
    void release() { driver.get<VRControllerListener>()->OnControllerEvent_Trigger_Pressed_DeActivated(false); }
    bool isOn(const String& name) { return driver.find(name)->active(); }
    /// Opens the objects with an event that waits for them.
    void openTask(const String& objects, const String& trigger) {
        // The leading line break matters: it puts the task on its own line as a further root of
        // the scene, whatever the objects' text ends with.
        open(objects + "\n- Task: {use: event, when: {" + trigger + "}}");
        driver.get<GameEvent>()->OnStartEvent();
    }
    bool isTaskDone() {
        // The step lets the event notice a trigger that finished since the last one.
        driver.step();
        return !driver.get<GameEvent>()->IsPlaying();
    }

    static constexpr Vec3 away{9, 0, 0};
    Driver driver;
    Ref<VRHand> hand;
};

TEST_F(VrHands, AnActionObjectReportsTheButtonUntilItIsDestroyed) {
    open("- Tool: {Collider: {isTrigger: true}, Interactive_ActionObject: {outlineTarget: Mark, others: ~}}");
    const auto tool = driver.get<Interactive_ActionObject>();
    String heard;
    tool->actionCallBack += [&](bool isAction) { heard += isAction ? "v" : "^"; };
    reach({});
    EXPECT_FALSE(isOn("Mark"));
    // The hand is already inside the collider, so the outline has to come on from a touch that
    // goes on, without a new entry.
    tool->SetEnable(true);
    reach({});
    EXPECT_TRUE(isOn("Mark"));

    press();
    reach(away);
    release();
    reach({});
    press();
    release();
    // The first press is heard, but the release happens away from the tool and is lost. Back at
    // the tool, the second press and its release are both heard, which makes three marks for four
    // button changes.
    EXPECT_EQ(heard, "vv^");

    tool->node().destroyNow();
    // The hand is still touching the tool here, so an empty event shows that destruction itself
    // removes the handler.
    EXPECT_TRUE(hand->controllerEvent->GrabCallBackEvent.empty());
}

TEST_F(VrHands, AButtonLightsUpAndCompletesAtTheRelease) {
    openTask(R"(
- Lit
- Over
- assets: {AudioClip: {Beep: {tone: 440, length: 1}}}
- Switch:
    Collider: {isTrigger: true}
    Interactive_ButtonObject: {IndicatorTorus: Mark, SwitchOnLight: Lit, SwitchOverLight: Over, offTime: 1,
                               audioClip: Beep, others: ~})",
             "Trigger_WaitButtonObject: {waitingButtonReferenceTarget: Switch}");
    reach({});
    EXPECT_TRUE(isOn("Mark") && isOn("Over") && !isOn("Lit"));
    press();
    EXPECT_TRUE(!isOn("Mark") && !isOn("Over") && isOn("Lit"));
    EXPECT_EQ(AudioSource::sounding().size(), 1);
    // Leaving with the button down must neither complete the wait nor lose the release, which is
    // given from a distance below.
    reach(away);
    EXPECT_FALSE(isTaskDone());
    release();
    EXPECT_TRUE(isTaskDone());
    // Lasts as long as offTime, after which the light goes out by itself.
    driver.wait(1);
    EXPECT_FALSE(isOn("Lit"));
}

TEST_F(VrHands, ACarriedObjectReturnsHome) {
    open(R"(
- Shelf:
    Collider: {isTrigger: true}
    Interactive_GrabObject: {grabTarget: Cup, indicator: Mark, isGrabEnable: true, others: ~}
    children: [{Cup: {position: [0, 0.25, 0]}}])");
    reach({});
    press();
    reach(away);
    // The cup's offset of 0.25 on the shelf is dropped during the carry, since the grab seats it
    // on the hand with a zero position.
    EXPECT_EQ(driver.find("Cup")->position(), away);
    release();
    EXPECT_EQ(driver.find("Cup")->position(), Vec3(0, 0.25f, 0));
    EXPECT_TRUE(isOn("Mark"));
    EXPECT_EQ(hand->handType, VRHand::HandType::None);
}

TEST_F(VrHands, AThrownObjectKeepsTheHandsVelocity) {
    openTask(R"(
- Basket:
    Collider: {isTrigger: true}
    Interactive_GrabObjectRigidbody: {grabTarget: Ball, isGrabEnable: true, others: ~}
    children: [{Ball: {Collider: {enabled: false}, RigidBody: {isKinematic: true}}}])",
             "Trigger_WaitMoveGrabRigidbody: {waitingGrabReferenceTarget: Basket}");
    reach({});
    // A release with no press before it must not count as a throw.
    release();
    EXPECT_FALSE(isTaskDone());
    press();
    hand->node().setPosition({0, 0, 0.1f});
    // One step only: the hand's velocity is measured anew at each update, so a longer wait with
    // the hand at rest would bring it back to zero before the release.
    driver.step();
    release();
    EXPECT_TRUE(isTaskDone());
    EXPECT_FALSE(driver.find("Ball")->parent());
    // 0.1 moved in one step of 0.02 s gives 5. The z axis is checked because gravity changes only
    // the height.
    EXPECT_NEAR(driver.get<RigidBody>("Ball")->velocity.z, 5, 0.01f);
}

TEST_F(VrHands, ASlidingLeverFollowsFromThePressToItsGoal) {
    openTask(R"(
- Goal: {tag: LeverOK, position: [0, -1.1, 0], Collider: {}}
- Panel:
    children:
      - Slider:
          Collider: {isTrigger: true}
          Interactive_MoveLever: {indicatorLookAt: Mark, MinY: -1, MaxY: 0.1, others: ~})",
             "Trigger_WaitMoveLever: {waitingLeverReferenceTarget: Slider}");
    reach({});
    reach({0, 0.05f, 0});
    press();
    reach({0, 0.3f, 0});
    // The hand rises by 0.25 from where it was at the press, which is more than MaxY of 0.1, so
    // the lever stays where it is and does not move up to the limit.
    EXPECT_EQ(driver.find("Slider")->position().y, 0);
    reach({0, 0.25f, 0});
    // The refused rise still moved the point of comparison: from 0.3 to 0.25 the hand goes down by
    // 0.05, and the lever goes down by the same amount from 0.
    EXPECT_NEAR(driver.find("Slider")->position().y, -0.05f, 0.001f);
    EXPECT_FALSE(isTaskDone());
    // A further 0.25 down takes the lever to about -0.3, where it meets the goal.
    reach({});
    EXPECT_TRUE(isTaskDone());
    EXPECT_FALSE(isOn("Mark"));
}

TEST_F(VrHands, ATurningLeverStopsAtItsLimitAndCompletesAtItsAngle) {
    openTask(R"(
- Arm:
    rotation: [45, 0, 0]
    Collider: {isTrigger: true, boxSize: 4}
    Interactive_RotateLever: {indicatorLookAt: Mark, minXRot: 10, maxXRot: 60})",
             "Trigger_WaitRotateLever: {waitingLeverReferenceTarget: Arm}");
    reach({0, -1, 0.1f});
    press();
    reach({0, -1, 0.1f});
    // Seen from the arm the hand lies about 84 degrees down, beyond maxXRot of 60, and the arm
    // keeps its 45 degrees.
    EXPECT_NEAR(driver.find("Arm")->localEuler().x, 45, 0.1f);
    // Now the hand lies only about 6 degrees down, under minXRot of 10, and that completes the
    // wait. Its sideways offset of 0.5 must not turn the arm out of its plane, which the last line
    // checks.
    reach({0.5f, -0.1f, 1});
    EXPECT_TRUE(isTaskDone());
    EXPECT_NEAR(driver.find("Arm")->forward().x, 0, 0.001f);
}

TEST_F(VrHands, AStickPointsAtTheHeldHandAndStaysWhereItWasLeft) {
    open(R"(
- Stick:
    Collider: {isTrigger: true, boxSize: 2}
    Interactive_RotateStick: {indicatorLookAt: Mark, isEnableAction: true})");
    reach({0, 0, 0.5f});
    press();
    reach({0.5f, 0, 0.5f});
    // Equal offsets along x and z put the hand at 45 degrees, and the sine of 45 degrees is 0.707.
    EXPECT_NEAR(driver.find("Stick")->forward().x, 0.707f, 0.01f);
    release();
    reach({0, 0.5f, 0.5f});
    EXPECT_NEAR(driver.find("Stick")->forward().x, 0.707f, 0.01f);
    // The hand is still within the box, which reaches 1 to each side, yet the indicator stays off
    // after the use.
    EXPECT_FALSE(isOn("Mark"));
}

TEST_F(VrHands, AStoryWaitsForACarryAndThenForALever) {
    open(R"(
- Shelf:
    Collider: {isTrigger: true}
    Interactive_GrabObject: {grabTarget: Cup, others: ~}
    children: [{Cup: {Collider: {boxSize: 0.1}}}]
- Tray: {position: [3, 0, 0], Collider: {isTrigger: true}}
- Ghost: {active: false}
- Arm:
    position: [6, 0, 0]
    Collider: {isTrigger: true}
    Interactive_RotateLever: {indicatorLookAt: Mark, minXRot: 30, maxXRot: 60}
- Prize: {active: false}
- Story:
    use: story
    children:
      - Begin: {use: event, when: Trigger_Start, then: Carry,
                does: {Action_SetControllerType: {controllerReference: Hand, eventType: Action}}}
      - Carry:
          use: event
          when:
            Trigger_WaitMoveGrabObject: {waitingGrabReferenceTarget: Shelf, waitingMoveToReferenceTarget: Tray,
                                         moveToTargetHologram: Ghost, controllerEvent: [Hand]}
          then: Pull
      - Pull: {use: event, when: {Trigger_WaitRotateLever: {waitingLeverReferenceTarget: Arm}}, then: Reward}
      - Reward: {use: call, calls: Prize.show})");
    // The fixture has set the Action mode; clearing it makes the test depend on the story's first
    // event to set it again.
    hand->controllerEvent->SetControllerEventTypeNone();
    driver.wait(0.2f);
    // The first drop misses the tray, so the cup goes home and the same wait has to accept a
    // second carry. The second drop is 0.2 off the tray's centre, but inside the zone.
    for (const Vec3 drop : {away, Vec3(3.2f, 0, 0)}) {
        reach({});
        // Mark belongs to the lever, which must not react before its turn in the story.
        EXPECT_FALSE(isOn("Mark"));
        press();
        reach(drop);
        EXPECT_TRUE(isOn("Ghost"));
        release();
        EXPECT_FALSE(isOn("Ghost"));
    }
    reach({6, -0.1f, 0.4f});
    // The cup was let go at 3.2 and stands at 3, so it has snapped to the tray's origin.
    EXPECT_EQ(driver.find("Cup")->position(), Vec3(3, 0, 0));
    EXPECT_TRUE(isOn("Mark") && !isOn("Prize"));
    // The hand already lies about 14 degrees down from the arm, under minXRot of 30, so the press
    // completes the wait without a further move.
    press();
    driver.wait(0.2f);
    EXPECT_TRUE(isOn("Prize"));
}

TEST_F(VrHands, ALeverAtTheRootSlidesInTheWorldsHeight) {
    openTask(R"(
- Goal: {tag: LeverOK, position: [0, 3, 0], Collider: {}}
- Slider:
    Collider: {isTrigger: true}
    Interactive_MoveLever: {indicatorLookAt: Mark, MinY: -1, MaxY: 1, others: ~})",
             "Trigger_WaitMoveLever: {waitingLeverReferenceTarget: Slider}");
    reach({});
    press();
    driver.wait(0.1f);
    reach({0, 0.2f, 0});
    // The slider has no parent, so its limits of -1 and 1 apply to the height in the world. The
    // goal at 3 is out of the way and the lever simply follows the hand.
    EXPECT_NEAR(driver.find("Slider")->position().y, 0.2f, 0.001f);
}

TEST_F(VrHands, ASkippedWaitLetsGoOfTheHands) {
    for (const char* task : {"Trigger_WaitMoveLever: {waitingLeverReferenceTarget: Arm}",
                             "Trigger_WaitButtonObject: {waitingButtonReferenceTarget: Switch}"}) {
        SCOPED_TRACE(task);
        openTask(R"(
- Arm: {Collider: {isTrigger: true}, Interactive_MoveLever: {indicatorLookAt: Mark, MinY: -1, MaxY: 1, others: ~}}
- Switch: {Collider: {isTrigger: true}, Interactive_ButtonObject: {IndicatorTorus: Mark, others: ~}})",
                 task);
        reach({});
        // Makes sure the hand was engaged at all; without this the check for an empty event after
        // the skip would prove nothing.
        ASSERT_FALSE(hand->controllerEvent->GrabCallBackEvent.empty());
        driver.get<GameEvent>()->SkipEvent(true);
        driver.step();
        EXPECT_TRUE(hand->controllerEvent->GrabCallBackEvent.empty());
        press();
        reach({0, 0.3f, 0});
        // A handler that survived the skip would let the lever follow the hand up by 0.3.
        EXPECT_EQ(driver.find("Arm")->position(), Vec3());
    }
}

TEST_F(VrHands, TheSettingsChooseTheQualityOnlyForTheirScene) {
    Quality::setLevel(1);
    open("");
    EXPECT_EQ(Quality::samples(), 2);
    // The old scene closes while the new one opens, and the level its settings restore must not
    // override the new choice of 4.
    driver.scene("- Setting: {VantrySetting: {antiAliasing: 4, others: ~}}", {"event_graph"});
    EXPECT_EQ(Quality::samples(), 4) << "the next scene's settings hold";
    driver.scene("- Empty");
    // This scene has no settings, so the level chosen at the start of the test is back.
    EXPECT_EQ(Quality::level(), 1);
}

TEST_F(VrHands, F10StopsTheDragFromTurningTheView) {
    open("- Player: {InAppPlayer: {others: ~}}");
    const auto turnOf = [&] {
        const Quat before = Camera::main()->node().rotation();
        driver.strokeAt(Screen::size() / 2.0f, {Vec2(300, 0)});
        return angleBetween(before, Camera::main()->node().rotation());
    };
    EXPECT_GT(turnOf(), 1);
    driver.key("f10");
    EXPECT_EQ(turnOf(), 0);
}

TEST_F(VrHands, TheKeysWalkThePlayerOnlyWhileTeleportingIsAllowed) {
    open("- Player: {CharacterController: {}, InAppPlayer: {controller: ., moveSpeed: 2, isTouchScene: true}}");
    const Ref<Node> player = driver.find("Player");
    const auto walk = [&](std::initializer_list<Key> keys) {
        const Vec3 start = player->position();
        for (const Key key : keys) InputFeed::pressKey(key);
        driver.wait(1);
        for (const Key key : keys) InputFeed::releaseKey(key);
        driver.step();
        return player->position() - start;
    };
    // Each key contributes its full speed of 2 for one second, so the diagonal walk covers about
    // 2.8 in all and is not scaled down to 2.
    const Vec3 diagonal = walk({Key::W, Key::D});
    EXPECT_NEAR(diagonal.x, 2, 0.1f);
    EXPECT_NEAR(diagonal.z, 2, 0.1f);
    driver.get<VRTeleporter>()->CanTeleport(false);
    // Compared exactly, since with teleporting off the key must not move the player at all.
    EXPECT_EQ(walk({Key::S}), Vec3());
}

TEST_F(VrHands, TheArcTeleportsOntoValidGroundAfterItsDelay) {
    open(R"(
- Floor: {position: [0, -0.5, 0], Collider: {boxSize: [100, 1, 100]}, TeleportArea: {playerPoint: Spot}}
- Spot: {position: [3, 0, 3]})");
    const Ref<Node> body = driver.find("Body");
    const auto aimFor = [&](float seconds) {
        press();
        driver.wait(seconds);
        release();
    };
    hand->controllerEvent->SetControllerEventTypeTeleport();
    // Half a second of aiming is still too short: the marker for an invalid target shows and the
    // release moves nothing. The next press, held for 0.7 s, is long enough.
    aimFor(0.5f);
    EXPECT_TRUE(isOn("Invalid"));
    EXPECT_EQ(body->position(), Vec3());
    aimFor(0.7f);
    EXPECT_NEAR(body->position().z, 11.1f, 0.1f);
    // The camera starts 0.5 to the side of the body; after the teleport it stands right over the
    // body's new place.
    EXPECT_NEAR(driver.find("Camera")->position().x, body->position().x, 0.001f);

    // With its player point in use, the area sends the body to Spot wherever on the floor the arc
    // lands.
    driver.get<TeleportArea>()->usePlayerPoint = true;
    aimFor(1.2f);
    EXPECT_EQ(body->position(), Vec3(3, 0, 3));

    // Goes back to the place before Spot. The floor then moves to the excluded layer, so another
    // long aim must leave the body at 11.1; a teleport would have put it at 3 again.
    driver.get<VRTeleporter>()->TeleportLastPosition();
    driver.find("Floor")->setLayer(Layers::water);
    aimFor(1.2f);
    EXPECT_NEAR(body->position().z, 11.1f, 0.1f);
}

}  // namespace vq::app::event_graph
