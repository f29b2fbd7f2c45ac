/*
 * Drives the small timed and per-frame behaviours of the riverside's panels and effects. The
 * longer sequences are routines that wait, show other nodes and hide their own node as the last
 * step. Sounds go through the Frax_WaterManager instance and are skipped when there is none, while
 * setShown passes over empty references.
 */
#include "lessons/c00/c000300108/effects.h"

#include "lessons/c00/c000300108/rescue.h"

namespace vq::app::c000300108 {

void SpokenPanel::start() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->NarrationsSound(narration());
}

void frax_swimUIsound::onEnable() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->NarrationsSound(28);
}

Routine Frax_appear_disappear::hide() {
    co_await seconds(1);
    node().hide();
}

// Stopping the pending hide keeps an old timer from closing a panel that was reopened within its
// second.
void Frax_appear_disappear::onDisable() {
    hideAfter.stop();
    node().hide();
}

Routine Frax_BloodEffect::spread() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->EffectSound(9);
    for (int each = 0; each < blood.size(); ++each) {
        // The wait comes before every mark but the first: three marks appear at 0, 0.25 and 0.5 s,
        // and the board at 2.25 s. With no marks the board comes after 1.5 s.
        if (each > 0) co_await seconds(0.25f);
        setShown(blood[each], true);
    }
    if (!blood.empty()) co_await seconds(0.25f);
    co_await seconds(1.5f);
    setShown(board, true);
    node().hide();
}

Routine Frax_DestroySelf::showLater() {
    co_await seconds(4.415f);
    // If x is already showing, for instance through HelpPopUpOff, the name tag and the button stay
    // untouched too.
    if (x && !x->active()) {
        x->show();
        if (x->name() == "LifeTool") {
            setShown(nameTag, true);
            logInfo("{0}", nameTag ? nameTag->name() : String("no name tag"));
            if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn()) {
                setShown(ui->freeMoveButton, true);
                setShown(ui->HelpmeManObstacleGroup, true);
            }
        }
    }
    co_await seconds(2);
    node().hide();
}

void Frax_DestroySelf::HelpPopUpOff() {
    if (x && !x->active()) x->show();
    node().hide();
}

void Frax_DestroyObject::ObjDestroy() {
    tween::after(DestroyTime, {this, [this] { node().destroy(); }});
}

void Frax_EventTrigger::start() {
    const Ref<EventTrigger> trigger = node().add<EventTrigger>();
    trigger->down.add({this, [this](Shared<PointerEvent> data) { OnPointerDown(data); }});
    trigger->drag.add({this, [this](Shared<PointerEvent> data) { OnDrag(data); }});
    trigger->endDrag.add({this, [this](Shared<PointerEvent> data) { OnEndDrag(data); }});
}

void Frax_EventTrigger::OnPointerDown(Shared<PointerEvent>) { logInfo("Pointer Down"); }
void Frax_EventTrigger::OnDrag(Shared<PointerEvent>) { logInfo("Drag"); }
void Frax_EventTrigger::OnEndDrag(Shared<PointerEvent>) { logInfo("End Drag"); }

// Facing.

void Frax_LookAtCamera::update() {
    if (!main_Camera) return;
    const Quat turn = main_Camera->node().rotation();
    // Aims one unit ahead along the camera's forward axis, so the node turns parallel to the
    // camera, roll included, wherever it stands.
    node().lookAt(node().position() + turn * Vec3(0, 0, 1), turn * Vec3::up);
}

void Frax_PosLookAtCamera::physicsStep() {
    if (!main_Camera) return;
    const Vec3 at = main_Camera->node().position();
    // Only the camera's x and z count: from (3, 2, -4) the target is (3, 90, -4).
    node().lookAt(Vec3(at.x, 90, at.z));
}

void Frax_LookAtPoint::physicsStep() {
    if (const Ref<Camera> camera = Camera::main()) node().lookAt(camera->node().position());
}

void BillBoard::update() {
    if (const Ref<Camera> camera = Camera::main()) node().setRotation(camera->node().rotation());
}

void Frax_TouchCamera::onDrag(PointerEvent& event) {
    // A drag of 10 in a 0.02 s frame gives 10 * 0.02 * 8 = 1.6, applied as -1.6 about the world's
    // y axis.
    xAngle = event.delta.x * Time::delta() * 8;
    yAngle = event.delta.y * Time::delta() * 8;
    if (targetObjTrans) targetObjTrans->rotate(Vec3(yAngle, -xAngle, 0), Space::World);
}

void BinggleTest::update() {
    if (iT && iT->touch) node().rotate(Vec3(0, 1, 0));
}

void Frax_MaterialChange::MaterialChange() {
    if (const Ref<Renderer> renderer = node().get<Renderer>()) renderer->setMaterial(wannaMaterial);
}

}  // namespace vq::app::c000300108
