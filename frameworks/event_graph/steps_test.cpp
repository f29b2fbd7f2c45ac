/*
 * Each test plays a small story, written as YAML text, through a Driver and looks at the scene it
 * leaves. The usual path is a stage and one step pasted together by the helpers, loaded with
 * driver.scene, stepped in time, then judged by an object called Flag that the last step switches
 * on. Tables of cases share one loop, and each pass builds its own Driver so that equally named
 * objects do not mix. The later tests call the events directly, to skip, end or destroy them half
 * way, and compare the default ways of the graph with those of an older copy.
 */
#include <gtest/gtest.h>

#include "common/ar/runtime_controllers.h"
#include "frameworks/event_graph/actions/flow.h"
#include "frameworks/event_graph/hands/grab.h"
#include "frameworks/event_graph/hands/pressables.h"
#include "tools/drive/driver.h"

namespace vq::app::event_graph {
namespace {

/// The dialog of the stories below.
const String lines = R"(
- assets:
    DataFile:
      Lines: <Dialog><Line><Index>1</Index><Character>로봇</Character><Portrait>true</Portrait><ShowText>true</ShowText><Caption>안녕하세요</Caption></Line></Dialog>
)";

/// A story that starts with its first step, and a flag that its step "Done" shows.
String story(const String& stage, const String& steps) {
    // The text is joined by position, so the indentation matters. The stage sits at the top level
    // beside Flag, while the steps must be indented by six spaces to count as children of Story.
    // Each steps text begins with a line break and ends without one, because the closing piece
    // brings its own before Done.
    return lines + stage + R"(
- Flag: {active: false}
- Story:
    use: story
    dialog: Lines
    children:
)" + steps +
           R"(
      - Done: {use: call, calls: Flag.show}
)";
}

/// A story of one step that shows the flag when it ends.
String oneStep(const String& stage, const String& step) {
    // Begin hands over to Act as soon as the scene starts, and Act hands over to Done. The step
    // text lands inside the braces of Act, so it must be a fragment such as "does: {...}" or
    // "when: {...}" with no comma at its end.
    return story(stage, R"(
      - Begin: {use: event, when: Trigger_Start, then: Act}
      - Act: {use: event, )" +
                            step + ", then: Done}");
}

/// A step on its stage, and what it leaves behind.
struct StepCase {
    // Used for the trace and for the message of a wait that runs out, so a failing row can be told
    // from its neighbours.
    const char* name;
    // Top level objects in YAML, each starting with "- " at the left edge, since the text is
    // pasted behind the shared dialog assets.
    const char* stage;
    const char* step;
    // Runs once the flag is up, on the same Driver that played the step, so it sees the final
    // state and not a motion on its way.
    std::function<void(Driver&)> check;
};

// Flag is loaded inactive and Done is the step that shows it, so an active flag means that the
// story ran through to its last step.
bool isFlagUp(Driver& driver) { return driver.find("Flag")->active(); }

void expectNear(Vec3 actual, Vec3 expected) {
    // Compares the distance between the points, not each axis, so a small error on all three axes
    // adds up. The limit of 0.02 leaves room for rounding, and the message prints where the object
    // really was.
    EXPECT_LT(distance(actual, expected), 0.02f) << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(EventGraph, EachMotionLeavesItsObjectWhereTheStorySays) {
    // The expected places can be worked out by hand. The moon, for instance, starts 3 in front of
    // the earth on the same x of 1, so half a turn about the vertical axis brings it from [1, 0,
    // 3] to [1, 0, -3].
    const List<StepCase> cases = {
        {"move to an object", "- Ball\n- Post: {position: [3, 0, 0]}",
         "does: {Action_MoveToObject: {targetReferenceTarget: Ball, moveToReferenceTarget: Post, moveSpeed: 6}}",
         [](Driver& driver) { expectNear(driver.find("Ball")->position(), {3, 0, 0}); }},
        {"teleport", "- Ball", "does: {Action_Teleport: {targetReference: Ball, teleportPosition: [0, 5, 0]}}",
         [](Driver& driver) { expectNear(driver.find("Ball")->position(), {0, 5, 0}); }},
        {"teleport the head over an object",
         "- Body: {children: [Area: {children: [Head: {tag: MainCamera, Camera: {}, position: [0.3, 1.6, -0.2]}]}]}\n"
         "- Pad: {position: [5, 0, 5], rotation: [0, 90, 0]}",
         "does: {Action_TeleportToObject: {targetReference: Body, teleportReference: Pad, teleportVrPlayArea: Area, "
         "useRelativeCameraTransform: true}}",
         [](Driver& driver) {
             // The body takes the place and the turn of the pad, while the area inside it shifts
             // by the opposite of the head's offset. The head at [0.3, 1.6, -0.2] plus the area at
             // [-0.3, -1.6, 0.2] gives zero, so the head itself ends on the pad's point.
             expectNear(driver.find("Body")->position(), {5, 0, 5});
             expectNear(driver.find("Area")->localPosition(), {-0.3f, -1.6f, 0.2f});
             EXPECT_NEAR(driver.find("Body")->euler().y, 90, 0.1);
         }},
        {"turn round a point past a whole turn", "- Wheel: {position: [2, 0, 0]}",
         "does: {Action_RotateAround: {targetReference: Wheel, centerTarget: [0, 0, 0], rotateSpeed: 90, "
         "rotateAngleTo: [0, 450, 0]}}",
         [](Driver& driver) {
             // A target of 450 degrees is one whole turn and 90 more, so the angle reads 90 at the
             // end. The wheel started 2 along x, and after that last quarter it lies 2 along z.
             // The sign of z is left open, hence the absolute value.
             const Ref<Node> wheel = driver.find("Wheel");
             EXPECT_NEAR(wheel->euler().y, 90, 0.1);
             EXPECT_NEAR(wheel->position().x, 0, 0.05);
             EXPECT_NEAR(std::abs(wheel->position().z), 2, 0.05);
         }},
        {"turn round an object", "- Earth: {position: [1, 0, 0]}\n- Moon: {position: [1, 0, 3]}",
         "does: {Action_RotateAroundObject: {targetReference: Moon, centerReference: Earth, upVector: [0, 1, 0], "
         "rotateSpeed: 90, rotateAngleTo: [0, 180, 0]}}",
         [](Driver& driver) { expectNear(driver.find("Moon")->position(), {1, 0, -3}); }},
        {"look at an object", "- Eye\n- Ball: {position: [4, 0, 0]}",
         "does: {Action_LookAt: {targetReference: Eye, lookTargetReference: Ball}}",
         [](Driver& driver) { expectNear(driver.find("Eye")->forward(), Vec3::right); }},
        {"join a parent", "- Box: {position: [1, 2, 3]}\n- Ball",
         "does: {Action_SetParent: {targetReference: Ball, parentReference: Box, resetLocalPosition: true}}",
         [](Driver& driver) {
             // Both halves are needed: the new parent alone would not show that the local position
             // was reset. With a local position of zero the ball lies exactly where the box is.
             EXPECT_EQ(driver.find("Ball")->parent(), driver.find("Box"));
             expectNear(driver.find("Ball")->position(), {1, 2, 3});
         }},
    };
    // The slowest row turns 450 degrees at a speed of 90, about five seconds, so the limit of ten
    // leaves a wide margin. The check must come after the wait, because before it the object is
    // still moving.
    for (const StepCase& row : cases) {
        SCOPED_TRACE(row.name);
        Driver driver;
        driver.scene(oneStep(row.stage, row.step), {"event_graph"});
        driver.waitFor([&] { return isFlagUp(driver); }, row.name, 10);
        row.check(driver);
    }
}

// Four steps play one after the other over a looping song: a flat sound, one at a point, one at an
// object, and then the fade. What was heard is gathered while the story runs, since the short
// clips are gone by its end.
TEST(EventGraph, SoundsPlayInTurnAndAFadeSilencesTheMusic) {
    Driver driver;
    driver.scene(R"(
- assets: {AudioClip: {Beep: {tone: 440, length: 0.3}, Buzz: {tone: 220, length: 0.3}, Hum: {tone: 330, length: 0.3},
                       Song: {music: Calm}}}
- Radio: {AudioSource: {clip: Song, loop: true, playOnWake: true}}
- Bell: {position: [0, 0, 4]}
- Flag: {active: false}
- Story:
    use: story
    children:
      - Flat: {use: event, when: Trigger_Start, does: {Action_PlayAudio2D: {audioCLip: Beep, volume: 0.5}}, then: Near}
      - Near: {use: event, does: {Action_PlayAudio3DAtPosition: {audioCLip: Buzz, position: [1, 2, 3]}}, then: AtBell}
      - AtBell: {use: event, does: {Action_PlayAudio3DAtObject: {audioCLip: Hum, targetReference: Bell}}, then: Quiet}
      - Quiet: {use: event, does: {Action_SetAudioVolume: {audioReference: Radio, volume: 0, time: 0.5}}, then: Done}
      - Done: {use: call, calls: Flag.show}
)",
                 {"event_graph"});
    // Holds each clip name once, in the order in which it was first heard.
    List<String> heard;
    driver.waitFor(
        [&] {
            // The condition doubles as a probe: it runs again and again during the wait and notes
            // what sounds at that moment. Looking once at the end would miss the beeps, which last
            // only 0.3 seconds.
            for (const Shared<AudioClip>& clip : AudioSource::sounding()) {
                // A clip sounds over many looks and the song loops, so without this test the list
                // would fill with repeats and the comparison of the order would fail.
                if (!heard.contains(clip->name())) heard.add(clip->name());
            }
            return isFlagUp(driver);
        },
        "the end of the sounds", 5);
    // The song comes first because it plays on wake, before the steps get their turn. The other
    // three follow the order of the story.
    EXPECT_EQ(heard, List<String>({"Song", "Beep", "Buzz", "Hum"}));
    const Ref<AudioSource> radio = driver.get<AudioSource>("Radio");
    // The fade does more than lower the volume to 0: it also stops the source, although the song
    // is set to loop.
    EXPECT_FALSE(radio->isPlaying());
    EXPECT_EQ(radio->volume, 0);
    // The flat sound plays from a source on the step's own node, with a blend of 0 so that its
    // place does not matter, and at the volume the step asked for.
    EXPECT_EQ(driver.get<AudioSource>("Flat")->spatialBlend, 0);
    EXPECT_EQ(driver.get<AudioSource>("Flat")->volume, 0.5f);
    // A sound at a point gets a child object of the step as its carrier, and that child must stand
    // on the given point.
    expectNear(driver.find("Near/AudioObject")->position(), {1, 2, 3});
    // A sound at an object plays from a source on that object, fully placed in space.
    EXPECT_EQ(driver.get<AudioSource>("Bell")->spatialBlend, 1);
}

// The steps up to Arm end by themselves and run through in a row. Spin then holds the story until
// the fan is clicked, which splits the test into what is true before the click and what is true
// after it.
TEST(EventGraph, FlowStepsSpawnHandOverSwitchSpinAndScan) {
    Driver driver;
    driver.scene(R"(
- {use: theme/stage, camera: false}
- Main Camera:
    tag: MainCamera
    position: [0, 2.4, -5.6]
    rotation: [14, 0, 0]
    Camera: {}
    ScannerEffect: {ScannerOrigin: ., EffectMaterial: {shader: ScanWave}}
- prototypes: [Crate: {shape: cube, scale: 0.2}]
- Fan: {shape: cube, position: [0, 0.5, 0]}
- Area: {TeleportArea: {others: ~}}
- Tool: {Collider: {isTrigger: true}, Interactive_ActionObject: {others: ~}}
- Flag: {active: false}
- Story:
    use: story
    children:
      - First: {use: event, when: Trigger_Start, does: {Action_SpawnObject: {prefab: Crate, pos: [1, 0, 0]}}, then: Pass}
      - Pass: {use: event, does: {Action_PlayEvent: {targetReference: Second}}, then: Drop}
      - Second: {use: event, does: {Action_SpawnObject: {prefab: Crate, pos: [2, 0, 0]}}}
      - Drop: {use: event, does: {Action_DespawnObject: {spawnGameEvent: Second}}, then: Allow}
      - Allow: {use: event, does: {Action_SetTeleportArea: {activateReference: Area, isActive: true}}, then: Arm}
      - Arm: {use: event, does: {Action_InteractiveActionEnable: {actionReference: Tool, isEnableAction: true}}, then: Spin}
      - Spin:
          use: event
          when: {Trigger_Click: {clickObject: Fan, camera: Main Camera}}
          does: {Action_Rotate: {targetReference: Fan, axis: [0, 1, 0], rotateSpeed: 90}}
          then: Scan
      - Scan: {use: event, does: {Action_ScanRader: {scanner: Main Camera, scanMaxDistance: 25}}, then: Done}
      - Done: {use: call, calls: Flag.show}
)",
                 {"event_graph"});
    // Time for the steps before Spin to finish, and for the fan to turn by an angle that can be
    // measured.
    driver.wait(0.5f);
    // Crates are found by a part of their name, since a spawned copy need not carry the bare name
    // of its prototype. Inactive ones are left out, so a crate that was switched off does not
    // count.
    const List<Ref<Node>> crates =
        findAllNodes().where([](Ref<Node> node) { return contains(node->name(), "Crate") && node->active(); });
    ASSERT_EQ(crates.size(), 1) << "only the latest spawn of the other event goes back";
    // First put its crate at x 1 and Second put one at x 2. Drop names Second, so the crate at x 1
    // has to be the survivor.
    expectNear(crates[0]->position(), {1, 0, 0});
    EXPECT_TRUE(driver.get<TeleportArea>()->canTeleport);
    EXPECT_TRUE(driver.get<Interactive_ActionObject>()->isEnableAction);

    // At a speed of 90 the half second gives at most about 45 degrees. The bound of 20 allows for
    // the time the earlier steps took, and the angle is still far from wrapping round at 360.
    const float turned = driver.find("Fan")->euler().y;
    EXPECT_GT(turned, 20) << "the fan spins while it waits for the click";
    driver.tap("Fan");
    driver.wait(0.3f);
    EXPECT_FALSE(isFlagUp(driver)) << "the scan takes half a second";
    // Read after the click but before the scan is over, and compared without tolerance at the end.
    // Any further turn of the fan during the scan would show up as a difference.
    const float stopped = driver.find("Fan")->euler().y;
    driver.waitFor([&] { return isFlagUp(driver); }, "the end of the scan", 1);
    EXPECT_EQ(driver.find("Fan")->euler().y, stopped);
}

// The story passes through three kinds of waiting, and the test meets them one at a time: the
// door's animation reaches a frame, the cup is grabbed, and the hand uses the tool while the
// dialog line is on show.
TEST(EventGraph, TriggersWaitForAFrameAGrabAndAToolWithTheLineShown) {
    Driver driver;
    // Recording has to begin before the scene loads, because the message counted below is written
    // when the animation trigger starts.
    Log::record();
    driver.scene(story(R"(
- Head: {use: head}
- DialogPoint: {position: [0, 0, 3]}
- Door: {Animator: {Swing: {length: 1, loop: true, keys: {y: [0, 2]}}}}
- Hand:
    tag: Hand
    position: [9, 0, 0]
    Collider: {boxSize: 0.1}
    Animator: {Idle: {}, parameters: {ActionType: 0, Action: false}}
    VRControllerEvent: {eventType: Action}
    VRHand: {grabPoint: .}
- Cup: {position: [0, 0, -9], Interactive_GrabObject: {grabTarget: ., others: ~}}
- Tool: {position: [0, 0, 2], Collider: {isTrigger: true, boxSize: 0.5}, Interactive_ActionObject: {others: ~}}
)",
                       R"(
      - Begin: {use: event, when: Trigger_Start, then: Peak}
      - Peak:
          use: event
          when: {Trigger_AnimationFrame: {targetReference: Door, clipName: Swing, actionFrame: 15}}
          then: Take
      - Take:
          use: event
          when: {Trigger_WaitGrabObject: {waitingGrabReferenceTarget: Cup}}
          does: {Action_Teleport: {targetReference: Flag, teleportPosition: [0, 7, 0]}}
          then: Use
      - Use:
          use: event
          when: {Trigger_WaitActionObject: {waitingActionReferenceTarget: Tool, watingWithAction: true}}
          does: {Action_Dialog: {Index: 1, posTarget: DialogPoint, useInputEffect: true, inputEffectDelay: 0.01}}
          then: Done)"),
                 {"event_graph"});
    const auto hand = driver.get<VRHand>();
    // One press is a down and an up. Each is followed by some time, so that the steps in between
    // can see the button held and then released.
    const auto press = [&] {
        for (const bool isDown : {true, false}) {
            hand->controllerEvent->OnControllerEvent_Trigger_Pressed(isDown);
            driver.wait(0.1f);
        }
    };
    // Take starts when Peak ends, so the moment it plays is the moment the frame trigger fired.
    driver.waitFor([&] { return driver.get<GameEvent>("Take")->IsPlaying(); }, "the frame", 2);
    // The swing lifts the door from 0 to 2 in one second, so y 1 is its middle. Frame 15 falling
    // there means that the one second clip counts as 30 frames.
    EXPECT_NEAR(driver.find("Door")->position().y, 1, 0.1) << "fired half way through the swing";
    // The message comes from the start of the trigger and not from its updates, so it must appear
    // once however long the wait lasts.
    EXPECT_EQ(Log::count("targetClip 찾음 : Swing"), 1);

    driver.wait(0.2f);
    // The callback is called directly and the checks follow without a step in between. The grab
    // therefore has to fire the trigger, run the teleport and end the event all within this one
    // call.
    driver.get<Interactive_GrabObject>("Cup")->SendGrabCallBack(true);
    expectNear(driver.find("Flag")->position(), {0, 7, 0});
    EXPECT_FALSE(driver.get<GameEvent>("Take")->IsPlaying()) << "the action ended the event with the grab";

    driver.until("안녕하세요", 1);
    // The hand waited far off at x 9. Now it is set into the tool's trigger collider at [0, 0, 2],
    // which brings the two together but presses nothing yet.
    hand->node().setPosition({0, 0, 2});
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Line")) << "a typed line without a close time waits for the tool";
    // Being inside the tool for a whole second is not enough to finish the step; it takes the
    // button as well.
    EXPECT_FALSE(isFlagUp(driver));
    press();
    driver.waitFor([&] { return isFlagUp(driver); }, "the flag", 1);
    EXPECT_FALSE(driver.isVisible("Line"));
}

/// A step that lacks its object, text or list is passed over: the story goes on where the step can end by itself.
TEST(EventGraph, AStepWithoutItsObjectIsPassedOver) {
    // The ends field says whether the flag is expected. It is true where a step with nothing to
    // work on finishes at once, and false where the step goes on waiting for something that cannot
    // come.
    struct Case {
        const char* name;
        const char* step;
        bool ends;
    };
    // The references are missing in different ways: empty, naming an object that does not exist,
    // or naming one without the needed component. Each must be survived, whichever result the row
    // expects.
    const List<Case> cases = {
        {"teleport area", "does: {Action_SetTeleportArea: {activateReference: Nobody, isActive: true}}", true},
        {"action object", "does: {Action_InteractiveActionEnable: {actionReference: Nobody, isEnableAction: true}}",
         true},
        {"scanner", "does: {Action_ScanRader: {scanner: ~, scanMaxDistance: 5}}", true},
        {"prefab", "does: {Action_SpawnObject: {prefab: ~}}", true},
        {"path of one anchor", "does: {Action_MoveByBezierCurve: {targetReference: Nobody, bezierReference: Dot}}",
         true},
        {"dialog place", "does: {Action_Dialog: {Index: 1, posTarget: {id: nowhere}, closeDialogTime: 0.1}}", true},
        {"map object", "does: {Action_CustomFunction: {quorraEvent: Thing.OnClick}}", true},
        {"spawn event", "does: {Action_DespawnObject: {spawnGameEvent: ~}}", false},
        {"animator", "does: {Action_PlayAnimation: {targetAnimatorReference: {id: nowhere}, targetAnimator: ~}}",
         false},
        {"branch condition", "when: {Trigger_Branch: {SuccessEvent: ~, FailEvent: ~}}", false},
        {"click object", "when: {Trigger_Click: {clickObject: ~, camera: ~}}", false},
        {"button", "when: {Trigger_UIButton: {linkButton: ~}}", false},
        {"tool", "when: {Trigger_WaitActionObject: {watingWithAction: true}}", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Driver driver;
        // One stage serves all rows. Nobody has no components, Dot is a path with a single anchor
        // and so has no stretch to follow, and Thing lists an object to switch on that cannot be
        // found.
        driver.scene(oneStep(R"(
- Head: {use: head}
- DialogPoint
- Nobody
- Dot: {BezierPath: {anchors: [[[0, 0, 0], [1, 0, 0]]]}}
- Thing: {EventObject: {ActivateMapObj: [{id: nowhere}], DeactivateMapObj: [], executeEvent: ~, eventRoot: ~,
                        others: ~}}
)",
                             row.step),
                     {"event_graph"});
        // Long enough for each row that can end, including the dialog, which closes after 0.1
        // seconds. For the waiting rows it shows that the flag has stayed down.
        driver.wait(0.5f);
        EXPECT_EQ(isFlagUp(driver), row.ends);
    }
}

}  // namespace
}  // namespace vq::app::event_graph

namespace vq::app::event_graph {
namespace {

// One scene holds every kind of event object, and the spawned things serve as counters: chips for
// clicks and gazes, beads for the clock. The counts build on each other, so the parts of this test
// cannot be reordered freely.
TEST(EventGraph, EventObjectsAnswerGazeClicksAndTime) {
    Driver driver;
    driver.scene(R"(
- Head: {use: head}
- prototypes: [Chip: {shape: sphere, scale: 0.05}, Bead: {shape: cube, scale: 0.05}]
- Lamp:
    tag: EventObject
    shape: sphere
    collider: sphere
    position: [-2, 0, 4]
    EventObject: {executeEvent: Tick, eventRoot: ~, autoDeactiveSelf: false, others: ~}
- Orb:
    tag: EventObject
    shape: sphere
    collider: sphere
    position: [2, 0, 4]
    LaserEventObject: {enterEvent: Light, exitEvent: Dark, executeEvent: ~, eventRoot: ., others: ~}
- Glow: {active: false}
- Bot:
    tag: EventObject
    shape: cube
    collider: box
    position: [0, 1.5, 4]
    EventObject: {executeEvent: ~, eventRoot: ., hand: Finger, handPoint: Tip, others: ~}
- Tip: {position: [0, 1.2, 3.5]}
- Finger: {shape: capsule, scale: 0.1, active: false}
- Box: {DragEventObject: {dragObject: Handle, activateObject: ~, ActivateMapObj: [Sign], DeactivateMapObj: [Sign],
                          executeEvent: Tack, eventRoot: ~, others: ~}}
- Handle: {active: false}
- Sign
- Clock: {EventObject: {executeEvent: Tock, eventRoot: ~, others: ~}, AutoExecuteEvent: {eventObject: Clock, executeTime: 1}}
- Story:
    use: story
    children:
      - Poke: {use: call, when: Trigger_Start, calls: [Box.OnClick, Box.OnClick]}
      - Tick: {use: event, does: {Action_SpawnObject: {prefab: Chip}}}
      - Tack: {use: event, does: {Action_SpawnObject: {prefab: Chip}}}
      - Tock: {use: event, does: {Action_SpawnObject: {prefab: Bead}}}
      - Light: {use: call, calls: Glow.show}
      - Dark: {use: call, calls: Glow.hide}
)",
                 {"event_graph"});
    // Counts active nodes whose name contains the given text, so that spawned copies are found as
    // well.
    const auto count = [](const char* name) {
        return findAllNodes()
            .where([&](Ref<Node> node) { return contains(node->name(), name) && node->active(); })
            .size();
    };
    // By now Poke has clicked the box twice in a row. The one chip that follows comes from Tack.
    driver.wait(0.5f);
    EXPECT_TRUE(driver.find("Handle")->active());
    EXPECT_FALSE(driver.find("Sign")->active()) << "listed to switch on and off, it ends off";
    EXPECT_EQ(count("Chip"), 1) << "a click executes once";

    // Half a second has gone by and the clock is due after one, so it must not have executed yet.
    // The next wait takes the time to 1.2 seconds, which leaves about 0.2 seconds of frames to
    // spawn beads in.
    EXPECT_EQ(count("Bead"), 0);
    driver.wait(0.7f);
    const int beads = count("Bead");
    EXPECT_GT(beads, 5) << "once due, the clock executes in every frame while it is enabled";
    // Disabling has to stop the clock at once, which is why the count taken just before must still
    // hold after more time.
    driver.get<EventObject>("Clock")->SetDisable();
    driver.wait(0.2f);
    EXPECT_EQ(count("Bead"), beads);

    // The device is loaded first and given a step of its own before stereo is switched on. The
    // gazes below depend on this mode.
    Stereo::loadDevice("cardboard");
    driver.step();
    Stereo::setEnabled(true);
    driver.gaze("Lamp");
    driver.wait(1);
    // The dwell takes two seconds, so after one the gauge is about half full. The bound of 0.4
    // allows for the frames it takes to begin.
    EXPECT_GT(driver.get<Image>("Gauge")->fillAmount(), 0.4f);
    driver.wait(3.3f);
    // The gaze has now lasted 4.3 seconds and fired at about 2 and 4. With the chip from the box
    // that makes 3, and the next would come only at 6.
    EXPECT_EQ(count("Chip"), 3) << "a steady gaze executes every two seconds";

    // The orb reacts as soon as the gaze enters or leaves it, without a dwell: looking at it shows
    // the glow, and looking back at the lamp hides it.
    driver.gaze("Orb");
    driver.wait(0.1f);
    EXPECT_TRUE(driver.find("Glow")->active());
    EXPECT_LT(driver.get<Image>("Gauge")->fillAmount(), 0.1f) << "the dwell starts again on the orb";
    driver.gaze("Lamp");
    driver.wait(0.1f);
    EXPECT_FALSE(driver.find("Glow")->active());

    driver.gaze("Bot");
    // Just past the dwell of two seconds, so the execution has begun but its press is not over.
    driver.wait(2.1f);
    EXPECT_TRUE(driver.isVisible("Finger")) << "the hand presses for a second";
    EXPECT_EQ(driver.find("Finger")->parent(), driver.find("Tip"));
    // The bot must outlast the press. It goes away only when the hand is done, and the hand goes
    // with it.
    EXPECT_TRUE(driver.isVisible("Bot"));
    driver.untilHidden("Bot", 1.2f);
    EXPECT_FALSE(driver.find("Finger")->active());
}

}  // namespace
}  // namespace vq::app::event_graph

namespace vq::app::event_graph {
namespace {

// A waiting trigger adds itself to the end callbacks of another event. If its own node goes away
// first, that entry has to go too, or the other event would later call something that no longer
// exists.
TEST(EventGraph, AWaitThatIsDestroyedStopsListening) {
    Driver driver;
    driver.scene(story("", R"(
      - Bell: {use: event}
      - Wait: {use: event, when: {Trigger_WaitingEvent: {waitingEvent: Bell}}, then: Done}
      - Begin: {use: event, when: Trigger_Start, then: Wait})"),
                 {"event_graph"});
    driver.wait(0.1f);
    const Ref<GameEvent> bell = driver.get<GameEvent>("Bell");
    // Makes sure that the wait really was listening. Without this the empty list below would prove
    // nothing.
    EXPECT_FALSE(bell->endCallBackEvent.empty());
    // Destroyed at once and not at the end of the frame, so the list can be checked on the very
    // next line.
    driver.find("Wait")->destroyNow();
    EXPECT_TRUE(bell->endCallBackEvent.empty());
    // Runs the bell with its waiter gone. The flag must stay down, because the way to Done led
    // through the destroyed step.
    bell->OnStartEvent();
    driver.wait(0.1f);
    EXPECT_FALSE(isFlagUp(driver));
}

}  // namespace
}  // namespace vq::app::event_graph

namespace vq::app::event_graph {
namespace {

// The speeds and times are chosen so that no step could finish alone: 3 units at 0.1 would take 30
// seconds, and 90 degrees at 5 would take 18. Whatever stands in its final place must have been
// put there by the skip.
TEST(EventGraph, ASkipPutsTheWorkInItsFinalState) {
    const List<StepCase> cases = {
        {"move to an object", "- Ball\n- Post: {position: [3, 0, 0]}",
         "does: {Action_MoveToObject: {targetReferenceTarget: Ball, moveToReferenceTarget: Post, moveSpeed: 0.1}}",
         [](Driver& driver) { expectNear(driver.find("Ball")->position(), {3, 0, 0}); }},
        {"follow a path", "- Ball\n- Road: {BezierPath: {anchors: [[[0, 0, 0], [1, 0, 0]], [[4, 0, 2], [0, 0, 1]]]}}",
         "does: {Action_MoveByBezierCurve: {targetReference: Ball, bezierReference: Road, moveSpeed: 0.1}}",
         [](Driver& driver) { expectNear(driver.find("Ball")->position(), {4, 0, 2}); }},
        {"turn round a point", "- Wheel: {position: [2, 0, 0]}",
         "does: {Action_RotateAround: {targetReference: Wheel, rotateSpeed: 5, rotateAngleTo: [0, 90, 0]}}",
         [](Driver& driver) { EXPECT_NEAR(driver.find("Wheel")->euler().y, 90, 0.1); }},
        {"wait for a contact", "- Ball: {collider: box}\n- Gate: {position: [4, 0, 0], Collider: {isTrigger: true}}",
         "when: {Trigger_ColliderEnter: {triggerReference: Ball, targetReference: Gate}}",
         [](Driver& driver) { expectNear(driver.find("Ball")->position(), {4, 0, 0}); }},
        {"fade a sound",
         "- assets: {AudioClip: {Song: {music: Calm}}}\n- Radio: {AudioSource: {clip: Song, loop: true, playOnWake: "
         "true}}",
         "does: {Action_SetAudioVolume: {audioReference: Radio, volume: 0.2, time: 10}}",
         [](Driver& driver) {
             // The fade would need ten seconds to reach 0.2. A skip sets that volume exactly and
             // stops the source, even though the volume it ends on is not zero.
             const Ref<AudioSource> radio = driver.get<AudioSource>("Radio");
             EXPECT_EQ(radio->volume, 0.2f);
             EXPECT_FALSE(radio->isPlaying());
         }},
        {"say a line", "- Head: {use: head}\n- DialogPoint: {position: [0, 0, 3]}",
         "does: {Action_Dialog: {Index: 1, posTarget: DialogPoint, useInputEffect: true, inputEffectDelay: 0.01}}",
         [](Driver& driver) { EXPECT_FALSE(driver.isVisible("안녕하세요")); }},
    };
    for (const StepCase& row : cases) {
        SCOPED_TRACE(row.name);
        Driver driver;
        driver.scene(oneStep(row.stage, row.step), {"event_graph"});
        // Lets Act start and get under way, so that the skip meets a step in the middle of its
        // work.
        driver.wait(0.3f);
        // If the step had already ended, the rest would pass without testing a skip, so the test
        // stops here.
        ASSERT_FALSE(isFlagUp(driver));
        // The flag is up shortly afterwards, so a skip with true also lets the story go on to the
        // next step.
        driver.get<GameEvent>("Act")->SkipEvent(true);
        driver.wait(0.1f);
        EXPECT_TRUE(isFlagUp(driver));
        row.check(driver);
    }
}

}  // namespace
}  // namespace vq::app::event_graph

namespace vq::app::event_graph {
namespace {

TEST(EventGraph, APathMeasuredInUnitsStartsOnItsFirstPointAndFacesTheWay) {
    // Two anchors on the x axis with their second values along it as well, which makes a straight
    // road of 4 units from the origin.
    const String road = "- Road: {BezierPath: {anchors: [[[0, 0, 0], [1, 0, 0]], [[4, 0, 0], [1, 0, 0]]]}}\n";
    struct Row {
        const char* name;
        const char* options;
        float yawAtHalf;  ///< degrees after half a second; the ball starts facing back, at 180
    };
    // The road runs along x, which is a yaw of 90. A ball that follows the direction turns to it
    // from 180, and one with both turning options off keeps its 180.
    for (const Row& row :
         List<Row>{{"turning", "", 90}, {"without turning", ", useFollowRot: false, useInitailizeRot: false", 180}}) {
        SCOPED_TRACE(row.name);
        Driver driver;
        // The ball is placed far off at [9, 9, 9], so it can only be on the road later if
        // startsOnPath put it there. The options are pasted into the braces and therefore begin
        // with their own comma.
        driver.scene(oneStep(road + "- Ball: {position: [9, 9, 9], rotation: [0, 180, 0]}",
                             String("does: {Action_MoveByBezierCurve: {targetReference: Ball, bezierReference: Road, "
                                    "moveSpeed: 2, startsOnPath: true") +
                                 row.options + "}}"),
                     {"event_graph"});
        driver.wait(1.0f);
        const Ref<Node> ball = driver.find("Ball");
        EXPECT_NEAR(ball->position().x, 1.6, 0.4);  // 2 units a second for about 0.8 s of travel so far
        EXPECT_NEAR(ball->position().y, 0, 0.01);
        EXPECT_NEAR(ball->euler().y, row.yawAtHalf, 1);
        // The whole road takes 2 seconds at a speed of 2. After one second the step must still be
        // running, and after 2.5 it must be over.
        EXPECT_FALSE(isFlagUp(driver));
        driver.wait(1.5f);
        EXPECT_TRUE(isFlagUp(driver));
        expectNear(ball->position(), {4, 0, 0});
    }
}

// Played or skipped, the turn has to end on the same angles, and these are meant relative to the
// parent. The arm's own 90 degrees tell local and world angles apart.
TEST(EventGraph, ALocalTurnReachesItsAnglesUnderATurnedParent) {
    for (const bool skips : {false, true}) {
        SCOPED_TRACE(skips ? "skipped" : "played");
        Driver driver;
        driver.scene(oneStep("- Arm: {rotation: [0, 90, 0], children: [Hand: {}]}",
                             "does: {Action_RotateTowards: {targetReference: Hand, rotateAngleTo: [0, -45, 0], "
                             "rotateSpeed: 90, isLocal: true}}"),
                     {"event_graph"});
        if (skips) {
            // The turn of 45 degrees at a speed of 90 takes half a second, so the skip comes in
            // the middle of it.
            driver.wait(0.1f);
            driver.get<GameEvent>("Act")->SkipEvent(true);
        }
        driver.wait(1.0f);
        EXPECT_TRUE(isFlagUp(driver));
        // Angles read back in the range from 0 to 360, so -45 becomes 315. With the 90 of the arm
        // that makes 405, which is 45 in the world.
        EXPECT_NEAR(driver.find("Hand")->localEuler().y, 315, 0.01);
        EXPECT_NEAR(driver.find("Hand")->euler().y, 45, 0.01);
    }
}

// Two steps wait for the same start of Ride, and each claims it. One start may let only one of
// them go on; the other needs a start of its own.
TEST(EventGraph, AWaiterThatClaimsTheStartLeavesTheNextWaiterWaiting) {
    Driver driver;
    driver.scene(R"(
- FirstDone: {active: false}
- SecondDone: {active: false}
- Ride: {use: story, isAutoStart: false, children: [Go: {use: event, when: Trigger_Start}]}
- Story:
    use: story
    children:
      - Begin: {use: event, when: Trigger_Start, then: [First, Second]}
      - First:
          use: event
          does: {Action_PlayEventPlayer: {targetReference: Ride, isWatingPlaying: true, claimsStart: true}}
          then: ShowFirst
      - ShowFirst: {use: call, calls: FirstDone.show}
      - Second:
          use: event
          does: {Action_PlayEventPlayer: {targetReference: Ride, isWatingPlaying: true, claimsStart: true}}
          then: ShowSecond
      - ShowSecond: {use: call, calls: SecondDone.show}
)",
                 {"event_graph"});
    const Ref<GameEventPlayer> ride = driver.get<GameEventPlayer>("Ride");
    driver.wait(0.5f);
    // Exactly one of the two is done. Which one depends on the order of the updates, and the test
    // leaves that open.
    EXPECT_TRUE(driver.find("FirstDone")->active() != driver.find("SecondDone")->active());
    EXPECT_FALSE(ride->checkStartEventPlayer);  // taken by the one that went

    // A second start serves the waiter that is left, and what the first one showed stays shown.
    ride->EventPlayerStart();
    driver.wait(0.5f);
    EXPECT_TRUE(driver.find("FirstDone")->active());
    EXPECT_TRUE(driver.find("SecondDone")->active());
}

TEST(EventGraph, LoadingTheStartSceneTakesTheCameraOutOfTheViewer) {
    // The step loads Nowhere in both passes. In the first pass that is also the scene before which
    // the viewer is left, and in the second it is not, so only the first may switch the mode off.
    for (const char* before : {"Nowhere", "SelectModeStart"}) {
        SCOPED_TRACE(before);
        Driver driver;
        // A static flag, so it is set before the scene loads and does not depend on the objects in
        // it.
        CalderController::isVR = true;
        driver.scene(
            oneStep("- ARCamera: {CalderController: {}}",
                    String("does: {Action_LoadLevel: {loadLevelAsync: Nowhere, leaveViewerBefore: ") + before + "}}"),
            {"event_graph"});
        driver.wait(0.2f);
        EXPECT_EQ(CalderController::isVR, String(before) != "Nowhere");
        // The flag outlives the Driver. Left on, it would carry over into the next pass and into
        // other tests.
        CalderController::isVR = false;
    }
}

}  // namespace
}  // namespace vq::app::event_graph

namespace vq::app::event_graph {
namespace {

// The same scene and the same calls run twice, first with the default ways and then with those of
// an older copy. Each expectation is written in terms of the row, so a single line covers both
// behaviours.
TEST(EventGraph, AnOlderCopyOfTheGraphKeepsItsOwnWays) {
    struct Row {
        // YAML that is pasted into the EventGraphCopy of the scene; empty braces keep the
        // defaults.
        const char* ways;
        bool logsSteps;
        bool stepsAfterEnd;  ///< an event that its group leaves playing still moves its box
        bool anyCollider;
        bool plainBalloon;
    };
    const Row rows[] = {
        {"{}", true, false, false, false},
        {"{logsSteps: false, checksStarted: false, meetsAnyCollider: true, plainBalloon: true}", false, true, true,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ways);
        Driver driver;
        driver.scene(lines + "- Copy: {EventGraphCopy: {ways: " + row.ways + R"(}}
- Head: {use: head}
- DialogPoint: {position: [0, 0, 3]}
- Box
- Ball: {collider: box}
- Stone: {collider: box, position: [0, 0, -4]}
- Gate: {position: [4, 0, 0], Collider: {isTrigger: true}}
- Floor: {shape: cube, size: [4, 1, 4], collider: box, position: [-20, 0, 0]}
- Crate: {collider: box, position: [-20, 3, 0], RigidBody: {}}
- Door: {Animator: {Swing: {length: 1, loop: true}}}
- Story:
    use: story
    dialog: Lines
    children:
      - Walk: {use: event, does: {Action_MoveTo: {targetReference: Box, moveTo: [10, 0, 0], moveSpeed: 1}}, group: Other}
      - Other: {use: event}
      - Touch: {use: event, when: {Trigger_ColliderEnter: {triggerReference: Ball, targetReference: Gate}}}
      - Land: {use: event, when: {Trigger_ColliderEnter: {triggerReference: Ball, targetReference: Floor}}}
      - Say: {use: event, does: {Action_Dialog: {Index: 1, posTarget: DialogPoint, closeDialogTime: 5}}}
      - Lost: {use: event, when: {Trigger_WaitingEvent: {waitingEvent: ~}}}
      - Peak: {use: event, when: {Trigger_AnimationFrame: {targetReference: Door, clipName: Open, actionFrame: 1}}}
      - Hidden: {use: event, active: false}
)",
                     {"event_graph"});
        const auto event = [&](const char* name) { return driver.get<GameEvent>(name); };
        // Started first, so that it is already listening while the crate falls from y 3 to the
        // floor. It names the ball, which never goes there, so only a copy that accepts any
        // collider can end it.
        event("Land")->OnStartEvent();

        event("Walk")->OnStartEvent();
        driver.wait(0.3f);
        event("Walk")->OnEndEvent(true);
        // The event has ended and the box has gone about 0.3 units. If its steps still run, it
        // covers about as much again in the next wait, well over the margin of 0.1; otherwise it
        // stays put.
        const float stopped = driver.find("Box")->position().x;
        driver.wait(0.3f);
        EXPECT_EQ(driver.find("Box")->position().x > stopped + 0.1f, row.stepsAfterEnd);

        event("Touch")->OnStartEvent();
        // The stone is not the collider that Touch names. It enters the gate to see whether a
        // stranger is enough.
        driver.find("Stone")->setPosition({4, 0, 0});
        driver.wait(0.1f);
        EXPECT_EQ(event("Touch")->IsPlaying(), !row.anyCollider) << "another collider in the gate";
        // Where the stone has already ended the event, it is started again, so that both rows skip
        // an event that is playing.
        if (!event("Touch")->IsPlaying()) event("Touch")->OnStartEvent();
        event("Touch")->SkipEvent(true);
        driver.wait(0.1f);
        EXPECT_FALSE(event("Touch")->IsPlaying());
        EXPECT_EQ(driver.find("Ball")->position().x, row.anyCollider ? 0 : 4) << "a skip moves the ball to the gate";
        // About 0.8 seconds have passed since Land began, time enough for the crate to drop. The
        // order of the calls above is part of this result.
        EXPECT_EQ(event("Land")->IsPlaying(), !row.anyCollider) << "the crate has fallen on the floor";

        // A close time of 5 keeps the line open well past the check, so a missing text means that
        // it was not shown and not that it has already closed.
        event("Say")->OnStartEvent();
        driver.wait(0.3f);
        EXPECT_EQ(driver.isVisible("안녕하세요"), !row.plainBalloon) << "a line that is not typed";
        EXPECT_EQ(driver.isVisible("로봇"), !row.plainBalloon);

        // The log is shared and keeps growing, so the counts are taken just before the calls and
        // only the increase is judged.
        const int lost = Log::count("Lost"), missing = Log::count("targetClip"), hidden = Log::count("Hidden");
        event("Lost")->OnStartEvent();
        // The door has no clip called Open, so the trigger reports a missing clip as it starts,
        // provided the copy logs its steps.
        event("Peak")->OnStartEvent();
        event("Hidden")->OnEndEvent(true);
        EXPECT_EQ(Log::count("Lost") > lost, row.logsSteps);
        EXPECT_EQ(Log::count("targetClip") > missing, row.logsSteps);
        EXPECT_EQ(Log::count("Hidden") > hidden, row.logsSteps);
    }
}

// The counterpart to the untyped line above: a plain balloon does show a line when it is typed out
// letter by letter.
TEST(EventGraph, AnOlderBalloonTypesItsLineAndEndsAsSoonAsItIsWhole) {
    Driver driver;
    driver.scene(lines + R"(
- Copy: {EventGraphCopy: {ways: {plainBalloon: true}}}
- Head: {use: head}
- DialogPoint: {position: [0, 0, 3]}
- Flag: {active: false}
- Story:
    use: story
    dialog: Lines
    children:
      - Say:
          use: event
          when: Trigger_Start
          does: {Action_Dialog: {Index: 1, posTarget: DialogPoint, useInputEffect: true, inputEffectDelay: 0.05}}
          then: Done
      - Done: {use: call, calls: Flag.show}
)",
                 {"event_graph"});
    // Five characters at 0.05 seconds each take about a quarter of a second, so the limit of 2 is
    // generous.
    driver.waitFor([&] { return driver.isVisible("안녕하세요"); }, "the whole line", 2);
    // The plain balloon leaves out the speaker's name, although the dialog data asks for it.
    EXPECT_FALSE(driver.isVisible("로봇"));
    driver.wait(0.2f);
    EXPECT_TRUE(isFlagUp(driver)) << "a close time of 0 ends the line once it is whole";
}

}  // namespace
}  // namespace vq::app::event_graph
