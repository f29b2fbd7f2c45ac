/*
 * Moves scene objects with the pointer and handles what follows a release, a contact or a broken
 * link. `ObjectMouseMove` is steered by `objState`: dragging sets `Move`, `Stop` refuses the
 * pointer, and `None` marks a piece at rest. `ObjectDrag` polls the pointer itself, while the
 * tinted drags answer mouse events only as `SetDragEnable` allows.
 */
#include "frameworks/state_lesson/drag_helpers.h"

#include "frameworks/state_lesson/object_touch.h"
#include "frameworks/state_lesson/sound_manager.h"

namespace vq::app::state_lesson {

Vec3 pointerInWorld(float depth) { return Camera::main()->screenToWorld(Vec3(Input::mousePosition(), depth)); }

void ObjectMouseMove::wake() {
    // A collider field that the scene leaves out takes the piece's own collider, which is no target.
    for (Ref<Collider>* field : {&ColliderName, &XCollider, &YCollider}) {
        if (*field && &(*field)->node() == &node()) *field = {};
    }
    objState = Obj_State::None;
    objTransform = node().position();
    arrangement = false;
}

void ObjectMouseMove::setTargets(bool on) {
    for (const Ref<Collider> collider : Colliders) collider->setEnabled(on);
    for (const Ref<Collider>& collider : {ColliderName, XCollider, YCollider}) {
        if (collider) collider->setEnabled(on);
    }
}

void ObjectMouseMove::resize(Vec3 size) {
    // A size left at zero keeps the collider's present box.
    if (size != Vec3::zero) node().get<Collider>()->boxSize = size;
}

void ObjectMouseMove::ResetObj() {
    node().setPosition(objTransform);
    arrangement = false;
    objState = Obj_State::None;
    if (judgesAtRelease && ColliderName) ColliderName->node().show();
}

void ObjectMouseMove::onMouseDown() {
    if (objState == Obj_State::Stop) return;
    logInfo("OnMouseDown");
    // The targets are off during the drag and come back at release, so a piece is judged where it
    // is dropped and not by what it crosses on the way.
    if (judges()) {
        setTargets(false);
        resize(dragSize);
    }
    // Keeps the gap between piece and pointer, so that the piece does not jump to the pointer when
    // the drag starts.
    offset = node().localPosition() - pointerInWorld(node().position().z);
}

void ObjectMouseMove::onMouseUp() {
    if (!judges() || objState == Obj_State::Stop) return;
    setTargets(true);
    if (!returnsHome) return;
    objState = Obj_State::Stop;
    // Starts the wait that `update` ends. Until then `Stop` blocks a new drag, yet
    // `onTriggerEnter` can still judge the drop; once the state is `None` again, contacts are
    // ignored.
    releasedAt = Time::now();
}

void ObjectMouseMove::onMouseDrag() {
    if (objState == Obj_State::Stop) return;
    objState = Obj_State::Move;
    node().setLocalPosition(pointerInWorld(node().position().z) + offset);
}

void ObjectMouseMove::onTriggerEnter(Ref<Collider> other) {
    if (!judges()) {
        if (other == ColliderName) objState = Obj_State::Stop;
        return;
    }
    if (objState == Obj_State::None) return;
    // The right target may also be listed in `Colliders`, so it is ruled out before a contact
    // counts as a miss.
    if (other != ColliderName && std::ranges::find(Colliders, other) != Colliders.end()) {
        node().setPosition(objTransform);
        narrate("Sound_NA_Fail");
        logInfo(other->node().name() + " 비활성화");
    }
    if (other == ColliderName) {
        arrangement = true;
        if (returnsHome) {
            node().setPosition(objTransform);
            playEffect("Sound_EF_Success");
            logInfo(ColliderName->node().name() + " 활성화");
        }
    }
    // Read after the moves home above, so a snap starts from where the piece now stands.
    const Vec3 at = node().position();
    if (other == XCollider) node().setPosition(Vec3(snapX, at.y, at.z));
    if (other == YCollider) node().setPosition(Vec3(at.x, snapY, at.z));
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
        // The depth at the press is kept for the whole drag, since a screen point alone does not
        // fix a point in the world.
        positionOfScreen = Camera::main()->worldToScreen(node().position());
    }
    if (Input::mouseUp()) isMouseDragging = false;
    if (!isMouseDragging) return;

    onDragged();
    const Vec3 pointer = pointerInWorld(positionOfScreen.z);
    // An axis without its flag stays at its default: with only `xFlag`, a pointer at (3, 5) and
    // defaults (0, 1, 2) give (3, 1, 2).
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
    // Only moving apart breaks the link: objects that woke 2 apart part beyond 2.5, and coming
    // closer does nothing.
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
    // Restored here because `ObjectDrag_Rotate::onMouseUp` leaves the tint alone once dragging is
    // disabled.
    if (!isDrag) tint(originColor);
}

void ObjectDrag_Move::onMouseDown() {
    if (!isDrag) return;
    logInfo("OnMouseDown");
    offset = node().localPosition() - pointerInWorld(pointerDepth);
    isMove = true;
}

void ObjectDrag_Move::onMouseDrag() {
    // `isMove` demands a press made while dragging was allowed, so enabling it under a held button
    // cannot use an old `offset`.
    if (!isDrag || !isMove) return;
    tint(Color::cyan);
    // The pointer's height drives local z, while x and y stay. Pressed at local y 1 and raised by
    // 0.5, the object goes to z 1 + 0.5 + 3 = 4.5.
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
