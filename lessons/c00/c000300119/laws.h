/*
 * Declares a lesson in which a pupil searches scenes for keys and locks against a clock.
 * MainController holds the scene's nodes and the state of the search: a click handler set by
 * MakeTrigger or MakeTrigger2 goes on to found, which plays the voice lines and runs KeyAndLock,
 * and that raises keyFoundCount and redraws a KeyAndLockController. TimerCheck runs beside this
 * and, when the minute ends, swaps the hidden spots for the open objects. TimerController is only
 * the clock the pupil sees and hears: it counts its own minute and decides nothing about the
 * search.
 */
#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::c000300119 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    // Values follow position from 0, so LAW_18_02_01 is 2 and LAW_18_03_01 is 22. A line added or
    // dropped in the middle shifts all later ones against the clip table, so both must change
    // together.
    LAW_18_01,
    LAW_18_01_01,
    LAW_18_02_01,
    LAW_18_02_02,
    LAW_18_02_03,
    LAW_18_02_04,
    LAW_18_02_05,
    LAW_18_02_06,
    LAW_18_02_07,
    LAW_18_02_08,
    LAW_18_02_09,
    LAW_18_02_10,
    LAW_18_02_11,
    LAW_18_02_12,
    LAW_18_02_13,
    LAW_18_02_14,
    LAW_18_02_15,
    LAW_18_02_16,
    LAW_18_02_17,
    LAW_18_02_18,
    LAW_18_02_19,
    LAW_18_02_20,
    LAW_18_03_01,
    LAW_18_03_02,
    LAW_18_03_03,
    LAW_18_03_04,
    LAW_18_03_05,
    LAW_18_03_06,
    LAW_18_03_07,
    LAW_18_03_08,
    LAW_18_03_09,
    LAW_18_03_10,
    LAW_18_03_11,
    LAW_18_03_12,
    LAW_18_03_13,
    LAW_18_03_14,
    LAW_18_03_15,
};

/// A counter panel: a row of key slots or of lock slots, the first ones golden.
class KeyAndLockController : public Component {
public:
    // One row shows at a time: UpdateKey shows goKeys and hides goLocks, UpdateLocks does the
    // reverse.
    Ref<Node> goKeys, goLocks;
    // Slots turn gold from index 0 upwards. A list must hold at least the maxCount passed in, or
    // the update is refused with a warning; slots beyond maxCount are hidden.
    List<Ref<Image>> listImageKeys, listImageLocks;
    Shared<Texture> imageEmptyKey, imageGoldKey, imageEmptyLock, imageGoldLock;

    void UpdateKey(int foundCount, int maxCount);
    void UpdateLocks(int unlockCount, int maxCount);

private:
    void fill(const List<Ref<Image>>& slots, int found, int max, const Shared<Texture>& empty,
              const Shared<Texture>& gold);

    VQ_EXPOSE(KeyAndLockController, goKeys, goLocks, listImageKeys, listImageLocks, imageEmptyKey, imageGoldKey,
              imageEmptyLock, imageGoldLock, UpdateKey, UpdateLocks)
};

/// The search clock: its pointer goes round once in a minute, then it rings, shakes and goes.
class TimerController : public Component {
public:
    // May be unset: the clock then still counts and rings, but no pointer turns.
    Ref<Node> gameObjectTimerPointer;
    Shared<AudioClip> clockSound, alarmSound;

    Routine TimerStart();
    void StartSound(Shared<AudioClip> clip);

private:
    // Enabling the component starts the count from zero and the ticking; there is no separate
    // start call.
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(TimerController, gameObjectTimerPointer, clockSound, alarmSound)
};

/// Life without the law and with it: on the way to school and in the playground the pupil finds golden keys (what
/// goes wrong without the law) and golden locks (what the law secures), by touch or by gaze, within a minute each.
class MainController : public StageController {
public:
    enum EGameState {
        eGAME_INIT,
        eGAME_START,
        eGAME_TRAFFIC_START,
        // TRAFFIC_1 and TRAFFIC_2 are searches for keys, TRAFFIC_3 and TRAFFIC_4 for locks. The
        // second of each pair continues the first one's count, from 2 to 4.
        eGAME_TRAFFIC_1,
        eGAME_TRAFFIC_2,
        eGAME_TRAFFIC_3,
        eGAME_TRAFFIC_4,
        eACTIVITY_CHILD_LAW_START,
        // CHILD_LAW_1 is a search for three keys, CHILD_LAW_2 for three locks; each counts from 0.
        eACTIVITY_CHILD_LAW_1,
        eACTIVITY_CHILD_LAW_2,
    };
    enum EArrowTargetRect {
        eSelectLaw,
        eMoveLoad,
        eMoveCrossWalkBg,
        eMoveToSchoolIsLawBg,
        eMoveCrossWalkIsLawBg,
        eMoveSetFirstBg,
        eMoveChildDisable,
        eMoveChildAble,
    };

    Ref<Node> canvasSelectMode, canvasState, canvasSelectLaw, panelDialogue, panelTitle;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD, buttonExit, buttonExit2, buttonReturn, buttonMenuHome, buttonMenuExit,
        buttonTrafficLaw, buttonChildLaw;
    Ref<Node> panelKeyAndLock, panelKeyAndLock2, panelKeyAndLockVR, panelKeyAndLockVR2, panelMiddleKey, panelMiddleLock;
    // The way through the lesson: buttonRoad, buttonMoveCrossWalk, buttonMoveToSchoolIsLaw and
    // buttonIsLawCrossWalk enter road searches 1 to 4; buttonChildParkDisable and
    // buttonChildParkAble enter the playground's two. buttonSetFirst ends either branch and leads
    // back to the choice of law.
    Ref<Button> buttonRoad, buttonMoveCrossWalk, buttonMoveToSchoolIsLaw, buttonIsLawCrossWalk, buttonSetFirst,
        buttonChildParkDisable, buttonChildParkAble;

    // The open objects, which TimerCheck shows once the minute has run out without the search
    // being completed.
    Ref<Node> keyOfParkedCar, keyOfMotorCycle, keyOfMovingCar, keyOfCrossWalkCar, locksOfIsLawCar, locksOfBicycle,
        locksOfIsLawVehicle, locksOfCrossWalk, keyOfToy, keyOfSnack, keyOfSwing, lockOfToy, lockOfSnack, lockOfSwing;
    // The hidden spots, which can be found during the minute and are switched off when the open
    // objects appear.
    Ref<Node> unobservedKeyOfParkedCar, unobservedKeyOfMotorCycle, unobservedKeyOfMovingCar,
        unobservedKeyOfCrossWalkCar, unobservedLocksOfIsLawCar, unobservedLocksOfBicycle, unobservedLockOfIsLawVehicle,
        unobservedLockOfCrossWalk, unobservedKeyOfToy, unobservedKeyOfSnack, unobservedKeyOfSwing, unobservedLockOfToy,
        unobservedLockOfSnack, unobservedLockOfSwing;
    // Effects shown at the moment of a find; the click handlers accept an unset one.
    Ref<Node> particleKeyOfParkedCar, particleKeyOfMotorCycle, particleKeyOfMovingCar, particleKeyOfCrossWalkCar,
        particleLocksOfIsLawCar, particleLocksOfIsLawMotorCycle, particleLockOfIsLawVehicle, particleLockOfCrossWalk,
        particleKeyOfToy, particleKeyOfSnack, particleKeyOfSwing, particleLockOfToy, particleLockOfSnack,
        particleLockOfSwing;

    List<Ref<Renderer>> listLookTargetRenderer;
    List<Ref<UiRect>> listLookTargetRect;
    Ref<Node> spaceTraffic_0, spaceTraffic_1, spaceTraffic_2, spaceTraffic_3, spaceTraffic_4, spaceChild_0,
        spaceChild_1, spaceChild_2;
    Ref<Director> timeLineTraffic1, timeLineTraffic2, timeLineTraffic3, timeLineTraffic4, timeLineTraffic1_1,
        timeLineChlid1, timeLineChild2;
    Ref<Node> player;
    // The plain pair serves the 3D view, the VR pair the viewer. In each pair the one ending in 2
    // is for the playground's three slots, the other for the road's four; b3or4 and bVR choose
    // between them.
    Ref<KeyAndLockController> keyAndLockController, keyAndLockController2, keyAndLockControllerVR,
        keyAndLockControllerVR2;
    Ref<ArrowDirectionController> arrowDirectionController;
    Shared<AudioClip> audioClipKeyLock1;
    Shared<Material> cubeMapDefault, cubeMapPlayGround, cubeMapHome, cubeMapSchool;
    Ref<Node> Timer;

    EGameState gameState = eGAME_INIT;
    bool bKeyOrLock = false;  ///< keys are collected; else locks
    bool b3or4 = false;       ///< the playground's three slots; else the road's four
    bool bVR = false;
    // Finds credited to the counter now shown. It is raised at the end of a find's flight, not at
    // the click, and TimerCheck sets it back to 0 or 2 when the minute ends.
    int keyFoundCount = 0;
    // Non-zero also marks a flight as under way, and a new find waits until it is 0. Whoever stops
    // the routines in mid-flight must reset it, or the next find would wait for ever.
    int count = 0;  ///< steps of the flight of a found key
    // Set by a waiting find to make the flight under way finish at once; that flight clears it
    // again.
    bool startCoroutine = false;
    bool bPaused = false;

    Task<> SetGameState(EGameState state);
    void OnStageChanged(int StageNum) override;
    void StopTimer();
    void Intro();
    void AllStop();
    void DialogueInvoke();
    void OpenQuit() override;
    void CancelQuit() override;
    void PlayDoorOpenSound();

    // For things that vanish when found: the click hides phyObject itself.
    void MakeTrigger(Ref<Node> particle, Ref<Node> phyObject, EAUDIO_VOICE audio1, EAUDIO_VOICE audio2, int textCode);
    // For things that stay in sight when found: only the collider is switched off, so the thing
    // takes no second click.
    void MakeTrigger2(Ref<Node> particle, Ref<Node> phyObject, EAUDIO_VOICE audio1, EAUDIO_VOICE audio2, int textCode);
    // Credits one find to the counter. VR is passed in by found from bVR and skips the flight down
    // the screen.
    Routine KeyAndLock(bool VR);
    // Runs one search from the showing of the clock to the showing of the open objects. It reads
    // gameState, so the state must be set before it starts.
    Routine TimerCheck();

    static const char* stateName(EGameState state);

private:
    /// One key or lock: its open object, its hidden spot, its found effect, its two lines and its text.
    struct Find {
        // The open object may be unset; TimerCheck then passes over it.
        Ref<Node> open, hidden, particle;
        EAUDIO_VOICE first, next;
        // The code handed to TextOn, which goes with the two voice lines.
        int text;
        // The search this find belongs to. TimerCheck opens only the finds whose state matches its
        // own.
        EGameState state;
    };

    void wake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    void wire(Ref<Button> button, Callback<> action);
    void found(Ref<Node> particle, Ref<Node> phyObject, EAUDIO_VOICE audio1, EAUDIO_VOICE audio2, int textCode);
    void arrow(EArrowTargetRect target);
    void sky(const Shared<Material>& material);
    void pose(float yaw);
    void fade();
    void stage(int n);
    // Takes the count to display, not a step to add: TimerCheck passes 2 for the second search of
    // a road pair.
    void counter(int found, bool keys);
    void showTitle(const String& title);
    void clearScene();
    void hiddenSpots(EGameState state, bool on);
    Ref<Director> ownTimeline() const;
    void applicationPaused(bool paused);
    // A find left out of this list, or listed under the wrong state, would not show openly after
    // the minute.
    std::vector<Find> finds() const;
    List<Ref<Node>> spaces() const;
    List<Ref<Button>> routeButtons() const;
    Ref<KeyAndLockController> shownCounter(bool viewer) const;
    Ref<Node> counterPanel(bool viewer) const;

    VQ_EXPOSE(MainController, canvasSelectMode, canvasState, canvasSelectLaw, panelDialogue, panelTitle, vrModeSelect,
              button3D, buttonHMD, buttonExit, buttonExit2, buttonReturn, buttonMenuHome, buttonMenuExit,
              buttonTrafficLaw, buttonChildLaw, panelKeyAndLock, panelKeyAndLock2, panelKeyAndLockVR,
              panelKeyAndLockVR2, panelMiddleKey, panelMiddleLock, buttonRoad, buttonMoveCrossWalk,
              buttonMoveToSchoolIsLaw, buttonIsLawCrossWalk, buttonSetFirst, buttonChildParkDisable,
              buttonChildParkAble, keyOfParkedCar, keyOfMotorCycle, keyOfMovingCar, keyOfCrossWalkCar, locksOfIsLawCar,
              locksOfBicycle, locksOfIsLawVehicle, locksOfCrossWalk, keyOfToy, keyOfSnack, keyOfSwing, lockOfToy,
              lockOfSnack, lockOfSwing, unobservedKeyOfParkedCar, unobservedKeyOfMotorCycle, unobservedKeyOfMovingCar,
              unobservedKeyOfCrossWalkCar, unobservedLocksOfIsLawCar, unobservedLocksOfBicycle,
              unobservedLockOfIsLawVehicle, unobservedLockOfCrossWalk, unobservedKeyOfToy, unobservedKeyOfSnack,
              unobservedKeyOfSwing, unobservedLockOfToy, unobservedLockOfSnack, unobservedLockOfSwing,
              particleKeyOfParkedCar, particleKeyOfMotorCycle, particleKeyOfMovingCar, particleKeyOfCrossWalkCar,
              particleLocksOfIsLawCar, particleLocksOfIsLawMotorCycle, particleLockOfIsLawVehicle,
              particleLockOfCrossWalk, particleKeyOfToy, particleKeyOfSnack, particleKeyOfSwing, particleLockOfToy,
              particleLockOfSnack, particleLockOfSwing, listLookTargetRenderer, listLookTargetRect, spaceTraffic_0,
              spaceTraffic_1, spaceTraffic_2, spaceTraffic_3, spaceTraffic_4, spaceChild_0, spaceChild_1, spaceChild_2,
              timeLineTraffic1, timeLineTraffic2, timeLineTraffic3, timeLineTraffic4, timeLineTraffic1_1,
              timeLineChlid1, timeLineChild2, player, keyAndLockController, keyAndLockController2,
              keyAndLockControllerVR, keyAndLockControllerVR2, arrowDirectionController, audioClipKeyLock1,
              cubeMapDefault, cubeMapPlayGround, cubeMapHome, cubeMapSchool, Timer, Intro, DialogueInvoke, StopTimer,
              AllStop)
};

}  // namespace vq::app::c000300119
