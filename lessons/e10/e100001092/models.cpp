/*
 * Handles the scene side of the mission: dragging the magnified scale to its stand, stretching its
 * coil, and reacting to touches on the glass and the cap. Touches and collisions change the models
 * here and then call ui().goToStep, so the canvas decides what is shown next. SpringScale locks
 * itself once it has been placed, and Models::ResetMission unlocks it for another run. Body and
 * spring are moved through stretch, which the weighing code calls too.
 */
#include "lessons/e10/e100001092/models.h"

#include "lessons/e10/e100001092/ui_canvas.h"

namespace vq::app::e100001092 {

// Keeps the gap between node and pointer, so that the node does not jump to the pointer when the
// drag begins. With the node at x 50 and the pointer at 47 the offset is 3, and a drag to 60 puts
// the node at 63.
void SpringScale::onMouseDown() {
    if (springState != SpringScale_State::Stop) offset = node().localPosition() - pointerInWorld(node().position().z);
}

void SpringScale::onMouseDrag() {
    if (springState == SpringScale_State::Stop) return;
    springState = SpringScale_State::Move;
    node().setLocalPosition(pointerInWorld(node().position().z) + offset);
}

// Snaps the scale into place and locks it. The Stop state also keeps a second contact from
// starting Step_Zero_Set again.
void SpringScale::onTriggerEnter(Ref<Collider> other) {
    if (springState == SpringScale_State::Stop || other->node().name() != "BoxCollider") return;
    hide(ui().UI_Detail_Spring_2_1, ui().UI_ArrowImg);
    models().Btn_Marker_SpringScale->SetGlowAndPress(false);
    ui().goToStep(SpringStep::Step_Zero_Set);
    node().setLocalPosition({-59.9f, 42.5f, 365.9f});
    springState = SpringScale_State::Stop;
}

void Coil::lateUpdate() { node().setLocalScale({1, 1, -node().parent()->toLocalPoint(end->position()).z}); }

void Models::wake() {
    Obj_Spring_Glass->AddClickListener({this, &Models::OnClick_Spring_Glass});
    Obj_Spring_Cap->AddClickListener({this, &Models::OnClick_Spring_Cap});
    // Must be read before the first update, which overwrites the material's colour.
    originColor = Obj_SpringScale_Head->material()->color();
}

void Models::update() {
    const Shared<Material> head = Obj_SpringScale_Head->material();
    if (IsSpringScale_HeadGlowEffect) logInfo("RunGlow : " + head->name());
    // The colour is written on both branches, so clearing the flag is enough to bring the original
    // back on the next update.
    head->setColor(IsSpringScale_HeadGlowEffect ? Color::red * glowPulse() : originColor);
    if (Input::keyDown(Key::A)) changeState(ContentStates::MARKER);
}

// Both arguments are absolute targets, not changes, which is why turnCap adds its step to the
// current values first.
Tween Models::stretch(float bodyZ, float springScale) {
    tween::moveLocal(Obj_SpringScale_Body, {0, 0, bodyZ}, 2);
    return tween::scaleZ(Obj_SpringScale_Spring, springScale, 2);
}

void Models::enableColliders(bool on) {
    Obj_Magnification_SpringScale->child(0)->get<Collider>()->setEnabled(on);
    Obj_Spring_Cap->node().get<Collider>()->setEnabled(on);
}

// The body's z rises towards zero as the pointer goes up: -0.00684 is still below BODY_Z
// (-0.00664) and returns, while -0.00644 passes. turnLeft calls this after enabling the turn
// buttons, so that the disabling here has the last word.
void Models::Check_Body_Position() {
    if (Obj_SpringScale_Body->localPosition().z < BODY_Z) return;
    disable(ui().Btn_Spring_Right, ui().Btn_Spring_Left);
    playEffect("Sound_EF_Success");
    ui().goToStep(SpringStep::Step_Weight_Set);
}

void Models::OnClick_Spring_Cap(String) {
    playClick();
    Obj_Spring_Cap->SetGlowAndPress(false);
    show(ui().Btn_Spring_Menu3);
    narrate("Sound_NA_Des_Spring9_1");
}

// A second way into Step_Start, which does not wait for the narration begun in
// MISSION_SPRING_SCALE.
void Models::OnClick_Spring_Glass(String) {
    Obj_Spring_Glass->StopGlow();
    hide(Obj_SpringScale);
    playClick();
    hide(ui().UI_Detail_Spring_1);
    ui().goToStep(SpringStep::Step_Start);
}

void Models::Spirng_Chu_SetActive(bool isVisible) {
    for (const auto weight : {Obj_SpringScale_Chu30g, Obj_SpringScale_Chu50g, Obj_SpringScale_Chu70g})
        weight->setActive(isVisible);
}

void Models::ResetMission() {
    isStartMission = false;
    Obj_SpringScale->setLocalPosition({-1381, -110, 500});
    hide(Obj_Chu30g, Obj_Chu50g, Obj_Chu70g);
    for (const auto touch : {Btn_Marker_SpringScale, Obj_Spring_Glass, Obj_Spring_Cap}) touch->SetGlowAndPress(false);
    for (const auto weight : {Obj_SpringScale_Chu30g, Obj_SpringScale_Chu50g, Obj_SpringScale_Chu70g}) {
        weight->get<ObjectTouch>()->SetGlowAndPress(false);
    }
    Spirng_Chu_SetActive(false);
    hide(Obj_Magnification_SpringScale);

    const Ref<Node> scale = Obj_Magnification_SpringScale->child(0);
    scale->setLocalPosition({61.3f, -15.2f, 367});
    // Undoes the Stop set by onTriggerEnter. Without it the scale could not be dragged in the next
    // run.
    scale->get<SpringScale>()->springState = SpringScale::SpringScale_State::None;
    Camera::main()->node().setLocalPosition(Vec3::zero);
    IsSpringScale_HeadGlowEffect = false;
}

}  // namespace vq::app::e100001092
