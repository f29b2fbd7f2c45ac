/*
 * Leads the pupil through two branches, a road and a playground, in which finds are searched for
 * against a clock. Buttons wired at start-up call `SetGameState`, which clears away the old space
 * and sets up the new one with its timeline, pose, counter and count of finds. When the space's
 * timeline has played out the clock starts, and `update` compares the count with what the space
 * needs and then shows the button to the next one. `keyFoundCount`, `bKeyOrLock` and `b3or4` are
 * shared by all these steps, and some states rely on flags that an earlier one has set.
 */
#include "lessons/c00/c000300119/laws.h"

namespace vq::app::c000300119 {
namespace {

constexpr float doorVolumeHeard = 0.75f;
// Turns about the vertical axis, passed to `pose`: the road spaces under the school sky use
// `roadYaw`, those under the home sky `homeYaw`, and the two playground searches `playgroundYaw`.
// The playground's opening space uses 0.
constexpr float roadYaw = 61.098f, homeYaw = 42.879f, playgroundYaw = -5.84f;

// Empty references are skipped, so callers can list nodes that a scene leaves unassigned.
void setShown(std::initializer_list<Ref<Node>> nodes, bool shown) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->setActive(shown);
    }
}

Ref<Node> of(const Ref<Button>& button) { return button ? Ref<Node>(&button->node()) : Ref<Node>(); }

void setCollider(const Ref<Node>& spot, bool on) {
    if (!spot) return;
    if (const Ref<Collider> collider = spot->get<Collider>()) collider->setEnabled(on);
}

}  // namespace

// The enumerator's value is the index, so the names must stand in the order of `EGameState`,
// counted from 0, and a new state needs its name at the matching place.
const char* MainController::stateName(EGameState state) {
    static constexpr const char* names[] = {"eGAME_INIT",
                                            "eGAME_START",
                                            "eGAME_TRAFFIC_START",
                                            "eGAME_TRAFFIC_1",
                                            "eGAME_TRAFFIC_2",
                                            "eGAME_TRAFFIC_3",
                                            "eGAME_TRAFFIC_4",
                                            "eACTIVITY_CHILD_LAW_START",
                                            "eACTIVITY_CHILD_LAW_1",
                                            "eACTIVITY_CHILD_LAW_2"};
    return names[state];
}

// Start-up and the buttons.

void MainController::wake() {
    StageController::wake();
    // `bVR` has to be set before the state changes: `eGAME_START` calls `stage(0)`, which leaves
    // the stage menu alone in the viewer. The button is locked while its own action runs and freed
    // at the end.
    wire(button3D, {this, [this] {
                        PlayButtonSound();
                        button3D->setInteractable(false);
                        vrModeSelect->SelectMode3D();
                        setShown({canvasSelectMode}, false);
                        setShown({canvasSelectLaw, canvasState}, true);
                        bVR = false;
                        SetGameState(eGAME_START);
                        button3D->setInteractable(true);
                    }});
    wire(buttonHMD, {this, [this] {
                         PlayButtonSound();
                         buttonHMD->setInteractable(false);
                         vrModeSelect->SelectModeHMD();
                         setShown({canvasSelectMode, canvasState}, false);
                         setShown({canvasSelectLaw}, true);
                         bVR = true;
                         fade();
                         SetGameState(eGAME_START);
                         buttonHMD->setInteractable(true);
                     }});
    for (const Ref<Button>& exit : {buttonExit, buttonExit2}) wire(exit, {this, &MainController::OpenQuit});
    onClick(buttonMenuExit, {this, &MainController::QuitProgram});
    for (const Ref<Button>& home : {buttonReturn, buttonMenuHome}) {
        wire(home, {this, [this] {
                        PlayButtonSound();
                        timeLineChlid1->stop();
                        timeLineChild2->stop();
                        SetGameState(eGAME_START);
                    }});
    }
    wire(buttonTrafficLaw, {this, [this] {
                                PlayDoorOpenSound();
                                arrow(eMoveLoad);
                                SetGameState(eGAME_TRAFFIC_START);
                            }});
    wire(buttonChildLaw, {this, [this] {
                              PlayDoorOpenSound();
                              arrow(eMoveChildDisable);
                              SetGameState(eACTIVITY_CHILD_LAW_START);
                          }});
    // These buttons differ only in their next state, and `next` is copied into each action because
    // the list is gone once `wake` returns. `buttonSetFirst` closes both branches: it follows the
    // fourth road space and the second playground search and leads back to the choice of law.
    for (const auto& [button, next] :
         {std::pair{buttonRoad, eGAME_TRAFFIC_1}, std::pair{buttonMoveCrossWalk, eGAME_TRAFFIC_2},
          std::pair{buttonMoveToSchoolIsLaw, eGAME_TRAFFIC_3}, std::pair{buttonIsLawCrossWalk, eGAME_TRAFFIC_4},
          std::pair{buttonSetFirst, eGAME_START}}) {
        wire(button, {this, [this, next] {
                          PlayButtonSound();
                          audioTextController->StopVoice();
                          SetGameState(next);
                      }});
    }
    wire(buttonChildParkDisable, {this, [this] {
                                      PlayButtonSound();
                                      SetGameState(eACTIVITY_CHILD_LAW_1);
                                  }});
    wire(buttonChildParkAble, {this, [this] {
                                   PlayButtonSound();
                                   // Both playground searches end at three finds, so the three of
                                   // the first must not carry over into the second, where they
                                   // would show the way on at once. The state sets the count to 0
                                   // itself as well.
                                   keyFoundCount = 0;
                                   SetGameState(eACTIVITY_CHILD_LAW_2);
                               }});
    for (const Find& find : finds()) MakeTrigger(find.particle, find.open, find.first, find.next, find.text);
    for (const Find& find : finds()) MakeTrigger2(find.particle, find.hidden, find.first, find.next, find.text);
}

void MainController::start() {
    StageController::start();
    SetGameState(eGAME_INIT);
    for (const Ref<Director>& timeline :
         {timeLineTraffic1, timeLineTraffic2, timeLineTraffic3, timeLineTraffic4, timeLineChlid1, timeLineChild2}) {
        timeline->ended.add({this, [this, timeline] {
                                 if (timeline == ownTimeline()) run(TimerCheck());
                             }});
    }
}

void MainController::onEnable() {
    StageController::onEnable();
    Application::paused().add({this, &MainController::applicationPaused});
}

void MainController::onDisable() {
    StageController::onDisable();
    Application::paused().remove({this, &MainController::applicationPaused});
}

void MainController::wire(Ref<Button> button, Callback<> action) {
    if (button) button->onClick.add(std::move(action));
}

// A search starts when the space's own scene has played to its end; a timeline stopped or ended elsewhere starts
// no clock.
Ref<Director> MainController::ownTimeline() const {
    switch (gameState) {
        case eGAME_TRAFFIC_1: return timeLineTraffic1;
        case eGAME_TRAFFIC_2: return timeLineTraffic2;
        case eGAME_TRAFFIC_3: return timeLineTraffic3;
        case eGAME_TRAFFIC_4: return timeLineTraffic4;
        case eACTIVITY_CHILD_LAW_1: return timeLineChlid1;
        case eACTIVITY_CHILD_LAW_2: return timeLineChild2;
        default: return {};
    }
}

void MainController::applicationPaused(bool paused) {
    // Only a resume that follows a pause noted here puts the scale back to 1; a resume without one
    // leaves time as it is.
    if (paused) {
        bPaused = true;
        Time::setScale(0);
    } else if (bPaused) {
        bPaused = false;
        Time::setScale(1);
    }
}

// Sound, the quit question and the way out.

void MainController::PlayDoorOpenSound() {
    if (audioSource && audioClipDoorOpen) playOneShotHeard(*audioSource, audioClipDoorOpen, doorVolumeHeard);
}

void MainController::OpenQuit() {
    PlayButtonSound();
    QuitProgramConfirm();
    Time::setScale(0);
}

// Closing the question brings the sound back only where the sound buttons say it is on.
void MainController::CancelQuit() {
    PlayButtonSound();
    if (isSoundOn()) AudioListener::volume = 1;
    Time::setScale(1);
    setShown({panelQuitConfirm}, false);
}

// The back key asks to quit; time standing still holds the search clock, so that cancelling lets it run on.
void MainController::update() {
    StageController::update();
    if (Input::keyDown(Key::Escape)) {
        QuitProgramConfirm();
        Time::setScale(0);
    }
    // Enough found: the way on shows, and the search ends.
    static constexpr struct {
        // The road counts run across two spaces: `eGAME_TRAFFIC_1` goes from 0 to 2,
        // `eGAME_TRAFFIC_2` starts at 2 and goes to 4, and the third and fourth do the same with
        // locks. Each playground search runs from 0 to 3. These numbers must agree with the rows
        // per state in `finds()`.
        int found;
        EGameState state;
        Ref<Button> MainController::* button;
        EArrowTargetRect arrow;
    } progress[] = {
        {2, eGAME_TRAFFIC_1, &MainController::buttonMoveCrossWalk, eMoveCrossWalkBg},
        {2, eGAME_TRAFFIC_3, &MainController::buttonIsLawCrossWalk, eMoveCrossWalkIsLawBg},
        {3, eACTIVITY_CHILD_LAW_2, &MainController::buttonSetFirst, eMoveSetFirstBg},
        {3, eACTIVITY_CHILD_LAW_1, &MainController::buttonChildParkAble, eMoveChildAble},
        {4, eGAME_TRAFFIC_2, &MainController::buttonMoveToSchoolIsLaw, eMoveToSchoolIsLawBg},
        {4, eGAME_TRAFFIC_4, &MainController::buttonSetFirst, eMoveSetFirstBg},
    };
    for (const auto& step : progress) {
        // A match holds in the following frames too, until the count or the state changes, so
        // showing the button, aiming the arrow and stopping the clock are repeated and must bear
        // it. Routines started meanwhile are ended by the same `StopTimer`.
        if (keyFoundCount != step.found || gameState != step.state) continue;
        setShown({of(this->*step.button)}, true);
        arrow(step.arrow);
        StopTimer();
    }
    if (const Ref<Camera> camera = Camera::main()) {
        const Vec3 eye = camera->node().position();
        for (const Find& find : finds()) {
            if (!find.open) continue;
            const Vec3 toEye = eye - find.open->position();
            // Each find's object turns towards the camera with Y kept as the up direction. When
            // the eye stands on the object itself there is no direction to normalize, and the old
            // rotation stays.
            if (toEye.length() > 1e-4f) find.open->setRotation(Quat::lookRotation(toEye.normalized(), Vec3(0, 1, 0)));
        }
    }
}

// The stage bar starts a branch afresh without changing the recorded state.
void MainController::OnStageChanged(int StageNum) {
    PlayButtonSound();
    // A dialogue still waiting from the road's start would otherwise open its panel in the branch
    // chosen now.
    cancelCalls("DialogueInvoke");
    audioTextController->StopVoice();
    AllStop();
    clearScene();
    setShown({panelDialogue, canvasSelectMode}, false);
    // `gameState` still names the old space here. With a count of 2 left over from
    // `eGAME_TRAFFIC_1`, the next `update` would match its table again and show the old button
    // over the new branch.
    keyFoundCount = 0;
    // Stage 2 is the playground with three finds, stage 1 the road with four; with any other
    // number the scene stays cleared. The two set-ups repeat those of `eACTIVITY_CHILD_LAW_START`
    // and `eGAME_TRAFFIC_START`, so a change there belongs here too.
    if (StageNum == 2) {
        sky(cubeMapPlayGround);
        bKeyOrLock = true;
        b3or4 = true;
        stage(2);
        setShown({canvasSelectLaw}, false);
        fade();
        pose(0);
        setShown({spaceChild_0, of(buttonChildParkDisable)}, true);
        audioTextController->PlayVoice(LAW_18_03_01);
    } else if (StageNum == 1) {
        sky(cubeMapSchool);
        bKeyOrLock = true;
        b3or4 = false;
        setShown({canvasSelectLaw}, false);
        stage(1);
        setShown({spaceTraffic_0}, true);
        fade();
        callLater("DialogueInvoke", 10, {this, &MainController::DialogueInvoke});
        pose(roadYaw);
        setShown({of(buttonRoad)}, true);
        audioTextController->PlayVoice(LAW_18_01_01);
    }
    // The timelines above were stopped under the old state, whose own timeline may start the clock
    // when it ends; stopping the clock last takes that down as well.
    StopTimer();
}

// The small steps.

void MainController::StopTimer() {
    setShown({Timer}, false);
    // This ends every routine of the component, the search clock and a panel's flight alike, so
    // what a cut flight still had to do is done below.
    stopAllRoutines();
    // A flight cut short is wound up: its find counts, and the flying panel goes home hidden.
    if (count > 0) {
        count = 0;
        startCoroutine = false;
        ++keyFoundCount;
        const Ref<KeyAndLockController> shown = shownCounter(false);
        bKeyOrLock ? shown->UpdateKey(keyFoundCount, b3or4 ? 3 : 4) : shown->UpdateLocks(keyFoundCount, b3or4 ? 3 : 4);
        for (const Ref<Node>& panel : {panelMiddleKey, panelMiddleLock}) {
            if (!panel) continue;
            panel->setLocalPosition({0, 0, 0});
            panel->hide();
        }
    }
}

void MainController::Intro() {
    fade();
    setShown({canvasIntro}, false);
}

void MainController::AllStop() {
    for (const Ref<Director>& timeline :
         {timeLineTraffic1, timeLineTraffic2, timeLineTraffic3, timeLineTraffic4, timeLineChlid1, timeLineChild2}) {
        timeline->stop();
    }
}

void MainController::DialogueInvoke() {
    audioTextController->TextOn(1);
    setShown({panelDialogue}, true);
}

void MainController::fade() {
    if (fadeOutController) fadeOutController->StartFadeAnim();
}

void MainController::stage(int n) {
    if (!bVR) stageMenuController->ChangeStageMenu(n);
}

void MainController::arrow(EArrowTargetRect target) {
    // The enumerator is the index into `listLookTargetRect`. With a list of 3, target 3 is refused
    // and the arrow keeps its earlier target.
    if (int(target) >= listLookTargetRect.size()) {
        logWarning("화살표 대상이 없습니다: {0}", int(target));
        return;
    }
    arrowDirectionController->SetTargetRect(listLookTargetRect[target]);
}

void MainController::sky(const Shared<Material>& material) { Environment::current()->sky = material; }

// The branches' spaces are all seen from the origin, so only the turn differs; `eGAME_INIT` and
// `eGAME_START` place the player elsewhere themselves.
void MainController::pose(float yaw) {
    player->setPosition({0, 0, 0});
    player->setRotation(Quat::euler(0, yaw, 0));
}

// Picks one of four counters by two questions: viewer or screen, and three finds or four. `b3or4`
// true means three and takes the ones ending in 2, so it must be set before the counter or its
// panel is asked for.
Ref<KeyAndLockController> MainController::shownCounter(bool viewer) const {
    if (viewer) return b3or4 ? keyAndLockControllerVR2 : keyAndLockControllerVR;
    return b3or4 ? keyAndLockController2 : keyAndLockController;
}

Ref<Node> MainController::counterPanel(bool viewer) const {
    if (viewer) return b3or4 ? panelKeyAndLockVR2 : panelKeyAndLockVR;
    return b3or4 ? panelKeyAndLock2 : panelKeyAndLock;
}

// The state's counter, in the view that the pupil has chosen.
void MainController::counter(int found, bool keys) {
    const Ref<KeyAndLockController> shown = shownCounter(bVR);
    keys ? shown->UpdateKey(found, b3or4 ? 3 : 4) : shown->UpdateLocks(found, b3or4 ? 3 : 4);
}

void MainController::showTitle(const String& title) {
    setShown({panelTitle}, true);
    // The search includes inactive children, so the title is set even when its text object is
    // switched off.
    if (const Ref<Text> text = panelTitle->getInChildren<Text>(Inactive::Include)) text->setText(title);
}

List<Ref<Node>> MainController::spaces() const {
    return {spaceTraffic_0, spaceTraffic_1, spaceTraffic_2, spaceTraffic_3,
            spaceTraffic_4, spaceChild_0,   spaceChild_1,   spaceChild_2};
}

List<Ref<Button>> MainController::routeButtons() const {
    return {buttonRoad,     buttonMoveCrossWalk,    buttonMoveToSchoolIsLaw, buttonIsLawCrossWalk,
            buttonSetFirst, buttonChildParkDisable, buttonChildParkAble};
}

// Every space, key, lock, effect, counter and route button hidden, the hidden spots closed.
void MainController::clearScene() {
    for (const Ref<Node>& space : spaces()) setShown({space}, false);
    for (const Find& find : finds()) {
        setShown({find.open, find.particle}, false);
        setCollider(find.hidden, false);
    }
    for (const Ref<Button>& button : routeButtons()) setShown({of(button)}, false);
    setShown({panelTitle, panelKeyAndLock, panelKeyAndLock2, panelKeyAndLockVR, panelKeyAndLockVR2, panelQuitConfirm},
             false);
}

void MainController::hiddenSpots(EGameState state, bool on) {
    for (const Find& find : finds()) {
        if (find.state == state) setCollider(find.hidden, on);
    }
}

// One row per find: the shown object, the hidden spot, the particle, the first and the next voice,
// the number of the text and the state it belongs to. Text numbers run from 2 to 15, since
// `eGAME_START` and `DialogueInvoke` use 0 and 1. The list is built from the current fields at
// each call. A new row also changes how many finds its state offers, so the table in `update` and
// the totals 3 and 4 must follow.
std::vector<MainController::Find> MainController::finds() const {
    return {
        {keyOfParkedCar, unobservedKeyOfParkedCar, particleKeyOfParkedCar, LAW_18_02_02, LAW_18_02_03, 2,
         eGAME_TRAFFIC_1},
        {keyOfMotorCycle, unobservedKeyOfMotorCycle, particleKeyOfMotorCycle, LAW_18_02_04, LAW_18_02_05, 3,
         eGAME_TRAFFIC_1},
        {keyOfMovingCar, unobservedKeyOfMovingCar, particleKeyOfMovingCar, LAW_18_02_07, LAW_18_02_08, 4,
         eGAME_TRAFFIC_2},
        {keyOfCrossWalkCar, unobservedKeyOfCrossWalkCar, particleKeyOfCrossWalkCar, LAW_18_02_09, LAW_18_02_10, 5,
         eGAME_TRAFFIC_2},
        {locksOfIsLawCar, unobservedLocksOfIsLawCar, particleLocksOfIsLawCar, LAW_18_02_12, LAW_18_02_13, 6,
         eGAME_TRAFFIC_3},
        {locksOfBicycle, unobservedLocksOfBicycle, particleLocksOfIsLawMotorCycle, LAW_18_02_14, LAW_18_02_15, 7,
         eGAME_TRAFFIC_3},
        {locksOfIsLawVehicle, unobservedLockOfIsLawVehicle, particleLockOfIsLawVehicle, LAW_18_02_17, LAW_18_02_18, 8,
         eGAME_TRAFFIC_4},
        {locksOfCrossWalk, unobservedLockOfCrossWalk, particleLockOfCrossWalk, LAW_18_02_19, LAW_18_02_20, 9,
         eGAME_TRAFFIC_4},
        {keyOfToy, unobservedKeyOfToy, particleKeyOfToy, LAW_18_03_05, LAW_18_03_06, 10, eACTIVITY_CHILD_LAW_1},
        {keyOfSnack, unobservedKeyOfSnack, particleKeyOfSnack, LAW_18_03_07, LAW_18_03_08, 11, eACTIVITY_CHILD_LAW_1},
        {keyOfSwing, unobservedKeyOfSwing, particleKeyOfSwing, LAW_18_03_03, LAW_18_03_04, 12, eACTIVITY_CHILD_LAW_1},
        {lockOfToy, unobservedLockOfToy, particleLockOfToy, LAW_18_03_12, LAW_18_03_13, 13, eACTIVITY_CHILD_LAW_2},
        {lockOfSnack, unobservedLockOfSnack, particleLockOfSnack, LAW_18_03_14, LAW_18_03_15, 14,
         eACTIVITY_CHILD_LAW_2},
        {lockOfSwing, unobservedLockOfSwing, particleLockOfSwing, LAW_18_03_10, LAW_18_03_11, 15,
         eACTIVITY_CHILD_LAW_2},
    };
}

// The states.

Task<> MainController::SetGameState(EGameState state) {
    // The new state is recorded before anything is stopped, so a timeline that reports its end
    // while being stopped below is no longer the state's own and starts no clock.
    gameState = state;
    cancelCalls("DialogueInvoke");
    // Comes before the cases because a flight cut short still adds one to `keyFoundCount` and
    // updates the old space's counter by `bKeyOrLock` and `b3or4`; the cases may then overwrite
    // the flags and the count.
    StopTimer();
    logInfo("현재 상태 : {0}", stateName(state));
    switch (state) {
        case eGAME_INIT:
            sky(cubeMapDefault);
            AllStop();
            audioTextController->StopVoice();
            for (const Ref<Node>& space : spaces()) setShown({space}, false);
            for (const Ref<Button>& button : routeButtons()) setShown({of(button)}, false);
            setShown({canvasState, canvasSelectMode, panelTitle, panelKeyAndLock, panelKeyAndLock2, panelKeyAndLockVR,
                      panelKeyAndLockVR2, panelQuitConfirm},
                     false);
            keyFoundCount = 0;
            setShown({panelDialogue}, false);
            setShown({canvasIntro}, true);
            callLater("Intro", 2, {this, &MainController::Intro});
            setShown({canvasSelectMode}, true);
            setShown({canvasSelectLaw}, false);
            player->setPosition({4, 4, -40});
            player->setRotation(Quat::identity);
            arrowDirectionController->SetTargetObj({});
            break;
        case eGAME_START:
            stage(0);
            sky(cubeMapDefault);
            audioTextController->StopVoice();
            AllStop();
            clearScene();
            fade();
            setShown({canvasSelectMode}, false);
            keyFoundCount = 0;
            player->setPosition({4, 4, -40});
            player->setRotation(Quat::identity);
            setShown({canvasSelectLaw}, true);
            audioTextController->TextOn(0);
            arrow(eSelectLaw);
            fade();
            audioTextController->PlayVoice(LAW_18_01);
            break;
        case eGAME_TRAFFIC_START:
            // `bKeyOrLock` holds until `eGAME_TRAFFIC_3` turns to locks, and `b3or4` for the whole
            // branch; the states between read them without setting them.
            bKeyOrLock = true;
            b3or4 = false;
            sky(cubeMapSchool);
            fade();
            setShown({canvasSelectLaw}, false);
            stage(1);
            setShown({panelDialogue}, false);
            setShown({spaceTraffic_0, of(buttonRoad)}, true);
            callLater("DialogueInvoke", 10, {this, &MainController::DialogueInvoke});
            pose(roadYaw);
            audioTextController->PlayVoice(LAW_18_01_01);
            break;
        case eGAME_TRAFFIC_1:
            sky(cubeMapHome);
            audioTextController->StopVoice();
            setShown({of(buttonRoad)}, false);
            showTitle("도로교통법을 지키지 않는 학교 가는 길");
            setShown({panelDialogue}, false);
            fade();
            setShown({spaceTraffic_0}, false);
            timeLineTraffic1->play();
            keyFoundCount = 0;
            setShown({counterPanel(bVR)}, true);
            counter(0, true);
            pose(homeYaw);
            break;
        case eGAME_TRAFFIC_2:
            sky(cubeMapSchool);
            audioTextController->StopVoice();
            fade();
            setShown({of(buttonMoveCrossWalk)}, false);
            timeLineTraffic1->stop();
            // On the screen this is the same panel that is shown again a few lines on; in the
            // viewer only the viewer's panel comes back.
            setShown({spaceTraffic_1, panelKeyAndLock}, false);
            timeLineTraffic2->play();
            // Carries on from the two keys of the first space, so that two more make the four that
            // `update` waits for.
            keyFoundCount = 2;
            setShown({panelDialogue}, false);
            setShown({counterPanel(bVR)}, true);
            counter(2, true);
            pose(roadYaw);
            break;
        case eGAME_TRAFFIC_3:
            // From here the finds are locks, and their count starts again at 0 for the two lawful
            // road spaces.
            bKeyOrLock = false;
            sky(cubeMapHome);
            audioTextController->StopVoice();
            setShown({of(buttonMoveToSchoolIsLaw)}, false);
            showTitle("도로교통법을 지키는 학교 가는 길");
            setShown({panelDialogue}, false);
            timeLineTraffic2->stop();
            setShown({spaceTraffic_2, panelKeyAndLock}, false);
            fade();
            timeLineTraffic3->play();
            keyFoundCount = 0;
            setShown({counterPanel(bVR)}, true);
            counter(0, false);
            pose(homeYaw);
            break;
        case eGAME_TRAFFIC_4:
            sky(cubeMapSchool);
            setShown({of(buttonIsLawCrossWalk)}, false);
            audioTextController->StopVoice();
            setShown({panelDialogue}, false);
            timeLineTraffic3->stop();
            setShown({spaceTraffic_3}, false);
            fade();
            timeLineTraffic4->play();
            // Two locks are carried over from `eGAME_TRAFFIC_3`. That state has also shown the
            // counter's panel, and this one does not hide it, so only the number is updated.
            keyFoundCount = 2;
            counter(2, false);
            pose(roadYaw);
            break;
        case eACTIVITY_CHILD_LAW_START:
            // `b3or4` true makes the total 3 for both playground searches, and the sky set here
            // stays, since neither search sets one.
            bKeyOrLock = true;
            b3or4 = true;
            sky(cubeMapPlayGround);
            stage(2);
            setShown({canvasSelectLaw}, false);
            audioTextController->StopVoice();
            setShown({panelDialogue}, false);
            fade();
            pose(0);
            setShown({spaceChild_0}, true);
            setShown({spaceChild_1, spaceChild_2}, false);
            setShown({of(buttonChildParkDisable)}, true);
            audioTextController->PlayVoice(LAW_18_03_01);
            break;
        case eACTIVITY_CHILD_LAW_1:
            fade();
            setShown({spaceChild_0}, false);
            audioTextController->StopVoice();
            setShown({of(buttonChildParkDisable)}, false);
            timeLineChlid1->play();
            pose(playgroundYaw);
            fade();
            showTitle("어린이 안전 관련법을 지키지 않는 놀이터");
            keyFoundCount = 0;
            setShown({counterPanel(bVR)}, true);
            counter(0, true);
            break;
        case eACTIVITY_CHILD_LAW_2:
            // Locks now, but still three of them: `b3or4` keeps its value from the branch's start,
            // so the counter begins at 0 of 3.
            bKeyOrLock = false;
            setShown({of(buttonChildParkAble)}, false);
            audioTextController->StopVoice();
            setShown({panelDialogue, spaceChild_1}, false);
            pose(playgroundYaw);
            timeLineChild2->play();
            fade();
            showTitle("어린이 안전 관련법을 지키는 놀이터");
            keyFoundCount = 0;
            setShown({counterPanel(bVR)}, true);
            counter(0, false);
            break;
    }
    // Nothing above waits; this statement makes the function a coroutine, so that it returns its
    // `Task`.
    co_return;
}

}  // namespace vq::app::c000300119
