/*
 * Plays small stories through a Driver, which loads a scene, lets time pass, gazes or taps, and
 * then reads the nodes back. Apart from the two tests on the short_story fixture, the scenes are
 * texts given to playScene, in which events name their trigger under when, their action under does
 * and their followers under then. A follower starts a frame after the end before it, so the checks
 * come after a wait. The last test plays one scene under two sets of GraphTraits.
 */
#include <gtest/gtest.h>

#include "frameworks/event_graph/game_event_player.h"
#include "frameworks/event_graph/graph_copy.h"
#include "frameworks/event_graph/hands/controller.h"
#include "frameworks/event_graph/objects/event_object.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::event_graph {
namespace {

void playScene(Driver& driver, const String& text) {
    Log::record();
    driver.scene(text, {"event_graph"});
}

TEST(EventGraph, TellsAStoryByDialogAndGaze) {
    Driver driver;
    driver.launchFixture("frameworks/event_graph/fixtures/short_story");
    driver.until("안녕하세요");
    EXPECT_EQ(driver.text("Speaker"), "로봇");
    EXPECT_EQ(driver.text("Line"), "안녕하세요");
    driver.until("Switch");
    EXPECT_FALSE(driver.isVisible("Line"));

    Stereo::loadDevice("cardboard");
    driver.step();
    Stereo::setEnabled(true);
    driver.gaze("Switch");
    // One second is too short a gaze: the gauge has passed 0.3, but the switch still shows. It
    // goes within the next 2 seconds.
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Switch"));
    EXPECT_GT(driver.get<Image>("Gauge")->fillAmount(), 0.3f);
    driver.untilHidden("Switch", 2);
    driver.untilScene("Outside", 10);

    driver.until("창고", 1);
    driver.wait(0.1f);
    EXPECT_FALSE(driver.isVisible("Bar")) << "the bar goes when the shed is in";
    driver.until("창고를 닫았어요", 3);
    EXPECT_FALSE(Scenes::isLoaded("Shed"));
}

// The balloon is opaque, as the other families' speech plates: what lies behind, the room's door, no longer shows
// through its words.
TEST(EventGraph, TheDialogBalloonHidesWhatLiesBehindItsWords) {
    Driver driver;
    driver.launchFixture("frameworks/event_graph/fixtures/short_story");
    driver.until("안녕하세요");
    Sight::lookAgain();
    EXPECT_GE(Sight::opacity(*driver.find("BackGround")), 0.99f);
}

// SkipEvent asks the trigger, the action and the event itself to end, so one skip can bring the
// same end three times. One more crate for each skip shows that Drop was started once.
TEST(EventGraph, ASkipFinishesTheWorkAndStartsTheNextEventsOnce) {
    Driver driver;
    playScene(driver, R"(
- Cart
- prototypes: [Crate]
- Story:
    use: story
    children:
      - Roll:
          use: event
          when: Trigger_Start
          does: {Action_MoveTo: {targetReference: Cart, moveTo: [0, 0, 9], moveSpeed: 1}}
          then: [Drop, Muted]
      - Drop: {use: event, does: {Action_SpawnObject: {prefab: Crate}}}
      - Muted: {use: event, isMute: true, does: {Action_SpawnObject: {prefab: Crate}}}
      - Wait: {use: event, when: {Trigger_WaitingEvent: {waitingEvent: Roll}}, then: Drop}
)");
    const auto crates = [] {
        return findAllNodes().where([](Ref<Node> node) { return contains(node->name(), "Crate"); }).size();
    };
    // Nothing leads to Wait, so it is started by hand. Its skip starts Drop, which makes the first
    // crate, while Cart, moving at 1 per second, has come to about z 1.
    driver.get<GameEvent>("Wait")->OnStartEvent();
    driver.get<GameEvent>("Wait")->SkipEvent(true);
    driver.wait(1);
    EXPECT_EQ(crates(), 1);
    EXPECT_NEAR(driver.find("Cart")->position().z, 1, 0.1);

    // Cut short near z 1, the move must still put Cart at exactly 9. Drop adds the second crate; a
    // Wait still listening for the end of Roll would start Drop once more, and Muted would add
    // another if it ran.
    driver.get<GameEvent>("Roll")->SkipEvent(true);
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Cart")->position().z, 9);
    EXPECT_EQ(crates(), 2) << "the skipped wait must not hear the end either";
    // OnEndEvent leaves muted events out when it marks the next ones as playing, so Muted does not
    // keep the player busy.
    EXPECT_FALSE(driver.get<GameEventPlayer>()->IsPlaying());
}

// Begin ends only when Ride has played out, so Flag comes last: Cart drives the path and sets off
// Bell at Gate, turns, and half a second later Door opens for one second. In the frame between
// Turn and Lift, Lift is already marked as playing, so IsPlaying of Ride does not drop to false
// there.
TEST(EventGraph, WaitsForAnotherStoryOfMotionsToPlayOut) {
    Driver driver;
    playScene(driver, R"(
- Cart: {collider: box}
- Gate: {position: [4, 0, 2], Collider: {isTrigger: true, boxSize: 1}}
- Road: {BezierPath: {anchors: [[[0, 0, 0], [1, 0, 0]], [[2, 0, 0], [1, 0, 0]], [[4, 0, 2], [0, 0, 1]]]}}
- Door: {Animator: {Shut: {}, Open: {length: 1, keys: {y: [0, 2]}}}}
- Flag: {active: false}
- Bell: {active: false, SceneIdentity: bell}
- Story:
    use: story
    children:
      - Begin:
          use: event
          when: Trigger_Start
          does: {Action_PlayEventPlayer: {targetReference: Ride, isWatingPlaying: true}}
          then: Finish
      - Finish: {use: call, calls: Flag.show}
- Ride:
    use: story
    isAutoStart: false
    children:
      - Go: {use: event, when: Trigger_Start, then: [Drive, Arrive]}
      - Drive: {use: event, does: {Action_MoveByBezierCurve: {targetReference: Cart, bezierReference: Road, moveSpeed: 1}}, then: Turn}
      - Arrive:
          use: event
          when: {Trigger_ColliderEnter: {triggerReference: Cart, targetReference: Gate}}
          does: {Action_Activate: {activateReference: {id: bell}, isActive: true}}
      - Turn: {use: event, does: {Action_RotateTowards: {targetReference: Cart, rotateAngleTo: [0, -90, 0], rotateSpeed: 180}}, then: Lift}
      - Lift:
          use: event
          when: {Trigger_Time: 0.5}
          does:
            Action_PlayAnimation:
              {targetAnimator: Door, animationParamType: Trigger, targetVariableName: Open, targetStateName: Open, isWatingPlayEnd: true}
)");
    driver.waitFor([&] { return driver.find("Flag")->active(); }, "the flag");
    EXPECT_EQ(driver.find("Cart")->position(), Vec3(4, 0, 2));
    // A turn to -90 degrees reads back as 270.
    EXPECT_NEAR(driver.find("Cart")->euler().y, 270, 0.01);
    EXPECT_NEAR(driver.find("Door")->position().y, 2, 0.01);
    EXPECT_TRUE(driver.find("Bell")->active());
}

// Accept and Refuse form a group, so the end of one also ends the wait of the other. Hunt fails
// unless Gem is tapped twice within 3 seconds, and Lost then starts it again with a fresh count.
TEST(EventGraph, AChoiceOfButtonsLeadsToAHuntThatFailsAndThenSucceeds) {
    Driver driver;
    playScene(driver, R"(
- use: theme/stage
- Gem: {shape: cube, position: [0, 0.5, 0], tag: Gem}
- UI:
    use: theme/canvas
    children:
      - Verdict: {use: theme/subtitle, text: 고르세요}
      - Btn_Yes: {use: theme/button, text: 예, position: [-300, 200, 0]}
      - Btn_No: {use: theme/button, text: 아니요, position: [300, 200, 0]}
- Story:
    use: story
    children:
      - Ask: {use: event, when: Trigger_Start, then: [Accept, Refuse]}
      - Accept: {use: event, when: {Trigger_UIButton: Btn_Yes}, group: [Accept, Refuse], then: Hunt}
      - Refuse: {use: event, when: {Trigger_UIButton: Btn_No}, group: [Accept, Refuse], then: Won}
      - Hunt:
          use: event
          when:
            Trigger_Branch:
              branchCondition:
                condition: {Branch_LimitTimeCountObject: {camera: Main Camera, limitTime: 3, searchObjects: [[Gem, 2]]}}
              SuccessEvent: Won
              FailEvent: Lost
      - Lost: {use: call, calls: Verdict/Text.text = 다시, then: Hunt}
      - Won: {use: call, calls: Verdict/Text.text = 성공}
)");
    driver.until("Btn_Yes");
    driver.tap("Btn_Yes");
    driver.wait(0.2f);
    EXPECT_FALSE(driver.isVisible("Btn_No"));
    driver.tap("Gem");
    driver.until("다시", 4);
    driver.wait(0.2f);
    driver.tap("Gem");
    // This was the first tap of the second round. Were the tap of the failed round carried over,
    // it would already make two.
    EXPECT_EQ(driver.text("Verdict"), "다시");
    driver.tap("Gem");
    driver.until("성공", 1);
}

// Each event waits for its own kind of work, so the drags must follow the order of the story:
// Knob, Shelf to Socket, Slider, and then the teleport that Walk switches on.
TEST(EventGraph, AHandPressesCarriesAndPullsAndThenTeleports) {
    Driver driver;
    playScene(driver, R"(
- Ground: {position: [0, -5, 0], Collider: {boxSize: [99, 1, 99]}}
- Body: {VantrySetting: {vrTeleport: Aim}, children: [Area: {children: [Head: {tag: MainCamera, Camera: {}}]}]}
- Good
- Bad
- Aim:
    position: [0, 0, 5]
    LineRenderer: {}
    AudioSource: {}
    VRTeleporter: {EnablePositionMarker: Good, DisablePositionMarker: Bad, bodyTransforn: Body, vrPlayArea: Area, walkAudioClip: ~, canTeleport: true}
- Hand:
    tag: Hand
    Collider: {boxSize: 0.2}
    Animator: {Idle: {}, parameters: {ActionType: 0, Action: false}}
    VRControllerEvent: {}
    VRHand: {grabPoint: .}
- Knob: {position: [2, 0, 0], Collider: {isTrigger: true, boxSize: 1}, Interactive_ButtonObject: {others: ~}}
- Shelf:
    position: [4, 0, 0]
    Collider: {isTrigger: true, boxSize: 1}
    Interactive_GrabObject: {grabTarget: Cell, others: ~}
    children: [Cell: {Collider: {boxSize: 0.2}}]
- Socket: {position: [6, 0, 0], Collider: {isTrigger: true, boxSize: 1}, children: [Ghost: {active: false}]}
- Panel:
    position: [8, 0, 0]
    children:
      - Slider: {Collider: {isTrigger: true, boxSize: 1}, Interactive_MoveLever: {indicatorLookAt: Hint, MinY: -1, MaxY: 2}}
      - Goal: {tag: LeverOK, position: [0, 0.85, 0.4], Collider: {boxSize: 0.1}}
      - Hint: {IndicatorLookAt: {others: ~}}
- Story:
    use: story
    children:
      - Begin: {use: event, when: Trigger_Start, does: {Action_SetControllerType: {controllerReference: Hand, eventType: Action}}, then: Press}
      - Press: {use: event, when: {Trigger_WaitButtonObject: {waitingButtonReferenceTarget: Knob}}, then: Carry}
      - Carry:
          use: event
          when:
            Trigger_WaitMoveGrabObject:
              {waitingGrabReferenceTarget: Shelf, waitingMoveToReferenceTarget: Socket, moveToTargetHologram: Ghost, controllerEvent: [Hand]}
          then: Pull
      - Pull: {use: event, when: {Trigger_WaitMoveLever: {waitingLeverReferenceTarget: Slider}}, then: Walk}
      - Walk: {use: event, does: {Action_SetControllerType: {controllerReference: Hand, eventType: Teleport}}}
)");
    const auto reach = [&](Vec3 point) {
        driver.find("Hand")->setPosition(point);
        driver.wait(0.2f);
    };
    // The trigger is pressed only once the hand has arrived, so the object at the first point is
    // the one taken. Even without a hold it stays down for the 0.2 seconds of the second reach.
    const auto drag = [&](Vec3 from, Vec3 to, float holdSeconds = 0) {
        reach(from);
        driver.get<VRControllerEvent>()->OnControllerEvent_Trigger_Pressed(true);
        reach(to);
        driver.wait(holdSeconds);
        driver.get<VRControllerEvent>()->OnControllerEvent_Trigger_Pressed(false);
        driver.wait(0.2f);
    };
    drag({2, 0, 0}, {2, 0, 0});
    // Let go at height 3, away from Socket, Cell returns to its shelf and Carry goes on waiting.
    drag({4, 0, 0}, {4, 3, 0});
    EXPECT_EQ(driver.find("Cell")->position(), Vec3(4, 0, 0));
    // The box of Socket reaches from x 5.5 to 6.5, so 6.2 is inside it, and Cell is then set on
    // its centre.
    drag({4, 0, 0}, {6.2f, 0, 0});
    EXPECT_EQ(driver.find("Cell")->position(), Vec3(6, 0, 0));
    // The box of Slider is 1 high, so at y 0.4 its top is at 0.9 and meets Goal, which spans 0.8
    // to 0.9. At rest the top is at 0.5, short of it.
    drag({8, 0, 0}, {8, 0.4f, 0});
    EXPECT_NEAR(driver.find("Slider")->position().y, 0.4, 0.01);
    drag({}, {});
    EXPECT_EQ(driver.find("Body")->position(), Vec3::zero) << "aimed for less than the walk delay";
    // The trigger is now held for 1.2 seconds in all. Ground is 1 thick and centred at -5, so its
    // top, where Body lands, is at -4.5.
    drag({}, {}, 1);
    EXPECT_NEAR(driver.find("Body")->position().y, -4.5, 0.01);
}

// A gazed point starts Next, and when the group is complete Ask puts up the quiz. A wrong answer
// leads back to Ask; the right one completes the quiz, and Done takes the answers away.
TEST(EventGraph, GuidedPointsLeadToAQuizThatEndsOnItsRightAnswer) {
    Driver driver;
    playScene(driver, R"(
- Head:
    use: head
    UIGuideArrow: {camera: Head, arrowRoot: Arrow, target: ~}
    children: [Arrow]
- for name, x in [[Pump, -3], [Valve, 3]]:
    - $name: {use: gaze_target, starts: Next, shape: sphere, collider: sphere, position: [$x, 0, 4]}
- for name, x in [[Right, -1], [Wrong, 1]]:
    - $name: {tag: EventObject, shape: cube, collider: box, position: [$x, 0, 4], active: false, QuizEvent: {eventRoot: ., quizLine: Quiz, others: ~}}
- Verdict
- Tour: {InteractivePointGroup: {eventGroups: [Pump, Valve], callBackComplete: Ask}}
- Quiz:
    InteractiveGroupQuizLine: {quizLineAttributes: [[Right, true], [Wrong, false]]}
    InteractiveGroupQuiz:
      {eventLineGroups: Quiz, isFirst: false, helpIndicator: Verdict, callBackOKEvent: Ask, callBackFailEvent: Ask, callBackCompleteQuiz: Done}
- Story:
    use: story
    children:
      - Next: {use: call, when: Trigger_Start, calls: Tour.CloseDialog}
      - Ask: {use: call, calls: Quiz.ActivatePointWithoutExcuted}
      - Done: {use: call, calls: Quiz.DeactivatePointAll}
)");
    driver.wait(0.2f);
    EXPECT_FALSE(driver.find("Pump")->active());
    // Valve, at x 3, is the point shown first, so the arrow points right.
    EXPECT_EQ(driver.find("Arrow")->forward(), Vec3::right);
    Stereo::loadDevice("cardboard");
    driver.step();
    Stereo::setEnabled(true);
    // Wrong comes before Right, so that the way back to Ask through callBackFailEvent is played
    // too.
    for (const char* name : {"Valve", "Pump", "Wrong", "Right"}) {
        driver.gaze(name);
        driver.wait(2.3f);
    }
    EXPECT_FALSE(driver.find("Wrong")->active());
}

}  // namespace
}  // namespace vq::app::event_graph

namespace vq::app::event_graph {
namespace {

/// A graph of two events, a lamp that shows itself when looked at, and a door whose clip has another name.
String copyScene(const String& traits, const String& lampTag) {
    // Copy stands first because its wake sets the ways that the nodes after it read. Door has no
    // clip named Open, which Idle asks for, and Bare has neither trigger nor action, so once
    // started it goes on playing.
    return R"(
- Copy: {EventGraphCopy: {ways: )" +
           traits + R"(}}
- Head: {use: head}
- Lamp: {use: gaze_target, tag: )" +
           lampTag + R"(, shape: sphere, collider: sphere, position: [0, 0, 3],
         autoEnableEvent: false, ActivateMapObj: [Lamp]}
- Stone: {use: gaze_target, shape: sphere, collider: sphere, position: [0, 0, 3], active: false}
- Door: {Animator: {Swing: {length: 1, loop: true}}}
- Story:
    use: story
    children:
      - First: {use: event, when: Trigger_Start, then: Second}
      - Second: {use: event, when: {Trigger_Time: 0.5}, then: Idle}
      - Idle: {use: event, when: {Trigger_AnimationFrame: {targetReference: Door, clipName: Open, actionFrame: 1}}}
      - Bare: {GameEvent: {trigger: ~, action: ~}}
)";
}

TEST(EventGraph, ALessonsCopyOfTheGraphKeepsItsOwnWays) {
    struct Row {
        const char* traits;
        bool startsAtOnce;
        bool gapReadsIdle;  // the player between the two events
        bool lampStays;     // it shows itself again after its execution
        bool lampTakesGaze;
        const char* missingClip;
        bool logsBare;
        const char* lampTag;
        bool stoneTakesGaze;  // tagged "EventObject"
    };
    // The first row keeps the defaults of GraphTraits, the second reverses seven of them. The tag
    // of Lamp changes with the row, so that the gaze can take it in both; that of Stone does not,
    // so it is taken only in the first.
    const Row rows[] = {
        {"{}", false, false, true, false, "targetClip 못찾음 : ", true, "EventObject", true},
        {"{logsIdleEvents: false, marksNextPlaying: false, startsAtOnce: true, namesMissingClip: true, "
         "hidesRootFirst: false, enablesAlways: true, gazesHotOnly: true}",
         true, true, false, true, "targetClip 못찾음 : Open", false, "hot", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.traits);
        Driver driver;
        playScene(driver, copyScene(row.traits, row.lampTag));
        const Ref<GameEvent> first = driver.get<GameEvent>("First"), second = driver.get<GameEvent>("Second");
        EXPECT_EQ(first->isReadyEvent, !row.startsAtOnce) << "the first event has not started yet";
        // Steps singly because isEndEvent holds for just one frame, until startNextEvents makes
        // the event ready again. The limit of 5 stops the loop if the event never ends.
        for (int frame = 0; frame < 5 && !first->isEndEvent; ++frame) driver.step();
        EXPECT_EQ(driver.get<GameEventPlayer>()->IsPlaying(), !row.gapReadsIdle) << "between the two events";
        EXPECT_EQ(second->isPlaying, !row.gapReadsIdle);

        const int bareLines = Log::count("Bare");
        driver.get<GameEvent>("Bare")->OnStartEvent();
        driver.step();
        EXPECT_EQ(Log::count("Bare") > bareLines, row.logsBare);

        driver.gaze("Lamp");
        driver.wait(2.2f);
        const Ref<EventObject> lamp = driver.get<EventObject>("Lamp");
        EXPECT_EQ(lamp->isExecuted, row.lampTakesGaze) << "before its SetEnable";
        // With enablesAlways off, Lamp ignores the gaze until SetEnable. Even then the gaze
        // already resting on it does not count, and a new one has to begin.
        if (!lamp->isExecuted) {
            lamp->SetEnable();
            driver.wait(2.2f);
            EXPECT_FALSE(lamp->isExecuted) << "woken under a still gaze";
            driver.gaze("Lamp");
            driver.wait(2.2f);
        }
        EXPECT_TRUE(lamp->isExecuted);
        // Executing shows Lamp through its ActivateMapObj. With the root hidden first, that brings
        // it back; with the root hidden afterwards, it ends up hidden.
        EXPECT_EQ(lamp->node().active(), row.lampStays);
        // Lamp and Stone share one place, so Lamp has to go before Stone can be gazed at.
        lamp->node().hide();
        driver.find("Stone")->show();
        driver.gaze("Stone");
        driver.wait(2.2f);
        EXPECT_EQ(driver.get<EventObject>("Stone")->isExecuted, row.stoneTakesGaze);

        // Idle has already run once, after Second, so only the difference tells what this start
        // logs.
        const int missingLines = Log::count(row.missingClip);
        driver.get<GameEvent>("Idle")->OnStartEvent();
        driver.step();
        EXPECT_EQ(Log::count(row.missingClip), missingLines + 1);
    }
}

}  // namespace
}  // namespace vq::app::event_graph
