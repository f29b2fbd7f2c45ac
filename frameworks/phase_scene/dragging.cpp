#include "frameworks/phase_scene/dragging.h"

#include "frameworks/phase_scene/pelzo_scene.h"

namespace vq::app::phase_scene {

void PelzoSceneScience13_Collins::wake() {
    targetname = target->name();
    CollinsTag = target->get<PelzoObjectTag>()->IntType;
    piece_ = mode == eMode::This_Object ? Ref<Node>(node()) : node().parent();
    originPos = piece_->localPosition();
}

bool PelzoSceneScience13_Collins::isTarget(Ref<Collider> other) const {
    const Ref<PelzoObjectTag> tag = other->node().get<PelzoObjectTag>();
    return tag && tag->IntType == CollinsTag;
}

void PelzoSceneScience13_Collins::onTriggerStay(Ref<Collider> other) {
    if (!isTarget(other)) return;
    equalsIgnoringCase(other->node().name(), targetname) ? PlayTriggerStay(other) : StopTriggerStay();
}

void PelzoSceneScience13_Collins::onTriggerExit(Ref<Collider> other) {
    if (!isTarget(other)) return;
    bTrigger = false;
    Check->show();
}

void PelzoSceneScience13_Collins::PlayTriggerStay(Ref<Collider> other) {
    piece_->setLocalPosition(other->node().localPosition());
    if (colmode == eCollinsMode::Col_Trigger) Check->hide();
    bTrigger = true;
}

void PelzoSceneScience13_Collins::StopTriggerStay() {
    piece_->setLocalPosition(originPos);
    bTrigger = false;
}

void PelzoSceneScience13_Collins::Check_Active() {
    if (bTrigger) Check->hide();
}

RayHit PelzoDraggableObject::pointerHitOn(Ref<Collider> collider) {
    for (const RayHit& hit : Physics::raycastAll(Camera::main()->screenRay(Input::mousePosition()))) {
        if (hit.collider == collider) return hit;
    }
    return {};
}

void PelzoDraggableObject::onMouseDown() {
    isDrag = true;
    DragStartPos = Input::mousePosition();
    origin_obj_pos = node().localPosition();
    if (Rotator) Rotator->setEnabled(false);
    if (const RayHit hit = pointerHitOn(Plate)) offset = node().position() - hit.point;
}

void PelzoDraggableObject::onMouseDrag() {
    const RayHit hit = pointerHitOn(Plate);
    if (!hit || State == DragState::NotDrag) return;
    node().setPosition(hit.point + offset);
    const Vec3 local = node().localPosition();
    node().setLocalPosition(local.withY(State == DragState::DragStart ? YOffset : local.y + YOffset));
}

void PelzoDraggableObject::onMouseUp() {
    isDrag = false;
    checkDrop();
    if (!Plate) return;
    if (Rotator) Rotator->setEnabled(true);
    if (!SnapTarget) return;
    if (pointerHitOn(SnapTarget)) {
        node().setPosition(SnapTarget->node().position());
    } else {
        node().setLocalPosition(origin_obj_pos);
    }
}

void PelzoItemDragHandler::wake() {
    _originParent = node().parent();
    _originPosition = node().localPosition();
}

void PelzoItemDragHandler::onBeginDrag(PointerEvent&) {
    ItemBeginDragged = node();
    node().get<Image>()->raycastTarget = false;
}

void PelzoItemDragHandler::onDrag(PointerEvent& event) {
    node().setPosition(event.position);
    const Ref<UiRect> rect = node().get<UiRect>();
    if (!rect) return;
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec3& corner : rect->worldCorners()) {
        low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    // Dropped at an edge, an item would stay half off the screen.
    const Vec2 screen = Screen::size();
    const auto into = [](float from, float to, float size) { return from < 0 ? -from : to > size ? size - to : 0.f; };
    const Vec2 by(into(low.x, high.x, screen.x), into(low.y, high.y, screen.y));
    if (by != Vec2(0, 0)) node().setPosition(node().position() + Vec3(by.x, by.y, 0));
}

void PelzoItemDropPlace::onDrop(PointerEvent&) {
    if (!Item || PelzoItemDragHandler::ItemBeginDragged != Item) return;
    Item->setPosition(node().position());
    if (Check) Check->hide();
}

void PelzoItemDragHandler::Reset() {
    if (!_originParent) return;
    node().setParent(_originParent);
    node().setLocalPosition(_originPosition);
}

}  // namespace vq::app::phase_scene
