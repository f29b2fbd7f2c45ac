/*
 * Runs a lesson as a state machine: a title, the recognition of a picture card, a lobby menu and
 * three missions in which a gauge must be filled before a countdown ends. The states reach the
 * screen through canvas() and the scene machines through machines(), so both must have run wake()
 * before a state is entered. The missions share one gauge, fed by turning a crank, by holding up a
 * water-mill handle or by pressing a foot pad. MissionState polls that gauge and the timer each
 * frame and leads to the result or to a retry. Finished missions are flags on the canvas, which
 * the lobby and the missions turn into check marks.
 */
#include "lessons/m23/m232001085/lesson.h"

#include <algorithm>
#include <cmath>

#include "common/return_rule.h"

namespace vq::app::m232001085 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using Sound = grade3_kit::SoundManager;
constexpr int Narration = static_cast<int>(Sound::SoundType::Narration);
// The sound types are combined as bits, so one Stop call covers narration and effects together.
constexpr int BothChannels = static_cast<int>(Sound::SoundType::Narration) | static_cast<int>(Sound::SoundType::Effect);

Ref<UI_Canvas> canvas() { return UI_Canvas::Instance(); }
Ref<GameObjects> machines() { return GameObjects::Instance(); }

const char* yesNo(bool value) { return value ? "True" : "False"; }

/// By path below `parent`, or else its first descendant of that name; hidden ones too.
Ref<Node> below(const Ref<Node>& parent, StringView path) {
    // A null parent gives a null result, so lookups can be nested without a check at each level.
    if (!parent) return {};
    if (const Ref<Node> found = parent->find(path)) return found;
    return parent->findDescendant(path);
}

Ref<Button> buttonOf(const Ref<Node>& node) { return node ? node->get<Button>() : Ref<Button>(); }

/// A popup's own close button.
Ref<Button> closeOf(const Ref<Node>& popup) { return buttonOf(below(popup, "Btn_Close")); }

void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

// Hides the direct children and leaves the parent itself active. States call this on entry and
// then show just what they need, so nothing from the previous state stays on the screen.
void hideChildren(Node& parent) {
    for (const Ref<Node>& each : parent.children()) each->hide();
}

void placeCamera(Vec3 position, Vec3 euler) {
    if (const Ref<Camera> camera = Camera::main()) {
        camera->node().setPosition(position);
        camera->node().setEuler(euler);
    }
}

void overviewCamera() { placeCamera(Vec3(0, 0, -20), Vec3(0, 0, 0)); }

/// The charge that a step adds, smaller as the gauge fills: `steps` are for fills up to 0.5, 0.7, 0.8, 0.9 and above.
float byFill(float fill, const std::array<float, 5>& steps) {
    // The limits are inclusive: a fill of exactly 0.5 still takes steps[0], while 0.75 fails the
    // first two tests and takes steps[2]. Smaller steps near the top make the last part of the
    // gauge the slowest to fill.
    if (fill <= 0.5f) return steps[0];
    if (fill <= 0.7f) return steps[1];
    if (fill <= 0.8f) return steps[2];
    if (fill <= 0.9f) return steps[3];
    return steps[4];
}

// Looked up afresh on each call, and null if the bar or its component is absent.
Ref<ProgressBar> gauge() {
    const Ref<Node> bar = canvas()->UI_ProgressBar;
    return bar ? bar->get<ProgressBar>() : Ref<ProgressBar>();
}

}  // namespace

// The canvas

void UI_Canvas::wake() {
    // Order matters here. UI_Intro_Step2, UI_MachineView, UI_MissionMenu and UI_GameUI must be set
    // before the lookups below them, because below() returns null for a null parent. The name
    // Btn_Close is also used inside popups; a direct child of the canvas wins, since below() tries
    // the path before it searches the descendants.
    const Ref<Node> root = node();
    const auto child = [&](StringView name) { return below(root, name); };
    UI_Title = child("UI_Title");
    Btn_Close = child("Btn_Close");
    Btn_ScreenCapture = child("Btn_ScreenCapture");
    UI_NotificationPanel = child("UI_NotificationPanel");
    UI_Siren = child("UI_Siren");
    UI_Intro_Step1 = child("UI_Intro_Step1");
    UI_Intro_Step2 = child("UI_Intro_Step2");
    UI_Game_Intro = child("UI_Game_Intro");
    Btn_GoMain = below(UI_Intro_Step2, "Btn_GoMain");
    UI_MachineView = child("UI_MachineView");
    Btn_CloseView = below(UI_MachineView, "Btn_CloseView");
    UI_MissionMenu = child("UI_MissionMenu");
    Btn_Mission1 = below(UI_MissionMenu, "Btn_Mission1");
    Btn_Mission2 = below(UI_MissionMenu, "Btn_Mission2");
    Btn_Mission3 = below(UI_MissionMenu, "Btn_Mission3");
    UI_ProgressBar = child("UI_ProgressBar");
    Check_1 = below(UI_MissionMenu, "Check_1");
    Check_2 = below(UI_MissionMenu, "Check_2");
    Check_3 = below(UI_MissionMenu, "Check_3");
    Btn_ReturnLobby = child("Btn_ReturnLobby");
    UI_GameUI = child("UI_GameUI");
    GameCheck_1 = below(UI_GameUI, "GameCheck_1");
    GameCheck_2 = below(UI_GameUI, "GameCheck_2");
    GameCheck_3 = below(UI_GameUI, "GameCheck_3");
    UI_Failed1 = child("UI_Failed1");
    UI_Failed2 = child("UI_Failed2");
    UI_Failed3 = child("UI_Failed3");
    UI_Result1 = child("UI_Result1");
    UI_Result2 = child("UI_Result2");
    UI_Result3 = child("UI_Result3");
    UI_ResultAll = child("UI_ResultAll");
    Btn_InteractionMission3 = child("Btn_InteractionMission3");
    Btn_InteractionMission1 = child("Btn_InteractionMission1");
    if (const Ref<Button> close = buttonOf(Btn_Close)) {
        Bind::AddListenerAndClickSound(close->onClick, {this, &UI_Canvas::OpenExitPanel});
    }
    // This is the menu's machine button, wired once for good. The game screen has another of the
    // same name, which SetActiveMachineButton() switches on and off.
    if (const Ref<Button> machine = buttonOf(below(UI_MissionMenu, "Btn_Machine"))) {
        Bind::AddListenerAndClickSound(machine->onClick, {this, &UI_Canvas::OnMachineButton});
    }
}

// The panel can be opened many times, so both buttons are cleared before they are wired; otherwise
// one press would run the handler once for each earlier opening. The game's machine button is off
// while the panel is open, and answering no wires it again.
void UI_Canvas::OpenExitPanel() {
    const Ref<Node> exit = below(node(), "UI_ExitPanel");
    if (!exit) return;
    exit->show();
    SetActiveMachineButton(false);
    const Ref<Node> box = below(exit, "Img_BG");
    const Ref<Button> yes = buttonOf(below(box, "Btn_Yes")), no = buttonOf(below(box, "Btn_No"));
    yes->onClick.clear();
    no->onClick.clear();
    Bind::AddListenerAndClickSound(yes->onClick, {this, [this] { ApplicationExit(); }});
    Bind::AddListenerAndClickSound(no->onClick, {this, [this, exit] {
                                                     exit->hide();
                                                     SetActiveMachineButton(true);
                                                 }});
}

Ref<Node> UI_Canvas::gameMachineButton() const { return below(UI_GameUI, "Btn_Machine"); }

// Switches the game's machine button by its listener alone: the button stays visible but does
// nothing when off.
void UI_Canvas::SetActiveMachineButton(bool isActive) {
    const Ref<Button> button = buttonOf(gameMachineButton());
    if (!button) return;
    // Wired at most once, however often it is switched on.
    Bind::RemoveListenerAndClickSound(button->onClick, {this, &UI_Canvas::OnMachineButton});
    if (isActive) Bind::AddListenerAndClickSound(button->onClick, {this, &UI_Canvas::OnMachineButton});
}

// Removes before adding, like SetActiveMachineButton(), so repeated calls leave a single listener.
// The two are used as a pair: opening the machine view turns this one on and the other off, and
// closing it does the reverse.
void UI_Canvas::SetActiveMachineCloseButton(bool isActive) {
    const Ref<Button> button = buttonOf(Btn_CloseView);
    if (!button) return;
    Bind::RemoveListenerAndClickSound(button->onClick, {this, &UI_Canvas::OnMachineCloseButton});
    if (isActive) Bind::AddListenerAndClickSound(button->onClick, {this, &UI_Canvas::OnMachineCloseButton});
}

void UI_Canvas::OnMachineButton() {
    const bool shown = UI_MachineView->active();
    logInfo(String("OnMachineButton : ") + yesNo(shown));
    // The menu's button stays wired while the view is open, so a second press has to be caught
    // here.
    if (shown) return;
    UI_MachineView->show();
    SetActiveMachineButton(false);
    SetActiveMachineCloseButton(true);
}

void UI_Canvas::OnMachineCloseButton() {
    const bool shown = UI_MachineView->active();
    logInfo(String("OnMachineCloseButton : ") + yesNo(shown));
    if (!shown) return;
    UI_MachineView->hide();
    // This also happens when the view was opened from the lobby menu. StartIntro() unwires the
    // game's button again, so it is off during a mission's intro.
    SetActiveMachineButton(true);
    SetActiveMachineCloseButton(false);
}

// Numbers outside 1 to 3 change nothing, and IsMissionComplete() answers false for them.
void UI_Canvas::SetMissionComplete(int num) {
    if (num == 1) isComplete_Mission1 = true;
    if (num == 2) isComplete_Mission2 = true;
    if (num == 3) isComplete_Mission3 = true;
}

bool UI_Canvas::IsMissionComplete(int num) const {
    switch (num) {
        case 1: return isComplete_Mission1;
        case 2: return isComplete_Mission2;
        case 3: return isComplete_Mission3;
        default: return false;
    }
}

bool UI_Canvas::IsAllMissionComplete() const {
    return isComplete_Mission1 && isComplete_Mission2 && isComplete_Mission3;
}

// Brings the check marks and menu buttons in line with the flags, but in one direction: it turns
// marks on and buttons off for finished missions and leaves the rest as they are. ResetMission()
// does the opposite. A finished mission cannot be chosen again from the menu until that reset.
void UI_Canvas::CheckMissionComplete() {
    const Ref<Node> marks[] = {Check_1, Check_2, Check_3}, gameMarks[] = {GameCheck_1, GameCheck_2, GameCheck_3},
                    buttons[] = {Btn_Mission1, Btn_Mission2, Btn_Mission3};
    for (int n = 1; n <= 3; ++n) logInfo(formatText("isComplete_Mission{0} : ", n) + yesNo(IsMissionComplete(n)));
    for (int n = 1; n <= 3; ++n) {
        if (!IsMissionComplete(n)) continue;
        setShown(marks[n - 1], true);
        setShown(gameMarks[n - 1], true);
        if (const Ref<Button> button = buttonOf(buttons[n - 1])) button->interactable = false;
    }
}

void UI_Canvas::ResetMission() {
    isComplete_Mission1 = isComplete_Mission2 = isComplete_Mission3 = false;
    for (const Ref<Node>& mark : {Check_1, Check_2, Check_3, GameCheck_1, GameCheck_2, GameCheck_3}) {
        setShown(mark, false);
    }
    for (const Ref<Node>& each : {Btn_Mission1, Btn_Mission2, Btn_Mission3}) {
        if (const Ref<Button> button = buttonOf(each)) button->interactable = true;
    }
}

void UI_Canvas::ShowUpperRightButtons() {
    setShown(Btn_ScreenCapture, true);
    setShown(Btn_Close, true);
}

void UI_Canvas::ApplicationExit() { state_lesson::ExitController::Instance()->ApplicationExit(); }

void UI_Canvas::Quit() { leaveLesson(false); }

void UI_Canvas::HideAll() { hideChildren(node()); }

// The machines

void GameObjects::wake() {
    const Ref<Node> root = node();
    door = below(root, "Door");
    generator = below(root, "Generator");
    interactionMission1 = below(root, "InteractionMission1");
    interactionMission2 = below(root, "InteractionMission2");
    interactionMission3 = below(root, "InteractionMission3");
    electricLine = below(root, "ElectricLine");
    // The machines start hidden; each StartMission function shows its own, and StopMission() hides
    // all three again.
    for (const Ref<Node>& machine : {interactionMission1, interactionMission2, interactionMission3}) {
        setShown(machine, false);
    }
}

// Searches by exact path, without the fallback to descendants that below() has.
// interactionMission2 must have been found in wake().
Ref<Node> GameObjects::inMill(StringView path) const { return interactionMission2->find(path); }

Ref<SteeringWheel> GameObjects::wheel() const {
    // Inactive nodes are included because the crank is also needed while its machine is hidden:
    // StopMission() hides interactionMission1 first and then disables the crank through this
    // function.
    return interactionMission1 ? interactionMission1->getInChildren<SteeringWheel>(Inactive::Include)
                               : Ref<SteeringWheel>();
}

void GameObjects::StartMission() {
    for (const Ref<Node>& each : {door, generator, electricLine}) setShown(each, true);
}

// Used for the first start and for a retry. Resetting the crank puts its angle and turn counters
// back, and enabling it undoes what StopMission() did.
void GameObjects::StartMission1() {
    setShown(interactionMission1, true);
    if (const Ref<SteeringWheel> crank = wheel()) {
        crank->ResetObject();
        crank->setEnabled(true);
    }
}

void GameObjects::StartMission2() {
    setShown(interactionMission2, true);
    // The reset also switches the handle's collider off, so the handle cannot be grabbed during
    // the intro. MISSION_02 switches it on when the game starts.
    if (const Ref<DragHandle> handle = GetHandle()) handle->ResetHandle();
}

void GameObjects::StartMission3() { setShown(interactionMission3, true); }

// Called on leaving any mission, so it hides the machines of all three and does not need to know
// which one was played.
void GameObjects::StopMission() {
    for (const Ref<Node>& each : {door, generator, electricLine, interactionMission1}) setShown(each, false);
    if (const Ref<SteeringWheel> crank = wheel()) crank->setEnabled(false);
    setShown(interactionMission2, false);
    setShown(interactionMission3, false);
}

Ref<DragHandle> GameObjects::GetHandle() const {
    const Ref<Node> handle = inMill("Watermill/Handle");
    return handle ? handle->get<DragHandle>() : Ref<DragHandle>();
}

float GameObjects::GetHandleHeight() const { return inMill("Watermill/Handle")->position().y; }

void GameObjects::PlayMill(float speedRate) {
    const Ref<Node> mill = inMill("Watermill/Mill");
    // Multiplying by the frame time makes speedRate a turn per second, independent of the frame
    // rate. The new turn is multiplied on the right, so it is about the mill's own axis, and the
    // negative y sets its direction.
    mill->setLocalRotation(mill->localRotation() * Quat::angleAxis(speedRate * Time::delta(), Vec3(0, -1, 0)));
}

void GameObjects::PlayMission2_Particle() {
    for (StringView path : {"Watermill/Handle/WaterMill_Particle", "WaterMill_Particle2"}) {
        if (const Ref<Node> effect = below(interactionMission2, path)) effect->get<ParticlePlayer>()->Play();
    }
}

void GameObjects::StopMission2_Particle() {
    for (StringView path : {"Watermill/Handle/WaterMill_Particle", "WaterMill_Particle2"}) {
        if (const Ref<Node> effect = below(interactionMission2, path)) effect->get<ParticlePlayer>()->Stop();
    }
}

// Changes the particles at the handle and leaves WaterMill_Particle2 as it is, because only the
// stream from the handle depends on the handle's height.
void GameObjects::SetMission2_ParticleStartTime(float sValue, float vValue) {
    if (const Ref<Node> effect = inMill("Watermill/Handle/WaterMill_Particle")) {
        effect->get<ParticlePlayer>()->SetStarLifeTime(sValue, vValue);
    }
}

void GameObjects::PlayDoorOpen() {
    Sound::Play("Sound_EF_DoorOpen");
    door->get<ClipPlayer>()->play("Open");
}

void GameObjects::StopDoorOpen() { door->get<ClipPlayer>()->play("Idle"); }

void GameObjects::PlayFootPad() {
    const Ref<ClipPlayer> pad = interactionMission3->get<ClipPlayer>();
    pad->play("Idle");
    Sound::Play("Sound_EF_FootPad");
    pad->play("Push");
}

// The gauge

void ProgressBar::setFill() {
    if (gagebar) gagebar->setFillAmount(currentValue);
}

// Reaching 1 is latched: the value is cut back to 1, so 0.99 plus 0.03 ends at 1 and not 1.02, and
// isStart goes off, which also ends the drain. isFullCharge then stays true until Reset(); setting
// the value to 0 does not clear it.
void ProgressBar::applyFullCharge() {
    if (currentValue < 1) return;
    currentValue = 1;
    isStart = false;
    isFullCharge = true;
}

void ProgressBar::SetProgressValue(float value) {
    currentValue = value <= 0 ? 0 : value;
    setFill();
    logInfo(formatText("*** [ ProgressBar ] SetProgressValue : {0}", currentValue));
    applyFullCharge();
}

void ProgressBar::AddProgressValue(float value) {
    const float sum = currentValue + value;
    currentValue = sum <= 0 ? 0 : sum;
    setFill();
    applyFullCharge();
}

// Reads the fill from the image when there is one, so callers that choose a step by fill go by
// what is on the screen.
float ProgressBar::GetProgressValue() const { return gagebar ? gagebar->fillAmount() : currentValue; }

void ProgressBar::SetIsMinus(bool value) {
    logInfo(String("*** [ ProgressBar ] SetIsMinus : ") + yesNo(value));
    isMinus = value;
}

void ProgressBar::Reset() {
    isFullCharge = isStart = false;
    currentValue = 0;
    setFill();
}

void ProgressBar::CheckMinusValue() {
    if (!isMinus || !isStart || currentMinusRange.size() < 2) return;
    const float v = currentValue, d = currentMinusValue;
    float next = v > currentMinusRange[1] ? v - 2 * d : v - d;
    if (v >= currentMinusRange[0] && v <= currentMinusRange[1]) next = v - 3 * d;
    currentValue = next <= 0 ? 0 : next;
    SetProgressValue(currentValue);
}

// Particles and sounds

Ref<AudioSource> ParticlePlayer::water() const {
    // Sound belongs to the node with exactly this name; for other particle nodes the result is
    // null and Play() and Stop() move particles alone. Renaming the node in the scene would
    // silence the water.
    return node().name() == "WaterMill_Particle" ? node().get<AudioSource>() : Ref<AudioSource>();
}

void ParticlePlayer::Play() {
    if (particleSystem) particleSystem->play();
    if (const Ref<AudioSource> sound = water()) sound->play();
}

void ParticlePlayer::Stop() {
    if (particleSystem) particleSystem->stop();
    if (const Ref<AudioSource> sound = water()) sound->stop();
}

void ParticlePlayer::SetStarLifeTime(float sValue, float vValue) {
    if (!particleSystem) return;
    particleSystem->lifetime = sValue;
    particleSystem->fadingVelocity.x = vValue;
}

// The end is judged by waiting for the clip's length, not by watching the source, so the source
// must have a clip. One callback is held at a time: a further Play() replaces it.
void SoundFinishListener::Play(const Ref<AudioSource>& source, Callback<> callback) {
    const float length = source->clip()->length();
    finishCallback = callback;
    source->play();
    run(finishAfter(length));
}

Routine SoundFinishListener::finishAfter(float length) {
    co_await seconds(length);
    logInfo("사운드 재생이 끝났다!!!");
    finishCallback();
}

// The crank

void SteeringWheel::start() {
    rectT = UI_Element ? UI_Element->node().get<UiRect>() : Ref<UiRect>();
    InitEventsSystem();
    chargeProgress = gauge();
    ResetObject();
    logInfo("*** [ Handle] : " + node().name());
}

// Each call adds another set of listeners, so it runs once, from start(). A second set would count
// every drag twice.
void SteeringWheel::InitEventsSystem() {
    if (!UI_Element) return;
    const Ref<EventTrigger> trigger = UI_Element->node().getOrAdd<EventTrigger>();
    trigger->down.add({this, &SteeringWheel::PressEvent});
    trigger->drag.add({this, &SteeringWheel::DragEvent});
    trigger->up.add({this, &SteeringWheel::ReleaseEvent});
}

void SteeringWheel::turnCrank() {
    if (!UI_Element) return;
    // The wheel on the screen leads and the crank in the scene follows: the wheel's z rotation
    // becomes the crank's rotation about y. Callers therefore set the wheel's angle first.
    const float z = UI_Element->node().rotation().eulerAngles().z;
    node().setLocalEuler(Vec3(0, z, 0));
}

void SteeringWheel::ResetObject() {
    wheelAngle = wheelPrevAngle = prevWheelAngle = 0;
    if (UI_Element) {
        rectT = UI_Element->node().get<UiRect>();
        UI_Element->node().setLocalEuler(Vec3(0, 0, 0));
    }
    turnCrank();
    // Each counter holds the degrees still to go in its direction before the next charge, so a
    // fresh crank needs one full turn.
    rightDelta = leftDelta = 360;
}

namespace {

/// Degrees from the screen's up to the pointer, 0 to 180 either way.
float angleFromUp(Vec2 center, Vec2 pointer) {
    const Vec2 to = pointer - center;
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    if (length <= 0) return 0;
    // Rounding can push the ratio slightly past 1, where acos has no result, hence the clamp. A
    // pointer straight to the right and one straight to the left both give 90, so callers also
    // keep the side on which the pointer is.
    return std::acos(std::clamp(to.y / length, -1.0f, 1.0f)) * 180 / 3.14159265f;
}

Vec2 screenPointOf(Node& node, const Ref<Camera>& camera) {
    const Vec3 at = UiRect::of(node).worldCenter();
    // Without a camera the world centre is taken as screen coordinates already.
    if (!camera) return Vec2(at.x, at.y);
    const Vec3 seen = camera->worldToScreen(at);
    return Vec2(seen.x, seen.y);
}

}  // namespace

// Fixes the centre for the whole drag and notes the bearing from which the first step is measured.
// Setting prevWheelAngle to wheelAngle means RotateWheel() counts movement from this press onward,
// while wheelAngle itself carries on from earlier drags.
void SteeringWheel::PressEvent(const Shared<PointerEvent>& eventData) {
    wheelBeingHeld = true;
    centerPoint = screenPointOf(UI_Element->node(), eventData->pressHit.camera());
    wheelPrevAngle = angleFromUp(centerPoint, eventData->position);
    wheelPrevRight = eventData->position.x > centerPoint.x;
    prevWheelAngle = wheelAngle;
}

void SteeringWheel::DragEvent(const Shared<PointerEvent>& eventData) {
    const Vec2 pointer = eventData->position;
    const float a = angleFromUp(centerPoint, pointer);
    const bool right = pointer.x > centerPoint.x;
    const Vec2 to = pointer - centerPoint;
    // Within 20 pixels of the centre a tiny movement swings the bearing widely, so it does not
    // turn the wheel. The previous angle and side are still updated below, so the wheel does not
    // jump when the pointer leaves that circle.
    if (to.x * to.x + to.y * to.y > 20 * 20) {
        // Clockwise from the screen's up, all the way round; a step across the vertical through the centre is the
        // shorter way between the two bearings rather than the difference of two angles on different sides.
        const float bearing = right ? a : 360 - a, before = wheelPrevRight ? wheelPrevAngle : 360 - wheelPrevAngle;
        // Example: from 10 degrees left of the top to 10 degrees right of it, before is 350 and
        // bearing is 10. The step of -340 becomes 20, a short clockwise move. wheelAngle adds up
        // such steps and is not wrapped at 360.
        float step = bearing - before;
        if (step > 180) step -= 360;
        if (step < -180) step += 360;
        wheelAngle += step;
    }
    isDrag = true;
    wheelPrevAngle = a;
    wheelPrevRight = right;
}

void SteeringWheel::ReleaseEvent(const Shared<PointerEvent>& eventData) {
    DragEvent(eventData);
    wheelBeingHeld = false;
}

// Drag events may come several times in a frame; they add to wheelAngle, and the wheel is turned
// once here with the sum. Clearing isDrag each frame keeps a held but still pointer from doing any
// work.
void SteeringWheel::update() {
    if (wheelBeingHeld && isDrag) RotateWheel();
    isDrag = false;
}

void SteeringWheel::RotateWheel() {
    // Negated because wheelAngle grows clockwise while a positive z rotation runs the other way.
    UI_Element->node().setLocalEuler(Vec3(0, 0, -wheelAngle));
    turnCrank();
    const float d = wheelAngle - prevWheelAngle;
    // The directions are counted apart, and turning back does not undo progress. After 200 degrees
    // clockwise, 50 back and 160 clockwise, rightDelta reaches 0 and charges the gauge, while
    // leftDelta stands at 310. Degrees beyond the full turn are dropped when a counter returns to
    // 360.
    if (d > 0) rightDelta -= d;
    if (d < 0) leftDelta -= -d;
    prevWheelAngle = wheelAngle;
    if (rightDelta <= 0) {
        rightDelta = 360;
        ChargeProgress();
    }
    if (leftDelta <= 0) {
        leftDelta = 360;
        ChargeProgress();
    }
}

void SteeringWheel::ChargeProgress() {
    // The gauge may not have been found when start() ran, so it is looked up again on first use.
    // Without the drain, 16 full turns at 0.032 give 0.512 and pass the first limit of byFill().
    if (!chargeProgress) chargeProgress = gauge();
    chargeProgress->AddProgressValue(
        byFill(chargeProgress->GetProgressValue(), {0.032f, 0.024f, 0.016f, 0.008f, 0.003f}));
}

// The water-mill handle

namespace {

// Taken off per physics step, not per second, so the sinking speed follows the physics rate.
constexpr float sinkStep = 0.005f;

// Gives the particle lifetime and the sideways velocity for a handle height. At or below minHeight
// these are 0.42 and 28, the same as the starting values in MISSION_02. Above it the lifetime
// grows with height: at 1.4 it is 0.1 plus 0.42, or 0.52, with a velocity of 22.
std::pair<float, float> waterFor(float height) {
    if (height <= DragHandle::minHeight) return {0.42f, 28};
    return {height / 14 + 0.42f, height < 1.5f ? 22.0f : 20.0f};
}

}  // namespace

void DragHandle::ResetHandle() {
    node().setPosition(defaultValue);
    ActiveCollider(false);
}

void DragHandle::ActiveCollider(bool isOn) {
    if (const Ref<Collider> box = node().get<Collider>()) box->setEnabled(isOn);
}

// Goes by the node's name, not by its component, so physicsStep() still compares the result with
// its own node. The hit is filled in for the caller once there is a camera.
Ref<Node> DragHandle::ReturnClickedObject(RayHit& hit) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    hit = Physics::raycast(camera->screenRay(Input::mousePosition()));
    return hit.node && hit.node->name() == "Handle" ? hit.node : Ref<Node>();
}

Vec3 DragHandle::pointerInWorld() const {
    const Vec2 pointer = Input::mousePosition();
    // A screen point needs a depth to become a world point. It is the handle's own depth, stored
    // when the drag began, so positionOfScreen must be set before this is called.
    return Camera::main()->screenToWorld(Vec3(pointer.x, pointer.y, positionOfScreen.z));
}

void DragHandle::placeAt(float height) {
    // x and z are pinned to the default position, so the handle slides up and down however the
    // pointer moves. Every change of height passes through here to keep the water in step with it.
    node().setPosition(Vec3(defaultValue.x, height, defaultValue.z));
    const auto [lifetime, velocity] = waterFor(height);
    machines()->SetMission2_ParticleStartTime(lifetime, velocity);
}

// A press on the handle starts a drag, a release ends it, and in between the height follows the
// pointer within its limits. A handle that is not held sinks a little each step, so the player
// must keep hold of it to keep the mill fast. A press elsewhere ends the step early, without
// sinking.
void DragHandle::physicsStep() {
    if (Input::mouseDown()) {
        RayHit hit;
        getTarget = ReturnClickedObject(hit);
        if (getTarget != &node()) return;
        isMouseDragging = true;
        positionOfScreen = Camera::main()->worldToScreen(node().position());
        // The gap between handle and pointer is kept and added back during the drag; without it
        // the handle would jump to put its centre under the pointer. It relies on the depth stored
        // on the line before.
        offsetValue = node().position() - pointerInWorld();
    }
    if (Input::mouseUp()) {
        isMouseDragging = false;
    } else if (isMouseDragging) {
        const Vec3 p = pointerInWorld() + offsetValue;
        placeAt(std::clamp(p.y, minHeight, maxHeight));
        return;
    }
    const float h = node().position().y;
    // The last step down can end less than one sinkStep below minHeight; waterFor() treats that as
    // the minimum and the sinking stops here.
    if (h <= minHeight) return;
    placeAt(h - sinkStep);
}

// Drag components that scenes may carry

void DragRotate::update() {
    if (Input::mouseDown()) {
        beginPosition = Input::mousePosition();
        beginLocalRotation = node().localRotation();
    }
    if (Input::mouseHeld() && canDrag) RotateObject(Input::mousePosition());
}

// The target is measured from the press, not from the previous frame: 100 pixels to the right aims
// 50 degrees below the starting y angle. The slerp moves part of the way each frame, so the object
// trails the pointer smoothly.
void DragRotate::RotateObject(Vec2 pos) {
    const Vec2 d = pos - beginPosition;
    const Quat target = Quat::euler(0, beginLocalRotation.eulerAngles().y - 0.5f * d.x, 0);
    node().setLocalRotation(slerp(node().localRotation(), target, rotationSpeed * Time::delta()));
}

void DragObject::update() {
    if (Input::mouseDown()) beginPosition = Input::mousePosition();
}

void DragObject::MoveObject(Vec2 pos) {
    // The height is absolute: 100 pixels above the press point are one unit, limited to 0 to 1.5.
    // A drag of 120 pixels gives 1.2 and one of 200 gives 1.5, whatever the height was before.
    const float height = std::clamp((pos.y - beginPosition.y) / 100, 0.0f, 1.5f);
    const Vec3 at = node().position();
    logInfo(formatText("*** [ DragObject ] pos : {0} - {1} : {2}", node().name(), height, at));
    node().setPosition(Vec3(at.x, height, at.z));
}

void DragObject::ResetHeight() {
    const Vec3 at = node().position();
    node().setPosition(Vec3(at.x, 0, at.z));
}

// The states before the missions

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;

class INTRO : public State {
public:
    Ref<Button> startButton;

private:
    void Enter() override {
        const auto ui = canvas();
        ui->UI_Title->show();
        startButton = buttonOf(below(ui->UI_Title, "Btn_Start"));
        Bind::AddListenerAndClickSound(startButton->onClick,
                                       {this, [this] { Machine()->ChangeState(ContentStates::RECOGNITION); }});
    }
    // The button outlives the state, so its listeners are cleared to keep another visit from
    // adding a second one.
    void Exit() override {
        startButton->onClick.clear();
        canvas()->UI_Title->hide();
    }
};

class RECOGNITION : public State {
public:
    Ref<Node> imageTarget;
    bool isRun_Siren = false;
    // Latches the first sighting of a card. Tracking lasts for many frames, and without this the
    // alarm would open again in each of them.
    bool isStart = false;
    Ref<Image> siren;
    Color originColor;
    static constexpr int TIME_SCALE = 3;

private:
    void Enter() override {
        const auto ui = canvas();
        ui->HideAll();
        hideChildren(machines()->node());
        ui->Btn_ScreenCapture->show();
        ui->Btn_Close->show();
        ui->UI_Intro_Step1->show();
        // Nothing waits for this narration: Update() looks for a card meanwhile, so the alarm may
        // open before it ends.
        Sound::WaitNarrationEnd("Sound_NA_01", {this, [] {}});
    }

    void Update() override {
        const Ref<Node> targets = machines()->ImageTargets;
        if (targets) {
            for (const Ref<PictureTargetController>& card : targets->getAllInChildren<PictureTargetController>()) {
                logInfo("*** [ ImageTarget ] : " + card->targetName);
                if (card->tracked && !isStart) {
                    isStart = true;
                    OpenAlarm();
                }
            }
        }
        if (isRun_Siren && siren) {
            // Each frame scales the stored colour, not the current one, which would fade away for
            // good. The absolute sine at three radians per second repeats about every 1.05
            // seconds.
            siren->color = originColor * std::abs(std::sin(Time::sinceSceneLoad() * TIME_SCALE));
        }
    }

    // The siren image and its original colour are read before isRun_Siren is set, because Update()
    // uses both as soon as the flag is on. The image is scaled by the screen's size in pixels.
    void OpenAlarm() {
        const auto ui = canvas();
        siren = ui->UI_Siren->get<Image>();
        ui->UI_Siren->setLocalScale(Vec3(float(Screen::width()), float(Screen::height()), 1));
        originColor = siren->color;
        ui->UI_Intro_Step1->hide();
        ui->UI_Intro_Step2->show();
        ui->UI_Siren->show();
        Sound::Play("Sound_NA_02");
        isRun_Siren = true;
        const Ref<Button> go = buttonOf(ui->Btn_GoMain);
        go->onClick.clear();
        Bind::AddListenerAndClickSound(go->onClick, {this, [this] {
                                                         Sound::Stop(Narration);
                                                         isRun_Siren = false;
                                                         canvas()->UI_Intro_Step2->hide();
                                                         canvas()->UI_Siren->hide();
                                                         Machine()->ChangeState(ContentStates::LOBBY);
                                                     }});
    }

    void Exit() override {
        Sound::Stop(BothChannels);
        if (const Ref<Node> targets = machines()->ImageTargets) {
            // Inactive cards are searched too, so the tracker can be stopped through a card that
            // is hidden.
            if (const auto card = targets->getInChildren<PictureTargetController>(Inactive::Include)) {
                grade3_kit::ImageTrackHandler::stopTrackerOf(card);
            }
        }
    }
};

class LOBBY : public State {
    void Enter() override {
        const auto ui = canvas();
        ui->HideAll();
        hideChildren(machines()->node());
        ui->Btn_ScreenCapture->show();
        ui->Btn_Close->show();
        Sound::Play("Sound_NA_04");
        ui->UI_MissionMenu->show();
        // These are added straight to onClick, without the click sound helper, so choose() plays
        // the click sound itself and Exit() removes them the same way. The mission buttons live on
        // between visits; without the removal, each return to the lobby would add another
        // listener.
        buttonOf(ui->Btn_Mission1)->onClick.add({this, &LOBBY::OnMission1});
        buttonOf(ui->Btn_Mission2)->onClick.add({this, &LOBBY::OnMission2});
        buttonOf(ui->Btn_Mission3)->onClick.add({this, &LOBBY::OnMission3});
        ui->CheckMissionComplete();
    }

    void choose(int number, ContentStates mission) {
        logInfo(formatText("OnMissionButton [ {0} ] : ", number) + yesNo(canvas()->UI_MissionMenu->active()));
        Sound::Play(Bind::ButtonClickSoundClipName);
        Machine()->ChangeState(mission);
    }
    void OnMission1() { choose(1, ContentStates::MISSION_01); }
    void OnMission2() { choose(2, ContentStates::MISSION_02); }
    void OnMission3() { choose(3, ContentStates::MISSION_03); }

    void Exit() override {
        const auto ui = canvas();
        ui->UI_MissionMenu->hide();
        buttonOf(ui->Btn_Mission1)->onClick.remove({this, &LOBBY::OnMission1});
        buttonOf(ui->Btn_Mission2)->onClick.remove({this, &LOBBY::OnMission2});
        buttonOf(ui->Btn_Mission3)->onClick.remove({this, &LOBBY::OnMission3});
        Sound::Stop(BothChannels);
    }
};

// The missions

/// What the three missions do differently.
struct MissionSetting {
    int number;
    const char* entryLog;
    Vec3 gamePosition;
    const char* startSound;
    bool drains;
    // Upper end of the band in which the gauge drains fastest; the lower end is 0.5 for each
    // mission that drains. It is not read when drains is false.
    float drainTop;
    // The camera's x at which the glide to the door ends. Mission 1 goes from -6.83 to -4.6 in
    // steps of 0.05, which takes 45 frames.
    float glideEnd;
    const char* resultNarration;
};

/// One mission: an intro, a game against the countdown, then the door and the result, or the failure and a retry.
class MissionState : public State {
public:
    Ref<ProgressBar> chargeProgress;
    Ref<m232001085::Timer> timer;
    bool isRun = false;
    // True while the camera glides towards the door, not once the door is open: OnMoveCamera()
    // sets it, and Update() clears it just before the door clip starts.
    bool isDoorOpen = false;
    float cameraPosX;

protected:
    explicit MissionState(MissionSetting setting) : cameraPosX(setting.gamePosition.x), setting_(setting) {}

    Ref<Node> failedPopup() const { return pick(canvas()->UI_Failed1, canvas()->UI_Failed2, canvas()->UI_Failed3); }
    Ref<Node> resultPopup() const { return pick(canvas()->UI_Result1, canvas()->UI_Result2, canvas()->UI_Result3); }

    // Prepares the mission up to its intro. HideAll() also hides the mission's control button,
    // which stays hidden until StartGame(). The gauge and the timer must be fetched before
    // StartIntro(), since the game that follows uses both. The result popup is wired later, when
    // the mission is won.
    void Enter() override {
        logInfo(setting_.entryLog);
        overviewCamera();
        const auto ui = canvas();
        ui->HideAll();
        ui->Btn_ScreenCapture->show();
        ui->Btn_Close->show();
        ui->UI_ProgressBar->show();
        chargeProgress = ui->UI_ProgressBar->get<ProgressBar>();
        chargeProgress->SetProgressValue(0);
        timer = below(ui->UI_GameUI, "Timer")->get<m232001085::Timer>();
        Bind::AddListenerAndClickSound(buttonOf(ui->Btn_ReturnLobby)->onClick, {this, &MissionState::ReturnToLobby});
        Bind::AddListenerAndClickSound(closeOf(failedPopup())->onClick, {this, &MissionState::OnMissionFail});
        AddOwnListeners();
        ui->CheckMissionComplete();
        machines()->StartMission();
        StartOwnMachine();
        Prepare();
        StartIntro();
    }

    // Shared by the first entry and the retry. The game starts when the narration ends, and isRun
    // stays false until then, so Update() neither charges nor judges.
    void StartIntro() {
        const auto ui = canvas();
        ui->SetActiveMachineButton(false);
        ui->UI_Game_Intro->show();
        ui->UI_GameUI->show();
        Sound::WaitNarrationEnd("Sound_NA_03", {this, &MissionState::StartGame});
    }

    void StartGame() {
        cameraPosX = setting_.gamePosition.x;
        placeCamera(setting_.gamePosition, Vec3(0, 90, 0));
        Sound::Play(setting_.startSound);
        ShowControl();
        const auto ui = canvas();
        ui->UI_Game_Intro->hide();
        isRun = true;
        ui->SetActiveMachineButton(true);
        ui->Btn_ReturnLobby->show();
        OnGameStarted();
        // The drain is set up before the gauge starts to run, because all missions share that
        // gauge and it may still hold the settings of the last one.
        chargeProgress->SetIsMinus(setting_.drains);
        if (setting_.drains) chargeProgress->SetCurrentMinusRange({0.5f, setting_.drainTop});
        chargeProgress->RunProgress();
        timer->RunTimer();
    }

    // Does one of two jobs. After a win it glides the camera by a fixed step per frame, opens the
    // door at glideEnd and shows the result after a delay. During a game it charges the gauge and
    // then judges it. The two do not overlap, as Succeed() clears isRun before the glide begins.
    void Update() override {
        if (isDoorOpen) {
            if (cameraPosX >= setting_.glideEnd) {
                isDoorOpen = false;
                machines()->PlayDoorOpen();
                doorDelay = grade3_kit::TimerStream::Create(canvas());
                doorDelay->Add(1, {this, [this](int) { OnMissionComplete(); }});
                doorDelay->Start();
                return;
            }
            cameraPosX += 0.05f;
            if (const Ref<Camera> camera = Camera::main()) {
                camera->node().setPosition(Vec3(cameraPosX, setting_.gamePosition.y, setting_.gamePosition.z));
            }
        }
        if (!isRun) return;
        // Charging comes before judging, so a gauge that fills in the very frame the time runs out
        // counts as a win.
        Charge();
        if (timer->IsFinished() && !chargeProgress->IsFullCharge()) {
            Fail();
        } else if (chargeProgress->IsFullCharge()) {
            Succeed();
        }
    }

    void stopGame() {
        chargeProgress->StopProgress();
        timer->StopTimer();
        // Keeps Update() from judging again, so Succeed() or Fail() runs once per game.
        isRun = false;
        OnGameStopped();
    }

    // The flag is set at once, but the check marks wait for OnMissionComplete(). The camera glide
    // begins when the full-charge sound has ended. The lobby button is hidden so that the player
    // stays for the door and the result.
    void Succeed() {
        Sound::WaitNarrationEnd("Sound_EF_FullCharge", {this, &MissionState::OnMoveCamera});
        canvas()->SetMissionComplete(setting_.number);
        stopGame();
        const auto ui = canvas();
        ui->UI_MachineView->hide();
        ui->Btn_ReturnLobby->hide();
        EndControl(true);
    }

    void OnMoveCamera() { isDoorOpen = true; }

    void OnMissionComplete() {
        overviewCamera();
        const auto ui = canvas();
        ui->SetActiveMachineButton(false);
        ui->CheckMissionComplete();
        Sound::Play(setting_.resultNarration);
        resultPopup()->show();
        ui->Btn_ReturnLobby->hide();
        const Ref<Button> close = closeOf(resultPopup());
        // Removed before it is added, so that one press on the close button leads to one call of
        // OnResultClose().
        Bind::RemoveListenerAndClickSound(close->onClick, {this, &MissionState::OnResultClose});
        Bind::AddListenerAndClickSound(close->onClick, {this, &MissionState::OnResultClose});
    }

    void OnResultClose() {
        Sound::Stop(BothChannels);
        resultPopup()->hide();
        // Succeed() has already set this mission's flag, so closing the result of the third
        // finished mission, in whatever order they were played, leads to the final popup.
        if (canvas()->IsAllMissionComplete()) {
            Sound::WaitNarrationEnd("Sound_EF_Complete", {this, &MissionState::OnCompletePopup});
        } else {
            Sound::WaitNarrationEnd("Sound_EF_NextDoor", {this, &MissionState::OnReturnToLobby});
        }
    }

    void OnCompletePopup() {
        const auto ui = canvas();
        ui->UI_ProgressBar->hide();
        ui->UI_ResultAll->show();
        Bind::AddListenerAndClickSound(closeOf(ui->UI_ResultAll)->onClick, {this, &MissionState::OnResetMission});
    }

    void OnResetMission() {
        canvas()->UI_ResultAll->hide();
        // Must come before the change of state: LOBBY::Enter() calls CheckMissionComplete(), which
        // would show the old marks and lock the buttons again.
        canvas()->ResetMission();
        Machine()->ChangeState(ContentStates::LOBBY);
    }

    void OnReturnToLobby() { Machine()->ChangeState(ContentStates::LOBBY); }
    void ReturnToLobby() { Machine()->ChangeState(ContentStates::LOBBY); }

    void Fail() {
        overviewCamera();
        stopGame();
        const auto ui = canvas();
        ui->Btn_ReturnLobby->hide();
        failedPopup()->show();
        ui->UI_MachineView->hide();
        EndControl(false);
    }

    // A retry stays in the same state, so Enter() is not repeated and its listeners remain in
    // place. RetrySteps() therefore has to put the mission's own machine back and hide its popup.
    // Reset() then clears the gauge before the intro plays again.
    void OnMissionFail() {
        RetrySteps();
        chargeProgress->Reset();
        timer->Reset();
        StartIntro();
    }

    void RemoveListener() {
        const auto ui = canvas();
        Bind::RemoveListenerAndClickSound(buttonOf(ui->Btn_ReturnLobby)->onClick, {this, &MissionState::ReturnToLobby});
        Bind::RemoveListenerAndClickSound(closeOf(failedPopup())->onClick, {this, &MissionState::OnMissionFail});
        // This listener and the next are added late in a won mission, so they may not be there
        // when the player leaves early; the removal is done either way.
        Bind::RemoveListenerAndClickSound(closeOf(resultPopup())->onClick, {this, &MissionState::OnResultClose});
        Bind::RemoveListenerAndClickSound(closeOf(ui->UI_ResultAll)->onClick, {this, &MissionState::OnResetMission});
        RemoveOwnListeners();
    }

    void Exit() override {
        if (setting_.number == 1) overviewCamera();
        RemoveListener();
        machines()->StopMission();
        canvas()->SetActiveMachineButton(false);
        // The next mission uses the same gauge, and its Enter() sets the value to 0 without
        // clearing the full-charge latch. Without this reset it would count as won at once.
        chargeProgress->Reset();
        timer->Reset();
    }

    // What each mission adds.
    virtual void AddOwnListeners() {}
    virtual void RemoveOwnListeners() {}
    virtual void StartOwnMachine() = 0;
    virtual void Prepare() {}
    /// The button on the screen that the mission's game is played with, if it has one.
    virtual Ref<Node> control() const { return {}; }
    void ShowControl() { setShown(control(), true); }
    /// The control taken away at the end of a game.
    virtual void EndControl(bool /*succeeded*/) { setShown(control(), false); }
    virtual void OnGameStarted() {}
    virtual void OnGameStopped() {}
    // Called each frame of a game. Missions 1 and 3 leave it empty, because the crank and the foot
    // pad charge the gauge from their own input.
    virtual void Charge() {}
    /// Before the common steps of a retry.
    virtual void RetrySteps() = 0;

    const MissionSetting setting_;

private:
    Ref<Node> pick(const Ref<Node>& one, const Ref<Node>& two, const Ref<Node>& three) const {
        return setting_.number == 1 ? one : setting_.number == 2 ? two : three;
    }

    Shared<grade3_kit::TimerStream> doorDelay;
};

class MISSION_01 : public MissionState {
public:
    MISSION_01()
        : MissionState({1, "*** [ State ] Mission 1", Vec3(-6.83f, 0, -13.09f), "Sound_EF_Start1", true, 0.85f, -4.6f,
                        "Sound_NA_Result1"}) {}

private:
    void StartOwnMachine() override { machines()->StartMission1(); }
    Ref<Node> control() const override { return canvas()->Btn_InteractionMission1; }
    // StartMission1() resets the crank as well, so a half-finished turn from the lost game does
    // not count in the next one.
    void RetrySteps() override {
        logInfo("*** [ State ] Mission 1 Close");
        chargeProgress->SetProgressValue(0);
        canvas()->UI_Failed1->hide();
        machines()->StartMission1();
    }
};

class MISSION_02 : public MissionState {
public:
    List<float> _heightSpeedRate;
    static constexpr float DAFAULT_SPEED = 10;
    // True while a charging tick is pending, so Charge() starts one at a time.
    bool isGaugeAdd = false;
    float curTime = 0.42f;
    float curVelo = 28;

    MISSION_02()
        : MissionState({2, "*** [ State ] Mission 2", Vec3(-10.219f, 0.919f, -14.875f), "Sound_EF_Start2", false, 0,
                        -5.0f, "Sound_NA_Result2"}) {}

    /// Two, and one more for each threshold below the height.
    int GetSpeedRate(float height) const {
        // The nine thresholds run from 0.757 to about 1.974, so the rate lies between 2 and 11. A
        // height of 1.0 is above 0.757 and 0.909 but not 1.061, which gives 2 plus 2, or 4. The
        // loop stops at the first threshold not below the height, so the list must be in rising
        // order.
        int rate = 0;
        while (rate < _heightSpeedRate.size() && _heightSpeedRate[rate] < height) ++rate;
        return rate + 2;
    }

private:
    void StartOwnMachine() override { machines()->StartMission2(); }
    void Prepare() override {
        _heightSpeedRate.clear();
        for (int i = 0; i <= 8; ++i) _heightSpeedRate.add(0.757f + i * 0.15214f);
        isRun = isGaugeAdd = false;
    }
    void OnGameStarted() override {
        const auto mill = machines();
        mill->PlayMission2_Particle();
        mill->SetMission2_ParticleStartTime(curTime, curVelo);
        mill->PlayGeneraterRotate();
        mill->GetHandle()->ActiveCollider(true);
    }
    // Keeps Charge() from starting another tick. A tick that is already pending clears the flag
    // when it fires, which lets a retry charge again, as Prepare() runs on entry alone.
    void OnGameStopped() override { isGaugeAdd = true; }
    void EndControl(bool succeeded) override {
        if (succeeded) machines()->StopMission2_Particle();
        machines()->GetHandle()->ActiveCollider(false);
    }
    // The mill turns every frame, while the gauge grows once per tick. The height is captured when
    // the tick starts, so moving the handle meanwhile affects the next tick and not this one.
    void Charge() override {
        const float h = machines()->GetHandleHeight();
        logInfo(formatText("Drag Handle : {0}", h));
        machines()->PlayMill(GetSpeedRate(h) * DAFAULT_SPEED);
        if (isGaugeAdd) return;
        isGaugeAdd = true;
        tick = grade3_kit::TimerStream::Create(canvas());
        tick->Add(1, {this, [this, h](int) {
                          isGaugeAdd = false;
                          const int rate = GetSpeedRate(h);
                          const Ref<ProgressBar> bar = gauge();
                          const float m = byFill(bar->GetProgressValue(), {0.5f, 0.4f, 0.3f, 0.2f, 0.1f});
                          // Example: a height of 1.0 gives rate 4, and a fill of 0.3 gives m as
                          // 0.5, so the tick adds (3 * 0.5 + 1) * 0.01, or 0.025. Above a fill of
                          // 0.9 the same height adds 0.013. The rate is at least 2, so even a
                          // lowered handle adds a little over 0.01.
                          bar->AddProgressValue(((rate - 1) * m + 1) * 0.01f);
                      }});
        tick->Start();
    }
    void RetrySteps() override {
        canvas()->UI_Failed2->hide();
        machines()->StopMission2_Particle();
        // Also switches the collider off, so the handle stays locked until OnGameStarted() of the
        // next try.
        machines()->GetHandle()->ResetHandle();
        machines()->SetMission2_ParticleStartTime(curTime, curVelo);
    }

    Shared<grade3_kit::TimerStream> tick;
};

class MISSION_03 : public MissionState {
public:
    MISSION_03()
        : MissionState({3, "*** [ State ] Mission 3", Vec3(-6.83f, 0, -13.644f), "Sound_EF_Start3", true, 0.75f, -4.6f,
                        "Sound_NA_Result3"}) {}

private:
    // The base class calls this on entry and RemoveOwnListeners() on exit; the two must name the
    // same button and method, or presses would be counted more than once on a later visit.
    void AddOwnListeners() override {
        Bind::AddListenerAndClickSound(buttonOf(canvas()->Btn_InteractionMission3)->onClick,
                                       {this, &MISSION_03::OnFootPad});
    }
    void RemoveOwnListeners() override {
        Bind::RemoveListenerAndClickSound(buttonOf(canvas()->Btn_InteractionMission3)->onClick,
                                          {this, &MISSION_03::OnFootPad});
    }
    void StartOwnMachine() override { machines()->StartMission3(); }
    Ref<Node> control() const override { return canvas()->Btn_InteractionMission3; }
    void OnFootPad() {
        machines()->PlayFootPad();
        machines()->PlayGeneraterRotate();
        // Each press adds a step by fill. Without the drain, 34 presses at 0.015 give 0.51 and
        // pass the first limit, after which a press adds 0.011.
        chargeProgress->AddProgressValue(
            byFill(chargeProgress->GetProgressValue(), {0.015f, 0.011f, 0.007f, 0.0035f, 0.002f}));
    }
    // The foot pad keeps no progress of its own, so hiding the popup is enough; the caller resets
    // the gauge and the timer.
    void RetrySteps() override {
        logInfo("*** [ State ] Mission 3 Close");
        canvas()->UI_Failed3->hide();
    }
};

VQ_STATES(INTRO, RECOGNITION, LOBBY, MISSION_01, MISSION_02, MISSION_03)

}  // namespace vq::app::m232001085
