/*
 * Runs a lesson of two experiment rooms as a state machine on SceneState, and points at off-screen
 * targets with an arrow at the screen's edge. FadeOut covers the view, OnEndFadeOut moves on one
 * state and swaps the scenery, and OnEndFadeIn opens the new room and uncovers it. Inside a room
 * the steps form a chain: a step typically hides the control just used, fires an animator trigger
 * and reveals what the next step needs. Callbacks set on waking link the timed sequences into that
 * chain. Quiz progress lives in index fields that a room's click handlers share.
 */
#include "lessons/m22/m220001101/laboratory.h"

namespace vq::app::m220001101 {

using State = Scene_State_m220001101;
using Lab = Manager_m220001101;

namespace {

// The delay given to callLater before buttons come back, after a label is placed in the first room
// and after an information page is turned in the second.
constexpr float kButtonPause = 0.35f;

void switchNodes(const Nodes& nodes, bool active) {
    for (const Ref<Node>& each : nodes) each->setActive(active);
}

void trigger(const Ref<Animator>& animator, const String& name) { animator->setTrigger(name); }

// Looks up an item without trusting the index: past the list it logs a warning naming the list and
// returns null, so callers test the pointer before use. The pointer goes into the list itself and
// holds only while the list is unchanged.
template <class T>
T* entry(const List<T>& items, int index, StringView what) {
    if (items.hasIndex(index)) return const_cast<T*>(&items[index]);
    logWarning("m220001101: {0} has no entry {1}", what, index);
    return nullptr;
}

}  // namespace

// The screen-edge arrow.

void Indicator_m220001101::wake() {
    halfX = MaxX * 0.5f;
    halfY = MaxY * 0.5f;
}

// Works in viewport units, where the screen spans 0 to 1 on both axes and a negative z lies behind
// the camera. A target in view returns the Placing as constructed. Offset widens the view: at 0.1,
// an x of 1.05 still counts as in view and 1.2 does not.
Indicator_m220001101::Placing Indicator_m220001101::place(Vec3 v) const {
    Placing placing;
    if (v.z >= 0 && v.x > -Offset && v.x < 1 + Offset && v.y > -Offset && v.y < 1 + Offset) return placing;
    float px, py;
    if (v.z >= 0) {
        // A coordinate on or past a screen edge is pinned to that side's limit, while one between
        // the edges goes through as it is. With MaxX at 400, an x of 1.3 gives 400, -0.2 gives
        // -400 and 0.4 stays 0.4.
        px = v.x <= 0 ? -MaxX : v.x >= 1 ? MaxX : v.x;
        py = v.y <= 0 ? -MaxY : v.y >= 1 ? MaxY : std::min(v.y, MaxY);
    } else {
        // Behind the camera the sides are swapped: an x below halfX goes to the right limit and
        // the others to the left. The height is turned over before it is clamped, so 0.25 becomes
        // 0.75 where MaxY allows it.
        px = v.x < halfX ? MaxX : -MaxX;
        py = std::clamp(1 - v.y, -MaxY, MaxY);
    }
    placing.shown = true;
    placing.at = {px, py};
    // The angle is measured from the point (0, halfY), and the factor turns radians into degrees.
    // With MaxX at 100, MaxY at 200 and halfY at 100, the corner (100, 200) gives atan2(100, 100),
    // which is 45 degrees.
    placing.degrees = std::atan2(py - halfY, px) * 57.29578f;
    return placing;
}

void Indicator_m220001101::lateUpdate() {
    const Placing placing = place(Camera->worldToViewport(Target->position()));
    // Visibility is set before the early return, so the arrow goes away in the first frame that
    // finds the target in view.
    ActiveGroup->setActive(placing.shown);
    if (!placing.shown) return;
    Indicator->setAnchoredPosition(placing.at);
    Arrow->node().setLocalEuler({0, 0, placing.degrees});
}

// The frame.

void Lab::wake() {
    // Sequences report their end through OnSceneEnd. In the first room, sequence 0 leads to the
    // bottle step and sequence 1 to the opened way out. In the second, sequence 0 starts sequence
    // 1, sequence 1 leads to the bag, and sequence 2 closes the room.
    if (Scene01Events.size() >= 2) {
        Scene01Events[0]->OnSceneEnd = [this] { PrepareMission01_1(); };
        Scene01Events[1]->OnSceneEnd = [this] { EndMission01_5(); };
    }
    if (Scene02Events.size() >= 3) {
        Scene02Events[0]->OnSceneEnd = [this] { EndMission02_0(); };
        Scene02Events[1]->OnSceneEnd = [this] { EndMission02_1(); };
        Scene02Events[2]->OnSceneEnd = [this] { EndMission02(); };
    }
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < Mission02ColorButtons.size(); ++i) {
        Mission02ColorButtons[i]->OnClickEvent += [this, i] { OnClickMission01ColorButton(i); };
    }
    for (bool& checked : mission02QuizChecked) checked = false;
}

void Lab::start() {
    SetCurrentStateScene();
    setOutlines({Mission01BagOutline, Mission01BottleOutline, Mission01DoorOutline}, false);
}

// The scenes are matched to the states by number, so the order of EnvironmentScenes must follow
// the values of the state enum. A state with no scene at its number leaves them all switched off.
void Lab::SetCurrentStateScene() {
    for (int i = 0; i < EnvironmentScenes.size(); ++i) EnvironmentScenes[i]->setActive(i == int(SceneState));
}

// Changes no state itself. OnEndFadeOut picks the next state from the SceneState it finds, and the
// block panel stays up until OnEndFadeIn takes it down.
void Lab::FadeOut() {
    UIFadePanel->show();
    BlockPanel->show();
}

void Lab::OnClick_Start3DMode() {
    isHMDMode = false;
    FadeOut();
    Popup_Mission01Content3D->show();
    Popup_Mission01ContentHMD->hide();
    Reticle->color = ReticleTitleColor;
}

void Lab::OnClick_StartHMDMode() {
    isHMDMode = true;
    FadeOut();
    Popup_Mission01ContentHMD->show();
    Popup_Mission01Content3D->hide();
    Reticle->color = ReticleTitleColor;
    // The halving works on the stored limit, 400 becoming 200, so it relies on the mode being
    // chosen once. None of the transitions here leads back to SelectMode.
    for (int i = 0; i < 4; ++i) indicators(i)->MaxX *= 0.5f;
}

// The order is bag, post-it, bottle, door, and the index must be from 0 to 3, as nothing checks
// it. The pointer does not own the indicator; it stays good because the member Ref still holds it
// after the local array is gone.
Indicator_m220001101* Lab::indicators(int index) const {
    const Ref<Indicator_m220001101> all[] = {Mission01BagIndicator, Mission01PostItIndicator, Mission01BottleIndicator,
                                             Mission01DoorIndicator};
    return all[index].pointer();
}

void Lab::OnEndFadeOut() {
    // Comes before the switch because the cases below start the new room's loop sound, which this
    // call would otherwise silence.
    stopAllSounds();
    switch (SceneState) {
        case State::SelectMode:
            SceneState = State::Title;
            // Keeps the two cameras at one field of view before the title is shown; OnEndFadeIn
            // copies it again once the title has faded in.
            UICamera->fieldOfView = MainCamera->fieldOfView;
            break;
        case State::Title:
            SceneState = State::Mission01;
            UserHead->setLocalEuler({Mission01PlayerDegrees.x, Mission01PlayerDegrees.y, 0});
            UserHead->setLocalPosition(Mission01PlayerPosition);
            Reticle->color = ReticleInGameColor;
            SoundPlayEvent->StopLoopSound(19);
            SoundPlayEvent->PlayLoopSound(18);
            Mission01WaterAni->node().show();
            Mission01Prop_Anim->node().show();
            // ClearMission02 leaves these two nodes as they are, so they are put away here when
            // the first room opens after a visit to the second.
            Mission02Scene02Ani->node().hide();
            Mission02DecalParentAni->node().hide();
            break;
        case State::Mission01:
            // Ends the loop in walkThroughDoor, which has no exit of its own. It has to come
            // before the head is placed below, or the walk would carry on from the new position.
            stopAllRoutines();
            SceneState = State::Mission02;
            UserHead->setLocalEuler({Mission02PlayerDegress.x, Mission02PlayerDegress.y, 0});
            UserHead->setLocalPosition(Mission02PlayerPosition);
            setOutlines({Mission02BagOutline, Mission02BottleOutline}, false);
            setOutlines(mission02GlassOutlines(), false);
            Mission02BagButton->hide();
            Mission02BottleButton->hide();
            switchNodes(mission02GlassButtons(), false);
            SoundPlayEvent->StopLoopSound(18);
            SoundPlayEvent->PlayLoopSound(19);
            Mission02Scene02Ani->node().show();
            Mission02DecalParentAni->node().show();
            break;
        // The second room has no successor. The ways out of it set SceneState to Title before they
        // fade, so this case is not the one they reach.
        case State::Mission02: break;
    }
    SetCurrentStateScene();
}

void Lab::OnEndFadeIn() {
    switch (SceneState) {
        case State::Title:
            // A camera of the engine has only its field of view to copy.
            UICamera->fieldOfView = MainCamera->fieldOfView;
            UICamera->node().setLocalPosition(Vec3::zero);
            break;
        case State::Mission01:
            SystemUI->show();
            if (!Mission01Popups.empty()) Mission01Popups[0]->show();
            // The door can be clicked from the start of the room. Until isClearMission01 is set,
            // OnClickMission02Door answers with the reminder and does not open the way.
            Mission01DoorButton->show();
            Mission01GuideMission02Popup->show();
            Mission01BoardCanvas->show();
            Mission01BottleButtonObject->show();
            Mission01QuizButtonGroup->show();
            Mission01BottleButton->hide();
            Mission01DropTableGlassButton->hide();
            Scene01Events[0]->SceneStart();
            break;
        case State::Mission02: enterMission02(); break;
        case State::SelectMode: break;
    }
    // The panels come down after the room is set up, so clicks are held off until its buttons and
    // popups are in their opening state.
    UIFadePanel->hide();
    BlockPanel->hide();
    HomeButton->show();
}

// Clears both rooms whichever one is open, so both clear methods must also cope with a room that
// was not entered.
void Lab::OnClickHomeButton() {
    HomeButton->hide();
    ClearMission01();
    ClearMission02();
    stopAllSounds();
    // Title is set as the state to leave, not the one to arrive at: the OnEndFadeOut that follows
    // takes its Title case and opens the first room. Going home from the second room therefore
    // runs Mission02, Title, Mission01.
    SceneState = State::Title;
    FadeOut();
}

// The first room.

void Lab::SkipMission01_0() { Scene01Events[0]->QuitSequence(); }

void Lab::PrepareMission01_1() {
    SceneEventPopups_Mission01_1->node().hide();
    Mission01BottleOutline->setEnabled(true);
    Mission01BottleButton->show();
    Mission01BottleIndicator->node().show();
}

void Lab::StartMission01_1() {
    Mission01BottleIndicator->node().hide();
    Mission01BottleOutline->setEnabled(false);
    Mission01BottleButton->hide();
    Mission01BottleButtonObject->hide();
    Mission01BottleAni->node().show();
    // Without a gyroscope the step ends at once, before its popup, highlight and narration begin.
    // The bottle is shown above this test because EndMission01_1 triggers its WaterOn on either
    // path.
    if (!Device::profile().gyroscope) {
        EndMission01_1();
        return;
    }
    SceneEventPopups_Mission01_1->StartEvent("");
    trigger(Mission01WaterAni, "Highlight");
    narrate(NarrationNumMission01Bottle);
}

// Also reached directly from StartMission01_1, so its first lines may stop a popup and a sound
// that were not started.
void Lab::EndMission01_1() {
    trigger(Mission01WaterAni, "Normal");
    SoundPlayEvent->StopSound(17);
    SceneEventPopups_Mission01_1->StopEvent();
    trigger(Mission01BottleAni, "WaterOn");
    playSound(4);
    Mission01BagOutline->setEnabled(true);
    Mission01BagButton->show();
    Mission01BagIndicator->node().show();
    narrate(NarrationNumMission01Bag);
}

void Lab::EndMission01_2() {
    Mission01BottleAni->node().hide();
    Mission01BagIndicator->node().hide();
    Mission01BagOutline->setEnabled(false);
    Mission01BagButton->hide();
    trigger(Mission01Prop_Anim, "BagOpen");
    playSound(5);
    setOutlines(dropTableGlassOutlines(), false);
}

void Lab::ShowBottomGlassLabels_Mission01_3() {
    Mission01DropTableTubeLabel->hide();
    Mission01DropTableLabelGroup->show();
}

void Lab::EndMission01_3_BagOpen() {
    Mission01DropTableTubeLabel->show();
    // The buttons go off one by one while their parent goes on. They can then be brought in later
    // by their own switches alone, which EndMission01_3_3_ZoomTestTube does when the quiz opens.
    switchNodes(Mission01BoardPostItButtons, false);
    Mission01TableCanvas->show();
    boardButtonParent()->show();
    setOutlines(dropTableGlassOutlines(), true);
    Mission01DropTableGlassButton->show();
    narrate(NarrationNumMission01DropTableGlassButton);
}

void Lab::OnClickMission01_3_2_Pipette() {
    setOutlines(dropTableGlassOutlines(), false);
    Mission01DropTableGlassButton->hide();
    trigger(Mission01Prop_Anim, "DropAll");
    playSound(6);
}

void Lab::EndMission01_3_2_Drop() { Mission01ZoomTestTubeButton->show(); }

void Lab::StartMission01_3_3_ZoomTestTube() {
    Mission01ZoomTestTubeButton->hide();
    Mission01DropTableLabelGroup->hide();
    trigger(Mission01Prop_Anim, "Quiz");
    playSound(7);
}

// Gives the tube group and everything below it the one layer. Matching the cameras' fields of view
// first keeps the perspective the same whichever of them draws that layer.
void Lab::SetMission01TubeLayer(int layer) {
    UICamera->fieldOfView = MainCamera->fieldOfView;
    // A std::function, since the lambda calls itself by name. It captures itself by reference,
    // which holds because it is used only while this method runs.
    const std::function<void(const Ref<Node>&)> put = [&](const Ref<Node>& node) {
        if (!node) return;
        node->setLayer(layer);
        for (const Ref<Node>& child : node->children()) put(child);
    };
    put(Mission01TubeObjectGroup);
}

void Lab::EndMission01_3_3_ZoomTestTube() {
    narrate(NarrationNumMission01PostIt);
    switchNodes(Mission01BoardPostItButtons, true);
    switchNodes(Mission01GlassTopPostItPositions, true);
    Mission01PostItQuizPopup->show();
    Mission01AnalysisTableLabelGroup->show();
    Mission01QuizPopupTitle->show();
    Mission01QuizCorrectPopup->hide();
    Mission01QuizWrongPopup->hide();
    Mission01PostItIndicator->node().show();
    // Lets the hint at the places on the glass play again for this quiz; OnSelectPostIt drops the
    // flag after the first label is picked.
    isFirstSelectPostIt = true;
}

// The group is found through its first button, so the list must not be empty and its buttons must
// share one parent. Switching the parent blocks or frees the whole group without disturbing which
// buttons are on individually.
Ref<Node> Lab::placeButtonParent() const { return Mission01GlassTopPostItPostionButtons[0]->parent(); }
Ref<Node> Lab::boardButtonParent() const { return Mission01BoardPostItButtons[0]->parent(); }

// Takes a label off the board and holds it in mission01QuizSelected, where -1 means none held. The
// board's buttons go off as a group and those of the places come on, so the next click puts the
// label down before another can be taken from the board.
void Lab::OnSelectPostIt(int index) {
    if (!Mission01BoardPostIts.hasIndex(index)) return;
    Mission01PostItIndicator->node().hide();
    for (int i = 0; i < missionSolutionNum; ++i) {
        Mission01PostItPointers[i]->setActive(i == index);
        Mission01GlassTopPostItPostionButtons[i]->show();
    }
    Mission01BoardPostIts[index]->hide();
    Mission01BoardPostItButtons[index]->hide();
    boardButtonParent()->hide();
    placeButtonParent()->show();
    mission01QuizSelected = index;
    if (isFirstSelectPostIt) {
        trigger(Mission01GlassTopItPositionAni, "Affordance");
        isFirstSelectPostIt = false;
    }
    playSound(9);
}

// Swaps the held label with whatever the place carries, which covers putting down, exchanging and
// picking up. Holding 2 over an empty place stores 2 and leaves -1 held. Holding 1 over a place
// with 2 stores 1 and leaves 2 held. Holding none over a place with 2 empties it and leaves 2
// held.
void Lab::OnSelectGlassTopPosition(int index) {
    if (!mission01GlassTopAttachedPostItIndexs.hasIndex(index)) return;
    trigger(Mission01GlassTopItPositionAni, "Idle");
    Mission01GlassTopPostItPostionButtons[index]->hide();
    const int held = mission01QuizSelected;
    const int attached = mission01GlassTopAttachedPostItIndexs[index];
    // Heard only when a label lands on an empty place, not on an exchange or a pick-up. It must be
    // decided from the values read before the swap.
    if (attached == -1 && held != -1) playSound(8);
    mission01GlassTopAttachedPostItIndexs[index] = held;
    mission01QuizSelected = attached;
    // Redraws each place from the stored indices. An empty place keeps its button only while a
    // label is held, as there is nothing to pick up from it. The counter numbers places here, but
    // labels for the pointers, so both need missionSolutionNum entries.
    for (int i = 0; i < missionSolutionNum; ++i) {
        const int postIt = mission01GlassTopAttachedPostItIndexs[i];
        if (postIt == -1) {
            Mission01GlassTopPostIts[i]->hide();
            Mission01GlassTopPostItPostionButtons[i]->setActive(mission01QuizSelected != -1);
        } else {
            const Ref<Node> text = Mission01GlassTopPostItTexts[postIt];
            // Texts are numbered by label and their parents by place, so a text moves along with
            // its label. Its local position is zeroed after the move to centre it on the new
            // parent.
            text->setParent(Mission01GlassTopPostIts[i]);
            text->setLocalPosition(Vec3::zero);
            text->show();
            Mission01GlassTopPostIts[i]->show();
            Mission01GlassTopPostItPostionButtons[i]->show();
        }
        Mission01PostItPointers[i]->setActive(i == mission01QuizSelected);
    }
    // Takes the places' buttons away as a group until the delayed call below, so a quick second
    // click cannot undo the swap just made.
    placeButtonParent()->hide();
    bool complete = true;
    for (int i = 0; i < missionSolutionNum; ++i) {
        // Here the counter numbers labels. One that is held or still on the board keeps the quiz
        // incomplete, and its text is hidden because it may still hang on the place it left.
        if (i == mission01QuizSelected || Mission01BoardPostIts[i]->active()) {
            Mission01GlassTopPostItTexts[i]->hide();
            complete = false;
        }
    }
    if (complete && isFirstMission01QuizAllSelected) {
        trigger(Mission01PostItQuizCheckButtonAni, "Affordance");
        isFirstMission01QuizAllSelected = false;
    } else {
        boardButtonParent()->show();
    }
    // The method is called by its name, so the string must change along with it if it is renamed;
    // otherwise the places' buttons stay hidden.
    callLater("ActiveMission01GlassTopPostItPostionButtons", kButtonPause);
}

void Lab::ActiveMission01GlassTopPostItPostionButtons() { placeButtonParent()->show(); }

// Place i must carry label mission01QuizAnswers[i]. Places are tried in order and the first
// failure decides the popup: a wrong label on place 0 is reported as wrong even if place 2 is
// empty, while an empty place 0 is reported as unfinished. The correct popup needs the loop to run
// through.
void Lab::OnClickMission01_4_CheckButton() {
    Mission01QuizButtonGroup->hide();
    trigger(Mission01GlassTopItPositionAni, "Idle");
    trigger(Mission01PostItQuizCheckButtonAni, "Idle");
    AffordanceSound->stop();
    for (int i = 0; i < mission01QuizAnswers.size(); ++i) {
        if (!mission01GlassTopAttachedPostItIndexs.hasIndex(i)) break;
        Mission01GlassTopPostItPostionButtons[i]->hide();
        const int attached = mission01GlassTopAttachedPostItIndexs[i];
        if (attached == -1) {
            Mission01QuizNotAllPopup->show();
            boardButtonParent()->hide();
            switchNodes(Mission01GlassTopPostItPostionButtons, false);
            return;
        }
        if (attached != mission01QuizAnswers[i]) {
            Mission01QuizWrongPopup->show();
            narrate(NarrationNumMission01QuizWrong);
            playSound(1);
            switchNodes(Mission01GlassTopPostItPostionButtons, false);
            return;
        }
    }
    Mission01QuizCorrectPopup->show();
    narrate(NarrationNumMission01QuizCorrect);
    playSound(2);
}

void Lab::CloseMission01_4Popup() {
    Mission01QuizCorrectPopup->hide();
    Mission01QuizWrongPopup->hide();
    Mission01QuizNotAllPopup->hide();
    Mission01QuizButtonGroup->show();
    // With a label still in hand the board stays closed, so that a second one cannot be picked up
    // on top of it.
    if (mission01QuizSelected == -1) boardButtonParent()->show();
    for (int i = 0; i < missionSolutionNum; ++i) {
        Mission01GlassTopPostItPostionButtons[i]->setActive(mission01GlassTopAttachedPostItIndexs[i] != -1);
    }
}

// Takes the labels off the glass and puts them back on the board, with -1 marking each place
// empty. The hidden texts keep their last parent, which does no harm, as the next placing moves
// them again.
void Lab::ClearPostIt() {
    trigger(Mission01GlassTopItPositionAni, "Idle");
    trigger(Mission01PostItQuizCheckButtonAni, "Idle");
    AffordanceSound->stop();
    for (int i = 0; i < missionSolutionNum; ++i) {
        mission01GlassTopAttachedPostItIndexs[i] = -1;
        Mission01PostItPointers[i]->hide();
        Mission01GlassTopPostItPositions[i]->show();
        Mission01GlassTopPostItPostionButtons[i]->hide();
        Mission01GlassTopPostIts[i]->hide();
        Mission01BoardPostIts[i]->show();
        Mission01BoardPostItButtons[i]->show();
        Mission01GlassTopPostItTexts[i]->hide();
    }
    boardButtonParent()->show();
    mission01QuizSelected = -1;
}

void Lab::EndMission01_4() {
    // Has to run before the lines below: it shows the places and the board's buttons, and these
    // lines then hide them for the analysis.
    ClearPostIt();
    switchNodes(Mission01GlassTopPostItPositions, false);
    boardButtonParent()->hide();
    Mission01AnalysisTableLabelGroup->hide();
    Mission01QuizWrongPopup->hide();
    Mission01QuizCorrectPopup->hide();
    Mission01QuizPopupTitle->hide();
    Mission01PostItQuizPopup->hide();
    Mission01AnalysisPopup->show();
    Scene01Events[1]->SceneStart();
    Mission01CheckMission01Complete->hide();
    // Out of reach during the analysis; EndMission01_5 brings the door button back together with
    // its outline and arrow.
    Mission01DoorButton->hide();
}

void Lab::OnClickMission01DepthStudyButton() {
    Mission01DepthStudyPopup->show();
    TransparentBlockPanel->show();
}

void Lab::CloseMission01DepthStudyPopup() {
    Mission01DepthStudyPopup->hide();
    TransparentBlockPanel->hide();
}

void Lab::OnClickSkipMission01_5() {
    Scene01Events[1]->SceneStop();
    Scene01Events[1]->SceneStartIndex(6);
    Mission01Prop_Anim->playAt("Prop_Anim_Answer3_On", 1, 0);
}

void Lab::EndMission01_5() {
    // This flag is what OnClickMission02Door reads to let the pupil through; ClearMission01 takes
    // it back.
    isClearMission01 = true;
    Mission01CheckMission01Complete->hide();
    Mission01DoorOutline->setEnabled(true);
    Mission01DoorIndicator->node().show();
    Mission01DoorButton->show();
    Mission01GuideMission02Popup->show();
    Mission01NextPopup->show();
}

// The reminder to finish the first experiment opens before the first room's popups, which may still show: they are
// not drawn while it shows, and go on as they were behind it.
void Lab::lateUpdate() {
    const bool reminded = Mission01CheckMission01Complete && Mission01CheckMission01Complete->activeInHierarchy();
    for (const Ref<Node> popup : Mission01Popups) {
        if (const Ref<Canvas> canvas = popup ? popup->get<Canvas>() : nullptr) canvas->setEnabled(!reminded);
    }
}

void Lab::OnClickMission02Door() {
    Mission01DoorIndicator->node().hide();
    Mission01DoorButton->hide();
    Mission01DoorOutline->setEnabled(false);
    if (isClearMission01) {
        GoToMission02();
    } else {
        Mission01CheckMission01Complete->show();
    }
}

void Lab::OnClickMission01CheckMission01CompleteClose() {
    Mission01CheckMission01Complete->hide();
    // The button is switched on again while its parent is off, so it cannot be pressed until the
    // delay is over. The lambda holds its own Ref to the parent for that time.
    const Ref<Node> parent = Mission01DoorButton->parent();
    parent->hide();
    Mission01DoorButton->show();
    after(Mission01DoorButtonDelayTime, [parent] { parent->show(); });
}

// First of three stages: the room is cleared and the door opens, EndOpenMission02Door then starts
// the walk and the fade, and OnEndFadeOut finally changes Mission01 to Mission02.
void Lab::GoToMission02() {
    ClearMission01();
    trigger(Mission01DoorAni, "Open");
    playSound(16);
}

void Lab::EndOpenMission02Door() {
    run(walkThroughDoor());
    FadeOut();
}

Routine Lab::walkThroughDoor() {
    while (true) {
        co_await nextFrame();
        // The direction is worked out afresh in each frame and has length one, so multiplying it
        // by the frame time moves the head one unit per second.
        const Vec3 away = (UserHead->position() - Mission01DoorOutline->node().position()).normalized();
        UserHead->translate(away * Time::delta());
    }
}

void Lab::ClearMission01() {
    isClearMission01 = false;
    AffordanceSound->stop();
    SceneEventPopups_Mission01_1->StopEvent();
    for (const auto& scene : Scene01Events) scene->SceneStop();
    Mission01BottleAni->node().hide();
    Mission01Prop_Anim->node().hide();
    switchNodes(Mission01Popups, false);
    setOutlines({Mission01BagOutline, Mission01BottleOutline}, false);
    setOutlines(dropTableGlassOutlines(), false);
    Mission01BottleButton->hide();
    Mission01BagButton->hide();
    for (int i = 0; i < 4; ++i) indicators(i)->node().hide();
    Mission01TableCanvas->hide();
    Mission01DropTableLabelGroup->hide();
    Mission01DropTableTubeLabel->hide();
    Mission01DropTableGlassButton->hide();
    Mission01ZoomTestTubeButton->hide();
    Mission01AnalysisTableLabelGroup->hide();
    // The labels' quiz and the analysis go too, or a fresh first room would open with the last one's quiz up.
    Mission01PostItQuizPopup->hide();
    Mission01QuizPopupTitle->hide();
    Mission01QuizCorrectPopup->hide();
    Mission01QuizWrongPopup->hide();
    Mission01QuizNotAllPopup->hide();
    Mission01AnalysisPopup->hide();
    for (int i = 0; i < missionSolutionNum; ++i) {
        Mission01BoardPostIts[i]->show();
        // The labels return to the board but their buttons stay off, as a new first room must not
        // offer them until its quiz opens.
        Mission01BoardPostItButtons[i]->hide();
        Mission01PostItPointers[i]->hide();
        Mission01GlassTopPostItPositions[i]->hide();
        Mission01GlassTopPostItPostionButtons[i]->hide();
        Mission01GlassTopPostIts[i]->hide();
        Mission01GlassTopPostItTexts[i]->hide();
    }
    Mission01DoorButton->hide();
    Mission01DoorOutline->setEnabled(false);
    Mission01GuideMission02Popup->hide();
    Mission01CheckMission01Complete->hide();
    Mission01NextPopup->hide();
    Narration->StopEvent();
    TransparentBlockPanel->hide();
    Mission01DepthStudyPopup->hide();
}

void Lab::PlayAffordanceSound() {
    // The sound's enabled flag works as a mute: OnClickMission01ColorButton switches it off and
    // ResetMission02 switches it on again.
    if (AffordanceSound->enabled()) AffordanceSound->play();
}

// The second room.

Outlines Lab::dropTableGlassOutlines() const {
    return {Mission01DropTableGlass01Outline, Mission01DropTableGlass02Outline, Mission01DropTableGlass03Outline};
}
Outlines Lab::mission02GlassOutlines() const {
    return {Mission02Glass01Outline, Mission02Glass02Outline, Mission02Glass03Outline};
}
Nodes Lab::mission02GlassButtons() const {
    return {Mission02Glass01Button, Mission02Glass02Button, Mission02Glass03Button};
}

void Lab::setDecalTriggers(const Animators& animators, const String& name) {
    for (const Ref<Animator>& animator : animators) trigger(animator, name);
}

// Runs after the fade and also on a replay, so it puts back what an earlier pass may have changed:
// triggers, question index, palette, collected colours and the nodes that ClearMission02 hides.
void Lab::enterMission02() {
    Scene02Events[0]->SceneStart();
    setOutlines({Mission02BagOutline, Mission02BottleOutline}, false);
    setOutlines(mission02GlassOutlines(), false);
    Mission02BagButton->hide();
    switchNodes(mission02GlassButtons(), false);
    Mission02DoorButton->show();
    trigger(Mission02Scene02Ani, "Normal");
    trigger(Mission02DecalParentAni, "Idle");
    setDecalTriggers(Mission02DecalAnis, "Idle");
    trigger(Mission02Prop_Anim, "Idle");
    mission02QuizIndex = 0;
    for (int i = 0; i < Mission02PaletteColors.size(); ++i) {
        Mission02PaletteColors[i]->hide();
        if (Mission02ColorButtons.hasIndex(i)) {
            Mission02ColorButtons[i]->node().hide();
            // The colour buttons reopen old questions, so they stay locked until the last colour
            // has been collected.
            Mission02ColorButtons[i]->SetInteractable(false);
        }
        if (mission02QuizChecked.hasIndex(i)) mission02QuizChecked[i] = false;
    }
    isFirstMission02QuizCompleted = false;
    Mission02Prop_Anim->node().show();
    Mission02SedimentAni->node().show();
    Mission02BottleAni->node().show();
    for (const Ref<Animator>& decal : Mission02DecalAnis) decal->node().show();
}

void Lab::OnClickSkipMission02_2() { Scene02Events[0]->QuitSequence(); }
void Lab::EndMission02_0() { Scene02Events[1]->SceneStart(); }

void Lab::EndMission02_1() {
    Mission02BagOutline->setEnabled(true);
    Mission02BagButton->show();
}

void Lab::OnClickMission02BagButton() {
    Mission02BagOutline->setEnabled(false);
    Mission02BagButton->hide();
    trigger(Mission02Prop_Anim, "BagOpen");
    playSound(12);
}

void Lab::EndMission02BagOpen() {
    ShowMission02Question();
    Mission02ColoringButton->node().parent()->hide();
    Mission02ActivityPanel->show();
    SceneEventPopupMission02Color->StartEvent("");
}

// Shared by the first question, a retry, the next question and a question reopened from its colour
// button, so it first hides the results of the previous answer. If the colour or either word is
// missing it returns early, and the bottle button that carries the question on is not shown.
void Lab::ShowMission02Question() {
    const int q = mission02QuizIndex;
    trigger(Mission02SedimentAni, "Idle");
    Narration->StopEvent();
    Mission02QuizReplayButton->hide();
    Mission02QuizWrongText->node().hide();
    Mission02QuizAnswer->hide();
    Mission02QuizQuestion->show();
    switchNodes(Mission02QuizSolutions, false);
    const String* colour = entry(Mission02SedimentColors, q, "Mission02SedimentColors");
    const String* word = entry(Mission02QuizQuestionSedimentWords, q, "Mission02QuizQuestionSedimentWords");
    const String* matter = entry(Mission02QuizQuestionMatterWords, q, "Mission02QuizQuestionMatterWords");
    if (!colour || !word || !matter) return;
    // The list holds six-digit colours; the FF added here makes them fully opaque, so 00FF00
    // becomes 00FF00FF.
    const String coloured = formatText("<color=#{0}FF>{1}</color>", *colour, *word);
    Mission02QuizTitleText->setText(formatText(Mission02QuizTitleSentence, coloured));
    Mission02QuizQuestionText->setText(coloured + Mission02QuizQuestionSentence + "\n" +
                                       formatText(Mission02QuizQuestionSentence2, *matter) + "\n");
    // A missing width only leaves the line as long as it was, unlike a missing word, which ends
    // the method. The height is always kept.
    if (const float* width = entry(Mission02QuizQuestionLine01Sizes, q, "Mission02QuizQuestionLine01Sizes")) {
        Mission02QuizQuestionLine01->setSizeDelta({*width, Mission02QuizQuestionLine01->sizeDelta().y});
    }
    if (const float* width = entry(Mission02QuizQuestionLine02Sizes, q, "Mission02QuizQuestionLine02Sizes")) {
        Mission02QuizQuestionLine02->setSizeDelta({*width, Mission02QuizQuestionLine02->sizeDelta().y});
    }
    ShowMission02BottleButton();
}

void Lab::ShowMission02BottleButton() {
    Mission02BottleOutline->setEnabled(true);
    Mission02BottleButton->show();
}

void Lab::ShowMission02GlassButton() {
    setOutlines(mission02GlassOutlines(), true);
    switchNodes(mission02GlassButtons(), true);
}

void Lab::OnClickMission02BottleButton() {
    Mission02BottleOutline->setEnabled(false);
    Mission02BottleButton->hide();
    if (const String* name = entry(Mission02BottleTriggers, mission02QuizIndex, "Mission02BottleTriggers")) {
        trigger(Mission02BottleAni, *name);
    }
    trigger(Mission02SedimentAni, "WaterOn");
    Mission02QuizWaterText->show();
    // The glasses open only once the bottle has been used, and OnClickMission02GlassButton closes
    // them again, which allows one choice for each pouring.
    ShowMission02GlassButton();
    playSound(13);
}

void Lab::OnClickMission02GlassButton(int index) {
    mission02QuizSelected = index;
    setOutlines(mission02GlassOutlines(), false);
    switchNodes(mission02GlassButtons(), false);
    Mission02QuizQuestion->hide();
    // A glass number is not a solution number; this list maps one to the other. If glass 0 maps to
    // 2, the trigger and the solution text are those of entry 2.
    const int* solution = entry(mission02BottleIndexs, index, "mission02BottleIndexs");
    if (!solution) return;
    if (const String* name = entry(Mission02SedimentTriggers, *solution, "Mission02SedimentTriggers")) {
        trigger(Mission02SedimentAni, *name);
    }
    playSound(3);
    for (int i = 0; i < Mission02QuizSolutions.size(); ++i) Mission02QuizSolutions[i]->setActive(i == *solution);
}

void Lab::EndMission02SedimentAni() {
    const int* solution = entry(mission02BottleIndexs, mission02QuizSelected, "mission02BottleIndexs");
    if (!solution) return;
    const int q = mission02QuizIndex;
    // A solution is right when its number equals the question's, so the word lists must follow the
    // order of the questions. On question 1, a glass mapped to 1 is right, while one mapped to 2
    // gives the wrong-answer text with the sediment word of entry 2.
    if (*solution == q) {
        // A colour collected before is not offered again, which matters when a finished question
        // is reopened from its colour button.
        if (!mission02QuizChecked[q]) Mission02QuizObtainButton->show();
        ShowMission02Answer();
        playSound(2);
        return;
    }
    const String* word = entry(Mission02QuizQuestionSedimentWords, *solution, "Mission02QuizQuestionSedimentWords");
    Mission02QuizWrongText->setText(formatText(Mission02QuizWrongSenctence, word ? *word : String()));
    Mission02QuizWrongText->node().show();
    Mission02QuizReplayButton->show();
    playSound(1);
    if (const String* number = entry(NarrationNumMission02QuizWrongs, q, "NarrationNumMission02QuizWrongs")) {
        narrate(*number);
    }
}

void Lab::ShowMission02Answer() {
    const int q = mission02QuizIndex;
    Mission02QuizAnswer->show();
    // A missing word becomes an empty text and the rest of the answer is still filled in, where
    // the question gives up.
    const auto word = [q](const Texts& words, StringView what) {
        const String* found = entry(words, q, what);
        return found ? *found : String();
    };
    Mission02QuizAnswerWaterText->setText(
        formatText("({0})", word(Mission02QuizQuestionMatterWords, "Mission02QuizQuestionMatterWords")));
    Mission02QuizAnswerMatterText->setText(word(Mission02QuizAnswerMatterWords, "Mission02QuizAnswerMatterWords"));
    Mission02QuizAnswerAqueousSolutionText->setText(
        word(Mission02QuizAnswerAqueousSolutionWords, "Mission02QuizAnswerAqueousSolutionWords"));
    Mission02QuizAnswerColorText->setText(
        formatText("{0} 앙금", word(Mission02QuizQuestionSedimentWords, "Mission02QuizQuestionSedimentWords")));
    Mission02QuizAnswerSedimentText->setText(
        word(Mission02QuizAnswerSedimentWords, "Mission02QuizAnswerSedimentWords"));
}

void Lab::OnClickMission02ReplayButton() {
    Mission02QuizReplayButton->hide();
    ShowMission02Question();
}

void Lab::OnClickMission02ObtainButton() {
    const int q = mission02QuizIndex;
    Mission02QuizObtainButton->hide();
    Mission02PaletteColors[q]->show();
    Mission02ColorButtons[q]->node().show();
    if (mission02QuizChecked[q]) return;
    mission02QuizChecked[q] = true;
    // With missionSolutionNum at 3, collecting colour 0 opens question 1, colour 1 opens question
    // 2, and colour 2 falls through to the completion below.
    if (q < missionSolutionNum - 1) {
        mission02QuizIndex = q + 1;
        ShowMission02Question();
        return;
    }
    if (isFirstMission02QuizCompleted) return;
    isFirstMission02QuizCompleted = true;
    SceneEventPopupMission02Color->StopEvent();
    SceneEventPopupMission02Complete->StartEvent("");
    Mission02ColoringButton->node().parent()->show();
    Mission02ColoringButton->node().show();
    trigger(Mission02ColoringButton, "Affordance");
    playSound(14);
    for (const auto& button : Mission02ColorButtons) button->SetInteractable(true);
}

// Serves the colour buttons of the second room, as wired on waking. It reopens the question of
// that colour and mutes the affordance sound while the pupil looks back.
void Lab::OnClickMission01ColorButton(int index) {
    if (!mission02QuizChecked.hasIndex(index)) return;
    mission02QuizIndex = index;
    AffordanceSound->setEnabled(false);
    SceneEventPopupMission02Color->StartEvent("");
    SceneEventPopupMission02Complete->StopEvent();
    ShowMission02Question();
}

void Lab::OnClickMission02ColoringButton() {
    Narration->StopEvent();
    AffordanceSound->stop();
    // A reopened question may have left the bottle or the glasses waiting for a click, so both are
    // closed before the colouring starts.
    Mission02BottleOutline->setEnabled(false);
    Mission02BottleButton->hide();
    setOutlines(mission02GlassOutlines(), false);
    switchNodes(mission02GlassButtons(), false);
    playSound(15);
    trigger(Mission02DecalParentAni, "Start");
    trigger(Mission02Scene02Ani, "DecalOn");
    setDecalTriggers(Mission02DecalAnis, "Start");
    SceneEventPopupMission02Complete->StopEvent();
    Mission02ActivityPanel->hide();
}

void Lab::EndMission02() {
    trigger(Mission02DoorAni, "Open");
    playSound(16);
    Mission02DoorButton->show();
    Mission02MoveToMission01Popup->hide();
    Mission02ColoringCompletePopup->show();
}

void Lab::ShowMission02InfoPage() {
    for (int i = 0; i < Mission02InfoPages.size(); ++i) Mission02InfoPages[i]->setActive(i == mission02InfoIndex);
    // With three pages, page 0 has only the right button, page 1 has both and page 2 only the
    // left. A single page still shows the right button, but its handler returns without turning.
    Mission02InfoLeftButton->setActive(mission02InfoIndex > 0);
    Mission02InfoRightButton->setActive(mission02InfoIndex == 0 || mission02InfoIndex < Mission02InfoPages.size() - 1);
    callLater("SetEnableMission02InfoButtons", kButtonPause);
}

void Lab::setInfoButtonsInteractable(bool on) {
    for (const Ref<Node>& button : {Mission02InfoLeftButton, Mission02InfoRightButton}) {
        if (const auto trigger = button->get<marker_kit::ViewTrigger2_O>()) trigger->SetInteractable(on);
    }
}

void Lab::SetDisableMission02InfoButtons() { setInfoButtonsInteractable(false); }
void Lab::SetEnableMission02InfoButtons() { setInfoButtonsInteractable(true); }

void Lab::OnClickMission02InfoLeftButton() {
    // Returns before the buttons are disabled. They are enabled again by the delayed call in
    // ShowMission02InfoPage, so disabling them without showing a page would leave them dead.
    if (mission02InfoIndex <= 0) return;
    SetDisableMission02InfoButtons();
    --mission02InfoIndex;
    ShowMission02InfoPage();
}

void Lab::OnClickMission02InfoRightButton() {
    if (mission02InfoIndex + 1 >= Mission02InfoPages.size()) return;
    SetDisableMission02InfoButtons();
    ++mission02InfoIndex;
    ShowMission02InfoPage();
}

void Lab::PlayEventMission02IntroText(int index) {
    if (const String* text = entry(Mission02EventIntoTexts, index, "Mission02EventIntoTexts")) {
        // The stored texts write a line break as a backslash followed by an n, and the two
        // characters are turned into a real break here.
        Mission02EventText->StartEvent(replaceAll(*text, "\\n", "\n"));
    }
}

void Lab::PlayEventMission02EndText(int index) {
    if (const String* text = entry(Mission02EventEndTexts, index, "Mission02EventEndTexts")) {
        Mission02EndEventText->StartEvent(replaceAll(*text, "\\n", "\n"));
    }
}

void Lab::ClearEventMission02Text() {
    Mission02EventText->Text->setText("");
    Mission02EndEventText->Text->setText("");
}

void Lab::StopEventMission02Text() {
    Mission02EventText->StopEvent();
    Mission02EndEventText->StopEvent();
    ClearEventMission02Text();
}

void Lab::OnClickGoMission01() {
    Mission02DoorButton->hide();
    Mission02MoveToMission01Popup->show();
    Mission02ColoringCompletePopup->hide();
}

void Lab::OnClickGoMission01Cancel() {
    Mission02DoorButton->show();
    Mission02MoveToMission01Popup->hide();
}

void Lab::OnClickGoMission01OK() {
    Mission02ColoringCompletePopup->hide();
    Mission02DoorButton->hide();
    ResetMission02();
    ClearMission02();
    // As with the home button, Title is the state to leave, so the fade ends in the first room.
    // GoToMission02 has already cleared that room on the way here.
    SceneState = State::Title;
    FadeOut();
}

void Lab::OnClickMission02Replay() {
    Mission02DoorButton->hide();
    Mission02MoveToMission01Popup->hide();
    Mission02ColoringCompletePopup->hide();
    ResetMission02();
    // Called directly because a replay neither fades nor changes SceneState, so OnEndFadeIn does
    // not run to open the room.
    enterMission02();
}

// Stops what is running and unmutes the affordance sound but leaves the props standing, which
// suits a replay. Leaving the room needs ClearMission02 as well, to hide them.
void Lab::ResetMission02() {
    AffordanceSound->setEnabled(true);
    AffordanceSound->stop();
    for (const auto& scene : Scene02Events) scene->SceneStop();
    mission02InfoIndex = 0;
    ShowMission02InfoPage();
    SceneEventPopupMission02Color->StopEvent();
    SceneEventPopupMission02Complete->StopEvent();
    stopAllSounds();
}

void Lab::ClearMission02() {
    for (const auto& scene : Scene02Events) scene->SceneStop();
    mission02InfoIndex = 0;
    SceneEventPopupMission02Color->StopEvent();
    SceneEventPopupMission02Complete->StopEvent();
    Mission02ActivityPanel->hide();
    Mission02QuizQuestion->hide();
    Mission02QuizAnswer->hide();
    Mission02QuizWaterText->hide();
    Mission02BagButton->hide();
    Mission02BottleButton->hide();
    switchNodes(mission02GlassButtons(), false);
    Mission02Prop_Anim->node().hide();
    Mission02SedimentAni->node().hide();
    Mission02BottleAni->node().hide();
    Mission02QuizObtainButton->hide();
    Mission02QuizReplayButton->hide();
    Mission02MoveToMission01Popup->hide();
    Mission02ColoringCompletePopup->hide();
    for (const Ref<Animator>& decal : Mission02DecalAnis) decal->node().hide();
    // Stops both text events before emptying their texts, so the old lines are gone when the room
    // is next opened.
    StopEventMission02Text();
}

// Sounds and small helpers.

void Lab::playSound(int index) { SoundPlayEvent->PlaySound(index); }
void Lab::stopSound(int index) { SoundPlayEvent->StopSound(index); }
void Lab::stopAllSounds() { SoundPlayEvent->StopAllSound(); }
void Lab::narrate(const String& number) { Narration->StartEvent(number); }

void Lab::setOutlines(const Outlines& outlines, bool on) {
    for (const Ref<Outline>& outline : outlines) outline->setEnabled(on);
}

}  // namespace vq::app::m220001101
