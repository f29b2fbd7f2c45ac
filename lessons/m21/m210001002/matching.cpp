/*
 * Runs a matching exercise in which a picked-up piece is dropped on a slot that accepts or rejects
 * it, and an event fires once the slots are matched. MoveActive(true) hands the piece to its slots
 * as m_srcTarget and switches their colliders on, which lets a slot's OnClick judge it. Other
 * components turn the model by the camera's roll, move name tags aside and sync camera position
 * and rotation.
 */
#include "lessons/m21/m210001002/matching.h"

namespace vq::app::m210001002 {

namespace {

void setBoxCollider(Node& node, bool enabled) {
    if (const Ref<Collider> collider = node.get<Collider>()) collider->setEnabled(enabled);
}

}  // namespace

void SelectQuiz_m210001002::onEnable() {
    m_bSuccess = false;
    setBoxCollider(node(), false);
}

void SelectQuiz_m210001002::OnClick() {
    if (!m_srcTarget) return;
    MoveToQuiz_m210001002& piece = *m_srcTarget;
    if (m_objSelect == Ref<Node>(&piece.node())) {
        m_bSuccess = true;
        m_srcSound->play();
        piece.MoveActive(false);
        // Must follow MoveActive(false), which calls InitPos on a selected piece and would undo
        // this placement.
        piece.node().setPosition(node().position());
        setBoxCollider(piece.node(), false);
        setBoxCollider(node(), false);
    } else {
        piece.MoveActive(false);
        piece.InitPos();
        piece.m_srcSound->play();
    }
}

void MoveToQuiz_m210001002::onEnable() {
    setBoxCollider(node(), true);
    InitPos();
}

void MoveToQuiz_m210001002::MoveActive(bool bValue) {
    // Acting only on a change keeps a repeated call from firing the events again.
    if (bValue != m_bSelect) {
        if (bValue) {
            m_eventDragStart();
            for (Ref<SelectQuiz_m210001002> slot : m_srcSelectQuiz) {
                if (!slot) continue;
                slot->m_srcTarget = this;
                setBoxCollider(slot->node(), true);
            }
        } else {
            m_eventDrop();
            InitPos();
            for (Ref<SelectQuiz_m210001002> slot : m_srcSelectQuiz)
                if (slot) setBoxCollider(slot->node(), false);
        }
    }
    m_bSelect = bValue;
}

void QuizSuccess_m210001002::update() {
    if (m_bActive) return;
    // Null entries are skipped, so an empty list counts as solved.
    for (Ref<SelectQuiz_m210001002> slot : m_srcQuiz)
        if (slot && !slot->m_bSuccess) return;
    m_eventSuccess();
    m_bActive = true;
}

void CameraRotate_m210001002::update() {
    Node& model = *m_objTarget;
    if (m_bActive) {
        const float roll = m_objCamera->localEuler().z;
        Vec3 angles = model.localEuler();
        // Rolls within 15 degrees of level leave the model still. At 330 it turns 20 degrees a
        // second: 2 seconds give -40, and the limit of 90 takes 4.5.
        if (roll > 180 && roll < 345) {
            angles.y -= 20 * Time::delta();
            model.setLocalEuler(angles);
            const float y = model.localEuler().y;
            logInfo("{0}", y);
            // A turn of -91 reads back as 269 and is pulled to -90.
            if (y > 180 && y < 270) model.setLocalEuler({0, -90, 0});
        } else if (roll > 15 && roll <= 180) {
            angles.y += 20 * Time::delta();
            model.setLocalEuler(angles);
            const float y = model.localEuler().y;
            if (y > 90 && y < 180) model.setLocalEuler({0, 90, 0});
        }
        return;
    }
    // Capped at 1 so that a frame of 0.5 seconds, giving 1.5, lands on zero instead of
    // overshooting.
    const float share = std::min(3 * Time::delta(), 1.0f);
    model.setLocalEuler(lerp(model.localEuler(), Vec3(), share));
}

// Past a turn of 30 degrees the name stands beside its part, no longer over it, and its pointer would point at the air.
void TagAside_m210001002::lateUpdate() {
    // Starting from rest each frame keeps the offsets from adding up.
    node().setLocalPosition(rest);
    const bool placed = m_srcSlot && m_srcSlot->m_bSuccess;
    const float aside = placed ? std::abs(std::sin(toRadians(m_objModel->localEuler().y))) : 0;
    // The name of a part behind the model's middle comes forward to it, and every name stands before its part, so that
    // its own part seen from the side, and the tree on the land, do not stand before it.
    const Vec3 ahead = m_objCamera->forward();
    // A tag 0.4 behind the middle with m_fBefore 0.1 gives 0.5, of which a 30 degree turn applies
    // half, 0.25.
    const float behind = std::max(0.0f, dot(node().position() - m_objModel->position(), ahead)) + m_fBefore;
    node().setPosition(node().position() + (m_objCamera->right() * (m_fSide * m_fReach) - ahead * behind) * aside);
    for (const char* pointer : {"Stem", "Dot"}) {
        if (const Ref<Node> part = node().find(pointer)) aside < 0.5f ? part->show() : part->hide();
    }
}

void SyncCameraPos_m210001002::lateUpdate() {
    m_fDeltaTime += Time::delta();
    // Following starts after 3 seconds and keeps the camera's own height.
    if (m_fDeltaTime <= 3) return;
    const Vec3 over = m_objSync->position();
    m_objCamera->setPosition({over.x, m_objCamera->position().y, over.z});
}

void SyncCameraRotate_m210001002::update() {
    m_fDeltaTime += Time::delta();
    // Following stops after 10 seconds, as nothing here resets the timer.
    if (m_fDeltaTime >= 10) return;
    const float share = std::min(3 * Time::delta(), 1.0f);
    m_objCamera->setRotation(slerp(m_objCamera->rotation(), m_objSync->rotation(), share));
}

}  // namespace vq::app::m210001002
