/*
 * Turns gaze and taps into choices, loads the scenes of the steps, and holds the canvas, popup and
 * arrow handling that the contents share. Touch::lateUpdate casts a ray along the camera's view
 * and starts or clears the dwell of VRCircle, whose update fills the ring; a full ring passes the
 * target to Touch::choose. Frax_ProgramManager holds the mode and progress flags that decide which
 * scene is loaded and which button closes a step.
 */
#include "lessons/m21/m211001051/content.h"

#include "lessons/m21/m211001051/elastic.h"
#include "lessons/m21/m211001051/forest.h"
#include "lessons/m21/m211001051/gauges.h"

namespace vq::app::m211001051 {

using MODE = Frax_ProgramManager::MODE;
using program_kit::Frax_PlayerController;

void loadStep(int step) {
    const bool tablet = Frax_ProgramManager::Instance()->mode == MODE::TABLET;
    // A step's scene starts with its camera unturned, which the head tracking turns in the viewer and on the screen
    // held up as a window: the heading that chose the step becomes forward instead, so that the step's first boards
    // stand before the eyes.
    Stereo::recenter();
    // Any step other than 1 leads to a Step2 scene: step 2 in tablet mode gives Tablet_Step2.
    const SCENE_KIND kind = step == 1 ? (tablet ? SCENE_KIND::Tablet_Step1 : SCENE_KIND::VR_Step1)
                                      : (tablet ? SCENE_KIND::Tablet_Step2 : SCENE_KIND::VR_Step2);
    Frax_SceneManager::Instance()->Func_SceneLoading(kind);
}

void changeStep(Component& manager, const Ref<Frax_AudioSystem>& audio, int step, bool stopsMusic) {
    if (const Ref<m211001051_Elastic> content = m211001051_Elastic::Inn()) content->Button_ClickSound();
    // Routines still waiting in the manager are stopped before the load, so none of them resumes
    // during the change.
    manager.stopAllRoutines();
    if (audio) {
        // Music may play on into the next step, but a voice line is cut off every time.
        if (stopsMusic) audio->Func_StopBGM();
        audio->Func_StopVoice();
    }
    // Cleared before the load, so the next step does not begin as already completed.
    Frax_ProgramManager::Instance()->isOnestepClear = false;
    loadStep(step);
}

void SetLayerRecursively(Ref<Node> obj, int newLayer) {
    // Ends the walk on an empty reference; otherwise the node and its whole subtree get the layer.
    if (!obj) return;
    obj->setLayer(newLayer);
    for (const Ref<Node>& child : obj->children()) SetLayerRecursively(child, newLayer);
}

// Audio.

// Interactive objects.

void InteractOBJ::Click_OBJ() {
    if (!isInteraction) return;
    logInfo("Gaze choice: " + node().name());
    Func_Enter();
    if (isInteractionOnce) {
        // Switched off between enter and exit, so Func_Exit already finds the object spent and a
        // later click stops at the check above. Only such one-time objects add to count.
        isInteraction = false;
        ++count;
    }
    Func_Exit();
    if (isHide) node().hide();
}

int InteractOBJ::ID_Show() {
    // 0 stands for "no id yet": the first call takes the instance id and keeps it, while an id set
    // beforehand is left alone.
    if (id == 0) id = instanceId(*this);
    return id;
}

// Gaze.

void VRCircle::Func_VIZOOff() {
    // Timer, state and drawn ring go back together, so that the next dwell starts from nothing.
    vizoTimer = 0;
    isVizoStatus = false;
    if (circleImage) circleImage->setFillAmount(0);
}

void VRCircle::Set_Dist(float dist) {
    if (canvas_Gage) canvas_Gage->planeDistance = dist;
}

void VRCircle::update() {
    if (!isVizoStatus) return;
    // The ring is rebuilt on each update and keeps nothing itself; the progress lives in
    // vizoTimer, which must be written back after advancing.
    program_kit::DwellRing ring{circleImage, totalTime, true, vizoTimer};
    ring.advance();
    vizoTimer = ring.timer;
}

// The first matching component wins, so an InteractOBJ hides a Button on the same node. It also
// counts as chosen when Click_OBJ ignores the click. A node with only a Frax_IEyeGauge gives
// false.
bool Touch::choose(const Ref<Node>& target) {
    if (const Ref<InteractOBJ> object = target->get<InteractOBJ>()) {
        object->Click_OBJ();
        return true;
    }
    if (const Ref<Button> button = target->get<Button>()) {
        logInfo("Gaze choice: " + target->name());
        button->onClick.raise();
        return true;
    }
    if (const Ref<Frax_BowMaxGauge> stage = target->get<Frax_BowMaxGauge>()) {
        logInfo("Gaze choice: " + target->name());
        stage->Func_GaugeStage();
        return true;
    }
    if (const Ref<Frax_MaxGauge> stage = target->get<Frax_MaxGauge>()) {
        logInfo("Gaze choice: " + target->name());
        stage->Func_GaugeStage();
        return true;
    }
    return false;
}

void Touch::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Ref<VRCircle> circle = VRCircle::Inn();

    // A tap on a 3D object chooses it at once; the buttons hear taps through the interface.
    const Ref<EventSystem> events = EventSystem::current();
    if (Input::mouseUp(0) && !(events && events->isPointerOverUi())) {
        if (const RayHit tapped = Physics::raycast(camera->screenRay(Input::mousePosition()))) {
            const Ref<Node> target = tapped.collider->node();
            if (!target->get<Button>() && !target->get<Frax_IEyeGauge>() && choose(target)) {
                // Clears a dwell in progress, so the tapped object is not chosen again by the same
                // look.
                if (circle) circle->Func_VIZOOff();
                return;
            }
        }
    }

    const Vec3 direction = camera->node().forward();
    // Compared with the previous direction before that is overwritten; a drift of up to 0.05
    // counts as holding still.
    const bool turning = angleBetween(direction, lastDirection_) > 0.05f;
    lastDirection_ = direction;
    const RayHit hit = Physics::raycast(Ray(camera->node().position(), direction));
    if (!hit) {
        // With the target forgotten, looking back at the same object counts as a new look.
        lastTarget_ = {};
        if (!circle) return;
        circle->Func_VIZOOff();
        // animIndex is the objectNum kept from the last gauge looked at, so its animation can be
        // switched off once the gaze has left everything.
        if (const Ref<Frax_CtrlAni> animation = Frax_CtrlAni::Inn();
            animation && circle->fill() == 0 && animation->isPush)
            animation->Func_AnimCtrlOff(animIndex);
        return;
    }
    if (!circle) return;
    const Ref<Node> target = hit.collider->node();
    if (target != lastTarget_) {
        lastTarget_ = target;
        // An object that moves under a resting gaze starts with moved_ false and gets no dwell
        // until the head turns.
        moved_ = turning;
        circle->Func_VIZOOff();
    } else if (turning) {
        moved_ = true;
    }
    const float dist = distance(camera->node().position(), hit.point);
    // The branches below only start a dwell; one already running is left to fill. A target not yet
    // earned by a turn just gets the ring at its distance.
    if (!circle->IsVizoStatus) {
        if (!moved_) {
            circle->Set_Dist(dist);
        } else if (const Ref<InteractOBJ> object = target->get<InteractOBJ>()) {
            if (object->isInteraction) {
                circle->Set_Dist(dist);
                circle->Func_VIZOOn();
            }
        } else if (const Ref<Button> button = target->get<Button>()) {
            circle->Set_Dist(dist);
            // A disabled button still draws the ring to its distance, but does not fill it.
            if (button->interactable) circle->Func_VIZOOn();
        } else if (target->get<Frax_BowMaxGauge>() || target->get<Frax_MaxGauge>()) {
            circle->Set_Dist(dist);
            circle->Func_VIZOOn();
        } else if (const Ref<Frax_IEyeGauge> gauge = target->get<Frax_IEyeGauge>()) {
            circle->Set_Dist(dist);
            circle->Func_VIZOOn();
            // Raised as the dwell starts, not when the ring is full, since choose has no branch
            // for this gauge.
            gauge->Func_EveGaugeEvent();
            if (const Ref<Interact_PlayAnim> played = target->get<Interact_PlayAnim>()) animIndex = played->objectNum;
        } else {
            circle->Set_Dist(dist);
            circle->Func_VIZOOff();
        }
    }
    if (circle->fill() >= 1 && choose(target)) {
        circle->Func_VIZOOff();
        moved_ = false;  // a gaze that stays chooses it once, not again every dwell
    }
}

// Contents.

void Frax_Content::Func_SetPlatform() {
    const Ref<Node> stick = Frax_PlayerController::Instance()->joystic;
    if (!stick) return;
    // choicePlatform decides here, not the mode that picks the scenes.
    stick->setActive(Frax_ProgramManager::Instance()->choicePlatform == Frax_ProgramManager::PLATFORM::Tablet);
}

void Frax_Content::Func_SetWorldCanvasTransfrom() {
    const Ref<Node> anchor = Frax_PlayerController::Instance()->canvasPos;
    if (!ui_WorldCanvas || !anchor) return;
    ui_WorldCanvas->setPosition(anchor->position());
    ui_WorldCanvas->setRotation(anchor->rotation());
}

void Frax_Content::Func_SetWorldCanvasTransfromY(float _PosY) {
    const Ref<Node> anchor = Frax_PlayerController::Instance()->canvasPos;
    if (!ui_WorldCanvas || !anchor) return;
    const Vec3 at = anchor->position();
    // Only the height differs from the anchor: with the anchor at (1, 2, 3) and _PosY 0.5 the
    // canvas stands at (1, 0.5, 3). The tilt about x is fixed, the other two angles follow the
    // anchor.
    ui_WorldCanvas->setPosition(Vec3(at.x, _PosY, at.z));
    ui_WorldCanvas->setEuler(Vec3(1.104f, anchor->euler().y, anchor->euler().z));
}

void Frax_Content::Func_SetWorldCanvas2Transfrom() {
    const Ref<Node> anchor = Frax_PlayerController::Instance()->canvasPos2;
    if (!ui_WorldCanvas2 || !anchor) return;
    ui_WorldCanvas2->setPosition(anchor->position());
    ui_WorldCanvas2->setRotation(anchor->rotation());
}

void Frax_Content::Func_SetWorldCanvas2TransfromXZ() {
    const Ref<Node> anchor = Frax_PlayerController::Instance()->canvasPos2;
    if (!ui_WorldCanvas2 || !anchor) return;
    const Vec3 at = anchor->position();
    // Same placing as Func_SetWorldCanvasTransfromY, with a fixed height for the second canvas.
    ui_WorldCanvas2->setPosition(Vec3(at.x, -1.214266f, at.z));
    ui_WorldCanvas2->setEuler(Vec3(1.104f, anchor->euler().y, anchor->euler().z));
}

void Frax_Content::showTimeOutPage(int page) {
    if (popup_TimeOutList.empty()) return;
    const int last = popup_TimeOutList.size() - 1;
    // The old index is clamped too, before it is used to hide its page. Hiding must precede
    // showing: on the last of three pages a request for page 3 clamps to 2, and that page is
    // hidden and shown again rather than left hidden.
    timeOutNum = std::clamp(timeOutNum, 0, last);
    popup_TimeOutList[timeOutNum]->hide();
    timeOutNum = std::clamp(page, 0, last);
    popup_TimeOutList[timeOutNum]->show();
}

void Frax_Content::Button_NextTimeOut() {
    // The canvas is brought to its anchor first, so the popup opens there.
    Func_SetWorldCanvasTransfrom();
    popup_TimeOut->show();
    showTimeOutPage(timeOutNum + 1);
}

void Frax_Content::Button_ResetTimeOut() { showTimeOutPage(timeOutNum - 1); }

void Frax_Content::Button_RotateArrow() {
    // Multiplying on the right turns the arrow about its own z axis.
    gravityArrow->setLocalRotation(gravityArrow->localRotation() * Quat::euler(Vec3(0, 0, rotateValue)));
    // Folds the angle for Func_AnswerCheck and removes rotation noise: -90 becomes 270, 359.9995
    // becomes 0 instead of 360, and 270.0004 is rounded to 270.
    float z = std::fmod(gravityArrow->localEuler().z, 360.0f);
    if (z < 0) z += 360;
    if (z >= 359.999f) z = 0;
    arrowRotateNum = std::round(z * 1000) / 1000;
}

void Frax_Content::Button_RePlay() {
    logInfo("다시하기");
    const bool tablet = Frax_ProgramManager::Instance()->mode == MODE::TABLET;
    // Replay leads to step 1 from whichever step it is pressed in.
    Frax_SceneManager::Instance()->Func_SceneLoading(tablet ? SCENE_KIND::Tablet_Step1 : SCENE_KIND::VR_Step1);
}

void Frax_Content::Button_Quit() {
    logInfo("프로그램 종료");
    // The program manager clears up once "Main" is active: the package with what came from it, the kept managers
    // and the stereo viewer.
    Frax_ProgramManager::Func_QuitToMain();
}

void Frax_Content::Button_ClickSound() {
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_PlaySound("ButtonClick");
}

void m211001051_Elastic::Set_Waiter(float _waitTime, Callback<> _callback) {
    run(Waiter(_waitTime, std::move(_callback)));
}

// The callback is taken by value, so the routine owns it throughout the wait; an empty one makes
// this a plain delay.
Routine m211001051_Elastic::Waiter(float waitTime, Callback<> callback) {
    co_await seconds(waitTime);
    if (callback) callback();
}

void Frax_CheckContents::onEnable() {
    // Hidden first and shown again unless both contents have been played, so the choice is made
    // anew on each enabling. finishButton is only ever shown here, not hidden.
    nextButton->hide();
    const Ref<Frax_ProgramManager> manager = Frax_ProgramManager::Instance();
    if (manager->playBasketball && manager->playArchery) {
        finishButton->show();
    } else {
        nextButton->show();
    }
}

}  // namespace vq::app::m211001051
