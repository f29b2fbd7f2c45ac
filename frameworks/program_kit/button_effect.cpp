/*
 * Moves or scales a group of buttons with tweens when the group is enabled. Waking collects the
 * buttons and, for a slide, works out the paths that enabling then plays, so the paths must exist
 * first. The growing and shrinking effects are routines that start one tween per button with a
 * fixed gap between them.
 */
#include "frameworks/program_kit/button_effect.h"

#include "frameworks/program_kit/kit_copy.h"

namespace vq::app::program_kit {

void Frax_ButtonEffect::wake() {
    if (buttonArr.empty()) {
        for (int index = 0; index < node().childCount(); ++index) buttonArr.add(node().child(index));
    }
    if (buttonKind == BUTTON_EFFECT_KIND::Slide) Func_SetSlide();
}

// Each kind other than Slide grows its buttons here; shrinking happens only when it is called for.
void Frax_ButtonEffect::onEnable() {
    if (buttonKind == BUTTON_EFFECT_KIND::Slide) return Func_PlayEffect_Slide();
    Func_PlayEffect_Sequential_Enable();
}

void Frax_ButtonEffect::Func_SetSlide() {
    // Buttons and targets are paired by index, and those beyond the shorter list get no path. Each
    // path runs from the group's own position to the target, as both stand at this moment.
    for (int index = 0; index < buttonArr.size() && index < movePosArr.size(); ++index) {
        pathArr = {node().position(), movePosArr[index]->position()};
        pathVectorList.add(pathArr);
    }
}

void Frax_ButtonEffect::Func_PlayEffect_Slide() {
    for (int index = 0; index < buttonArr.size() && index < pathVectorList.size(); ++index) {
        const Ref<Node>& button = buttonArr[index];
        if (initPos) button->setPosition(initPos->position());
        const List<Vec3>& path = pathVectorList[index];
        // The length includes the way from the button to the path's first point. A button already
        // there with 6 units to go at speed 3 takes 2 seconds; the floor of 0.01 keeps a zero
        // length from giving a zero duration.
        const float length = distance(button->position(), path[0]) + distance(path[0], path[1]);
        tween::path(button, path, std::max(0.01f, length / speed)).ease(Ease::OutQuart);
    }
}

void Frax_ButtonEffect::Func_PlayEffect_Sequential_Enable() {
    // All buttons are set to zero scale before the routine starts, so those still waiting for
    // their turn don't show at full size.
    for (const Ref<Node>& button : buttonArr) {
        button->show();
        button->setLocalScale(Vec3(0, 0, 0));
    }
    if (node().activeInHierarchy()) run(Co_PlayEffect_Sequential_Enable());
}

Routine Frax_ButtonEffect::Co_PlayEffect_Sequential_Enable() {
    const KitCopy& copy = KitCopy::current();
    for (const Ref<Node>& button : buttonArr) {
        tween::scale(button, copy.buttonShowScale, speed).ease(Ease::Linear);
        co_await realSeconds(copy.buttonGap);
    }
}

void Frax_ButtonEffect::Func_PlayEffect_Sequential_Disable() { run(Co_PlayEffect_Sequential_Disable()); }

Routine Frax_ButtonEffect::Co_PlayEffect_Sequential_Disable() {
    const float gap = KitCopy::current().buttonGap;
    for (const Ref<Node>& button : buttonArr) {
        // The completion doesn't say which button finished. Hiding relies on the tweens having
        // equal durations and starting in list order, so that they also end in that order.
        tween::scale(button, 0.2f, speed).ease(Ease::Linear).onComplete({this, [this] { Func_SequentialDisable(); }});
        co_await realSeconds(gap);
    }
}

void Frax_ButtonEffect::Func_SequentialDisable() {
    if (buttonArr.empty()) return;
    buttonArr[num]->hide();
    // With three buttons the index goes 0, 1, 2 and back to 0, ready for the next run.
    num = (num + 1) % buttonArr.size();
}

}  // namespace vq::app::program_kit
