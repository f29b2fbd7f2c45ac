/*
 * Turns resting the view on an object into a choice. Frax_RaycastHit finds the object ahead and
 * switches on the shared Frax_VRCircle, whose own update fills the ring. Once the ring is full,
 * the object's Frax_Interaction presses a control or passes the object to PlayMap, while a
 * Frax_State area acts without waiting.
 */
#include "lessons/m21/m211001052/gaze.h"

#include "lessons/m21/m211001052/play.h"

namespace vq::app::m211001052 {

void Frax_VRCircle::wake() {
    program_kit::Frax_Singleton<Frax_VRCircle>::wake();
    node().keepAcrossScenes();
}

void Frax_VRCircle::Func_VizoOff() {
    vizoTimer = 0;
    isVizoStatus = false;
    if (circleImage) circleImage->setFillAmount(0);
}

void Frax_VRCircle::Set_Dist(float _dist) {
    if (canvas_Gage) canvas_Gage->planeDistance = _dist;
}

void Frax_VRCircle::update() {
    if (!isVizoStatus) return;
    // The ring object lives for one frame, so the elapsed time is handed in and copied back;
    // otherwise the dwell would never add up.
    program_kit::DwellRing ring{circleImage, totalTime, false, vizoTimer};
    ring.advance();
    vizoTimer = ring.timer;
}

void Frax_RaycastHit::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    ray = Ray(camera->node().position(), camera->node().forward());
    hit = Physics::raycast(ray);
    const Ref<Frax_VRCircle> circle = Frax_VRCircle::Instance();
    if (!circle) return;
    if (!hit) return circle->Func_VizoOff();
    circle->Set_Dist(distance(camera->node().position(), hit.point));
    const Ref<Node> target = hit.collider->node();
    if (hit.collider->kind == ColliderKind::Box) circle->isVizoStatus = true;
    // Tested before the interaction and returning early, so an area never fills the gauge. The
    // state change is sent again on each frame the view stays there.
    if (const Ref<Frax_State> area = target->get<Frax_State>()) {
        area->Func_StateChange(target);
        return circle->Func_VizoOff();
    }
    const Ref<Frax_Interaction> interaction = target->get<Frax_Interaction>();
    // Emptying the ring after a choice makes the next one take a full dwell again, even on the
    // same object.
    if (circle->circleImage && circle->circleImage->fillAmount() == 1 && interaction) {
        interaction->Func_ObjectSelect(target);
        circle->Func_VizoOff();
    }
}

void Frax_Interaction::Func_ObjectSelect(Ref<Node> obj) {
    logInfo("Gaze choice: " + obj->name());
    const Ref<PlayMap> map = findComponent<PlayMap>();
    // The branch follows the ObjectName tag, not the node's name; an unlisted tag only logs.
    if (ObjectName == "InteractionButton") {
        if (const Ref<Button> button = obj->get<Button>()) return button->onClick.raise();
        if (const Ref<Toggle> toggle = obj->get<Toggle>()) toggle->setIsOn(true);
    } else if (ObjectName == "IllustratedBook") {
        if (map) map->Func_GazeBook(obj);
    } else if (ObjectName == "ColorThumbnail") {
        if (!map) return;
        map->Func_DetailInfoSet(false, {});
        map->Func_DetailInfoSet(true, obj);
    } else if (ObjectName == "Biology") {
        const Ref<Biology> record = obj->get<Biology>();
        if (map && record) map->Func_BiologyCatched(record->Type, obj);
    }
}

void Frax_State::Func_StateChange(Ref<Node> obj) {
    if (const Ref<PlayMap> map = findComponent<PlayMap>()) map->Func_PlayerStateChange(obj);
}

void Frax_XRRotate::wake() {
    // Set ahead of the base wake, so that it runs with None. The mode is read without a null
    // check, so a Frax_SceneControl must already exist.
    setup = Setup::None;
    XRRotate::wake();
    if (Frax_SceneControl::GetInstance()->ModeType == MODE_TYPE::Tablet) setUpCardboard();
}

}  // namespace vq::app::m211001052
