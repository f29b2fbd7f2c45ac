/*
 * Drives the pupil in the playground: turning the camera, walking, choosing objects by tap or
 * gaze, and passing those choices on to the scenarios. The rig settles between tablet and viewer
 * once, on waking, and hands the result to the touch component beside it. From there a click or a
 * trigger entry reaches a manager, which moves to its next phase. The gaze ring's IsVizoStatus and
 * the touch component's isMove are shared switches: the ground markers set them to hold the gaze
 * while the player walks.
 */
#include "lessons/c00/c000300107/playground.h"

#include "common/ar/runtime_controllers.h"
#include "engine/device/sensors.h"

namespace vq::app::c000300107 {

// --- Gyroscope ---

void Frax_Gyro::EnableGyro() {
    // Without a gyroscope both flags stay false on a fresh component, so update() returns at once
    // and StopGyro() has nothing to undo.
    isTracking = Gyroscope::isSupported();
    if (isTracking) {
        Gyroscope::enabled = true;
        taken_ = true;
    }
}

// Skips the support check that EnableGyro() makes, so tracking is on whatever the device reports.
void Frax_Gyro::StartGyro() {
    Gyroscope::enabled = true;
    taken_ = true;
    isTracking = true;
}

void Frax_Gyro::StopGyro() {
    // Tracking that was switched on through TrackStateChange() alone is left running, because
    // taken_ is still false then.
    if (taken_) isTracking = false;
}

void Frax_Gyro::update() {
    if (!isTracking || !Gyroscope::enabled) return;
    const Vec3 rate = Gyroscope::rotationRate();
    node().rotate(Vec3(-rate.x, -rate.y, rate.z), Space::Own);
}

// --- Player rig ---

void Frax_PlayerManager::wake() {
    // One scene text serves both modes: the viewer's scene name says which.
    isVR = Scenes::activeName() == viewerScene;
    if (const Ref<Frax_Touch> pointer = touch()) pointer->isVR = isVR;
    if (playerNav) playerNav->setEnabled(isVR);
    if (circle) circle->setActive(isVR);
    for (const Ref<Node>& each : tabletOnly)
        if (each) each->setActive(!isVR);
}

Ref<Frax_PlayerMove> Frax_PlayerManager::move() const { return node().get<Frax_PlayerMove>(); }
Ref<Frax_Touch> Frax_PlayerManager::touch() const { return node().get<Frax_Touch>(); }
Ref<Frax_Gyro> Frax_PlayerManager::gyro() const {
    return mainCamera ? mainCamera->node().get<Frax_Gyro>() : Ref<Frax_Gyro>();
}

void Frax_PlayerManager::look(bool on) const {
    if (!mainCamera) return;
    if (const Ref<safety_kit::Frax_LookObject> looker = mainCamera->node().get<safety_kit::Frax_LookObject>())
        looker->LookOBJ(on);
}

void Frax_PlayerManager::walkTo(Ref<Node> target) const {
    if (!playerNav || !target) return;
    // The old path is dropped first, and clearing isStopped undoes an earlier Func_StopMove(),
    // which would otherwise keep the agent standing with its new destination.
    playerNav->resetPath();
    playerNav->isStopped = false;
    playerNav->setDestination(target->position());
}

void Frax_PlayerManager::Func_FadeIn() {
    if (fadeImg) tween::fade(fadeImg, 1, fadeDuration);
}

void Frax_PlayerManager::Func_FadOut() {
    if (fadeImg) tween::fade(fadeImg, 0, fadeDuration);
}

void Frax_PlayerManager::Func_PlayerMoveBtnOn() {
    if (moveBtn) moveBtn->show();
    if (const Ref<Frax_PlayerMove> walker = move()) walker->isClick = false;
}

void Frax_PlayerManager::Func_PlayerMoveBtnOff() {
    // Releasing by code ends the walk and its sound even if the finger is still on the button when
    // it disappears.
    if (const Ref<Frax_PlayerMove> walker = move()) walker->Func_BtnUp();
    if (moveBtn) moveBtn->hide();
}

void Frax_PlayerManager::Func_OnOffXRState(bool isOn) {
    if (!isVR) return;
    if (circle) circle->setActive(isOn);
}

void Frax_PlayerManager::Func_ResetPlayerCamPos() {
    if (!resetPlayerCamPos || !playerCamera) return;
    // A move or shake still running on the rig would carry it off the player again.
    tween::kill(playerCamera);
    playerCamera->setPosition(resetPlayerCamPos->position());
    // In the viewer the rig keeps its own turn and takes the position alone.
    if (!isVR) playerCamera->setRotation(resetPlayerCamPos->rotation());
}

void Frax_PlayerManager::Func_DoMovePlayerPos(Ref<Node> target, float duration) {
    if (target) tween::move(node(), target->position(), duration);
}

void Frax_PlayerManager::Func_TeleportPlayerPos(Ref<Node> target) {
    if (!target) return;
    // An enabled agent controls the node's position, so it has to be warped; on the tablet wake()
    // has disabled it and the node is set directly.
    if (playerNav && playerNav->enabled()) {
        playerNav->warp(target->position());
    } else {
        node().setPosition(target->position());
    }
}

void Frax_PlayerManager::Func_ResetPlayerPos(int phaseNum) {
    if (phaseNum >= 0 && phaseNum < eventPlayerPos.size()) Func_TeleportPlayerPos(eventPlayerPos[phaseNum]);
}

void Frax_PlayerMove::Func_BtnDown() {
    if (isOverCheck) return;
    isClick = true;
    // A second press without a release would leave two loops running and double the speed. isClick
    // is set before run() because the loop tests it first.
    walking_.stop();
    walking_ = run(FuncFreeMove());
    if (moveSound) moveSound->play();
}

void Frax_PlayerMove::Func_BtnUp() {
    isClick = false;
    walking_.stop();
    if (moveSound) moveSound->stop();
}

Routine Frax_PlayerMove::FuncFreeMove() {
    while (isClick) {
        Vec3 forward = playerCamera ? playerCamera->forward() : node().forward();
        // Dropping the height keeps the walk level, and normalizing keeps its speed the same when
        // looking down: (0.6, -0.8, 0) becomes (1, 0, 0), so speed 3 over a 0.02 s frame gives
        // 0.06. Looking straight up or down leaves almost no length to divide by, so the player
        // stands still instead.
        forward.y = 0;
        forward = forward.length() < 0.00001f ? Vec3() : forward.normalized();
        node().setPosition(node().position() + forward * speed * Time::delta());
        co_await nextFrame();
    }
}

void Frax_Touch::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Ref<VRCircle> circle = VRCircle::Inn();
    if (!isVR) {
        if (!Input::mouseDown()) return;
        ray = camera->screenRay(Input::mousePosition());
        const RayHit hit = Physics::raycast(ray);
        if (!hit) return;
        logInfo("{0}", hit.node->name());
        if (const Ref<InteractOBJ> target = hit.node->get<InteractOBJ>()) target->Click_OBJ();
        return;
    }
    // While isMove is set, the last ray is cast again and head movement does not change what is
    // aimed at.
    if (!isMove) ray = Ray{camera->node().position(), camera->node().forward()};
    const RayHit hit = Physics::raycast(ray);
    const Ref<InteractOBJ> target = hit ? hit.node->get<InteractOBJ>() : Ref<InteractOBJ>();
    // A target that comes under a still gaze waits until the view moves onto it.
    const bool mayDwell = bool(onset_.rest(target && target->isInteraction ? hit.node : Ref<Node>()));
    if (!circle) return;
    if (!target || !target->isInteraction || !mayDwell) {
        if (!circle->IsVizoStatus) circle->Func_VIZOOff();
        return;
    }
    circle->Set_Dist((hit.point - camera->node().position()).length());
    // A raised flag stops the ring from filling, though its distance still follows the target.
    if (circle->IsVizoStatus) return;
    circle->Func_VIZOOn();
    if (!circle->isFull()) return;
    GazeOnset::chose(*hit.node);
    onset_.reset();
    circle->IsVizoStatus = true;
    circle->Func_VIZOOff();
    target->Click_OBJ();
    circle->IsVizoStatus = false;
}

// --- What the pupil chooses ---

void Frax_InteractEventObj::Func_Enter() {
    // With its collider off, the object is no longer hit by the ray and cannot advance the
    // scenario a second time.
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
    if (manager) manager->Func_NextEvent();
}

void Interact_VRBtn::Func_Enter() {
    logInfo("버튼");
    if (num == 0 && manager) {
        manager->Btn_Return();
    } else if (num == 1 && manager) {
        manager->Btn_End();
    } else if (num == 3 && ma) {
        ma->Func_StartDiary();
    }
}

void Frax_VRGroundMoveManager::start() {
    if (Scenes::activeName() != viewerScene) node().hide();
}

void Frax_VRGroundMoveManager::Func_Enter() {
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
    Func_MoveNav(eventObjNum);
}

void Frax_VRGroundMoveManager::Func_MoveNav(int num) {
    // An empty path list or an index outside it leaves the player, the ray and the ring untouched.
    if (!player || num < 0 || num >= eventPath.size()) return;
    if (const Ref<Frax_PlayerManager> rig = player->node().get<Frax_PlayerManager>(); rig && rig->playerCamera)
        tween::lookAt(rig->playerCamera, eventPath[num]->position(), 2);
    if (ray) ray->isMove = true;
    if (const Ref<Frax_Touch> touch = player->node().get<Frax_Touch>(); touch && touch->isVR) {
        if (const Ref<VRCircle> circle = VRCircle::Inn()) circle->IsVizoStatus = true;
    }
    player->resetPath();
    player->isStopped = false;
    player->setDestination(eventPath[num]->position());
}

void Frax_VRGroundMoveManager::Func_StopMove() {
    // The path itself is kept; the next Func_MoveNav() or walkTo() clears the stop.
    if (player) player->isStopped = true;
}

// --- Triggers ---

namespace {
bool isPlayer(const Ref<Collider>& other) { return other && other->node().name() == "Player"; }
}  // namespace

void Frax_GroundEventStartTriger::onTriggerEnter(Ref<Collider> other) {
    if (!isPlayer(other)) return;
    // Handled before the manager check, since the ending goes to the main event manager and needs
    // no scenario.
    if (thisEvent == GroundEvent::End) {
        if (const Ref<MainEventManager> main = MainEventManager::Instance()) main->MainEvent_End();
        return;
    }
    if (!thisManager) return;
    thisManager->Func_OnOff_EventTriger(false);
    switch (thisEvent) {
        // Scenarios can open partway: the front slide at phase 3, soccer at phase 2, and the rest
        // at phase 0.
        case GroundEvent::Slide_Front: thisManager->Func_SetEvent(3); break;
        case GroundEvent::Soccer:
            thisManager->Func_SetEvent(2);
            if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
            break;
        default: thisManager->Func_SetEvent(0); break;
    }
}

void Frax_GroundEventTriger::onTriggerEnter(Ref<Collider> other) {
    logInfo("충돌확인");
    if (!isPlayer(other)) return;
    // Set before the scenario advances, so the phase started below already sees this trigger's
    // number.
    if (swing) swing->charNum = swingNum;
    node().hide();
    if (manager) manager->Func_NextEvent();
}

void Frax_SlideEventTriger::onTriggerEnter(Ref<Collider> other) {
    logInfo("충돌확인");
    if (!isPlayer(other)) return;
    node().hide();
    if (Test) Test->Func_NextSlideEvent();
}

void Frax_Ontrigger::onTriggerEnter(Ref<Collider> other) {
    if (!bench || done_ || !(isPlayer(other) || other->node().tag() == "PLAYER")) return;
    // Once a run: a second entry would start the bench's phases twice.
    if (bench->BenchEventNum != 1) return;
    done_ = true;
    bench->Func_SetEvent(++bench->BenchEventNum);
    logInfo("실행아노딤");
}

// --- Leaving ---

void ExitBtn_frax::IndexExitBtn() { safety_kit::Frax_Manager_Program::ExitToMain(); }

void Frax_LoadingText::start() {
    if (const Ref<Text> text = node().get<Text>()) text->setText("불러오는 중…");
}

}  // namespace vq::app::c000300107
