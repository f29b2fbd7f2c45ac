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
    for (const RayHit& hit : Physics::raycastAll(Camera::main()->touchRay(Input::mousePosition()))) {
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
    _originIndex = node().siblingIndex();
}

void PelzoItemDragHandler::onBeginDrag(PointerEvent&) {
    ItemBeginDragged = node();
    node().moveToLastSibling();  // taken up, it lies over the other items, and stays over them where it is let go
    node().get<Image>()->raycastTarget = false;
}

namespace {

/// Where an overlay's rectangle lies on the screen.
Rect screenRect(UiRect& rect) {
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec3& corner : rect.worldCorners()) {
        low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return Rect::between(low, high);
}

/// The controls of the screen's overlays and the places that an item must leave free, where they lie.
List<Rect> controlsBeside(Node& item) {
    List<Rect> places;
    for (const Ref<Selectable>& control : findComponents<Selectable>()) {
        Node& node = control->node();
        const Ref<Canvas> canvas = Canvas::of(node);
        const Ref<UiRect> rect = node.get<UiRect>();
        if (!canvas || canvas->root().mode() != CanvasMode::Overlay || !rect || node.isInside(item)) continue;
        if (!control->isUsable() || CanvasGroup::alphaAt(node) <= 0) continue;
        places.add(screenRect(*rect));
    }
    // A place, with its question mark and caption, unless the item has settled on it as the one that fits: let go
    // there, the item would lie on them.
    const List<Ref<PelzoItemDropPlace>> drops = findComponents<PelzoItemDropPlace>();
    for (const Ref<PelzoItemDropPlace>& place : drops) {
        if (place->Item == &item && (place->node().position() - item.position()).length() < 0.5f) return places;
    }
    for (const Ref<PelzoItemDropPlace>& place : drops) {
        if (!place->node().activeInHierarchy()) continue;
        if (const Ref<UiRect> rect = place->node().get<UiRect>()) places.add(screenRect(*rect));
        for (const Ref<Node> part : place->node().children()) {
            const Ref<UiRect> rect = part->get<UiRect>();
            if (rect && part->activeInHierarchy()) places.add(screenRect(*rect));
        }
    }
    // The other items, which it would hide in part where it lay on them.
    for (const Ref<PelzoItemDragHandler>& other : findComponents<PelzoItemDragHandler>()) {
        Node& node = other->node();
        if (&node == &item || !node.activeInHierarchy()) continue;
        if (const Ref<UiRect> rect = node.get<UiRect>()) places.add(screenRect(*rect));
    }
    return places;
}

}  // namespace

void PelzoItemDragHandler::onDrag(PointerEvent& event) {
    node().setPosition(event.position);
    const Ref<UiRect> rect = node().get<UiRect>();
    if (!rect) return;
    const Rect area = screenRect(*rect);
    // Dropped at an edge, an item would stay half off the screen.
    const Vec2 screen = Screen::size();
    const auto into = [](float from, float to, float size) { return from < 0 ? -from : to > size ? size - to : 0.f; };
    const Vec2 by(into(area.x, area.max().x, screen.x), into(area.y, area.max().y, screen.y));
    if (by != Vec2(0, 0)) node().setPosition(node().position() + Vec3(by.x, by.y, 0));
}

void PelzoItemDragHandler::onEndDrag(PointerEvent&) {
    node().get<Image>()->raycastTarget = true;
    keepClearOfControls();
}

void PelzoItemDragHandler::keepClearOfControls() {
    const Ref<UiRect> rect = node().get<UiRect>();
    if (!rect) return;
    const List<Rect> controls = controlsBeside(node());
    // It stays where it is let go, moved as little as it takes to leave each control that it lies on free for the
    // finger; where no such place is found near, it goes back to where it started.
    const Rect screen = Rect::between(Vec2(0, 0), Screen::size());
    const auto onScreen = [&](const Rect& moved) {
        return moved.x >= screen.x && moved.y >= screen.y && moved.max().x <= screen.max().x &&
               moved.max().y <= screen.max().y;
    };
    const auto coversAny = [&](const Rect& moved) {
        return std::ranges::any_of(controls, [&](const Rect& control) { return moved.overlaps(control); });
    };
    for (int pass = 0; pass < 4; ++pass) {
        const Rect area = screenRect(*rect);
        const Rect* covered = nullptr;
        for (const Rect& control : controls) {
            if (area.overlaps(control)) covered = &control;
        }
        if (!covered) return;
        // The least move off any control that it lies on that leaves all free, else the least off the last one.
        std::optional<Vec2> free, step;
        constexpr float room = 4;  // pixels between them
        for (const Rect& control : controls) {
            if (!area.overlaps(control)) continue;
            for (const Vec2 by : {Vec2(control.max().x - area.x + room, 0), Vec2(control.x - area.max().x - room, 0),
                                  Vec2(0, control.max().y - area.y + room), Vec2(0, control.y - area.max().y - room)}) {
                const Rect moved = Rect::between(area.min() + by, area.max() + by);
                if (!onScreen(moved)) continue;
                if (!coversAny(moved) && (!free || by.length() < free->length())) free = by;
                if (&control == covered && (!step || by.length() < step->length())) step = by;
            }
        }
        if (free) step = free;
        if (!step) break;
        node().setPosition(node().position() + Vec3(step->x, step->y, 0));
    }
    if (!coversAny(screenRect(*rect))) return;
    Reset();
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
    node().setSiblingIndex(_originIndex);
}

}  // namespace vq::app::phase_scene
