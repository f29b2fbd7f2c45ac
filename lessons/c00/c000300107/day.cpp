/*
 * Runs a day at a playground as a set of scenarios, each a chain of timed coroutines that move the
 * player's camera rig along scene points. A scenario's Func_SetEvent starts the coroutine of the
 * given phase, and that coroutine, or an act of the pupil, brings on the next. The last phase
 * shows an end panel, whose return button leads to Func_EventEnd. That reports to
 * MainEventManager, which counts finished scenarios, changes the scene to the afternoon when
 * enough are done, and also plays the opening and the ending. Viewer and tablet share the phases
 * but often differ in who turns the view.
 */
#include <map>

#include "engine/device/device.h"
#include "engine/device/sensors.h"
#include "frameworks/safety_kit/rig.h"
#include "lessons/c00/c000300107/playground.h"

namespace vq::app::c000300107 {

namespace {
/// Shows or hides a board's picture and its first child's text at once.
void setBoardAlpha(const Ref<Node>& board, float alpha) {
    if (!board) return;
    if (const Ref<Image> image = board->get<Image>()) {
        image->color.a = alpha;
    }
    if (board->childCount() > 0) {
        if (const Ref<Text> text = board->child(0)->get<Text>()) {
            text->color.a = alpha;
        }
    }
}

void fadeChildText(const Ref<Node>& board, int child, float alpha, float seconds) {
    // A child number needs one more child than its value: child 1 needs at least two. A board with
    // fewer, or a child without a Text, is left as it is.
    if (!board || board->childCount() <= child) return;
    if (const Ref<Text> text = board->child(child)->get<Text>()) tween::fade(text, alpha, seconds);
}

// Takes the positions as they are at the call. Callers pass 1 because the rig already stands at
// point 0: of four points, 1, 2 and 3 remain to fly through.
List<Vec3> positionsFrom(const List<Ref<Node>>& points, int first) {
    List<Vec3> out;
    for (int i = first; i < points.size(); ++i) out.add(points[i]->position());
    return out;
}

/// In the viewer a board comes up before the eyes, wherever the head has turned, somewhat below where they look and
/// tilted to face them: its top lies under the names of the children that the view was turned to, near the middle of
/// the look, so that neither eye sees a name behind the board or on its edge. It follows the head as it is, looking
/// far down or up and leaning too, but stands over the playground's ground: looking down at the feet, the pupil finds
/// it nearer and smaller alike, as large to the eyes, and no lower in the look than the ground leaves room for.
void placeBeforeTheEyes(const Ref<Node>& board, const Ref<Node>& eye) {
    if (!board || !eye) return;
    constexpr float distance = 1.6f, closest = 0.8f;  // metres
    constexpr float clearance = 0.45f;                // metres of the board's middle over the ground, which lies at 0
    // The scale that the scene gives it, for the distance; a nearer board is smaller alike.
    static std::map<String, Vec3> sceneScales;
    // The first call for a board's path stores its scale and later calls read the stored one. The
    // end of this function changes the local scale, so reading it anew each time would shrink a
    // near board further with every placement.
    const Vec3 scale = sceneScales.try_emplace(board->path(), board->localScale()).first->second;
    // The furthest that the board's middle may lie below the eyes: with eyes at 1.6 metres this is
    // 1.15, and it never goes under zero.
    const float room = std::max(eye->position().y - clearance, 0.0f);
    Quat facing;
    float near = distance;
    // Tries the lowest place first and raises the board a degree at a time until it fits at 0.8
    // metres or more. Eyes at 1.6 metres looking level stop at once with the full 1.6. Eyes at 1
    // metre looking 60 degrees down have 0.55 metres of room: 76 degrees down would allow only
    // about 0.57 metres, and the search ends at 43 degrees with about 0.81.
    for (float below = 16; below >= -30; below -= 1) {  // degrees under the look: 16, or as few as the ground leaves
        facing = eye->rotation() * Quat::euler(Vec3(below, 0, 0));
        const float drop = -(facing * Vec3(0, 0, 1)).y;
        near = drop * distance > room ? room / drop : distance;
        if (near >= closest) break;
    }
    // If no angle gave enough room, the board stands at the closest distance in the last direction
    // tried, 30 degrees above the look.
    near = std::max(near, closest);
    board->setPosition(eye->position() + facing * Vec3(0, 0, 1) * near);
    board->setRotation(facing);
    // Scale shrinks with distance, so the board fills the same angle of view: at 0.8 metres it has
    // half its scene scale.
    board->setLocalScale(scale * (near / distance));
}

void setCircleStatus(bool on) {
    if (const Ref<VRCircle> circle = VRCircle::Inn()) circle->IsVizoStatus = on;
}
}  // namespace

// --- The scenario base ---

void Frax_GroundEventManager::start() {
    if (eventGlowTargetObj) eventGlowTargetObj->Func_StartGlow();
}

// The common start of every phase; the base ignores the number. In the viewer it levels the camera
// and stops head tracking and walking, so that the tweens on the rig alone decide the view. On the
// tablet it only ends the glow, and the phases stop the controls themselves.
void Frax_GroundEventManager::Func_SetEvent(int) {
    Func_OnOff_GlowObj(false);
    if (!vr()) return;
    cam()->setLocalEuler(Vec3());
    player->Func_OnOffXRState(false);
    if (const Ref<Frax_Gyro> gyro = player->gyro()) gyro->isTracking = false;
    if (const Ref<Frax_VRGroundMoveManager> mover = node().get<Frax_VRGroundMoveManager>()) mover->Func_StopMove();
}

void Frax_GroundEventManager::Func_EventEnd() {
    if (vr()) run(levelRigLater());
    // A phase may leave a long rig move running under the end panel. It has to be killed here, or
    // it would go on pulling the rig after backToWalk has put it back with the player.
    tween::kill(rig());
    if (const Ref<MainEventManager> main = MainEventManager::Instance()) main->Func_CheckMainEventPhase();
    stopSounds();
}

// The half second equals the wait in blink, which the scenarios' own ending starts right after
// this, so the rig is levelled at about the turn of the fade and not in plain view.
Routine Frax_GroundEventManager::levelRigLater() {
    co_await seconds(0.5f);
    rig()->setLocalEuler(Vec3());
}

// The way into a scenario from its object in the scene: the guide sound stops and the main manager
// resets its event objects before phase 0 begins.
void Frax_GroundEventManager::Func_SetIntractionObjEvent() {
    effect(0, true);
    const Ref<MainEventManager> main = MainEventManager::Instance();
    if (main && main->eventSound) main->eventSound->Func_StopGuideEventSound(0);
    if (const Ref<Frax_PlayerMove> walker = player->move()) walker->isOverCheck = false;
    if (main) main->Func_ResetEventObj();
    Func_SetEvent(0);
}

void Frax_GroundEventManager::Func_StartArrow(int arrowNum) {
    // The old ticker is stopped before triger is cleared, so two tickers never run on the arrows
    // at once.
    arrow_.stop();
    triger = false;
    arrow_ = run(arrowTicks(arrowNum));
}

void Frax_GroundEventManager::Func_StopArrow(int arrowNum) {
    arrow_.stop();
    triger = true;
    // The ticker is stopped already, whatever the number; a number outside the list just has no
    // arrow to hide.
    if (arrowNum >= 0 && arrowNum < arrows.size() && arrows[arrowNum]) arrows[arrowNum]->hide();
}

// Shows the arrow to a pupil who stands still. The count rises once a second and the arrow appears
// at 3, so three seconds after the start or after the last tick that saw isClick. It then stays
// until another such tick or Func_StopArrow. The click state is read only on the ticks.
Routine Frax_GroundEventManager::arrowTicks(int n) {
    if (n < 0 || n >= arrows.size() || !arrows[n]) co_return;
    const Ref<Node> arrow = arrows[n];
    int count = 0;
    for (;;) {
        if (triger) co_return;
        const Ref<Frax_PlayerMove> walker = player->move();
        if (walker && walker->isClick) {
            count = 0;
            arrow->hide();
        }
        if (count == 0) arrow->hide();
        if (count == 3) arrow->show();
        ++count;
        co_await seconds(1);
    }
}

Routine Frax_GroundEventManager::redFlash() {
    if (!playerRedImg) co_return;
    playerRedImg->show();
    co_await seconds(0.2f);
    playerRedImg->hide();
}

Routine Frax_GroundEventManager::fadeInOut() { co_await blink(); }

// Returns as soon as Func_FadOut has been called, without waiting for it to finish. What a caller
// does next, such as exchanging figures or placing the rig, therefore falls at the turn between
// the two fades and should not be delayed.
Routine Frax_GroundEventManager::blink() {
    player->Func_FadeIn();
    co_await seconds(0.5f);
    player->Func_FadOut();
}

void Frax_GroundEventManager::Func_OnOff_FreeNPC(bool isOn) {
    if (freeNPC) freeNPC->setActive(isOn);
}

void Frax_GroundEventManager::Func_OnOFF_EndEventText(bool isOn) {
    if (vr() && ray) ray->isMove = false;
    // In the viewer the panel is placed only when it is being shown, and before it becomes active,
    // so it does not appear at its old place first. On the tablet it keeps the place the scene
    // gives it.
    if (isOn && vr()) {
        setCircleStatus(false);
        placeBeforeTheEyes(endEventText, cam());
    }
    if (endEventText) endEventText->setActive(isOn);
}

void Frax_GroundEventManager::Func_OnOff_EventTriger(bool isOn) {
    for (const Ref<Node>& each : eventTriger)
        if (each) each->setActive(isOn);
}

void Frax_GroundEventManager::Func_OnOff_GlowObj(bool isOn) {
    if (!eventGlowTargetObj) return;
    isOn ? eventGlowTargetObj->Func_StartGlow() : eventGlowTargetObj->Func_Finisht();
}

void Frax_GroundEventManager::Btn_Return() {
    effect(0);
    if (endEventText) endEventText->hide();
    Func_EventEnd();
}

void Frax_GroundEventManager::Btn_End() { Scenes::load(indexScene); }

// Takes away the walk button, the joystick, the look and the gyro for a scripted stretch. release
// gives back the last three but not the walk button, so each caller of release turns that on
// itself.
void Frax_GroundEventManager::freeze() {
    player->Func_PlayerMoveBtnOff();
    if (player->joystick) player->joystick->hide();
    player->look(false);
    if (const Ref<Frax_Gyro> gyro = player->gyro()) gyro->StopGyro();
}

void Frax_GroundEventManager::release() {
    if (player->joystick) player->joystick->show();
    player->look(true);
    if (const Ref<Frax_Gyro> gyro = player->gyro()) gyro->StartGyro();
}

// Ends a scenario for the walker. The player is moved before the camera is reset, because the rig
// was carried off along the scenario's points and has to return to where the player now stands.
// Head tracking comes back last in the viewer, after everything has been placed.
void Frax_GroundEventManager::backToWalk() {
    if (eventEndPos) player->Func_TeleportPlayerPos(eventEndPos);
    player->Func_ResetPlayerCamPos();
    release();
    player->Func_PlayerMoveBtnOff();
    player->Func_PlayerMoveBtnOn();
    if (vr()) {
        lookAgain();
    }
}

void Frax_GroundEventManager::placeRig(Ref<Node> pose) {
    rig()->setPosition(pose->position());
    rig()->setRotation(pose->rotation());
}

void Frax_GroundEventManager::lookAgain() {
    player->Func_OnOffXRState(true);
    if (const Ref<Frax_Gyro> gyro = player->gyro()) gyro->isTracking = true;
}

// Places the view for the scene after an accident. The viewer uses vREndpos and ignores all three
// arguments. The tablet uses two neighbouring points: aftermath(2, 1, 10) stands at path 2 for a
// second, then starts a ten-second move to path 3. That move is not awaited, so the caller's
// narration and end panel come while it runs.
Routine Frax_GroundEventManager::aftermath(int first, float tabletWait, float moveSeconds) {
    cam()->setLocalRotation(Quat());
    if (vr()) {
        placeRig(vREndpos);
        co_await seconds(0.5f);
        lookAgain();
        co_return;
    }
    placeRig(path(first));
    co_await seconds(tabletWait);
    tween::move(rig(), path(first + 1)->position(), moveSeconds);
}

void Frax_GroundEventManager::shakeRig(Vec3 strength, float seconds, int vibrato) {
    tween::shake(rig(), strength, seconds, vibrato, 0, true);
}

void Frax_GroundEventManager::turnRigTo(Ref<Node> pose, float seconds, bool local) {
    if (!pose) return;
    // Each side reads the pose in the space it turns in: local angles for a local turn, world
    // angles for a world turn.
    local ? tween::rotateLocal(rig(), pose->localEuler(), seconds) : tween::rotate(rig(), pose->euler(), seconds);
}

void Frax_GroundEventManager::faceRig(Ref<Node> point, float seconds) {
    if (point) tween::lookAt(rig(), point->position(), seconds);
}

// --- Swings ---

void Frax_SwingManager::Func_SetEvent(int eventNum) {
    // The base goes first, so the glow, the tracking and the viewer's walking are off before the
    // phase touches the rig.
    Frax_GroundEventManager::Func_SetEvent(eventNum);
    if (eventNum == 0) run(Co_SwingEventPhase_0());
    if (eventNum == 1) run(Co_SwingEventPhase_1());
    if (eventNum == 2) run(Co_SwingEventPhase_2());
}

void Frax_SwingManager::Func_EventEnd() {
    Frax_GroundEventManager::Func_EventEnd();
    run(Co_EventEnd());
}

void Frax_SwingManager::Func_OnOFffSwing_NPC(bool isOn) {
    // The two lists show opposite states of the same places. nonSwing may be shorter, and the
    // swings past its end then have no counterpart.
    for (int i = 0; i < swing.size(); ++i) {
        swing[i]->setActive(isOn);
        if (i < nonSwing.size()) nonSwing[i]->setActive(!isOn);
    }
}

void Frax_SwingManager::Func_ShowDamegeNpc(bool isOn) {
    if (event_NPC.size() < 2) return;
    event_NPC[0]->setActive(!isOn);
    event_NPC[1]->setActive(isOn);
}

void Frax_SwingManager::Func_ShowDamgeNPC(int which) {
    // An index other than 0 or 1, or one past the list, shows nothing.
    if (which >= 0 && which < damge_NPC.size() && which < 2) damge_NPC[which]->show();
}

Routine Frax_SwingManager::Co_SwingEventPhase_0() {
    Func_OnOFffSwing_NPC(true);
    if (swingSound) swingSound->play();
    freeze();
    effect(11);
    // The player's own node is moved here, not just the rig. The turns run beside it: two seconds
    // towards vRPath in the viewer, or the full three on the tablet, where the camera is also
    // levelled within the rig.
    tween::move(player->node(), path(0)->position(), 3).ease(Ease::Linear);
    if (vr()) {
        faceRig(vRPath, 2);
    } else {
        tween::rotate(rig(), path(0)->euler(), 3).ease(Ease::Linear);
        tween::rotateLocalTo(cam(), Quat(), 3).ease(Ease::Linear);
    }
    narrate(8);
    co_await seconds(3);
    stopSounds();
    narrate(35);
    release();
    player->Func_PlayerMoveBtnOn();
    if (wall) wall->show();
    for (const Ref<Collider>& each : swingCol)
        if (each) each->setEnabled(true);
    co_await seconds(3.2f);
    // The walk button is back before the arrow: a pupil who has already reached the swings needs no arrow.
    if (swingEventNum != 0) co_return;
    Func_StartArrow(0);
    if (vr()) player->walkTo(vRPath);
}

Routine Frax_SwingManager::Co_SwingEventPhase_1() {
    freeze();
    Func_StopArrow(0);
    if (swingSound) swingSound->stop();
    narrate(9, true);
    narrate(10, true);
    effect(5);
    Func_ShowRedImg();
    if (player->playerNav) player->playerNav->isStopped = true;
    // The steps of the fall overlap. The tilt takes half a second, but the move to path 1 starts
    // after 0.3 and the shake at 0.9, while that move still has 0.4 to go. The next phase is asked
    // for at 2.4 seconds, when the shake is over.
    tween::rotateLocal(rig(), Vec3(33.865f, -147.656f, 19.506f), 0.5f);
    co_await seconds(0.3f);
    tween::move(rig(), path(1)->position(), 1);
    co_await seconds(0.6f);
    shakeRig(Vec3(0.5f, 0, 0.5f), 1);
    co_await seconds(1.5f);
    Func_NextEvent();
}

Routine Frax_SwingManager::Co_SwingEventPhase_2() {
    Func_StopArrow(0);
    co_await blink();
    // The figures and swings are exchanged right after the blink, together with the rig's new
    // place, so the pupil does not see the change happen.
    Func_ShowDamegeNpc(true);
    freeze();
    Func_ShowDamgeNPC(charNum);
    Func_OnOFffSwing_NPC(false);
    if (boy) boy->show();
    co_await aftermath(2, 1, 10);
    narrate(11);
    Func_OnOFF_EndEventText(true);
}

Routine Frax_SwingManager::Co_EventEnd() {
    co_await blink();
    if (boy) boy->hide();
    Func_ShowDamegeNpc(false);
    if (wall) wall->hide();
    backToWalk();
}

// --- Tree ---

void Frax_TreeManager::Func_SetEvent(int eventNum) {
    // The base ignores the number, so 0 serves for all four tree phases; the real number is used
    // only in the choice below.
    Frax_GroundEventManager::Func_SetEvent(0);
    if (eventNum == 0) {
        logInfo("나무 컨텐츠를 시작합니다.");
        run(Co_SlideEventPhase_0());
    } else if (eventNum == 1) {
        logInfo("나무 .");
        run(Co_SlideEventPhase_1());
    } else if (eventNum == 2) {
        run(Co_SlideEventPhase_2());
    } else if (eventNum == 3) {
        run(Co_SlideEventPhase_3());
    }
}

void Frax_TreeManager::Func_EventEnd() {
    Frax_GroundEventManager::Func_EventEnd();
    run(Co_EventEnd());
}

Routine Frax_TreeManager::Co_SlideEventPhase_0() {
    if (const Ref<Frax_ManagerSound> sound = Frax_ManagerSound::Inn()) sound->SetVolume(0.8f);
    co_await nextFrame();
    freeze();
    narrate(38);
    player->Func_DoMovePlayerPos(path(0), 3);
    // In the viewer only the rig is turned, towards path 1. On the tablet the rig takes the angles
    // of path 0 and the camera returns to level inside it, so that the two turns do not add up.
    if (vr()) {
        faceRig(path(1), 3);
    } else {
        tween::rotateLocal(rig(), path(0)->euler(), 3);
        tween::rotateLocalTo(cam(), Quat(), 3);
        effect(11);
    }
    co_await seconds(5);
    stopSounds();
    narrate(39);
    Func_StartArrow(0);
    player->Func_PlayerMoveBtnOn();
    if (vr()) player->walkTo(path(1));
}

Routine Frax_TreeManager::Co_SlideEventPhase_1() {
    Func_StopArrow(0);
    player->Func_PlayerMoveBtnOff();
    // The walking agent is stopped because from here on the tweens take the rig from point to
    // point.
    if (player->playerNav) player->playerNav->isStopped = true;
    effect(11);
    // The move takes four seconds and the waits below are fitted to it: three alone, then one
    // shared with the start of the turn. The move to path 2 thus begins as this one ends; a change
    // to either length needs the other changed too.
    tween::move(rig(), path(1)->position(), 4);
    co_await seconds(3);
    stopSounds();
    tween::rotate(rig(), path(1)->euler(), 2);
    narrate(12);
    co_await seconds(1);
    tween::move(rig(), path(2)->position(), 1).ease(Ease::Linear);
    co_await seconds(3);
    stopSounds();
    faceRig(shuttlecock, 2);
    co_await seconds(2);
    narrate(40);
    const Ref<Frax_Outline> glow = shuttlecock->get<Frax_Outline>();
    if (glow) glow->Func_StartGlow();
    co_await seconds(6);
    narrate(41);
    co_await seconds(4);
    tween::move(rig(), path(1)->position(), 0.5f);
    co_await seconds(0.5f);
    effect(11);
    tween::move(rig(), path(3)->position(), 4);
    co_await seconds(3);
    faceRig(shuttlecock, 1.5f);
    co_await seconds(1.5f);
    stopSounds();
    effect(2);
    tween::move(rig(), path(4)->position(), 4);
    // The move to path 4 is awaited in full, with a second of rest after it, before the
    // shuttlecock can be picked. The collider and isInteraction are both needed for that.
    co_await seconds(4);
    co_await seconds(1);
    stopSounds();
    if (const Ref<Collider> collider = shuttlecock->get<Collider>()) collider->setEnabled(true);
    if (const Ref<InteractOBJ> pick = shuttlecock->get<InteractOBJ>()) pick->isInteraction = true;
    // On the tablet the view is held here: it turns to the shuttlecock so that the pupil can tap it.
    if (!vr()) {
        faceRig(shuttlecock, 0.5f);
        co_return;
    }
    // In the viewer the pupil reaches for it by gaze; a second later the hand has it anyway.
    co_await seconds(1);
    // The pupil may have picked the shuttlecock during that second. treeEventNum is then no longer
    // 1, and going on would call Func_NextEvent a second time for the same phase.
    if (treeEventNum != 1) co_return;
    if (glow) glow->Func_Finisht();
    if (const Ref<Collider> collider = shuttlecock->get<Collider>()) collider->setEnabled(false);
    Func_NextEvent();
}

Routine Frax_TreeManager::Co_SlideEventPhase_2() {
    // The tablet leaves the phase before at its early return, with the glow still on, so it has to
    // be ended here.
    if (const Ref<Frax_Outline> glow = shuttlecock->get<Frax_Outline>()) glow->Func_Finisht();
    narrate(16);
    effect(0, true);
    shuttlecock->hide();
    co_await seconds(3);
    narrate(17);
    co_await seconds(2);
    if (const Ref<Frax_ManagerSound> sound = Frax_ManagerSound::Inn()) sound->SetVolume(0.5f);
    logInfo("추락 시작");
    narrate(29);
    // Turn and move share the same 0.3 seconds, so the tilt is complete on arrival. The red flash
    // and the shake wait for that moment, and the next phase comes 2.5 seconds later.
    tween::rotate(rig(), Vec3(-46.401f, 113.92f, -54.684f), 0.3f);
    tween::move(rig(), path(5)->position(), 0.3f);
    co_await seconds(0.3f);
    Func_ShowRedImg();
    shakeRig(Vec3(0.8f, 0, 0.8f), 1);
    effect(5);
    co_await seconds(2.5f);
    Func_NextEvent();
}

Routine Frax_TreeManager::Co_SlideEventPhase_3() {
    co_await blink();
    if (damgeShuttlecock) damgeShuttlecock->show();
    if (boy) boy->show();
    // On the tablet this waits two seconds at path 6 and returns as the six-second move to path 7
    // begins.
    co_await aftermath(6, 2, 6);
    narrate(18);
    Func_OnOFF_EndEventText(true);
}

Routine Frax_TreeManager::Co_EventEnd() {
    co_await blink();
    if (boy) boy->hide();
    if (damgeShuttlecock) damgeShuttlecock->hide();
    backToWalk();
}

// --- Water tap ---

void Frax_WaterTapManager::Func_SetEvent(int eventNum) {
    Frax_GroundEventManager::Func_SetEvent(eventNum);
    if (eventNum == 0) run(Co_WaterTapEventPhase_0());
    if (eventNum == 1) run(Co_WaterTapEventPhase_1());
    if (eventNum == 2) run(Co_WaterTapEventPhase_2());
    Frax_GroundEventManager::Func_SetEvent(eventNum);
}

void Frax_WaterTapManager::Func_EventEnd() {
    Frax_GroundEventManager::Func_EventEnd();
    run(Co_EventEnd());
}

Routine Frax_WaterTapManager::Co_WaterTapEventPhase_0() {
    freeze();
    // This component is switched off apart from the gyro and stays off through the later phases;
    // Co_EventEnd of this scenario switches it on again.
    if (const Ref<safety_kit::XRRotate> head = cam()->get<safety_kit::XRRotate>()) head->isTracking = false;
    effect(11);
    tween::move(rig(), path(0)->position(), 4);
    tween::rotate(rig(), path(0)->euler(), 2.5f);
    co_await seconds(4);
    stopSounds();
    if (const Ref<Frax_Outline> glow = waterTapTarget->get<Frax_Outline>()) glow->Func_StartGlow();
    // The target can be picked only now that the rig has arrived. The coroutine asks for no next
    // phase: the scenario rests here until the pupil picks the tap.
    if (const Ref<Collider> collider = waterTapTarget->get<Collider>()) collider->setEnabled(true);
    if (const Ref<InteractOBJ> pick = waterTapTarget->get<InteractOBJ>()) pick->isInteraction = true;
    // The tap is chosen by gaze in the viewer: the reticle and the look come back for it.
    if (vr()) {
        if (ray) ray->isMove = false;
        setCircleStatus(false);
        lookAgain();
    }
}

Routine Frax_WaterTapManager::Co_WaterTapEventPhase_1() {
    effect(12, true);
    if (const Ref<Frax_Outline> glow = waterTapTarget->get<Frax_Outline>()) glow->Func_Finisht();
    if (waterParticle) waterParticle->play();
    if (vr()) cam()->setLocalEuler(Vec3());
    co_await seconds(3);
    // The rig takes path 1, 2 and 3 in 1.5, 0.7 and 0.4 seconds, each move awaited before the
    // next. After the first three seconds, the impact therefore comes at 5.6 seconds. The last
    // turn takes 0.5, so it runs a tenth of a second into the shake.
    tween::move(rig(), path(1)->position(), 1.5f);
    tween::rotate(rig(), path(1)->euler(), 1);
    co_await seconds(1.5f);
    tween::move(rig(), path(2)->position(), 0.7f);
    tween::rotate(rig(), path(2)->euler(), 0.7f);
    co_await seconds(0.7f);
    tween::rotate(rig(), Vec3(-57.846f, -180, 0), 0.5f);
    tween::move(rig(), path(3)->position(), 0.4f);
    co_await seconds(0.4f);
    narrate(29);
    Func_ShowRedImg();
    effect(5);
    shakeRig(Vec3(0.8f, 0, 0.8f), 1);
    co_await seconds(1.5f);
    Func_NextEvent();
}

Routine Frax_WaterTapManager::Co_WaterTapEventPhase_2() {
    co_await blink();
    Func_OnOff_FreeNPC(false);
    Func_ShowDamgeNPC(true);
    // Unlike aftermath, this uses the same two points in the viewer and on the tablet, and waits
    // for the whole six-second move before the panel comes up. Tracking in the viewer returns only
    // after it, so the head does not turn the view during the move.
    rig()->setPosition(path(4)->position());
    rig()->setRotation(path(4)->rotation());
    // The view comes up level from the fall, facing the tap with the rig.
    cam()->setLocalRotation(Quat());
    co_await seconds(2);
    tween::move(rig(), path(5)->position(), 6);
    co_await seconds(6);
    // The end panel asks for the gaze again in the viewer, as the other scenarios' do.
    if (vr()) {
        lookAgain();
    }
    narrate(53);
    Func_OnOFF_EndEventText(true);
}

Routine Frax_WaterTapManager::Co_EventEnd() {
    co_await blink();
    if (waterParticle) waterParticle->stop();
    Func_ShowDamgeNPC(false);
    Func_OnOff_FreeNPC(true);
    if (const Ref<safety_kit::XRRotate> head = cam()->get<safety_kit::XRRotate>()) head->isTracking = true;
    backToWalk();
}

// --- Bench ---

void Frax_BenchManager::Func_SetEvent(int eventNum) {
    Frax_GroundEventManager::Func_SetEvent(eventNum);
    if (eventNum == 0) logInfo("벤치 컨텐츠를 시작합니다.");
    if (eventNum >= 1 && eventNum <= 5) logInfo("이벤트넘 {0}", eventNum);
    switch (eventNum) {
        case 0: run(Co_BenchEventPhase_0()); break;
        case 1: run(Co_BenchEventPhase_1()); break;
        case 2: run(Co_BenchEventPhase_2()); break;
        case 3: run(Co_BenchEventPhase_3()); break;
        case 4: run(Co_BenchEventPhase_4()); break;
        case 5: run(Co_BenchEventPhase_5()); break;
        default: break;
    }
}

void Frax_BenchManager::Func_EventEnd() {
    Frax_GroundEventManager::Func_EventEnd();
    run(Co_EventEnd());
}

void Frax_BenchManager::screen(int which) {
    // An index past the list leaves the screen as it is. It must not be negative; the callers here
    // pass 0 and 1.
    if (displayMesh && which < display.size()) displayMesh->setSharedMaterial(display[which]);
}

Routine Frax_BenchManager::Co_BenchEventPhase_0() {
    // The number is not private to this class: Frax_ColorFlicker watches it and ends its blinking
    // when it reads 3.
    BenchEventNum = 0;
    if (const Ref<Node> spot = path(1))
        if (const Ref<Collider> collider = spot->get<Collider>()) collider->setEnabled(true);
    tween::rotate(rig(), path(0)->euler(), 0.5f);
    player->look(false);
    if (const Ref<safety_kit::XRRotate> head = cam()->get<safety_kit::XRRotate>()) head->isTracking = false;
    if (player->joystick) player->joystick->hide();
    if (moveBtn) moveBtn->isOverCheck = false;
    co_await seconds(0.5f);
    player->Func_PlayerMoveBtnOn();
    advance();
}

Routine Frax_BenchManager::Co_BenchEventPhase_1() {
    // The walk button stays off until the wait is over, so the pupil cannot set out as soon as the
    // narration starts. In the viewer the walk to path 1 then starts by itself.
    player->Func_PlayerMoveBtnOff();
    Func_StartArrow(0);
    narrate(19);
    co_await seconds(2.717f);
    player->Func_PlayerMoveBtnOn();
    if (vr()) {
        player->walkTo(path(1));
        if (ray) ray->isMove = true;
    }
}

Routine Frax_BenchManager::Co_BenchEventPhase_2() {
    Func_StopArrow(0);
    player->Func_OnOffXRState(false);
    BenchEventNum = 2;
    freeze();
    if (player->playerNav) player->playerNav->isStopped = true;
    if (phone) phone->show();
    effect(7, true);
    narrate(20);
    co_await seconds(3);
    if (phone && phondTr) {
        tween::move(phone, phondTr->position(), 1);
        // The phone takes the same second to move and to change size, and the wait below matches
        // it. In the viewer it keeps its size.
        if (!vr()) tween::scale(phone, Vec3(0.6f, 0.25f, 0.6f), 1);
    }
    co_await seconds(1);
    advance();
}

Routine Frax_BenchManager::Co_BenchEventPhase_3() {
    screen(0);
    effect(10, true);
    narrate(21);
    co_await seconds(0.2f);
    if (playerObject && path(2)) {
        // Two things run side by side. The move starts at 0.2 seconds and ends at 7.2, while the
        // coroutine changes the screen at 3.5 and finishes. Only the end of the move brings on the
        // next phase, so playerObject and path 2 have to be set for the scenario to go on.
        tween::move(playerObject, path(2)->position(), 7).onComplete({this, [this] {
                                                                          stopSounds();
                                                                          advance();
                                                                      }});
    }
    effect(11, true);
    co_await seconds(3.3f);
    screen(1);
    effect(10, true);
    narrate(22);
}

// Called when the ball's half-second flight ends, at about the time phase 4 starts its own tilt of
// the rig.
void Frax_BenchManager::hit() {
    effect(3);
    Func_ShowRedImg();
    if (phone) phone->hide();
    tween::shake(rig(), Vec3(0.15f, 0.15f, 0.15f), 0.5f, 10, 200, true);
    // Relative: the 52 degrees are added to whatever turn the rig has, not taken as its new angle.
    tween::rotateLocal(rig(), Vec3(0, 52, 0), 0.5f).relative();
    tween::moveLocalX(rig(), 0.7f, 0.5f);
    if (soccerball) soccerball->hide();
}

Routine Frax_BenchManager::Co_BenchEventPhase_4() {
    if (soccerball) soccerball->show();
    // The scene's other ball is hidden while this one flies; Co_EventEnd shows it again.
    if (soccerball2) soccerball2->hide();
    freeze();
    if (soccerball && path(3)) tween::move(soccerball, path(3)->position(), 0.5f).onComplete({this, [this] { hit(); }});
    narrate(23);
    co_await seconds(0.5f);
    tween::moveLocal(rig(), Vec3(0.715f, 0.039f, -0.0165f), 0.5f);
    tween::rotateLocal(rig(), Vec3(12.013f, 36.324f, -63.738f), 0.5f).relative();
    co_await seconds(0.2f);
    effect(5);
    co_await seconds(1);
    narrate(24);
    co_await seconds(1.3f);
    // Three seconds after the start of the phase: 0.5 for the ball, 0.2 before the effect, then 1
    // and 1.3 around the second narration.
    advance();
}

Routine Frax_BenchManager::Co_BenchEventPhase_5() {
    co_await blink();
    if (boy) boy->show();
    Func_OnOff_FreeNPC(false);
    cam()->setLocalEuler(Vec3());
    // Does the work of aftermath with a difference on the tablet: the rig also turns to path 6
    // during its six-second move. The panel comes up as that move begins.
    if (vr()) {
        placeRig(vREndpos);
        cam()->setLocalEuler(Vec3());
        co_await seconds(0.5f);
        if (const Ref<Frax_Gyro> gyro = player->gyro()) gyro->isTracking = true;
        player->Func_OnOffXRState(true);
    } else {
        rig()->setPosition(path(5)->position());
        rig()->setRotation(path(5)->rotation());
        co_await seconds(2);
        tween::move(rig(), path(6)->position(), 6);
        tween::rotateLocal(rig(), path(6)->euler(), 6);
    }
    narrate(25);
    Func_OnOFF_EndEventText(true);
}

Routine Frax_BenchManager::Co_EventEnd() {
    co_await blink();
    if (boy) boy->hide();
    Func_OnOff_FreeNPC(true);
    if (soccerball2) soccerball2->show();
    if (const Ref<safety_kit::XRRotate> head = cam()->get<safety_kit::XRRotate>()) head->isTracking = true;
    backToWalk();
    // The tablet is finished here. The viewer's pupil has five seconds to look round before being
    // walked on.
    if (!vr()) co_return;
    co_await seconds(5);
    player->walkTo(vREndMovePos);
}

// --- Fence ---

void Frax_FenceManager::Func_SetEvent(int eventNum) {
    Frax_GroundEventManager::Func_SetEvent(eventNum);
    if (eventNum == 0) logInfo("담장 이벤트 시작");
    if (eventNum == 1) logInfo("담장 오르기");
    switch (eventNum) {
        case 0: run(Co_FenceEventPhase_0()); break;
        case 1: run(Co_FenceEventPhase_1()); break;
        case 2: run(Co_FenceEventPhase_2()); break;
        case 3: run(Co_FenceEventPhase_3()); break;
        default: break;
    }
}

void Frax_FenceManager::Func_EventEnd() {
    Frax_GroundEventManager::Func_EventEnd();
    run(Co_EventEnd());
}

Routine Frax_FenceManager::Co_FenceEventPhase_0() {
    if (ecentCol) ecentCol->setEnabled(true);
    freeze();
    narrate(50);
    if (vr()) {
        faceRig(vrLook, 1);
    } else {
        tween::rotateLocalTo(cam(), Quat(), 1);
        tween::rotateLocal(rig(), path(0)->euler(), 1);
    }
    co_await seconds(1);
    effect(11);
    player->Func_DoMovePlayerPos(path(0), 4);
    co_await seconds(4);
    stopSounds();
    narrate(52);
    if (vr()) {
        co_await seconds(7);
        player->Func_OnOffXRState(false);
        player->walkTo(path(1));
        faceRig(vrPos, 1);
    }
    Func_StartArrow(0);
    release();
    player->Func_PlayerMoveBtnOn();
    if (wall) wall->show();
}

Routine Frax_FenceManager::Co_FenceEventPhase_1() {
    // Both modes pass through here, and the viewer may have been walking by itself, so the look,
    // the walk button, the joystick and the agent are all stopped before the rig is moved.
    player->Func_OnOffXRState(false);
    if (const Ref<Frax_Gyro> gyro = player->gyro()) gyro->isTracking = false;
    Func_StopArrow(0);
    if (player->joystick) player->joystick->hide();
    player->look(false);
    player->Func_PlayerMoveBtnOff();
    if (player->playerNav) player->playerNav->isStopped = true;
    co_await seconds(0.02f);
    effect(11);
    tween::move(rig(), path(1)->position(), 2);
    co_await seconds(1);
    if (vr()) {
        faceRig(vrPos, 1);
    } else {
        tween::rotateLocalTo(cam(), Quat(), 1);
        tween::rotate(rig(), path(1)->localEuler(), 1);
    }
    co_await seconds(1);
    stopSounds();
    narrate(27);
    co_await seconds(2);
    // The climb goes point by point from path 2 to 6, each move started only after the wait for
    // the one before. Some waits outlast their moves: the rig reaches path 5 in 0.4 seconds but
    // rests until two have passed, while its one-second turn completes.
    tween::move(rig(), path(2)->position(), 2);
    co_await seconds(2);
    tween::move(rig(), path(3)->position(), 0.5f);
    tween::rotate(rig(), path(3)->localEuler(), 0.5f);
    co_await seconds(0.5f);
    tween::move(rig(), path(4)->position(), 0.8f);
    co_await seconds(0.8f);
    tween::move(rig(), path(5)->position(), 0.4f);
    tween::rotate(rig(), path(5)->localEuler(), 1);
    co_await seconds(2);
    tween::move(rig(), path(6)->position(), 0.4f);
    tween::rotate(rig(), path(6)->localEuler(), 1);
    co_await seconds(1);
    Func_NextEvent();
}

Routine Frax_FenceManager::Co_FenceEventPhase_2() {
    narrate(29);
    tween::rotateLocalTo(cam(), Quat(), 0.5f);
    tween::rotate(rig(), Vec3(-46.702f, 123.065f, 33.378f), 0.5f);
    // The fall runs through two points in 0.8 seconds. The flash and the shake start halfway, at
    // 0.4, and not on arrival.
    tween::path(rig(), {path(7)->position(), path(8)->position()}, 0.8f);
    co_await seconds(0.4f);
    Func_ShowRedImg();
    shakeRig(Vec3(0.6f, 0, 0.6f), 1);
    effect(5);
    co_await seconds(1.5f);
    Func_NextEvent();
}

Routine Frax_FenceManager::Co_FenceEventPhase_3() {
    co_await blink();
    if (boy) boy->show();
    // On the tablet the rig stands at path 9 for two seconds and then drifts to path 10 for ten,
    // under the panel.
    co_await aftermath(9, 2, 10);
    narrate(30);
    Func_OnOFF_EndEventText(true);
}

Routine Frax_FenceManager::Co_EventEnd() {
    co_await blink();
    if (boy) boy->hide();
    if (wall) wall->hide();
    backToWalk();
    narrate(56);
    // Leaves seven seconds between the two narrations. The viewer is walked on three seconds after
    // the second one starts.
    co_await seconds(7);
    player->Func_PlayerMoveBtnOff();
    player->Func_PlayerMoveBtnOn();
    narrate(57);
    if (!vr()) co_return;
    co_await seconds(3);
    player->walkTo(vREndMovePos);
}

// --- Slide ---

void Frax_SlideManager::stepSound(const Shared<AudioClip>& clip) {
    // Changes the clip of the walker's step sound. An unset clip, or a player without a mover,
    // leaves the present sound in place.
    if (const Ref<Frax_PlayerMove> walker = player->move(); walker && walker->moveSound && clip)
        walker->moveSound->setClip(clip);
}

void Frax_SlideManager::Func_SetEvent(int eventNum) {
    Frax_GroundEventManager::Func_SetEvent(eventNum);
    if (player->joystick) player->joystick->hide();
    if (standNPC) standNPC->hide();
    // Event 1 is the one number from 0 to 6 left out, so it does not turn the look off here.
    if (eventNum == 0 || (eventNum >= 2 && eventNum <= 6)) {
        player->look(false);
        if (const Ref<Frax_Gyro> gyro = player->gyro()) gyro->isTracking = false;
    }
    // The event numbers and the routine names part after 3: event 4 is Co_Test, and events 5 and 6
    // run the routines ending in 4 and 5. Count by event number when adding a phase.
    switch (eventNum) {
        case 0:
            logInfo("미끄럼틀 이벤트 시작");
            stepSound(slideWalk);
            run(Co_SlideEventPhase_0());
            break;
        case 1: run(Co_SlideEventPhase_1()); break;
        case 2: run(Co_SlideEventPhase_2()); break;
        case 3: run(Co_SlideEventPhase_3()); break;
        case 4: run(Co_Test()); break;
        case 5: run(Co_SlideEventPhase_4()); break;
        case 6: run(Co_SlideEventPhase_5()); break;
        default: break;
    }
}

void Frax_SlideManager::Func_EventEnd() {
    Frax_GroundEventManager::Func_EventEnd();
    run(Co_EventEnd());
}

void Frax_SlideManager::Func_ShowDamgeNPC_Set(bool isOn) {
    for (const Ref<Node>& each : damgeNpcSet)
        if (each) each->setActive(isOn);
}

Routine Frax_SlideManager::Co_BoySlide() {
    co_await seconds(0.5f);
    if (!boySlide) co_return;
    // The starting place is kept and given back at the end, so the figure can slide again if the
    // scenario is started once more.
    const Vec3 top = boySlide->position();
    boySlide->show();
    co_await seconds(1);
    tween::move(boySlide, grilPath->position(), 1.5f);
    co_await seconds(1.5f);
    boySlide->hide();
    boySlide->setPosition(top);
}

Routine Frax_SlideManager::Co_SlideEventPhase_0() {
    // The walking speed changes through the scenario: 2 here, 0.7 for the climb, and 3 again in
    // Co_EventEnd.
    if (const Ref<Frax_PlayerMove> walker = player->move()) walker->speed = 2;
    run(Co_BoySlide());
    player->Func_DoMovePlayerPos(path(7), 3);
    if (vr()) {
        faceRig(vRLook, 3);
    } else {
        tween::rotateLocalTo(cam(), Quat(), 3);
        tween::rotate(rig(), path(0)->localEuler(), 3);
    }
    if (!slideEventTriger.empty()) slideEventTriger[0]->show();
    narrate(1);
    player->Func_PlayerMoveBtnOff();
    co_await seconds(3);
    Func_StartArrow(0);
    player->Func_PlayerMoveBtnOn();
    if (vr()) player->walkTo(path(1));
}

Routine Frax_SlideManager::Co_SlideEventPhase_1() {
    Func_StopArrow(0);
    player->Func_PlayerMoveBtnOff();
    if (player->playerNav) player->playerNav->isStopped = true;
    // The rig tilts down during the first second of its 2.5-second move. Only on arrival does it
    // turn to the angles of path 1, over the 1.5 seconds awaited below.
    tween::move(rig(), path(1)->position(), 2.5f);
    tween::rotate(rig(), Vec3(18, -180, 0), 1);
    co_await seconds(2.5f);
    tween::rotate(rig(), path(1)->localEuler(), 1.5f);
    if (test) test->show();
    co_await seconds(1.5f);
    Func_NextSlideEvent();
}

Routine Frax_SlideManager::Co_SlideEventPhase_2() {
    narrate(2);
    effect(6);
    tween::move(rig(), path(2)->position(), 2.7f);
    tween::rotate(rig(), path(2)->localEuler(), 2.5f);
    co_await seconds(2.7f);
    if (test) test->hide();
    // Asks for event 3 by number and not through Func_NextSlideEvent. slideEventNum is therefore
    // set at the start of that phase, which keeps the later steps counting from the right place.
    Func_SetEvent(3);
}

Routine Frax_SlideManager::Co_SlideEventPhase_3() {
    player->Func_PlayerMoveBtnOff();
    if (const Ref<Frax_Gyro> gyro = player->gyro()) gyro->isTracking = false;
    slideEventNum = 3;
    stepSound(ClimbWalk);
    // The player stands at the foot of the slide first, so that the rig it carries ends up at the climbing pose.
    player->Func_TeleportPlayerPos(path(3));
    player->node().setRotation(path(3)->rotation());
    rig()->setPosition(slideCamPos->position());
    if (!vr()) tween::rotateLocalTo(cam(), Quat(), 3);
    tween::rotate(rig(), slideCamPos->localEuler(), 2);
    co_await seconds(2);
    if (slideEventTriger.size() > 1) slideEventTriger[1]->show();
    narrate(3);
    co_await seconds(3);
    if (const Ref<Frax_PlayerMove> walker = player->move()) walker->speed = 0.7f;
    player->Func_PlayerMoveBtnOn();
    if (vr()) {
        // The agent's own speed is lowered for the climb in the viewer; the last phase sets it to
        // 3.5. The guiding arrow is for the tablet alone, since the viewer walks by itself.
        if (player->playerNav) player->playerNav->speed = 1.5f;
        player->walkTo(path(1));
    } else {
        Func_StartArrow(1);
    }
}

// Sends the other figure down the slide and stops there. It does not ask for event 5, which has to
// come from elsewhere.
Routine Frax_SlideManager::Co_Test() {
    if (!gril) co_return;
    gril->show();
    co_await seconds(1);
    tween::move(gril, grilPath->position(), 1.5f);
}

Routine Frax_SlideManager::Co_SlideEventPhase_4() {
    Func_ShowRedImg();
    narrate(4, true);
    narrate(5, true);
    effect(5);
    player->Func_PlayerMoveBtnOff();
    if (player->playerNav) player->playerNav->isStopped = true;
    shakeRig(Vec3(0.8f, 0.8f, 0), 1);
    // The turn takes 0.8 seconds and the shake one, so the next phase is asked for while the last
    // of the shake is still running.
    tween::rotate(rig(), Vec3(-120, 0, 0), 0.8f);
    co_await seconds(0.8f);
    Func_NextSlideEvent();
}

Routine Frax_SlideManager::Co_SlideEventPhase_5() {
    logInfo("미끄럼틀 마지막 페이즈 시작");
    Func_StopArrow(1);
    if (gril) gril->hide();
    co_await blink();
    Func_ShowDamgeNPC_Set(true);
    // Both ways reach the panel after a short rest. On the tablet the three-second move to path 6
    // is only a third done by then and goes on behind it.
    if (vr()) {
        if (player->playerNav) player->playerNav->speed = 3.5f;
        placeRig(vREndpos);
        cam()->setLocalEuler(Vec3());
        co_await seconds(0.5f);
        lookAgain();
        co_await seconds(1);
    } else {
        rig()->setPosition(path(5)->position());
        rig()->setRotation(path(5)->rotation());
        co_await seconds(1);
        tween::move(rig(), path(6)->position(), 3);
        co_await seconds(1);
    }
    narrate(7);
    Func_OnOFF_EndEventText(true);
}

Routine Frax_SlideManager::Co_EventEnd() {
    co_await blink();
    if (const Ref<Frax_PlayerMove> walker = player->move()) walker->speed = 3;
    Func_ShowDamgeNPC_Set(false);
    backToWalk();
    stepSound(groundWalk);
}

// --- The day ---

void MainEventManager::wake() {
    if (Gyroscope::isSupported()) {
        logInfo("자이로모드");
        // With a gyroscope the device turns the view; without one the node that replaces it is
        // shown.
        if (const Ref<Frax_Gyro> g = gyro()) g->setEnabled(true);
    } else {
        logInfo("안자이로모드");
        if (jyroNonStickl) jyroNonStickl->show();
    }
}

void MainEventManager::start() {
    const Ref<Frax_Touch> touch = player->touch();
    // The states set here last through the opening flight. Co_AM_EVentStart reverses them after
    // the title board, so a change to one of these lines needs its counterpart there.
    if (touch) touch->isMove = true;
    if (touch && touch->isVR) setCircleStatus(true);
    player->Func_OnOffXRState(false);
    if (const Ref<Frax_Gyro> g = gyro()) g->isTracking = false;
    run(Co_AM_EVentStart());
}

Routine MainEventManager::board(Ref<Node> which) {
    if (!which) co_return;
    which->show();
    setBoardAlpha(which, 1);
    if (which->childCount() > 0)
        if (const Ref<Text> text = which->child(0)->get<Text>()) {
            // setBoardAlpha has just made the text opaque along with the picture. Clearing it
            // again lets the picture stand at once while the text alone fades in over a second,
            // within the four seconds that the board stays.
            text->color.a = 0;
        }
    fadeChildText(which, 0, 1, 1);
    co_await seconds(4);
    setBoardAlpha(which, 0);
    co_await nextFrame();
    which->hide();
}

Routine MainEventManager::Co_AM_EVentStart() {
    const Ref<Frax_ManagerSound> sound = Frax_ManagerSound::Inn();
    if (player->fadeImg) tween::fade(player->fadeImg, 0, 0.5f);
    player->Func_PlayerMoveBtnOff();
    player->look(false);
    if (const Ref<Frax_Gyro> g = gyro()) g->isTracking = false;
    narrate(31);
    // The flight runs beside this routine and takes 25 seconds, the sum of the waits of 12 and 13
    // below. The controls come back as it ends; if one length changes, the others must follow.
    run(Co_IntroCamEvent());
    co_await seconds(12);
    if (sound) sound->SetVolume(1, 0.05f);
    effect(13);
    co_await seconds(13);
    player->look(true);
    if (const Ref<Frax_Gyro> g = gyro()) g->EnableGyro();
    if (player->joystick) player->joystick->show();
    player->Func_PlayerMoveBtnOn();
    narrate(32);
    co_await seconds(0.5f);
    co_await board(eventTitleBoard);
    narrate(34);
    if (const Ref<Frax_Touch> touch = player->touch()) touch->isMove = false;
    if (const Ref<VRCircle> circle = VRCircle::Inn()) {
        circle->IsVizoStatus = false;
        circle->Func_VIZOOff();
    }
    player->Func_OnOffXRState(true);
    if (const Ref<Frax_Gyro> g = gyro()) g->isTracking = true;
    co_await seconds(7);
    if (sound) sound->SetVolume(1, 0.5f);
}

Routine MainEventManager::Co_IntroCamEvent() {
    if (introEventCamPath.empty()) co_return;
    const Ref<Node> rig = player->playerCamera;
    rig->setPosition(introEventCamPath[0]->position());
    rig->setRotation(introEventCamPath[0]->rotation());
    bool flying = true;
    // The callback writes to a local variable of this coroutine. That holds because the loop below
    // does not let the coroutine go on before the flag has fallen.
    tween::path(rig, positionsFrom(introEventCamPath, 1), 25, PathShape::Smooth).onComplete({this, [&flying] {
                                                                                                 flying = false;
                                                                                             }});
    // In the viewer the camera is turned towards the target while the rig only travels; on the
    // tablet the rig does both. The camera's turn is therefore cleared at the end for the viewer
    // alone.
    const Ref<Node> turner = player->isVR ? player->mainCamera->node() : rig;
    while (flying) {
        if (endTarget) turner->lookAt(endTarget->position());
        co_await nextFrame();
    }
    // The flight ends where the walk begins: level and standing at the rig's rest.
    player->Func_ResetPlayerCamPos();
    if (player->isVR) player->mainCamera->node().setLocalRotation(Quat());
}

void MainEventManager::Func_CheckMainEventPhase() {
    ++nowEventNum;
    // Equality starts the afternoon once: scenarios finished after that raise the count past
    // aMEventNum and pass by.
    if (nowEventNum == aMEventNum) run(Co_StartPMEvent());
}

void MainEventManager::Func_OpenDoor(bool isOn) {
    // The two entries are the two states of one door, and exactly one of them is shown after a
    // call.
    if (schoolDoor.size() < 2) return;
    schoolDoor[0]->setActive(!isOn);
    schoolDoor[1]->setActive(isOn);
}

Routine MainEventManager::Co_StartPMEvent() {
    // Leaves time for the last morning scenario to return the pupil to the walk before the view is
    // taken away again.
    co_await seconds(15);
    player->Func_OnOffXRState(false);
    if (const Ref<Frax_Gyro> g = gyro()) g->isTracking = false;
    player->Func_PlayerMoveBtnOff();
    effect(13);
    // Everything from the sky to the door is exchanged between this fade and Func_FadOut some
    // eight seconds later, so new changes to the scene belong in between.
    player->Func_FadeIn();
    co_await seconds(1);
    if (const Ref<Environment> environment = Environment::current()) {
        if (skyBox) environment->sky = skyBox;
        environment->skyColor = afternoonSky;
    }
    if (aMEvetn_NPC) aMEvetn_NPC->hide();
    if (pMEvetn_NPC) pMEvetn_NPC->show();
    player->Func_TeleportPlayerPos(pMEventStartPos);
    player->Func_ResetPlayerCamPos();
    // The turn is set after the camera reset, which puts the rig at its rest and would undo it.
    if (pMEventStartPos) player->playerCamera->setRotation(pMEventStartPos->rotation());
    if (mainLight) mainLight->setEuler(Vec3(156.095f, 89, 89));
    Func_OpenDoor(true);
    afternoon_ = true;
    co_await seconds(7);
    player->Func_FadOut();
    for (const Ref<Node>& each : pMeventTirger)
        if (each) each->show();
    if (const Ref<Frax_Gyro> g = gyro()) g->isTracking = true;
    narrate(45);
    if (eventTitleBoard_2) {
        eventTitleBoard_2->show();
        setBoardAlpha(eventTitleBoard_2, 1);
        if (eventTitleBoard_2->childCount() > 0)
            if (const Ref<Text> text = eventTitleBoard_2->child(0)->get<Text>()) {
                text->color.a = 0;
            }
        fadeChildText(eventTitleBoard_2, 0, 1, 1);
    }
    co_await seconds(4);
    setBoardAlpha(eventTitleBoard_2, 0);
    // The walk button returns here, before the board is hidden, unlike in board, which handles the
    // title of the morning. Only the viewer goes on below, walking to the first point of the
    // ending.
    player->Func_PlayerMoveBtnOn();
    co_await nextFrame();
    if (eventTitleBoard_2) eventTitleBoard_2->hide();
    if (!player->isVR) co_return;
    co_await seconds(4);
    if (!endEventCamPath.empty()) player->walkTo(endEventCamPath[0]);
    player->Func_OnOffXRState(true);
    if (const Ref<Frax_Gyro> g = gyro()) g->isTracking = true;
}

void MainEventManager::MainEvent_End() {
    // The ending may be asked for more than once; the flag lets the sounds, the fade and the
    // flight start a single time.
    if (ended_) return;
    ended_ = true;
    logInfo("끝");
    stopSounds();
    effect(14);
    run(Co_MainEvent_End());
}

Routine MainEventManager::Co_MainEvent_End() {
    if (bgmSource) {
        bgmSource->stop();
        bgmSource->setClip(endBgmClip);
        bgmSource->play();
    }
    player->Func_FadeIn();
    co_await seconds(0.5f);
    player->Func_FadOut();
    player->mainCamera->node().setLocalEuler(Vec3());
    if (player->isVR) {
        if (const Ref<Frax_Touch> touch = player->touch()) touch->isMove = true;
        setCircleStatus(true);
        player->Func_OnOffXRState(false);
        if (const Ref<Frax_Gyro> g = gyro()) g->isTracking = false;
        if (player->playerNav) {
            player->playerNav->isStopped = true;
            // Stopping the agent is not enough: its path is cleared too, so that a walk begun
            // earlier has no target left.
            player->playerNav->resetPath();
        }
    }
    run(Co_endNar());
    player->Func_PlayerMoveBtnOff();
    if (player->joystick) player->joystick->hide();
    player->look(false);
    if (const Ref<Frax_Gyro> g = gyro()) g->StopGyro();
    const Ref<Node> rig = player->playerCamera;
    if (!endEventCamPath.empty()) {
        // A common start for both modes. The viewer replaces it below with a level rig at VREndPos
        // and makes no flight.
        rig->setPosition(endEventCamPath[0]->position());
        rig->setRotation(endEventCamPath[0]->rotation());
    }
    if (aMEvetn_NPC) {
        aMEvetn_NPC->show();
        if (aMEvetn_NPC->childCount() > 0) aMEvetn_NPC->child(0)->show();
    }
    if (pMEvetn_NPC) pMEvetn_NPC->hide();
    for (const Ref<Node>& each : nonSwing)
        if (each) each->hide();
    if (mainLight) mainLight->setEuler(Vec3(106.804f, 89.99999f, 89));
    if (player->isVR) {
        rig->setLocalEuler(Vec3());
        if (VREndPos) rig->setPosition(VREndPos->position());
        run(Co_co());
        co_return;
    }
    bool flying = true;
    tween::path(rig, positionsFrom(endEventCamPath, 1), 17, PathShape::Smooth)
        .ease(Ease::Linear)
        .onComplete({this, [&flying] { flying = false; }});
    // The closing board is started beside the 17-second flight, not after it, so it stands on the
    // screen while the rig still moves.
    run(Co_co());
    while (flying) {
        // Aimed anew in every frame, because the direction to the target changes as the rig
        // travels along the path.
        if (endTarget) rig->lookAt(endTarget->position());
        co_await nextFrame();
    }
}

Routine MainEventManager::Co_endNar() {
    co_await seconds(2);
    narrate(58, true);
}

Routine MainEventManager::Co_co() {
    co_await seconds(2);
    const Ref<Node> shown = player->isVR ? vrend : endBoard;
    if (!shown) co_return;
    // Placed before it is shown, and from where the head is at this moment, two seconds after the
    // ending view was set.
    if (player->isVR) placeBeforeTheEyes(shown, player->mainCamera->node());
    shown->show();
    if (shown->childCount() > 1)
        if (const Ref<Text> second = shown->child(1)->get<Text>()) {
            // The board holds its opening line in child 0, its closing line in child 1 and its
            // buttons in child 2. The opening line stays four seconds and fades for half a second
            // before the others come. A board with fewer children just lacks those steps.
            second->color.a = 0;
        }
    if (shown->childCount() > 2) shown->child(2)->hide();
    co_await seconds(4);
    fadeChildText(shown, 0, 0, 0.5f);
    co_await seconds(0.5f);
    fadeChildText(shown, 1, 1, 0.5f);
    // The board's buttons come with its closing line.
    if (shown->childCount() > 2) shown->child(2)->show();
    if (!player->isVR) co_return;
    // The gaze is given back only after the buttons are up, with the look following a second
    // later.
    if (const Ref<Frax_Touch> touch = player->touch()) touch->isMove = false;
    if (const Ref<VRCircle> circle = VRCircle::Inn()) {
        circle->IsVizoStatus = false;
        circle->Func_VIZOOff();
    }
    co_await seconds(1);
    player->Func_OnOffXRState(true);
    if (const Ref<Frax_Gyro> g = gyro()) g->isTracking = true;
}

// --- The guided-phase mode ---

Routine MainEventManager::Co_StartCoNa() {
    narrate(0);
    co_await seconds(5);
    if (titleText) titleText->setText("지금부터 시훈이가 겪게 되는 일을 따라가 보겠습니다.");
    co_await seconds(6);
    if (btnTest) btnTest->show();
    // Set 11 seconds after the start, together with the button. Func_StartBtn ignores presses
    // until then.
    startTriger = true;
}

void MainEventManager::Func_StartBtn() {
    if (!startTriger) return;
    effect(0, true);
    if (test) test->hide();
    if (testjoystick) testjoystick->show();
    Func_SetGroundEvent(mainPhaseNum);
}

void MainEventManager::Func_SetGroundEvent(int nowPhaseNum) {
    // Compares the member, not the argument; the two agree because both callers here pass
    // mainPhaseNum itself. The diary loads half a second later, and until then the rest of this
    // method still runs.
    if (mainPhaseNum == 5) {
        player->Func_FadeIn();
        run(Co_StartDiary());
    }
    // A phase past the lists has no guide, text or object of its own.
    if (eventSound && nowPhaseNum < eventSound->eventGuideSound.size())
        eventSound->Func_SetEventGuideSound(nowPhaseNum);
    Func_ResetEventObj();
    if (eventTitleBoard) eventTitleBoard->show();
    if (guideText && nowPhaseNum >= 0 && nowPhaseNum < guideTitleText.size())
        guideText->setText(guideTitleText[nowPhaseNum]);
    if (nowPhaseNum < 0 || nowPhaseNum >= eventObj.size() || !eventObj[nowPhaseNum]) return;
    if (const Ref<Collider> collider = eventObj[nowPhaseNum]->get<Collider>()) collider->setEnabled(true);
    if (const Ref<Frax_Outline> glow = eventObj[nowPhaseNum]->get<Frax_Outline>()) glow->Func_StartGlow();
}

void MainEventManager::Func_NextPhaseGroundEvent() {
    Func_ResetEventObj();
    // Raised before it is passed on: from phase 0 this sets up phase 1.
    Func_SetGroundEvent(++mainPhaseNum);
}

void MainEventManager::resetGlowing(const List<Ref<Node>>& objects) {
    // Compares which list was passed, not what it holds: only eventObj itself hides the title
    // board, and a copy of it would not.
    if (eventTitleBoard && &objects == &eventObj) eventTitleBoard->hide();
    for (const Ref<Node>& each : objects) {
        if (!each) continue;
        if (const Ref<Collider> collider = each->get<Collider>()) collider->setEnabled(false);
        if (const Ref<Frax_Outline> glow = each->get<Frax_Outline>()) glow->Func_Finisht();
    }
}

void Frax_EventSound::Func_SetEventGuideSound(int eventNum) {
    if (eventNum < 0 || eventNum >= eventGuideSound.size()) return;
    // Temp takes the clip even when there is no source to play it; a number outside the list
    // leaves both untouched.
    Temp = eventGuideSound[eventNum];
    if (!source) return;
    source->stop();
    source->setClip(Temp);
    source->play();
}

// --- Small scene pieces ---

Routine Frax_ArrowFill::Func_FillTarget() {
    for (;;) {
        // isEnd is true while the arrow may fill. Func_ResetImage clears it, so a call from
        // outside also breaks off the current filling, and the loop begins again after 0.3
        // seconds.
        isEnd = true;
        float t = 0;
        while (arrowImg && arrowImg->fillAmount() < fillValue && isEnd) {
            // The share of time passed, held between 0 and 1: with fillValue 0.8 and filltime 2,
            // one second gives 0.5 and a fill of 0.4. The lower bound on filltime prevents a
            // division by zero, so a time of 0 fills in one frame.
            t = std::clamp(t + Time::delta() / std::max(filltime, 0.0001f), 0.f, 1.f);
            arrowImg->setFillAmount(fillValue * t);
            co_await nextFrame();
        }
        Func_ResetImage();
        co_await seconds(0.3f);
    }
}

void Frax_ArrowFill::Func_ResetImage() {
    isEnd = false;
    if (arrowImg) arrowImg->setFillAmount(0);
}

void Frax_ColorFlicker::start() {
    if (const Ref<Renderer> renderer = lamp; renderer && renderer->material()) {
        // Kept before any blinking, as the blink scales this colour and at the end sets the kept
        // one again. Reading the material later would give a darkened colour.
        originColor = renderer->material()->color();
        tempColor = originColor;
    }
}

Routine Frax_ColorFlicker::Co_ObjectBlink() {
    while (triger) {
        // The absolute sine goes dark about every 0.63 seconds and is sampled every 0.1. Alpha is
        // scaled along with the colour, so the lamp also fades where its material is transparent.
        const float k = std::abs(std::sin(5 * Time::now()));
        if (lamp && lamp->material())
            lamp->material()->setColor(
                Color(originColor.r * k, originColor.g * k, originColor.b * k, originColor.a * k));
        co_await seconds(0.1f);
        // Tested after the wait, so the colour returns up to a tenth of a second after the bench
        // scenario reaches 3.
        if (manager && manager->BenchEventNum == 3) {
            if (lamp && lamp->material()) lamp->material()->setColor(tempColor);
            triger = false;
        }
    }
}

void Frax_NPCPosReset::Func_LookTarget() {
    if (target) tween::lookAt(node(), target->position(), 3);
}

void Frax_NPCPosReset::Func_ResetPos() {
    logInfo("실행");
    node().setPosition(resetPos);
}

void Frax_SlideGirlMove::start() {
    run(Co_Move());
    if (const Ref<Animator> animator = node().getInChildren<Animator>()) logInfo("{0}", animator->state(0).length);
}

Routine Frax_SlideGirlMove::Co_Move() {
    if (!tr) co_return;
    tween::move(node(), tr->position(), 1);
    // The animation is triggered and the node turned a tenth of a second before the one-second
    // move ends, so the change falls in its last steps.
    co_await seconds(0.9f);
    if (const Ref<Animator> animator = node().getInChildren<Animator>()) animator->setTrigger("Go");
    node().setRotation(tr->rotation());
}

Routine MainEventManager::Co_StartDiary() {
    player->Func_FadeIn();
    // Gives the fade half a second, as blink does, before the scene for the mode in use is loaded.
    co_await seconds(0.5f);
    player->Func_FadOut();
    Scenes::load(player->isVR ? viewerScene : tabletScene);
}

}  // namespace vq::app::c000300107
