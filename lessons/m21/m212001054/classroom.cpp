/*
 * Leads from the classroom into a molecule view and animates sets of buttons. A gaze on an object
 * marks its label and starts a routine that turns interaction off through the manager's delegate,
 * moves the rig, and swaps the view between a fade out and a fade in. The subclasses supply the
 * molecule and the state that the routine starts. Button sets work apart from this: enabling one
 * plays its entrance, while the shrinking has to be called for.
 */
#include "lessons/m21/m212001054/classroom.h"

#include "lessons/m21/m212001054/manager.h"

namespace vq::app::m212001054 {

using program_kit::FADEKIND;
using program_kit::Frax_PlayerController;

void Frax_LabelCheck::Func_SellectInteraction() {
    image_Label->color = Color(0.5f, 0.5f, 0.5f, 1);
    // A label without a child is only greyed.
    if (image_Label->node().childCount() == 0) return;
    if (const Ref<Text> text = image_Label->node().child(0)->get<Text>()) text->setText(changeStr);
}

void Frax_InteractMaterial::wake() {
    materialChange->Dele_SetInteraction += {this, &Frax_InteractMaterial::Func_SetInteraction};
    myCollider = node().getAllInChildren<Collider>(Inactive::Include);
    // The first colours are taken before a pulse or fade changes the materials; Func_SetGlow puts
    // them back by index, so these lists must keep the materials' order.
    for (const Shared<Material>& each : material_Glow) firstGlowColor.add(each->color());
    for (const Shared<Material>& each : material_Transparent) firstTransParentColor.add(each->color());
}

void Frax_InteractMaterial::Func_SetInteraction(bool _isOn) {
    if (_isOn) {
        for (const Ref<Collider>& each : myCollider) each->setEnabled(true);
        Func_SetGlow(GLOWKIND::On);
        return;
    }
    Func_SetGlow(GLOWKIND::Off);
    for (const Ref<Collider>& each : myCollider) each->setEnabled(false);
}

void Frax_InteractMaterial::Func_SetGlow(GLOWKIND _glowKind) {
    if (_glowKind == GLOWKIND::On) {
        // Raised before the routine starts, as coPulse loops only while it is set.
        isGlowOn = true;
        coGlow = run(coPulse());
        return;
    }
    isGlowOn = false;
    if (coGlow) {
        coGlow.stop();
        // Stopping the routine does not end a tween it has begun, so the tweens are killed before
        // the colours are put back; one still running would overwrite them.
        for (const Shared<Material>& each : material_Glow) tween::kill(each);
    }
    for (int i = 0; i < material_Glow.size(); ++i) material_Glow[i]->setColor(firstGlowColor[i]);
    for (int i = 0; i < material_Transparent.size(); ++i) material_Transparent[i]->setColor(firstTransParentColor[i]);
}

Routine Frax_InteractMaterial::coPulse() {
    while (isGlowOn) {
        for (const Shared<Material>& each : material_Glow) tween::color(each, Color(0, 0, 0, 1), glowTime);
        // Each wait lasts as long as the tweens before it: with a `glowTime` of 1, black comes at
        // 1 s and the first colour again at 2 s.
        co_await realSeconds(glowTime);
        for (int i = 0; i < material_Glow.size(); ++i) tween::color(material_Glow[i], firstGlowColor[i], glowTime);
        co_await realSeconds(glowTime);
    }
}

void Frax_InteractMaterial::Func_TransparentMat(Callback<> _action) {
    for (int i = 0; i < material_Transparent.size(); ++i) {
        const Tween fade = tween::fade(material_Transparent[i], transparentValue, transparentTime);
        // All fades take the same time, so the last one started carries the callback; with no
        // materials it is not called.
        if (i == material_Transparent.size() - 1 && _action) fade.onComplete(_action);
    }
}

void Frax_InteractMaterial::Func_GazeInteraction() {
    labelCheck->Func_SellectInteraction();
    run(Func_StartInteraction());
}

Routine Frax_InteractMaterial::Func_StartInteraction() {
    // Reaches every object subscribed to this manager and switches its colliders off, so that no
    // second object is chosen on the way.
    materialChange->Dele_SetInteraction(false);
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    rig->Func_MovePos(movePos->position());
    co_await realSeconds(rig->fadeTime);
    rig->Func_Fade(FADEKIND::Out);
    // The view is swapped only after this second wait, two `fadeTime` spans after the move began.
    co_await realSeconds(rig->fadeTime);
    Func_ShowMolecule();
    startState();
    materialChange->Func_ChangeMap(false);
    rig->Func_Fade(FADEKIND::In);
}

// The subclasses share one order in `molecularArr`: 0 for solid, 1 for liquid, 2 for air.
// Reordering it would pair a state with another's molecules.
void Frax_InteractionDesk::Func_ShowMolecule() { materialChange->molecularArr[0]->show(); }
void Frax_InteractionDesk::startState() { materialChange->Func_SolidStart(); }

void Frax_InteractionMilk::Func_ShowMolecule() {
    materialChange->molecularArr[1]->show();
    Func_TransparentMat();
}
void Frax_InteractionMilk::startState() { materialChange->Func_LiquidStart(); }

void Frax_InteractionCurtain::Func_ShowMolecule() { materialChange->molecularArr[2]->show(); }
void Frax_InteractionCurtain::startState() { materialChange->Func_AirStart(); }

// Button sets.

void Frax_ButtonEffect::wake() {
    if (buttonArr.empty()) buttonArr = node().children();
    if (buttonKind != BUTTON_EFFECT_KIND::Slide) return;
    for (int i = 0; i < buttonArr.size(); ++i) {
        // Paths are matched to buttons by index, so `movePosArr` needs an entry for each button.
        // They are built here because onEnable reads them.
        pathArr = {node().position(), movePosArr[i]->position()};
        pathVectorList.add(pathArr);
    }
}

void Frax_ButtonEffect::onEnable() {
    // Despite its name, this kind grows its buttons in when enabled; the shrinking waits for its
    // own call.
    if (buttonKind == BUTTON_EFFECT_KIND::Sequential_Disable) return Func_PlayEffect_Sequential_Enable();
    for (int i = 0; i < buttonArr.size(); ++i) {
        buttonArr[i]->setPosition(initPos->position());
        tween::path(buttonArr[i], pathVectorList[i], speed).speedBased().ease(Ease::OutQuart);
    }
}

void Frax_ButtonEffect::Func_PlayEffect_Sequential_Enable() {
    // All buttons go to zero size before the first one grows, so none stands at full size while it
    // waits its turn.
    for (const Ref<Node>& button : buttonArr) {
        button->show();
        button->setLocalScale(Vec3::zero);
    }
    if (node().activeInHierarchy()) run(coEnable());
}

Routine Frax_ButtonEffect::coEnable() {
    for (const Ref<Node>& button : buttonArr) {
        // The starts are 0.05 s apart and the tweens overlap: with a `speed` of 3, the fifth
        // button starts at about 0.2 s and is full at about 3.2 s.
        tween::scale(button, 1, speed).ease(Ease::Linear);
        co_await realSeconds(0.05f);
    }
}

void Frax_ButtonEffect::Func_PlayEffect_Sequential_Disable() { run(coDisable()); }

Routine Frax_ButtonEffect::coDisable() {
    for (const Ref<Node>& button : buttonArr) {
        // The tweens last equally long and so end in the order they began, which lets `num` name
        // the button to hide. With three buttons it runs 0, 1, 2 and returns to 0 for the next
        // run, provided that every tween completes.
        tween::scale(button, 0.2f, speed).ease(Ease::Linear).onComplete({this, [this] {
                                                                             buttonArr[num]->hide();
                                                                             if (++num == buttonArr.size()) num = 0;
                                                                         }});
        co_await realSeconds(0.05f);
    }
}

}  // namespace vq::app::m212001054
