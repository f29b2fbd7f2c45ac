/*
 * Runs the riverside in the headset: it switches head tracking and the ring together, lays panels
 * on their anchors and turns a resting gaze into a choice. On each update Frax_RaycastHit casts a
 * ray from the camera, asks onset_ whether the target may be dwelt on, and switches VRCircle on or
 * off. A full ring hands the target to its InteractOBJ, Frax_VRUIManager or Button, and
 * Frax_VRUIManager uses its index to pick a handler of Frax_UIEventManager.
 */
#include "lessons/c00/c000300108/viewer.h"

#include "engine/xr/stereo.h"
#include "lessons/c00/c000300108/rescue.h"

namespace vq::app::c000300108 {

// Tracking and world panels.

void Frax_VRManager::Func_VRTracking(bool isOn) {
    if (const Ref<Camera> camera = Camera::main()) Stereo::setHeadTracking(camera, isOn);
    setShown(circle, isOn);
}

void vrTracking(bool isOn) {
    if (const Ref<Frax_VRManager> manager = Frax_VRManager::Inn()) manager->Func_VRTracking(isOn);
}

namespace {

void takePose(const Ref<Node>& moved, const Ref<Node>& anchor) {
    if (!moved || !anchor) return;
    moved->setRotation(anchor->rotation());
    moved->setPosition(anchor->position());
}

}  // namespace

void Frax_VRManager::Func_PlayerSetWorldCanvasTransfrom() {
    if (isVRScene()) takePose(ui_WorldCanvas, playerCanvasPos);
}

void Frax_VRManager::Func_ShoesSetWorldCanvasTransform() {
    if (isVRScene()) takePose(shoes_worldCanvasPos, canvasPos);
}

void Frax_VRManager::Func_SetCanvasPopup() {
    const Ref<Node> popup = Popup_Device_Performance_Low;
    if (!popup) return;
    // Position and scale are cleared while the popup hangs under _canvasSetting, so they count
    // from there; only afterwards does _canvasMain, if set, become the parent.
    popup->attachTo(_canvasSetting);
    if (const Ref<UiRect> rect = popup->get<UiRect>()) rect->setAnchoredPosition(Vec2());
    popup->setLocalPosition(Vec3());
    popup->setRotation(Quat());
    popup->setLocalScale(Vec3(1, 1, 1));
    if (_canvasMain) popup->setParent(_canvasMain);
}

// Gaze buttons.

void Frax_VRUIManager::Func_VRUIEvent() {
    // Hiding comes before the checks, so these nodes go even when eventManager is unset or index
    // is out of range.
    for (const Ref<Node>& shown : hides)
        if (shown) shown->hide();
    Frax_UIEventManager* const ui = eventManager ? &*eventManager : nullptr;
    if (!ui) return;
    using Handler = void (Frax_UIEventManager::*)();
    // The place in this table, counted from 0, is the number held in index: 4 picks the aqua
    // shoes, 11 the swim. A new handler belongs at the end, as one put in between would shift the
    // number of each later one.
    static constexpr Handler handlers[] = {
        &Frax_UIEventManager::Button_OneofFour_1,
        &Frax_UIEventManager::Button_OneofFour_2,
        &Frax_UIEventManager::Button_OneofFour_3,
        &Frax_UIEventManager::Button_OneofFour_4,
        &Frax_UIEventManager::Button_AquaShoesPick,
        &Frax_UIEventManager::Button_NormalShoesPick,
        &Frax_UIEventManager::Button_ShoesRePlay,
        &Frax_UIEventManager::Button_NoShoesPick,
        &Frax_UIEventManager::Button_VRDeepWater,
        &Frax_UIEventManager::Button_VRSafeWater,
        &Frax_UIEventManager::Button_VRWaterfall,
        &Frax_UIEventManager::Button_SaveBySwimming,
        &Frax_UIEventManager::Button_SwimEnd,
        &Frax_UIEventManager::Button_VROneofthree2,
        &Frax_UIEventManager::Button_VROneofthree2Fail,
        &Frax_UIEventManager::Button_Replay,
        &Frax_UIEventManager::Button_Exit,
        &Frax_UIEventManager::Button_VROneofthree3,
        &Frax_UIEventManager::Button_VROneofthree3_2,
        &Frax_UIEventManager::Button_RecordButtonDown,
        &Frax_UIEventManager::Button_RecordButtonUp,
        &Frax_UIEventManager::Button_RecordPlay,
        &Frax_UIEventManager::Button_Setting,
        &Frax_UIEventManager::Button_Progress,
    };
    if (index < 0 || index >= int(std::size(handlers))) return;
    (ui->*handlers[index])();
}

// The viewer's pointer.

bool Frax_RaycastHit::isInteractive(const RayHit& hit) {
    const Ref<Node> target = hit.node;
    if (target->get<Button>() || target->get<InteractOBJ>()) return true;
    const String& tag = target->tag();
    if (tag == "Interaction" || tag == "TouchObj") return true;
    // A node tagged Cylinder counts just while its collider is enabled, unless a Button or
    // InteractOBJ has already settled it.
    return tag == "Cylinder" && hit.collider->enabled();
}

void Frax_RaycastHit::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    hit = Physics::raycast(Ray{camera->node().position(), camera->node().forward()}, float(distanceOfRay));
    // Away from everything the ring is left as it stands.
    if (!hit) return;
    const Ref<VRCircle> circle = VRCircle::Inn();
    if (!circle) return;
    const bool interactive = isInteractive(hit);
    const bool mayDwell = bool(onset_.rest(interactive ? hit.node : Ref<Node>()));
    if (interactive && mayDwell) {
        circle->Func_VIZOOn();
        circle->Set_Dist((hit.point - camera->node().position()).length());
    } else {
        circle->Func_VIZOOff();
    }
    if (!mayDwell || !circle->isFull()) return;
    const Ref<Node> target = hit.node;
    // The order decides what a node with several of these does: one with both Frax_VRUIManager and
    // Button runs its indexed handler, and its onClick is not raised here.
    if (const Ref<InteractOBJ> object = target->get<InteractOBJ>()) {
        GazeOnset::chose(*target);
        object->Click_OBJ();
    } else if (const Ref<Frax_VRUIManager> button = target->get<Frax_VRUIManager>()) {
        GazeOnset::chose(*target);
        circle->IsVizoStatus = true;
        if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->ClickButton(1);
        button->Func_VRUIEvent();
    } else if (const Ref<Button> plain = target->get<Button>()) {
        GazeOnset::chose(*target);
        plain->onClick.raise();
    } else {
        return;
    }
    // A completed choice starts the onset over and switches the ring off, so that one full ring
    // does not go on choosing in the next update.
    onset_.reset();
    circle->Func_VIZOOff();
}

}  // namespace vq::app::c000300108
