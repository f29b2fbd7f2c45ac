/*
 * Poses the casting objects for the current state and moves the type pieces under the pointer.
 * LoadModel goes through RestModel first, so a step starts from the same pose whichever step came
 * before. A drag runs from onMouseDown through update to onMouseUp, while the trigger callbacks
 * keep isTrigger up to date to decide what the listener is told.
 */
#include "lessons/e15/e152002106/ui_canvas.h"

namespace vq::app::e152002106 {

// The object must carry a ClipPlayer. It is enabled first because a player can have been switched
// off, as LoadModel does for p12_Top.
void play(Ref<Node> object, const String& clip) {
    const Ref<ClipPlayer> player = object->get<ClipPlayer>();
    player->setEnabled(true);
    player->play(clip);
}

void DragTransform::start() {
    isDrag = false;
    originPosition = node().position();
}

void DragTransform::onMouseDown() {
    if (!isDrag) return;
    distance = ::vq::distance(node().position(), Camera::main()->node().position());
    dragging = true;
}

void DragTransform::update() {
    if (!dragging) return;
    const Ray ray = Camera::main()->screenRay(Input::mousePosition());
    // The piece keeps the camera distance it had when pressed and rides index units above the ray:
    // piece 2 is 2 units higher.
    node().setPosition(ray.origin + ray.direction * distance + Vec3::up * float(index));
}

// On the target the piece stays where it was dropped and the listener decides its fate; elsewhere
// it goes home before the listener hears -1.
void DragTransform::onMouseUp() {
    if (!dragging) return;
    dragging = false;
    if (isTrigger) {
        if (finishListener) finishListener(index);
        return;
    }
    logInfo("실패");
    MoveToOrigin();
    if (finishListener) finishListener(-1);
}

void DragTransform::onTriggerEnter(Ref<Collider> other) {
    logInfo(other->node().name());
    if (other->node().name() == "TLE") isTrigger = true;
}

void DragTransform::onTriggerExit(Ref<Collider> other) {
    if (other->node().name() == "TLE") isTrigger = false;
}

void Models::RestModel() {
    hide(p08, p08_MilapDefault, p08_MilapCuted);
    // The tap in P08 moves the cutter to zero, so its waiting place is restored here.
    p08_Cutter->setLocalPosition(Vec3(0, 2.8f, 0.86f));
    p08_MilapDefault->setLocalRotation(Quat::identity);
    play(p08_Cutter, "Cutter_Idle");
    play(p08_MilapDefault, "Milap_Default_Idle");
    play(p08_MilapCuted, "Cuted_Text_Idle");
    hide(p10, p10_MilapCuted, p10_Gaji);
    play(p10_MilapCuted, "Cuted_Text_Idle");
    hide(p11, p11_Gama, p11_Dogani, p11_Drip);
    play(p11_Dogani, "Dogani_Idle");
    hide(p12, p12_Gaji, p12_Top, p13, p13_in, p13_out, p14, p14_Paper, p14_Brush, p15);
    hide(p13_in_obj);
    hide(p13_out_obj);
}

void Models::LoadModel() {
    RestModel();
    ui().Btn_Prev->node().show();
    const auto machine = Main::Instance()->StateMachine();
    switch (machine->CurrentState()) {
        case ContentStates::P08:
            show(p08, p08_MilapDefault);
            hide(p08_MilapCuted, p08_Cutter);
            break;
        case ContentStates::P10:
            show(p10, p10_MilapCuted);
            p10_Gaji->hide();
            break;
        case ContentStates::P11:
            show(p11, p11_Gama);
            hide(p11_Dogani, p11_Drip);
            break;
        case ContentStates::P12:
            show(p12, p12_Gaji);
            p12_Top->hide();
            // The player stays off while the piece waits at the place set below; P12's tap enables
            // it.
            p12_Top->get<ClipPlayer>()->setEnabled(false);
            p12_Top->setLocalPosition(Vec3(4.6f, 1.2f, 3.6f));
            break;
        case ContentStates::P13:
            show(p13, p13_in, p13_out);
            show(p13_out_obj);
            break;
        case ContentStates::P14:
            show(p14, p14_Paper);
            p14_Brush->hide();
            p14_Paper->setLocalPosition(Vec3(0.12f, 1.98f, 4.25f));
            p14_Paper->setLocalRotation(Quat::euler(-180, -90, 180));
            p14_Brush->setLocalPosition(Vec3(0.15f, 0, 4.73f));
            break;
        case ContentStates::P15: p15->show(); break;
        default: break;
    }
}

void Models::OnTacking() {
    logInfo("*** [ Models ] OnTacking : ");
    changeState(ContentStates::P08);
}

}  // namespace vq::app::e152002106
