/*
 * Moves the knife, the measuring ruler and the drag hint from the pointer and the clock. A press
 * starts Blade's cut, and two timers of a second each then swap the fruit for its pieces and enter
 * its observation state; lifting the finger ends just the blade's trail, not those timers. Ruler
 * waits until RunRuler arms it, takes its grip in onMouseDown, slides in onMouseDrag, and reports
 * through finish when the end is reached.
 */
#include "lessons/e14/e141001083/tools.h"

#include "lessons/e14/e141001083/ui_canvas.h"

namespace vq::app::e141001083 {

void Blade::update() {
    if (Input::mouseDown()) {
        StartCutting();
    } else if (Input::mouseUp() && isCutting) {  // not the release of the press that armed it
        StopCutting();
    }
    // On the frame of the press this already runs, so the blade jumps to the finger at once.
    if (isCutting) UpdateCut();
    // The step is for each frame, not each second: at 60 frames a second the swing takes the value
    // from 0 to about 4.8, which setEffect turns into about 432 degrees.
    if (isKnife) setEffect(effectValue + 0.08f);
}

void Blade::setEffect(float value) {
    effectValue = value;
    for (const Ref<Image> effect : {bladeEffect1, bladeEffect2}) {
        if (effect->material) effect->material->setFloat("_Animation", value);
        effect->node().setLocalEuler({0, 0, value * 90});  // the sparks swing with the knife
    }
}

void Blade::StartCutting() {
    ui().Img_Drag->hide();
    StartKnife();
    isCutting = true;
    // Cloned under the blade, so the trail moves along with it.
    currentBladeTrail = bladeTrailPrefab->clone(node());
    currentBladeTrail->show();
}

void Blade::UpdateCut() {
    const Vec2 pointer = Input::mousePosition();
    // When the pointer has no place on the parent's rectangle, the blade stays where it was.
    if (const auto at = UiRect::of(*node().parent()).screenToWorld(pointer)) rb->node().setPosition(*at);
    logInfo("*** [ UpdateCut ] pos : {0}, mouse : {1}", rb->node().position(), pointer);
}

void Blade::StopCutting() {
    node().hide();
    node().setLocalPosition({0, -486, 0});
    isCutting = false;
    if (!currentBladeTrail) return;
    // Detached from the blade, which is hidden by now, so the trail can stay for two more seconds
    // before it is destroyed.
    currentBladeTrail->setParent({});
    currentBladeTrail->destroyAfter(2);
}

void Blade::StartKnife() {
    isKnife = true;
    Obj_Knife->show();
    startTimer(1, [this] {
        isKnife = false;
        Obj_Knife->hide();
        setEffect(0);
        // Read when the timer fires, not at the press. For `None` there is nothing to swap, and
        // the second timer changes no state.
        const FRUIT_IDX idx = models().CurrentFruitIdx;
        if (const auto fruit = models().objectsOf(idx)) {
            if (idx == FRUIT_IDX::Pear) logInfo("cut Pear : ");
            fruit->whole->hide();
            fruit->pieces->show();
        }
        startTimer(1, [] {
            if (const FruitData* fruit = fruitData(models().CurrentFruitIdx)) changeState(fruit->game);
        });
    });
}

void Ruler::RunRuler(float end, Block_State _state, Callback<> callback) {
    logInfo(" *** RunRuler {0} : {1} : {2}", enumName(_state), end, String(callback ? "Callback" : ""));
    blockState = _state;
    endPoint = end;
    finishListener = callback;
    // The drag holds the other axes at this position, so the ruler must be put in its starting
    // place before it is armed.
    defaultPosition = node().position();
}

Vec3 Ruler::pointerInWorld() const {
    const Vec2 pointer = Input::mousePosition();
    // The pointer has no depth of its own; it borrows the one the ruler had at the press.
    return Camera::main()->screenToWorld({pointer.x, pointer.y, screenSpace.z});
}

void Ruler::onMouseDown() {
    logInfo(" *** RunRuler OnMouseDown " + enumName(blockState));
    if (blockState == Block_State::None) return;
    screenSpace = Camera::main()->worldToScreen(node().position());
    // Keeps the grip: a ruler taken 2 units right of its centre gets an offset of -2 and does not
    // jump to the finger.
    offset = node().position() - pointerInWorld();
}

void Ruler::onMouseDrag() {
    logInfo(" *** RunRuler OnMouseDrag " + enumName(blockState));
    if (blockState == Block_State::None) return;
    const Vec3 current = pointerInWorld() + offset;
    switch (blockState) {
        // The finger moves it along world y, but the end is tested on local x, so this depends on
        // how the parent is turned. Local x has to rise to the end: with an end of 3, a drag to
        // 3.2 is set back to 3.
        case Block_State::Stay: {
            node().setPosition({defaultPosition.x, current.y, defaultPosition.z});
            const Vec3 local = node().localPosition();
            logInfo(" *** RunRuler OnMouseDrag {0} : {1}", local.x, endPoint);
            if (local.x < endPoint) return;
            node().setLocalPosition({endPoint, local.y, local.z});
            // Without a listener the ruler stays armed, and is held at the end on each further
            // drag.
            if (!finishListener) return logInfo("RunRuler finishListener null");
            finish();
            break;
        }
        case Block_State::Stay_Horizontal:
        case Block_State::Move: {
            node().setPosition({current.x, defaultPosition.y, defaultPosition.z});
            const Vec3 local = node().localPosition();
            // Here local y has to fall to the end: with an end of -2, a drag to -1.5 goes on and
            // one to -2.1 is set back to -2.
            if (local.y > endPoint) return;
            node().setLocalPosition({local.x, endPoint, local.z});
            if (finishListener) finish();
            break;
        }
        case Block_State::Move_Result: {
            node().setPosition({current.x, defaultPosition.y, defaultPosition.z});
            const Vec3 local = node().localPosition();
            node().setLocalPosition({local.x, defaultPosition.y, local.z});
            break;
        }
        case Block_State::None: break;
    }
}

void Ruler::finish() {
    // State and listener are cleared before the call, so the listener may arm the ruler again with
    // RunRuler. Clearing them afterwards would wipe out that new run.
    blockState = Block_State::None;
    logInfo("End callBack");
    const Callback<> listener = finishListener;
    finishListener = {};
    listener();
}

void Drag::update() {
    float y = rectTransform->anchoredPosition().y - Speed * Time::delta();
    // Below the minimum it restarts exactly at the maximum; the overshoot is dropped.
    if (y < MinPosition) y = MaxPosition;
    rectTransform->setAnchoredPosition({-75, y});
    logInfo("Drag position : {0}", rectTransform->anchoredPosition());
}

}  // namespace vq::app::e141001083
