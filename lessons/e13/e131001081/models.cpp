/*
 * Puts the experiments back to their starting arrangement and runs the compass tour. `wake` saves
 * the starting poses that the reset and the tour rely on, so it has to run before either. Each
 * tour step withdraws the tap, moves the compass and offers the tap again as the needle comes to
 * rest, until the last stop brings up the result.
 */
#include "lessons/e13/e131001081/ui_canvas.h"

namespace vq::app::e131001081 {

namespace {

constexpr int lastStop = 8;

}  // namespace

void Models::wake() {
    for (const Ref<Node> content : Obj_Magic_ResetContents) {
        defaultMagicResetPos.add(content->localPosition());
        defaultMagicResetRot.add(content->localRotation());
    }
    // Element 0 is the compass that travels, so its first pose is saved here; once it has moved,
    // it can no longer be read from the node.
    defaultDirectionCompassPos = Obj_Direction_Compass[0]->localPosition();
    defaultDirectionCompassRot = Obj_Direction_Compass_Pointer[0]->localRotation();
    Btn_Direction_Move->AddClickListener({this, &Models::OnDirectionMove});
}

void Models::ResetMagicContents() {
    Timer::Instance()->Stop();
    hide(Obj_Magic, Obj_Magic_Navi_Target);
    // Switched off before the poses are restored, or the magnet could pull the target away again.
    Obj_Magic_MagneticForce->IsMagneticForce = false;
    for (int index = 0; index < Obj_Magic_ResetContents.size(); ++index) {
        const Ref<Node> content = Obj_Magic_ResetContents[index];
        // A running tween would carry the object off its restored place.
        tween::kill(content);
        content->setLocalPosition(defaultMagicResetPos[index]);
        content->setLocalRotation(defaultMagicResetRot[index]);
    }
    // The pose alone is not enough: with its old speed the body would drift on.
    Obj_Magic_Navi_Target->get<RigidBody>()->velocity = Vec3::zero;
    show(Obj_Magic_Navi_Target);

    for (const Ref<Node>& plate :
         {Obj_Magic_Sample_Paper, Obj_Magic_Sample_Glass, Obj_Magic_Sample_Plastic, Obj_Magic_Sample_Iron}) {
        tween::kill(plate);
        plate->hide();
        plate->setLocalPosition({6.278f, 1.948f, 0});
    }
    enable(ui().Btn_Paper);
    disable(ui().Btn_Glass, ui().Btn_Plastic, ui().Btn_Iron);
    hide(ui().UI_Mission_Des, ui().UI_Mission_ForceResult, ui().UI_Menu_MagneticForce, ui().UI_Mission_CompassResult);

    hide(Obj_Direction_Compass, Obj_Direction, Btn_Direction_Move);
    currentDirectionIdx = DIRECTION_MOVE_IDX::Step_1;
    offerTourTap(false);
    Is_Direction_Move_Enable1 = Is_Direction_Move_Enable2 = false;
}

void Models::offerTourTap(bool offered) {
    if (offered) {
        Btn_Direction_Move->RunGlow();
    } else {
        Btn_Direction_Move->StopGlow();
    }
    Btn_Direction_Move->isButtonEnabled = offered;
    Img_Direction_Move_Hand->setActive(offered);
}

Vec3 Models::stopPosition(int stop) const {
    // The tour is a circle, so stop 8 gives 8 % 8 = 0 and ends where it began, while stop 3 reads
    // element 3.
    return stop % lastStop == 0 ? defaultDirectionCompassPos : Obj_Direction_Compass[stop]->localPosition();
}

Quat Models::needleAt(int stop) const {
    return stop % lastStop == 0 ? defaultDirectionCompassRot : Obj_Direction_Compass_Pointer[stop]->localRotation();
}

void Models::Set_CompassDirection(DIRECTION_MOVE_IDX idx) {
    playClick();
    // Withdrawn before the movement starts, so a second tap cannot begin another step halfway.
    offerTourTap(false);
    const int stop = static_cast<int>(idx);
    if (stop < 0 || stop > lastStop) return;
    // Stop 3 is followed by 4, and stop 8 by 9 % 9 = 0, which makes the tour ready to start over.
    currentDirectionIdx = static_cast<DIRECTION_MOVE_IDX>((stop + 1) % (lastStop + 1));

    const float duration = stop == 0 ? 1 : 3;
    if (stop == 0) {
        Obj_Direction_Compass[0]->show();
    } else {
        tween::moveLocal(Obj_Direction_Compass[0], stopPosition(stop), duration);
    }
    tween::rotateLocalTo(Obj_Direction_Compass_Pointer[0], needleAt(stop), duration).onComplete([this, stop] {
        playEffect("Sound_EF_Success");
        if (stop == lastStop) return finishTour();
        // The button goes to the next stop before it is offered, so the hint appears where the
        // compass will go.
        Btn_Direction_Move->node().setLocalPosition(stopPosition(stop + 1));
        offerTourTap(true);
    });
}

void Models::finishTour() { show(Obj_Direction_Compass, ui().UI_Mission_CompassResult); }

}  // namespace vq::app::e131001081
