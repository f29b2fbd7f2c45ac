/*
 * Drives the content-phase components through small scenes written as text. A test builds its
 * scene, reaches components by node name, lets time pass through the driver and compares what they
 * show with the expected moment. Waits are chosen to fall clearly before or after a change, so
 * altering a duration in a scene means working out the waits again. The forced lesson row, the
 * time scale and the layer pairs outlive a scene, and the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <map>

#include "frameworks/content_phase/animation.h"
#include "frameworks/content_phase/camera.h"
#include "frameworks/content_phase/content_system.h"
#include "frameworks/content_phase/events.h"
#include "frameworks/content_phase/gaze.h"
#include "frameworks/content_phase/inclination.h"
#include "frameworks/content_phase/layers.h"
#include "frameworks/content_phase/outline.h"
#include "frameworks/content_phase/popups.h"
#include "frameworks/content_phase/quality.h"
#include "frameworks/content_phase/vr_look.h"
#include "tools/drive/driver.h"

namespace vq::app::content_phase {
namespace {

/// A phase lesson of two phases, its failure and result screens, and the start points.
const char* const phaseLesson = R"(
- Player: {}
- Start_0: {position: [0, 0, 0]}
- Start_1: {position: [0, 0, 50]}
- Parent:
    children:
      - Cone: {position: [1, 0, 0], Frax_PhaseObject: {}}
- Sign: {position: [2, 0, 0], Frax_PhaseObject: {}}
- Phase_0: {Frax_ContentPhase: {awakeSavePhase: true, contentPhaseObjectList: [Cone], contentStartPoint: Start_0}}
- Phase_1: {Frax_ContentPhase: {awakeSavePhase: false, contentPhaseObjectList: [Sign], contentStartPoint: Start_1}}
- System:
    Frax_ContentSystem:
      contentPhaseList: [Phase_0, Phase_1]
      maxContentPlayTime: 605
      maxPlayerLeaveTime: 30
      skyboxMaterial: ~
      VRContentsUIObject: ~
      VRModeSystem: ~
      handSignalButtonObject: ~
      getOnButtonObject: ~
      getOffButtonObject: ~
      handSignalUIObject: ~
      xrRotate: ~
      joystickParent: ~
      guideTextObject: []
      timeoutEvent: Timeout.Func_Play
      joystickUIObject: Joystick
      minimapUIObject: Minimap
      timerUIObject: Timer
      timerUIText: Timer_Text
      popupMessageUIObject: Popup
      popupMessageText: Popup_Text
      failMessageUIObject: Fail
      contentSuccessUIObject: Success
      successSafetyBallText: Success_Text
      contentFailedUIObject: Failed
      failSafetyBallText: Failed_Text
      guideUIObject: Guide
      bicycleModelObject: Bicycle
    children:
      - Bicycle: {}
      - Timeout: {Frax_ContentEventObject: {}}
      - UI:
          use: theme/canvas
          children:
            - Guide: {active: false}
            - Joystick: {}
            - Minimap: {}
            - Timer: {children: [{Timer_Text: {Text: ""}}]}
            - Popup: {active: false, children: [{Popup_Text: {Text: ""}}]}
            - Fail: {active: false}
            - Success: {active: false, children: [{Success_Text: {Text: ""}}]}
            - Failed: {active: false, children: [{Failed_Text: {Text: ""}}]}
)";

// Gives each test the two-phase lesson built anew, with its content system at hand. No test of
// this fixture forces a row, so they run on the one chosen by the running lesson's code.
class ContentPhase : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(phaseLesson, {"content_phase"});
        system = driver.get<Frax_ContentSystem>("System");
    }
    // `forced` is static and survives the fixture; a row left in it would decide the behaviour of
    // the tests that follow.
    void TearDown() override { ContentCopy::forced = nullptr; }

    Driver driver;
    Ref<Frax_ContentSystem> system;
};

// The seconds are cut, not rounded: 59.9 shows 00:59. 605 is 10 times 60 plus 5, so 10:05 also
// checks that a single digit is padded, and a negative rest is held at 00:00.
TEST(ContentClock, ShowsMinutesAndSeconds) {
    for (const auto& [left, shown] : {std::pair{605.0f, "10:05"},
                                      {59.9f, "00:59"},
                                      {0.0f, "00:00"},
                                      {61.0f, "01:01"},
                                      {70.0f, "01:10"},
                                      {-3.0f, "00:00"}}) {
        EXPECT_EQ(Frax_ContentSystem::clockText(left), shown) << left;
    }
    EXPECT_EQ(Frax_ContentSystem::safetyBallLine(3), "남은 세이프티볼은 총 3개입니다.");
}

TEST_F(ContentPhase, GuideThenLiveClockWithManagersMade) {
    // The scene text lists none of these three nodes, so finding them shows that they are made
    // while the lesson starts.
    EXPECT_TRUE(findNode("SystemManager") && findNode("AudioManager") && findNode("SceneManager"));
    driver.wait(1.5f);
    EXPECT_TRUE(driver.find("Guide")->activeInHierarchy());
    EXPECT_FALSE(system->IsPlaying());
    driver.wait(3);
    // By now 4.5 seconds have passed and the full 605 are still there, because the guide has not
    // been ended.
    EXPECT_FLOAT_EQ(system->ContentPlayTime(), 605);  // the bicycle's clock waits for the guide
    system->Func_GuidePhaseEnd();
    // The end of the guide does not make the lesson live at once. After 0.6 seconds the fade-in is
    // under way and play has not begun; after 1.2 seconds it has.
    driver.wait(0.6f);
    EXPECT_EQ(Frax_SceneManager::Instance()->SceneFade()->FadeState(), Frax_SceneFade::FADE_STATE::FadeIn);
    EXPECT_FALSE(system->IsPlaying());
    driver.wait(0.6f);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(*Frax_ContentSystem::isMove);
    driver.wait(2);
    // The lesson went live at some point in the 0.6 seconds before the last wait, so a little over
    // 2 seconds have run. 605 less that leaves 602 and a fraction, which is cut to 10:02.
    EXPECT_EQ(driver.get<Text>("Timer_Text")->text(), "10:02");
}

// Walks through three failures: the first is answered with a restart, the second with a continue
// to the next phase, and the third with a continue on the last phase, which ends the lesson. Each
// answer comes after 4.1 seconds, when the failure screen is up.
TEST_F(ContentPhase, RestartPutsThePhaseBackAndContinueMovesOn) {
    driver.wait(1.5f);
    system->Func_GuidePhaseEnd();
    driver.wait(1.5f);
    const Ref<Node> cone = driver.find("Cone");
    cone->setPosition(Vec3(9, 9, 9));
    cone->setLocalScale(Vec3(3, 3, 3));
    // Lifting the parent tells the two ways of recording apart. The cone was recorded at (1, 0, 0)
    // in the world; had it been recorded relative to its parent, the restart would put it at (1,
    // 5, 0).
    driver.find("Parent")->setPosition(Vec3(0, 5, 0));
    findNode("Player")->setPosition(Vec3(7, 0, 7));

    system->Func_FailMessageActive({});
    system->Func_FailMessageActive({});  // a second report on the failure screen is ignored
    EXPECT_FALSE(system->IsPlaying());
    driver.wait(4.1f);
    EXPECT_TRUE(driver.find("Fail")->activeInHierarchy());
    system->Button_PhaseRestart();
    driver.wait(0.1f);
    EXPECT_FALSE(driver.find("Fail")->activeInHierarchy());
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(cone->position(), Vec3(1, 0, 0));  // back in the world where it was recorded
    EXPECT_EQ(cone->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(findNode("Player")->position(), Vec3(0, 0, 0));

    system->Func_FailMessageActive({});
    driver.wait(4.1f);
    system->Button_PhaseContinue();
    driver.wait(0.1f);
    EXPECT_EQ(system->contentScore, 4);
    EXPECT_EQ(findNode("Player")->position(), Vec3(0, 0, 50));
    // The second phase has `awakeSavePhase` off, so there is no record of the sign. Entering the
    // phase must leave it alone and not give it the values of an empty record.
    EXPECT_EQ(driver.find("Sign")->localScale(), Vec3(1, 1, 1));  // never recorded: left as it stands
    // Continuing puts the player at the second start point and leaves the index at 0. The explicit
    // phase-up below is what makes the second phase the current one, so that the next continue
    // finds no phase after it.
    EXPECT_EQ(system->ContentPhaseListIndex(), 0);                // the next phase-up moves it
    system->Func_PhaseUp();
    system->Func_FailMessageActive({});
    driver.wait(4.1f);
    system->Button_PhaseContinue();  // on the last phase: the end
    EXPECT_EQ(system->contentScore, 4);
    driver.wait(3.1f);
    EXPECT_TRUE(driver.find("Success")->activeInHierarchy());
    // The text gives the 5 safety balls that remain, while `contentScore` stands at 4. The two
    // numbers differ, which proves that this row's result does not follow the score.
    EXPECT_EQ(driver.get<Text>("Success_Text")->text(), "남은 세이프티볼은 총 5개입니다.");
}

TEST_F(ContentPhase, ASecondSceneManagerGoesOnceOneIsFound) {
    const Ref<Frax_SceneManager> kept = Frax_SceneManager::Instance();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->node().isKept());
    // Cloning the prefab brings a second manager into a scene that already has one. After the
    // short wait its reference is empty and the instance is still the first, so references held to
    // the first stay good.
    const Ref<Node> second = Assets::prototype("Prefabs/SceneManager")->clone();
    driver.wait(0.1f);
    EXPECT_FALSE(second);
    EXPECT_EQ(Frax_SceneManager::Instance(), kept);
}

TEST_F(ContentPhase, PopupsKeepTheirFullTimeAndTheClockTimesOutOnce) {
    system->Func_PopupMessageFromTime("첫째");
    driver.wait(3);
    // The second popup opens 3 seconds into the first. At 6 seconds the first one's time of 5 is
    // over, yet the popup must still stand with the second text; it closes at 8.1, just over 5
    // seconds after the second call. A timer left over from the first would have closed it early.
    system->Func_PopupMessageFromTime("둘째");
    driver.wait(3);
    EXPECT_EQ(driver.get<Text>("Popup_Text")->text(), "둘째");
    driver.wait(2.1f);
    EXPECT_FALSE(driver.find("Popup")->activeInHierarchy());

    system->maxContentPlayTime = 1;
    // 605 minus 604 leaves one second on the clock. The 3 seconds waited below cover the fade
    // after the guide, up to 1.2 seconds, and that last second.
    system->Func_AddTime(-604);
    system->Func_GuidePhaseEnd();
    driver.wait(3);
    // `Timeout` starts to play only through the `timeoutEvent` named in the scene text, so its
    // state shows that the event was raised.
    EXPECT_TRUE(driver.get<Frax_ContentEventObject>("Timeout")->IsPlaying());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(driver.get<Text>("Timer_Text")->text(), "00:00");
}

// Two objects play from their wake and the third never does, so the scene's end hangs on A and B
// alone. C shows that an object that was never started does not hold the scene.
TEST(ContentScene, EndsOnceWhenEveryListedObjectIsComplete) {
    Driver driver;
    driver.scene(R"(
- Scene: {Frax_ContentScene: {contentEventObjectList: [A, B, C], contentEndEvent: Ended.Func_Play}}
- A: {Frax_ContentEventObject: {awakePlay: true}}
- B: {Frax_ContentEventObject: {awakePlay: true}}
- C: {Frax_ContentEventObject: {}}
- Hidden: {Frax_ContentObject: {awakeActiveState: false}}
- Ended: {Frax_ContentEventObject: {}}
)",
                 {"content_phase"});
    ContentCopy::forced = &ContentCopy::bus();
    EXPECT_FALSE(findNode("Hidden"));
    const Ref<Frax_ContentEventObject> ended = driver.get<Frax_ContentEventObject>("Ended");
    int fired = 0;
    // `Ended` can only tell that the event came, since playing twice looks the same as playing
    // once. The counter added beside it tells how often.
    driver.get<Frax_ContentScene>("Scene")->contentEndEvent += [&fired] { ++fired; };
    driver.wait(1);
    driver.get<Frax_ContentEventObject>("A")->Func_Complete();
    driver.wait(1);
    EXPECT_FALSE(ended->IsPlaying());
    driver.get<Frax_ContentEventObject>("B")->Func_Complete();
    driver.wait(1);
    // B plays and completes again after the scene has ended. The scene's check returned when it
    // raised the event, so nothing is left to see the second completion and the count stays at 1.
    driver.get<Frax_ContentEventObject>("B")->Func_Play();
    driver.get<Frax_ContentEventObject>("B")->Func_Complete();
    driver.wait(1);
    EXPECT_TRUE(ended->IsPlaying());
    EXPECT_EQ(fired, 1);
    ContentCopy::forced = nullptr;
}

TEST(ContentLayers, TheBusPairsAreGivenBackWhole) {
    Remember_LayerMask_To_Ignore& memory = Remember_LayerMask_To_Ignore::INSTANCE();
    // One pair is switched off by the test itself before anything is remembered. Giving the whole
    // matrix back must return it to off; a restore that simply let all layers meet would fail on
    // it.
    Physics::ignoreLayers(3, 30, true);
    memory.Remember_Alpha_Automatically();
    memory.Remember_Omega_For_Bus();
    EXPECT_EQ(memory.List_Element_Double_Omega.size(), 32);
    memory.Set_Layer_Collision_Matrix_By_Omega();
    EXPECT_FALSE(Physics::layersMeet(14, 18));
    EXPECT_FALSE(Physics::layersMeet(0, 15));
    // This step gives back the remembered pairs only: 14 and 18 meet again, while 0 and 15, which
    // the bus setting also parted, stay apart. It takes `restoreWholeMatrix()` to bring those
    // back.
    memory.Set_Layer_Collision_Matrix_By_Alpha();
    EXPECT_TRUE(Physics::layersMeet(14, 18));
    EXPECT_FALSE(Physics::layersMeet(0, 15));  // outside the remembered pairs
    memory.restoreWholeMatrix();
    EXPECT_TRUE(Physics::layersMeet(0, 15));
    EXPECT_FALSE(Physics::layersMeet(3, 30));
    // The layer pairs belong to the physics world and not to a scene, so the test undoes its own
    // change for those that follow.
    Physics::ignoreLayers(3, 30, false);
}

TEST(ContentEvents, TimersRestartContactsMatchAndShakesSettle) {
    Driver driver;
    driver.scene(R"(
- Timer: {Frax_TimerEvent: {time: 1}}
- Box: {position: [5, 0, 0], Collider: {boxSize: [1, 1, 1]}}
- Zone:
    Collider: {boxSize: [2, 2, 2], isTrigger: true}
    Frax_ColliderEvent: {colliderEvnetList: [{eventType: TriggerEnter, anyObjectColl: true}, {eventType: TriggerEnter, collTarget: Box}, {eventType: TriggerEnter, collTarget: ~}]}
- Shaken: {position: [1, 2, 3], Frax_ShakeEvent: {targetTransform: ~}}
)",
                 {"content_phase"});
    const Ref<Frax_TimerEvent> timer = driver.get<Frax_TimerEvent>("Timer");
    int timeouts = 0;
    timer->timeoutEvent += [&timeouts] { ++timeouts; };
    timer->Func_TimerEvent();
    driver.wait(0.5f);
    // Asking again at 0.5 seconds restarts the one-second timer. At 1.3 the first request would
    // already have fired, but the second is due at 1.5, so the count is still 0; at 1.6 it is 1.
    timer->Func_TimerEvent();
    driver.wait(0.8f);
    EXPECT_EQ(timeouts, 0);
    driver.wait(0.3f);
    EXPECT_EQ(timeouts, 1);
    timer->Func_TimerEvent();
    timer->Func_StopTimerEvent();
    driver.wait(1.5f);
    EXPECT_EQ(timeouts, 1);

    const Ref<Frax_ColliderEvent> zone = driver.get<Frax_ColliderEvent>("Zone");
    List<int> fired;
    // `each` is captured by value so that every listener records its own index; by reference, all
    // would refer to a loop variable that is gone when they are called.
    for (int each = 0; each < 3; ++each) zone->colliderEvnetList[each].collEvent += [&fired, each] { fired.add(each); };
    // Reported by hand instead of moving the box into the zone, so the outcome rests on the
    // matching alone. Entry 0 takes any object, entry 1 names the box and entry 2 has no target.
    // The exit that follows matches nothing, as all three entries wait for an enter.
    zone->Func_ColliderEvent(Frax_ColliderEvent::COLLIDER_EVENT_TYPE::TriggerEnter, driver.find("Box"));
    zone->Func_ColliderEvent(Frax_ColliderEvent::COLLIDER_EVENT_TYPE::TriggerExit, driver.find("Box"));
    EXPECT_EQ(fired, (List<int>{0, 1}));  // in list order; an empty target never matches

    const Ref<Frax_ShakeEvent> shake = driver.get<Frax_ShakeEvent>("Shaken");
    shake->Func_Shake();
    driver.wait(0.2f);
    EXPECT_LT(distance(driver.find("Shaken")->position(), Vec3(1, 2, 3)), 0.71f);
    driver.wait(0.4f);
    // By 0.6 seconds the shake is over and the place must be exactly the first one. An offset left
    // behind would add up over repeated shakes.
    EXPECT_EQ(driver.find("Shaken")->position(), Vec3(1, 2, 3));
}

TEST(ContentPreferences, TheSignalFiresOnceAndTheQualityNameIsKept) {
    Driver driver;
    driver.scene(R"(
- Sender: {Frax_QualitySetting: {}}
- Receiver: {Frax_QualitySetting: {eventOnAwake: true, onceDeleteEventKey: true, preferenceEvent: Flag.Func_Play}}
- Flag: {Frax_ContentEventObject: {}}
- Quality: {Frax_QuorraQualitySetting: {defaultQualitySettingName: Ultra}}
)",
                 {"content_phase"});
    EXPECT_EQ(Quality::levelName(Quality::level()), "Ultra");
    EXPECT_EQ(Preferences::getText("QualitySetting"), "Ultra");
    driver.wait(1.1f);
    // The receiver looks for the signal as it wakes, but the sender has not left one yet, so the
    // flag must not play.
    EXPECT_FALSE(driver.get<Frax_ContentEventObject>("Flag")->IsPlaying());  // no signal yet
    driver.get<Frax_QualitySetting>("Sender")->SelectPreference();
    driver.get<Frax_QualitySetting>("Receiver")->EventProcess();
    EXPECT_TRUE(driver.get<Frax_ContentEventObject>("Flag")->IsPlaying());
    // With `onceDeleteEventKey` the receiver removes the stored key as it answers, so the same
    // signal is not answered a second time.
    EXPECT_FALSE(Preferences::has("preference"));
    const Ref<Frax_QuorraQualitySetting> quality = driver.get<Frax_QuorraQualitySetting>("Quality");
    quality->Func_QualitySetting("Very Low");
    EXPECT_EQ(Quality::level(), 0);
    quality->Func_QualitySetting("no such level");
    // An unknown level name is not stored: the preference still holds the last valid one, which is
    // also the name to be found at the next start.
    EXPECT_EQ(Preferences::getText("QualitySetting"), "Very Low");
}

TEST(ContentOutline, BreathesBetweenItsWidthsAndFollowsItsMode) {
    Driver driver;
    driver.scene(R"(
- Hammer: {shape: cube, BreathingOutline: {outlineMode: OutlineVisible, breathEffect: true, breathMinimumValue: 2, breathMaximumValue: 4, breathEffectSpeed: 4}}
)",
                 {"content_phase"});
    const Ref<BreathingOutline> outline = driver.get<BreathingOutline>("Hammer");
    float least = 100, most = 0;
    // The extremes show only over time, so the width is sampled at each of 120 frames and the
    // least and greatest are kept. A frame may fall just beside a turning point, hence the
    // tolerance of 0.1 around 2 and 4.
    for (int frame = 0; frame < 120; ++frame) {
        driver.step();
        least = std::min(least, outline->width);
        most = std::max(most, outline->width);
    }
    EXPECT_NEAR(least, 2, 0.1f);
    EXPECT_NEAR(most, 4, 0.1f);
    EXPECT_FALSE(outline->throughWalls);
    // Breathing is switched off first so that the width read below comes from the mode alone and
    // not from the next breath.
    outline->breathEffect = false;
    outline->setOutlineMode(BreathingOutline::Mode::SilhouetteOnly);
    driver.step();
    EXPECT_EQ(outline->width, 0);
    EXPECT_TRUE(outline->throughWalls);
}

TEST(ContentInclination, TellsTheTiltAgainstItsThresholds) {
    Driver driver;
    driver.scene(R"(
- Tilt: {Frax_GyroscopeEvent: {gyroscopeCalculator: Tilt}, Frax_GyroscopeCalculator: {gyroTransform: Probe, gyroParentTransform: ~}}
- Probe: {}
- Seen: {Frax_ContentEventObject: {}}
)",
                 {"content_phase"});
    const Ref<Frax_GyroscopeCalculator> calculator = driver.get<Frax_GyroscopeCalculator>("Tilt");
    const Ref<Node> probe = driver.find("Probe");
    using G = GYRO_INCLINATION;
    // The states are flags that can be joined: 30 about x and 25 about z give forward and left
    // together. Positive x leans forward and positive z left, with the negative angles opposite.
    // 19 degrees still counts as standing, while 25 and 30 are beyond the thresholds.
    for (const auto& [angles, state] : {std::pair{Vec3(0, 0, 0), int(G::Stand)},
                                        {Vec3(30, 0, 0), int(G::Forward)},
                                        {Vec3(-30, 0, 0), int(G::Back)},
                                        {Vec3(30, 0, 25), int(G::Forward) | int(G::Left)},
                                        {Vec3(0, 0, -25), int(G::Right)},
                                        {Vec3(19, 0, 0), int(G::Stand)}}) {  // at or below a threshold
        // The probe is turned by hand and the calculation called directly, so the test needs no
        // gyroscope.
        probe->setLocalEuler(angles);
        calculator->Func_CalculateInclination();
        EXPECT_EQ(calculator->InclinationState(), state) << toText(angles);
    }
    const Ref<Frax_GyroscopeEvent> events = driver.get<Frax_GyroscopeEvent>("Tilt");
    int forwards = 0, lefts = 0;
    events->forwardEvent += [&forwards] { ++forwards; };
    events->leftEvent += [&lefts] { ++lefts; };
    probe->setLocalEuler(Vec3(30, 0, 0));
    // Calculated once; the events then keep coming from the stored state for as long as it holds,
    // which the count after half a second shows.
    calculator->Func_CalculateInclination();
    driver.wait(0.5f);
    EXPECT_GT(forwards, 10);  // at every physics step while it lasts
    EXPECT_EQ(lefts, 0);
}

TEST(ContentMoves, AFadedMoveAskedDuringAFadeWaitsForItAndArrives) {
    ContentCopy::forced = &ContentCopy::bus();
    Driver driver;
    driver.scene(R"(
- Base: {Frax_ContentScene: {}}
- Box: {position: [0, 0, 0]}
- Spot: {position: [0, 0, 10]}
- Mover: {Frax_MoveEvent: {moveTargetTransform: Box, targetSpotTransform: Spot, moveTime: 0.5, isFade: true}}
)",
                 {"content_phase"});
    const Ref<Frax_SceneFade> fade = Frax_SceneManager::Instance()->SceneFade();
    driver.wait(1);
    // The fade-out is already running when the faded move is asked for. The move has to let it
    // finish before its own fades begin; the 2.5 seconds leave room for all of them and the half
    // second of travel.
    fade->Func_FadeOut();
    int ends = 0;
    driver.get<Frax_MoveEvent>("Mover")->moveEndEvent += [&ends] { ++ends; };
    driver.get<Frax_MoveEvent>("Mover")->Func_MoveEvent();
    driver.wait(2.5f);
    // One end, the box exactly on its spot and the screen fading in again: a move dropped because
    // of the running fade would miss the first two, and one that stopped halfway could leave the
    // screen dark.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(driver.find("Box")->position(), Vec3(0, 0, 10));
    EXPECT_EQ(fade->FadeState(), Frax_SceneFade::FADE_STATE::FadeIn);
    ContentCopy::forced = nullptr;
}

TEST(ContentFades, RunToTheirEndOnceAlsoWithNoLength) {
    Driver driver;
    driver.scene(R"(
- Group: {CanvasGroup: {}, Frax_CanvasGroupEvent: {startValue: 1, endValue: 0, alphaTime: 0.5}}
- Gauge: {Image: {fill: radial}, Frax_ImageFillAmountEvent: {startValue: 0, endValue: 1, fillAmountTime: 0}}
)",
                 {"content_phase"});
    const Ref<Frax_CanvasGroupEvent> fade = driver.get<Frax_CanvasGroupEvent>("Group");
    const Ref<Frax_ImageFillAmountEvent> fill = driver.get<Frax_ImageFillAmountEvent>("Gauge");
    int fadeEnds = 0, fillEnds = 0;
    fade->endedEvent += [&fadeEnds] { ++fadeEnds; };
    fill->endedEvent += [&fillEnds] { ++fillEnds; };
    fade->Func_Alpha();
    fill->Func_FillAmount();
    // Nothing is waited for between the call and this check, so a fill of zero length must set its
    // end value and raise its event within the call itself.
    EXPECT_EQ(fillEnds, 1);
    EXPECT_FLOAT_EQ(driver.get<Image>("Gauge")->fillAmount(), 1);
    driver.wait(0.25f);
    // Half of the 0.5 seconds has passed, so the alpha is 1 + (0 - 1) * 0.5 = 0.5. The tolerance
    // allows for the frame on which the wait ends.
    EXPECT_NEAR(driver.get<CanvasGroup>("Group")->alpha(), 0.5f, 0.05f);
    EXPECT_EQ(fadeEnds, 0);
    driver.wait(0.3f);
    EXPECT_EQ(fadeEnds, 1);
    EXPECT_FLOAT_EQ(driver.get<CanvasGroup>("Group")->alpha(), 0);
}

}  // namespace
TEST(ContentVideo, EndsOnceWithTheStillAndEndsAtOnceWhenTheVideoCannotOpen) {
    Driver driver;
    VideoClip clip;
    clip.caption = "영상";
    clip.seconds = 2;
    // A two-second clip is written to storage for the first player to open. The second player's
    // address names a file that is not written, which gives the failing case.
    Files::writeText(Storage::path("short.mp4"), clip.encodeStandIn());
    // The text goes through `formatText`, so braces that belong to the scene are doubled and only
    // `{0}` is replaced, by the path of the clip.
    driver.scene(formatText(R"(
- Video: {{Frax_ContentVideoPlayer: {{mediaPlayer: Screen, lastFrame: Still}}}}
- Missing: {{Frax_ContentVideoPlayer: {{mediaPlayer: Broken, lastFrame: Broken_Still}}}}
- Screen: {{RawImage: {{}}, VideoPlayer: {{url: "{0}"}}}}
- Broken: {{RawImage: {{}}, VideoPlayer: {{url: missing.mp4}}}}
- Still: {{}}
- Broken_Still: {{}}
)",
                            Storage::path("short.mp4")),
                 {"content_phase"});
    const Ref<Frax_ContentVideoPlayer> video = driver.get<Frax_ContentVideoPlayer>("Video");
    int ends = 0;
    video->videoPlayEndEvent += [&ends] { ++ends; };
    // The still is hidden as the player wakes, although the scene text leaves it active.
    EXPECT_FALSE(driver.find("Still")->active());
    video->Func_Play();
    EXPECT_TRUE(Device::isScreenKeptOn());
    driver.wait(1);
    EXPECT_TRUE(video->isStart());
    // The replay at 1 second sets the video back to 0. After another 1.5 seconds, 2.5 since the
    // first start, it is still inside its 2 seconds, so neither watcher has ended: they follow the
    // player and not a clock of their own. Both then end at the same finish, which makes two
    // events.
    video->Button_Replay();  // a second watcher: each ends once
    driver.wait(1.5f);
    EXPECT_EQ(ends, 0);
    driver.waitFor([&] { return ends == 2; }, "both watchers at the end", 3);
    driver.wait(0.5f);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(driver.find("Still")->active());
    EXPECT_FALSE(Device::isScreenKeptOn());

    const Ref<Frax_ContentVideoPlayer> missing = driver.get<Frax_ContentVideoPlayer>("Missing");
    int missingEnds = 0;
    missing->videoPlayEndEvent += [&missingEnds] { ++missingEnds; };
    // Recording starts before the failing play so that its error line can be counted below. One
    // line and one end show that the failure is reported a single time.
    Log::record();
    missing->Func_Play();
    driver.wait(1);
    EXPECT_EQ(missingEnds, 1);
    EXPECT_FALSE(missing->isStart());
    EXPECT_TRUE(driver.find("Broken_Still")->active());
    EXPECT_FALSE(Device::isScreenKeptOn());
    EXPECT_EQ(Log::count("Frax_ContentVideoPlayer: the video cannot be played"), 1);
}

/// Counts how often its node is shown.
struct Shown : Component {
    int times = 0;
    // Runs whenever the node becomes active in the tree, so showing a parent again counts for an
    // active child as well as showing the child itself.
    void onEnable() override { ++times; }
    VQ_EXPOSE(Shown)
};

TEST(ContentFlipBooks, FramesLoopWithTheirPauseAnEmptyListShowsNothingAndEffectsRestart) {
    Driver driver;
    driver.scene(R"(
- Book: {Image: {}, Frax_UIImageAnimation: {image: Book, rawImage: ~, animationPlayTime: 2, loopWait: true, loopWaitTime: 1}}
- Empty: {Image: {}, Frax_UIImageAnimation: {image: Empty, rawImage: ~, playOnAwake: true}}
- Cube: {shape: cube, Frax_TextureAnimation: {frameTime: 0.5}}
- Twin: {shape: cube}
- Effect: {Frax_VessikReactivator: {isLoop: true, loopDelay: 1}, children: [{Spark: {Shown: {}}}, {Off: {active: false}}]}
)",
                 {"content_phase"});
    List<Shared<Texture>> frames;
    // All four textures look alike; they are told apart by identity, through their place in the
    // list.
    for (int i = 0; i < 4; ++i) frames.add(make<Texture>(4, 4, Color::white));
    const Ref<Image> book = driver.get<Image>("Book");
    const Ref<Frax_UIImageAnimation> flip = driver.get<Frax_UIImageAnimation>("Book");
    flip->imageClipList = frames;
    flip->Func_Play();
    List<int> seen;
    // Four frames in 2 seconds take 0.5 each, and the last stays 1 second longer, so one round
    // lasts 3 seconds. Frame 3 is up for 1.5 seconds, which is 6 samples of a quarter second.
    // Sample 13 is taken at 3.25 seconds, clear of the change at 3, and must show frame 0 again.
    for (int i = 0; i < 16; ++i) {  // every quarter second for four seconds
        seen.add(int(frames.indexOf(book->sprite())));
        driver.wait(0.25f);
    }
    // Each frame half a second (changes at frame ends), the last a second longer before frame 0 returns.
    EXPECT_EQ(seen.first(), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 3), 6) << formatText("{0}", seen);
    EXPECT_EQ(seen[13], 0) << formatText("{0}", seen);
    flip->Func_Stop();
    // Stopping keeps the picture that is up; it neither clears the image nor goes back to the
    // first frame.
    const Shared<Texture> stopped = book->sprite();
    driver.wait(1);
    EXPECT_EQ(book->sprite(), stopped);
    EXPECT_FALSE(driver.get<Image>("Empty")->sprite());

    // The shared material: every renderer that shares it shows the flip-book.
    const Ref<Renderer> cube = driver.get<Renderer>("Cube");
    driver.get<Renderer>("Twin")->setSharedMaterial(cube->sharedMaterial());
    const Ref<Frax_TextureAnimation> textures = driver.get<Frax_TextureAnimation>("Cube");
    textures->albedoList = {frames[0], frames[1], frames[2]};
    textures->Func_Play();
    // With a frame time of 0.5, the second texture is up after 0.6 seconds. It is read from the
    // twin, which has no animation and shows it only through the material they share.
    driver.wait(0.6f);
    EXPECT_EQ(driver.get<Renderer>("Twin")->sharedMaterial()->texture(), frames[1]);

    const Ref<Shown> spark = driver.get<Shown>("Spark");
    const int before = spark->times;
    driver.get<Frax_VessikReactivator>("Effect")->Func_Reactivate();
    // The wait covers the reactivations at 0, 1 and 2 seconds. Each one shows the spark twice,
    // once with its parent and once by itself, which makes 6.
    driver.wait(2.1f);
    EXPECT_EQ(spark->times - before, 6);  // now and after each second, shown again with its parent and by itself
    // A child that was switched off before the effect restarted stays off; only those in use are
    // shown again.
    EXPECT_FALSE(driver.find("Off")->active());
}

/// The gaze canvas of the viewer, a button to choose once and one that hides beside it, both on layer 18, one on that
/// layer that is no target, and a target off the target layers.
class ContentGazeTargets : public testing::Test {
protected:
    void SetUp() override {
        // The target mask 262144 is 1 shifted left by 18, so it lets through layer 18 alone, the
        // layer of the first three cubes.
        driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {}}
- Scene: {Frax_ContentScene: {}}
- Gaze:
    Canvas: {mode: Camera, planeDistance: 3}
    VR_LookController: {UICanvas: ~, lookOnTimerImage: Gauge, target: ~}
    VR_RayController: {lookController: ~, targetLayer: 262144}
    children:
      - Gauge: {Image: {fill: Radial}}
- Once: {position: [-0.5, 0, 6], layer: 18, shape: cube, collider: box, Button: {}, VR_TargetObject: {actionOnce: true}}
- Hides: {position: [0.5, 0, 6], layer: 18, shape: cube, collider: box, Button: {}, VR_TargetObject: {autoHide: true}}
- Plain: {position: [0, 2, 6], layer: 18, shape: cube, collider: box, Button: {}}
- Other: {position: [0, -2, 6], shape: cube, collider: box, Button: {}, VR_TargetObject: {}}
)",
                     {"content_phase"});
        Stereo::loadDevice("Calder");
        Stereo::setEnabled(true);
        for (const char* name : {"Once", "Hides", "Plain", "Other"}) {
            clicks[name] = 0;
            driver.get<Button>(name)->onClick.add([this, name] { ++clicks[name]; });
        }
        look = driver.get<VR_LookController>("Gaze");
    }
    // The first test stops scaled time altogether. The scale is not part of the scene, so without
    // this line the tests that follow would stand still.
    void TearDown() override { Time::setScale(1); }

    float gauge() { return driver.get<Image>("Gauge")->fillAmount(); }

    Driver driver;
    Ref<VR_LookController> look;
    std::map<String, int> clicks;
};

TEST_F(ContentGazeTargets, TheGaugeFillsInUnscaledTimeAndPressesOnce) {
    EXPECT_TRUE(findNode("AudioManager")) << "the gauge asks for the voice from its first frame";
    // With scaled time at a stop, the gauge can fill only if it counts in unscaled time.
    Time::setScale(0);
    driver.gaze("Once");
    // The press takes 2 seconds of gaze. At 1.8 the gauge stands near 0.9 without a click; at 2.1
    // the click has come and the gauge is empty again.
    driver.wait(1.8f);
    EXPECT_EQ(clicks["Once"], 0);
    EXPECT_GT(gauge(), 0.85f);
    EXPECT_TRUE(look->IsLookingObject());
    EXPECT_NEAR(driver.get<Canvas>("Gaze")->planeDistance, 5.7f, 0.4f);  // the canvas stands at the hit point
    driver.wait(0.3f);
    EXPECT_EQ(clicks["Once"], 1);
    EXPECT_EQ(gauge(), 0);
    // The two kinds of target leave the gaze in different ways. One for a single action loses its
    // collider and stays visible; one that hides, checked further down, goes out of sight and
    // keeps its collider, so it can be found again once shown.
    EXPECT_FALSE(driver.find("Once")->get<Collider>()->enabled());
    EXPECT_TRUE(driver.find("Once")->activeInHierarchy());
    // Six seconds are enough for three more presses if the cube could still be found.
    driver.holdStill(6);
    EXPECT_EQ(clicks["Once"], 1) << "a target meant for one action is found no more";
    EXPECT_FALSE(look->IsLookingObject());

    driver.gaze("Hides");
    driver.wait(2.1f);
    EXPECT_EQ(clicks["Hides"], 1);
    EXPECT_FALSE(driver.find("Hides")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Hides")->get<Collider>()->enabled());
}

TEST_F(ContentGazeTargets, AMoveFromTargetToTargetKeepsTheTimeAndOthersEmptyIt) {
    driver.get<VR_TargetObject>("Once")->actionOnce = false;
    driver.gaze("Once");
    // 1.2 seconds on the first target and 0.9 on the second make 2.1. Neither is enough alone, so
    // the click on the second shows that the gauge went on filling across the move.
    driver.wait(1.2f);
    driver.gaze("Hides");
    driver.wait(0.9f);
    EXPECT_EQ(clicks["Once"], 0);
    EXPECT_EQ(clicks["Hides"], 1) << "the time begun on the first target goes to the one under the gaze";

    for (const char* empty : {"Plain", "Other"}) {  // no target, or off the target layers
        driver.gaze("Once");
        driver.wait(1);
        driver.gaze(empty);
        // Checked right after the gaze has moved, before any further wait: the gauge empties at
        // once and does not run down slowly.
        EXPECT_EQ(gauge(), 0) << empty;
        driver.wait(2.5f);
        EXPECT_EQ(clicks[empty], 0) << empty;
    }
    // The loop looks at this target twice for 1 second. Had the time been kept across the empty
    // places, the two visits would have added up to a press.
    EXPECT_EQ(clicks["Once"], 0);
}

TEST_F(ContentGazeTargets, ANarrationEmptiesTheGaugeWhichStartsAgainAfterIt) {
    driver.gaze("Once");
    const Ref<Frax_AudioManager> audio = Frax_AudioManager::Instance();
    ASSERT_TRUE(audio);
    driver.wait(1.5f);
    List<float> samples;
    // 0.6 seconds of sound at the engine's own rate, long enough to be playing at both checks of
    // the empty gauge, 0.1 and 0.4 seconds after its start.
    samples.resize(static_cast<int>(0.6f * Sound::rate));
    for (float& sample : samples) sample = 0.1f;
    audio->voiceAudioSource->setClip(AudioClip::fromSamples(samples));
    audio->voiceAudioSource->play();
    driver.wait(0.1f);
    EXPECT_EQ(gauge(), 0);
    driver.wait(0.3f);
    EXPECT_EQ(gauge(), 0) << "the gauge stays empty while the voice plays";
    // This wait ends 1.6 seconds after the voice began, so about 1 second after it stopped, and
    // the gauge is near half. Had the 1.5 seconds from before the voice been kept, the press would
    // have come by now. The 1.5 seconds still to follow complete a fresh fill.
    driver.wait(1.2f);  // the voice has ended; the gaze has stayed on the target
    EXPECT_EQ(clicks["Once"], 0);
    EXPECT_GT(gauge(), 0);
    EXPECT_LT(gauge(), 0.7f) << "the gauge starts again from nothing";
    driver.wait(1.5f);
    EXPECT_EQ(clicks["Once"], 1);
}

TEST(ContentGazeCamera, ControlAndTheMouseTurnTheCamera) {
    Driver driver;
    driver.scene("- Eye: {VR_CameraController: {mouseSpeed: 2}}", {"content_phase"});
    const Ref<VR_CameraController> eye = driver.get<VR_CameraController>("Eye");
    eye->mouseX = 10;
    eye->mouseY = 20;
    driver.wait(0.2f);
    // The angles have been set for 0.2 seconds and the node has not turned, so the key alone
    // decides whether they are applied.
    EXPECT_EQ(driver.find("Eye")->localEuler(), Vec3()) << "without Control the mouse does nothing";
    InputFeed::pressKey(Key::Control);
    driver.wait(0.1f);
    // `mouseX` turns the node about y as it stands, and `mouseY` about x with its sign reversed:
    // 20 becomes -20, which reads back as 340.
    EXPECT_NEAR(driver.find("Eye")->localEuler().y, 10, 0.01f);
    EXPECT_NEAR(driver.find("Eye")->localEuler().x, 340, 0.01f);  // -20
    // The feed is not part of the scene, so a key left down would still be held in a later test.
    InputFeed::releaseKey(Key::Control);
}

TEST(ContentRaycaster, ReachesOnlyAsFarAsItsDistanceTheNearestFirst) {
    Driver driver;
    driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {nearClip: 0.01}, Frax_CustomRaycaster: {distance: 1.25}}
- Near: {position: [0, 0, 1.8], shape: cube, collider: box, Button: {}}
- Far: {position: [0, 0, 5], shape: cube, size: [3, 3, 1], collider: box, Button: {}}
)",
                 {"content_phase"});
    const Ref<Frax_CustomRaycaster> reach = driver.get<Frax_CustomRaycaster>("Main Camera");
    int taps = 0;
    driver.get<Button>("Near")->onClick.add([&] { ++taps; });
    driver.tap("Near");  // its face is 1.3 away
    EXPECT_EQ(taps, 0);
    // The cube's near face is 1.3 away. A reach of 1.25 falls just short of it and a reach of 2
    // takes it in, so the same tap now clicks.
    reach->Func_SetDistance(2);
    driver.tap("Near");
    EXPECT_EQ(taps, 1);

    // Asks the raycaster directly at the middle of the screen, where both cubes stand one behind
    // the other. Each hit is written as its name and index, so comparing the lists checks the
    // order and the numbering together.
    const auto hitsAt = [&](float distance) {
        reach->Func_SetDistance(distance);
        PointerEvent event(Screen::size() / 2);
        List<PointerHit> hits;
        reach->raycast(event, hits);
        List<String> names;
        for (const PointerHit& hit : hits) names.add(hit.node->name() + ":" + std::to_string(hit.index));
        return names;
    };
    EXPECT_EQ(hitsAt(10), (List<String>{"Near:0", "Far:1"}));
    EXPECT_TRUE(hitsAt(0).empty()) << "no reach, no hit";
    // After several changes the reset returns to the 1.25 of the scene text, and not to the
    // distance set before the last one.
    reach->Func_ResetDistance();
    EXPECT_FLOAT_EQ(reach->Distance(), 1.25f);
}

TEST(ContentPopups, AnOpeningPopupClosesTheOpenOneUnlessItRanksLower) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Two: {active: false, Frax_PopupUI: {isShareActiveState: true, isOrder: true, order: 2}}
      - One: {active: false, Frax_PopupUI: {isShareActiveState: true, isOrder: true, order: 1}}
      - Three: {active: false, Frax_PopupUI: {isShareActiveState: true, isOrder: true, order: 3}}
      - Also_Three: {active: false, Frax_PopupUI: {isShareActiveState: true, isOrder: true, order: 3}}
      - Apart: {active: false, Frax_PopupUI: {}}
)",
                 {"content_phase"});
    const auto open = [&](const char* name) {
        driver.find(name)->setActive(true);
        // Gives the popups a moment to settle which of them stays before the test looks.
        driver.wait(0.05f);
    };
    // Lists the open popups in the fixed order of the loop, not in the order they were opened, and
    // after the slash the one that `NowPopup()` names. A popup that is open without being the
    // current one can be told that way.
    const auto shown = [&] {
        String names;
        for (const char* name : {"Two", "One", "Three", "Also_Three", "Apart"}) {
            if (driver.find(name)->active()) names += String(names.empty() ? "" : " ") + name;
        }
        return names + " / " + (Frax_PopupUI::NowPopup() ? Frax_PopupUI::NowPopup()->node().name() : String("none"));
    };
    open("Two");
    open("One");
    EXPECT_EQ(shown(), "Two / Two") << "a lower one closes at once";
    open("Three");
    EXPECT_EQ(shown(), "Three / Three");
    // Both have order 3. Only a lower order is turned away, so the newcomer wins a tie and the
    // earlier one closes.
    open("Also_Three");
    EXPECT_EQ(shown(), "Also_Three / Also_Three") << "an equal one replaces it";
    // `Apart` does not share its active state: it closes nothing, is closed by nothing and does
    // not become the current popup.
    open("Apart");
    EXPECT_EQ(shown(), "Also_Three Apart / Also_Three") << "one outside the scheme opens beside it";
    // Closing the current popup empties `NowPopup()` at once, with no wait between. `Apart` is
    // still open and does not take its place.
    driver.find("Also_Three")->setActive(false);
    EXPECT_EQ(shown(), "Apart / none");
}

TEST(ContentFollowUi, MarkersKeepTheirSizeFaceTheCameraAndTheCanvasFitsTheScreen) {
    Driver driver;
    driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {}, Frax_CameraDepth: {}}
- Target: {position: [0, 0, 10]}
- Markers:
    Canvas: {mode: World}
    Frax_FollowUISystem: {followUIList: [Marker, Still]}
    children:
      - Marker: {size: [100, 50], Frax_FollowUI: {followTargetTransform: Target, rectTransform: ~, scaleOneDistance: 0.01, billboard: true}}
      - Still: {size: [100, 50], position: [1, 2, 3], Frax_FollowUI: {followTargetTransform: ~, rectTransform: ~, scaleOneDistance: 0.01}}
- Screen_Canvas:
    Canvas: {mode: World}
    Frax_WorldCanvasResizer: {canvasPlacard: Placard, scaleResizeTarget: ~}
    children:
      - Placard: {size: [800, 600]}
)",
                 {"content_phase"});
    driver.wait(0.05f);
    const Ref<Node> marker = driver.find("Marker");
    EXPECT_NEAR(marker->position().z, 10, 1e-4f);
    // The scale is the distance times `scaleOneDistance`: 10 * 0.01 = 0.1. At distance 20 it
    // becomes 0.2, which keeps the marker's size on the screen the same.
    EXPECT_NEAR(marker->localScale().x, 0.1f, 1e-4f);
    // The target moves to the side as well as farther off, so that the marker has to turn. Its
    // forward then points along x, away from the camera, which is how its readable side comes to
    // face it.
    driver.find("Target")->setPosition(Vec3(20, 0, 0));
    driver.wait(0.05f);
    EXPECT_NEAR(marker->localScale().x, 0.2f, 1e-4f) << "twice as far, twice as large";
    EXPECT_NEAR(marker->forward().x, 1, 1e-3f) << "its readable side faces the camera, upright";
    EXPECT_NEAR(marker->up().y, 1, 1e-3f);
    EXPECT_EQ(driver.find("Still")->localPosition(), Vec3(1, 2, 3)) << "no target, no move";
    EXPECT_TRUE(Camera::main()->depthTexture);

    const Ref<UiRect> placard = driver.get<UiRect>("Placard");
    // The placard starts at 800 by 600 and takes the size of the screen. Its depth follows the
    // screen's height: a height of 1000 would put it at 8.66.
    EXPECT_EQ(placard->size(), Screen::size());
    EXPECT_NEAR(placard->node().localPosition().z, Screen::size().y * 0.00866f, 1e-3f);
}

}  // namespace vq::app::content_phase

namespace vq::app::content_phase {

TEST(ContentEyeRaycaster, OutsideTheRideADwellOnAControlClicksItOnceUntilTheGazeLeavesIt) {
    Driver driver;
    driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {}}
- Pointer:
    Canvas: {mode: Camera, planeDistance: 3}
    EyeRaycaster: {m_loadingTime: 2, canvas: Pointer, raycastDistanceStartObject: Main Camera, LoadingIndicator: ~,
                   targetObject: ~}
- Board:
    use: theme/world_canvas
    position: [0, 0, 4]
    size: [1200, 300]
    scale: 0.003
    children:
      - Left: {use: theme/button, text: 왼쪽, anchor: left, margin: [20, 0]}
      - Middle: {use: theme/button, text: 가운데, anchor: center}
      - Cover: {Image: {color: surface}, anchor: center, size: [260, 120]}
      - Right: {use: theme/button, text: 오른쪽, anchor: right, margin: [20, 0]}
)",
                 {"content_phase"});
    Stereo::loadDevice("Calder");
    Stereo::setEnabled(true);
    std::map<String, int> clicks;
    for (const char* name : {"Left", "Middle", "Right"}) {
        driver.get<Button>(name)->onClick.add([&clicks, name] { ++clicks[name]; });
    }
    float progress = 0;
    driver.get<EyeRaycaster>("Pointer")->m_onLoad.add([&](float value) { progress = value; });

    driver.gaze("Left");
    driver.wait(1);
    // Half of the 2 seconds of `m_loadingTime` has passed, so the progress reported to `m_onLoad`
    // is near 0.5.
    EXPECT_NEAR(progress, 0.5f, 0.05f);
    driver.wait(1.2f);
    EXPECT_EQ(clicks["Left"], 1);
    // Longer than a whole dwell, so a control that could be clicked again without the gaze leaving
    // it would be clicked here.
    driver.wait(3);
    EXPECT_EQ(clicks["Left"], 1) << "not again while the gaze stays";
    driver.gaze("Right");
    driver.wait(2.2f);
    driver.gaze("Left");
    driver.wait(2.2f);
    EXPECT_EQ(clicks["Right"], 1);
    EXPECT_EQ(clicks["Left"], 2) << "again once the gaze has left it and come back";

    driver.gaze("Middle");
    driver.wait(3);
    // `Cover` comes after `Middle` in the list and lies over it at the same anchor. It is no
    // button, yet it takes the gaze, so the dwell on the button beneath never builds up to a
    // click.
    EXPECT_EQ(clicks["Middle"], 0) << "what covers a control lets it go every frame";
    // Stereo was switched on by a call of its own and not by the scene, so it is switched off the
    // same way.
    Stereo::setEnabled(false);
}

}  // namespace vq::app::content_phase
