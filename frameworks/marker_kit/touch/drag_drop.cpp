/*
 * Moves pieces with the pointer or a finger, and decides where they end up. The draggers pick a
 * piece by raycast, move it to the hit point and send it "OnClick" on release; in
 * `DragDropEventRunner_G` this starts the delayed placement check, which goes by the parent the
 * piece has by then. `C_DragDropItem` works apart from these: it leaves the item in place and
 * moves a copy.
 */
#include "frameworks/marker_kit/touch/drag_drop.h"

namespace vq::app::marker_kit {

Routine DragDropEventRunner_G::checkPlacement() {
    co_await seconds(m_delayTime);
    // Tested after the wait, because several clicks can each start a check; once one has placed
    // the piece, the others end here without a second sound or event.
    if (m_isEventRun) co_return;
    m_isEventRun = node().parent() && m_targetObj.contains(node().parent());
    if (!m_isEventRun) node().setParent(m_resetObj);
    // Comes after the parent is settled, so the piece snaps to the origin of its slot or of
    // `m_resetObj`.
    node().setLocalPosition(Vec3::zero);
    if (const auto sound = m_isEventRun ? m_objSound1 : m_objSound2) sound->play();
    if (!m_isEventRun) co_return;
    node().setLocalScale(m_targetScale);
    m_events();
}

void DragDropEventRunner_G::OnDragEnd() {
    for (Ref<Node> slot : m_targetObj) {
        // Both sides are squared: with 50, a slot catches the piece within about 7.07 units. An
        // offset of (5, 4, 0) gives 41 and is caught, while (5, 5, 0) gives 50 and is not.
        if ((slot->position() - node().position()).lengthSquared() < m_distance) return node().setParent(slot);
    }
}

void PieceDragger::enableContainers(bool enabled) {
    for (Ref<DropContainer> container : m_dropContainers) {
        if (container) container->setEnabled(enabled);
    }
}

void DragDropGameRunner_G::update() {
    if (!Input::mouseHeld()) {
        enableContainers(true);
        if (Input::mouseUp() && m_objSelectTarget) m_objSelectTarget->send("OnClick");
        return;
    }
    const RayHit hit = hitUnderPointer(reach);
    if (Input::mouseDown()) {
        m_objSelectTarget = hit && m_objBlock.contains(hit.node) ? hit.node : nullptr;
        // This is the depth of the point that was hit, not of the piece's origin, and it holds for
        // the whole drag.
        c_calcPreZ = hit.point.z;
        if (hit) enableContainers(false);
    }
    // A piece that has been placed is let go, so that the pointer can't pull it out of its slot.
    if (m_objSelectTarget && m_objSelectTarget->get<DragDropEventRunner_G>()->m_isEventRun) m_objSelectTarget = {};
    if (m_objSelectTarget && hit) m_objSelectTarget->setPosition(hit.point.withZ(c_calcPreZ));
}

void MultiTouchDrag_G::update() {
    if (Input::touchCount() < 2) return;
    const Touch finger = Input::touch(0);
    const RayHit hit = Physics::raycast(Camera::main()->touchRay(finger.position), reach);
    if (finger.phase == TouchPhase::Began) {
        m_objSelectTarget = hit && m_objBlock.contains(hit.node) ? hit.node : nullptr;
        if (hit) enableContainers(false);
    } else if (finger.phase == TouchPhase::Ended) {
        enableContainers(true);
        // The piece's index must exist in `m_objPos` too: with three pieces and two entries, the
        // piece at index 2 gets no message.
        if (m_objSelectTarget && m_objPos.hasIndex(m_objBlock.indexOf(m_objSelectTarget)))
            m_objSelectTarget->send("OnClick");
    } else if (m_objSelectTarget && hit) {
        m_objSelectTarget->setPosition(hit.point);
        const Vec3 local = m_objSelectTarget->localPosition();
        // The limit applies in the parent's space, so it can only be set after the world position:
        // a local z of 0.8 becomes 0.5, and 0.2 stays.
        m_objSelectTarget->setLocalPosition(local.withZ(std::min(local.z, m_limitZ)));
    }
}

void C_DragDropItem::update() {
    const auto isUnderPointer = [this](Collider& collider) {
        return hitUnderPointer(10000, m_Camera).node == &collider.node();
    };
    if (Input::mouseDown() && isUnderPointer(*m_colSelect)) {
        // The copy must exist before `followPointer`, which moves it and needs the position stored
        // by `makeCopy`.
        makeCopy();
        followPointer();
        m_eventDragStart();
    } else if (m_objCopy && Input::mouseUp()) {
        std::exchange(m_objCopy, {})->destroy();
        if (isUnderPointer(*m_colTarget)) m_eventDrop();
    } else if (m_objCopy) {
        followPointer();
    }
}

void C_DragDropItem::makeCopy() {
    if (m_objCopy) m_objCopy->destroy();
    m_objCopy = m_colSelect->node().clone(m_colSelect->node().parent());
    for (Ref<Component> each : m_objCopy->getAllInChildren<Component>(Inactive::Include)) {
        // Without its colliders the copy can't catch the ray meant for the target below it, and
        // without this component it doesn't start drags of its own.
        if (each.as<C_DragDropItem>() || each.as<Collider>()) each->destroyComponentNow();
    }
    m_vecOrgPos = m_objCopy->position();
}

void C_DragDropItem::followPointer() {
    // Keeps the copy as deep in the view as the item's distance from the camera.
    const float depth = distance(m_Camera->node().position(), m_vecOrgPos);
    m_objCopy->setPosition(m_Camera->screenToWorld({Input::mousePosition(), depth}));
}

}  // namespace vq::app::marker_kit
