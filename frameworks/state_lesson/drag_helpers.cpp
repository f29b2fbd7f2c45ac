#include "frameworks/state_lesson/drag_helpers.h"

#include "frameworks/state_lesson/object_touch.h"
#include "frameworks/state_lesson/sound_manager.h"

namespace vq::app::state_lesson {

Vec3 pointerInWorld(float depth) { return Camera::main()->screenToWorld(Vec3(Input::mousePosition(), depth)); }

void ObjectMouseMove::wake() {
    objState = Obj_State::None;
    objTransform = node().position();
    arrangement = false;
}

void ObjectMouseMove::setTargets(bool on) {
    for (const Ref<Collider> collider : Colliders) collider->setEnabled(on);
    if (ColliderName) ColliderName->setEnabled(on);
}

void ObjectMouseMove::resize(Vec3 size) {
    if (size != Vec3::zero) node().get<Collider>()->boxSize = size;
}

void ObjectMouseMove::ResetObj() {
    node().setPosition(objTransform);
    arrangement = false;
    objState = Obj_State::None;
}

void ObjectMouseMove::onMouseDown() {
    if (objState == Obj_State::Stop) return;
    logInfo("OnMouseDown");
    if (returnsHome) {
        setTargets(false);
        resize(dragSize);
    }
    offset = node().localPosition() - pointerInWorld(node().position().z);
}

void ObjectMouseMove::onMouseUp() {
    if (!returnsHome || objState == Obj_State::Stop) return;
    setTargets(true);
    objState = Obj_State::Stop;
    releasedAt = Time::now();
}

void ObjectMouseMove::onMouseDrag() {
    if (objState == Obj_State::Stop) return;
    objState = Obj_State::Move;
    node().setLocalPosition(pointerInWorld(node().position().z) + offset);
}

void ObjectMouseMove::onTriggerEnter(Ref<Collider> other) {
    if (!returnsHome) {
        if (other == ColliderName) objState = Obj_State::Stop;
        return;
    }
    if (objState == Obj_State::None) return;
    if (other != ColliderName && std::ranges::find(Colliders, other) != Colliders.end()) {
        node().setPosition(objTransform);
        narrate("Sound_NA_Fail");
        logInfo(other->node().name() + " 비활성화");
    }
    if (other == ColliderName) {
        node().setPosition(objTransform);
        arrangement = true;
        playEffect("Sound_EF_Success");
        logInfo(ColliderName->node().name() + " 활성화");
    }
}

void ObjectMouseMove::update() {
    if (objState == Obj_State::Stay) node().setLocalPosition(node().position() + Vec3::up * blockOffsetY);
    if (!returnsHome || objState != Obj_State::Stop || Time::now() - releasedAt < returnDelay) return;
    node().setPosition(objTransform);
    resize(restSize);
    objState = Obj_State::None;
}

void ObjectDrag::update() {
    if (!IsObjectDrag) {
        isMouseDragging = false;
        return;
    }
    if (Input::mouseDown()) {
        getTarget = castPointerRay().node;
        logInfo("*** [ DragObject ] target : " + (getTarget ? getTarget->name() : String()));
        if (getTarget != &node()) return;
        isMouseDragging = true;
        positionOfScreen = Camera::main()->worldToScreen(node().position());
    }
    if (Input::mouseUp()) isMouseDragging = false;
    if (!isMouseDragging) return;

    onDragged();
    const Vec3 pointer = pointerInWorld(positionOfScreen.z);
    const Vec3 position(xFlag ? pointer.x : defaultValue.x, yFlag ? pointer.y : defaultValue.y, defaultValue.z);
    node().setPosition(xFlag || yFlag ? position : Vec3::zero);
}

void ObjectLinkToParent::wake() {
    defaultPos = node().position();
    defaultDistance = distance(defaultPos, Obj_LinkChild->position());
}

void ObjectLinkToParent::update() {
    constexpr float slack = 0.5f;
    const float now = distance(node().position(), Obj_LinkChild->position());
    if (now > defaultDistance + slack) {
        isRestorePos = true;
        onLinkBroken();
    }
    if (!isRestorePos) return;
    isRestorePos = false;
    logInfo("ObjectLinkToParent : {0}, now : {1}", defaultDistance, now);
    node().setPosition(defaultPos);
}

void TintedDrag::wake() {
    originColor = Obj_Render->get<Renderer>()->material()->color();
    isDrag = false;
}

void TintedDrag::SetDragEnable(bool isEnabled) {
    isDrag = isEnabled;
    if (!isDrag) tint(originColor);
}

void ObjectDrag_Move::onMouseDown() {
    if (!isDrag) return;
    logInfo("OnMouseDown");
    offset = node().localPosition() - pointerInWorld(pointerDepth);
    isMove = true;
}

void ObjectDrag_Move::onMouseDrag() {
    if (!isDrag || !isMove) return;
    tint(Color::cyan);
    node().setLocalPosition(node().localPosition().withZ((pointerInWorld(pointerDepth) + offset).y + 3));
    logInfo("OnMouseDrag");
}

void ObjectDrag_Move::onMouseUp() {
    isMove = false;
    tint(originColor);
}

void ObjectDrag_Rotate::onMouseDown() {
    if (isDrag) logInfo("OnMouseDown");
}

void ObjectDrag_Rotate::onMouseDrag() {
    if (!isDrag) return;
    tint(Color::cyan);
    logInfo("OnMouseDrag");
}

void ObjectDrag_Rotate::onMouseUp() {
    if (isDrag) tint(originColor);
}

}  // namespace vq::app::state_lesson
