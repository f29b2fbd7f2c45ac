/*
 * Carries an element from the panel to a slot of the model and judges it there. Picking an element
 * up writes its number to the shared selector; dropping it on a slot leaves a copy there, then
 * compares that number with the slot's own. The check button reads those copies to tell filled
 * slots from empty ones, but takes success from the marks alone.
 */
#include "lessons/m22/m220001024/element_placement.h"

namespace vq::app::m220001024 {

void CheckElement_m220001024::OnClick() {
    if (m_srcSelect && iValue == m_srcSelect->m_iSelect) {
        eventsSuccess();
    } else {
        eventsFailed();
    }
}

void CheckElement_m220001024::removeCopy() {
    if (m_objCopy) m_objCopy->destroy();
    m_objCopy = nullptr;
}

void CheckElement_m220001024::place(const Node& element) {
    removeCopy();
    Node& slot = node();
    m_objCopy = element.clone(&slot);
    m_objCopy->setPosition(slot.position());
    m_objCopy->setLocalEuler(slot.localEuler());
    m_objCopy->setLocalScale(slot.localScale());
    // Left on, this collider could catch the ray of a later drop meant for the slot.
    if (const Ref<Collider> collider = m_objCopy->get<Collider>()) collider->setEnabled(false);
    // The model's camera sees the default layer only.
    m_objCopy->setLayer(0);
    for (Ref<MeshRenderer> mesh : m_objCopy->getAllInChildren<MeshRenderer>(Inactive::Include))
        mesh->node().setLayer(0);
}

void SelectElementUI_m220001024::followPointer() {
    // Keeping the element's present depth makes the drag run in a plane parallel to the screen.
    const float depth = m_Camera->worldToScreen(m_objMove->position()).z;
    const Vec2 pointer = Input::mousePosition();
    m_objMove->setPosition(m_Camera->screenToWorld(Vec3(pointer.x, pointer.y, depth)));
}

void SelectElementUI_m220001024::setCollidersEnabled(bool enabled) {
    for (Ref<Collider> collider : m_srcCollider) {
        if (collider) collider->setEnabled(enabled);
    }
}

void SelectElementUI_m220001024::update() {
    if (Input::mouseDown()) {
        const RayHit hit = hitUnderPointer(10000, m_Camera);
        if (hit && Ref<Node>(hit.collider->node()) == m_objMove) {
            m_srcSelect->Select(m_iSelect);
            m_bSelect = true;
            followPointer();
            setCollidersEnabled(false);
        }
    }
    // drop() clears m_bSelect, so the next line cannot pull the returned element back to the
    // pointer.
    if (Input::mouseUp() && m_bSelect) drop();
    if (m_bSelect) followPointer();
}

void SelectElementUI_m220001024::drop() {
    m_bSelect = false;
    m_objMove->setLocalPosition(Vec3());
    // The colliders in m_srcCollider are still off here, so they cannot block this ray.
    const RayHit hit = hitUnderPointer(10000, m_3DCamera);
    if (hit) {
        if (const Ref<CheckElement_m220001024> slot = hit.collider->node().get<CheckElement_m220001024>()) {
            slot->place(*m_objMove);
            if (m_srcSound) m_srcSound->play();
            slot->OnClick();
        }
    }
    setCollidersEnabled(true);
}

bool CheckElementActive_m220001024::showEmptySlots() {
    bool allFilled = true;
    for (Ref<CheckElement_m220001024> slot : m_srcCheck) {
        if (!slot) continue;
        const bool filled = bool(slot->m_objCopy);
        if (const Ref<MeshRenderer> mesh = slot->node().get<MeshRenderer>()) mesh->setEnabled(!filled);
        allFilled = allFilled && filled;
    }
    return allFilled;
}

void CheckElementActive_m220001024::OnClick() {
    bool allMarked = true;
    for (Ref<Node> mark : m_objCheck) {
        if (mark && !mark->active()) allMarked = false;
    }
    // Needed even when all marks show, since it also updates the slots' shapes. With two of three
    // slots filled and a mark missing, neither event fires.
    const bool allFilled = showEmptySlots();
    if (allMarked) {
        m_eventSuccess();
    } else if (allFilled) {
        m_eventFailed();
    }
}

}  // namespace vq::app::m220001024
