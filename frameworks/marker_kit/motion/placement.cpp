/*
 * Places nodes by other nodes: under a new parent, facing a camera, over a point of the 3D world,
 * or gliding to one of several goals. The screen label does two things per frame: it moves to its
 * target's point, then hides itself if it would leave the screen or cover a usable control there.
 */
#include "frameworks/marker_kit/motion/placement.h"

#include <algorithm>
#include <array>

namespace vq::app::marker_kit {

void SetParentTarget::Run() {
    node().setParent(target);
    if (setPositionZero) {
        node().setPosition(Vec3::zero);
        node().setRotation(Quat::identity);
    }
    if (setScaleOne) node().setLocalScale(Vec3::one);
}

void SetParent_G::ParentChangeWithTransformChange() {
    if (!m_targetParent) m_targetParent = Camera::main()->node();
    if (!m_sourceSon) m_sourceSon = node();
    m_sourceSon->setParent(m_targetParent);
    // The pose is local, so it is set after the new parent, against which it counts.
    m_sourceSon->setLocalPosition(m_vec3Pos);
    m_sourceSon->setLocalEuler(m_vec3Rotate);
    m_sourceSon->setLocalScale(m_vec3Scale);
}

void LookAt_G::start() {
    if (!m_targetCam) m_targetCam = Camera::main()->node();
    if (!m_sourcedObj) m_sourcedObj = node();
}

void LookAt_G::update() {
    // The direction runs from the camera to the node, so the forward axis points away from the
    // camera.
    Quat look = Quat::lookRotation(node().position() - m_targetCam->position(), Vec3::forward);
    // Keeps the turn about one axis only. With `Y_Look`, (0.5, 0.5, 0.5, 0.5) becomes (0, 0.5, 0,
    // 0.5), which is no longer of unit length; normalising makes it a quarter turn about y.
    if (m_lookIndexState != bState::X_Look) look.x = 0;
    if (m_lookIndexState != bState::Y_Look) look.y = 0;
    if (m_lookIndexState != bState::Z_Look) look.z = 0;
    m_sourcedObj->setRotation(slerp(m_sourcedObj->rotation(), look.normalized(), Time::delta() * 8));
}

void UIPositionAt3DTarget_O::SetPosition() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !Target3D) return;
    const Vec2 point = camera->worldToScreen(Target3D->position()).xy();
    if (UICamera) {
        // Reuses the node's own depth before `UICamera`, so it moves across the view but keeps its
        // distance.
        node().setPosition(UICamera->screenToWorld({point, UICamera->worldToScreen(node().position()).z}));
    } else {
        node().setPosition(point);
    }
}

namespace {

// A node counts as lying within itself.
bool lies(const Node* node, const Node& within) {
    for (; node; node = node->parent().pointer())
        if (node == &within) return true;
    return false;
}

/// Where a rectangle of the node's own space spans the screen, through the camera that draws it, or as it is on an
/// overlay canvas.
Rect screenArea(Node& node, Rect rect, const Ref<Camera>& camera) {
    const Mat4& toWorld = node.worldMatrix();
    std::array<Vec3, 4> corners;
    for (int index = 0; index < 4; ++index) {
        // Bit 0 of the index picks the side in x and bit 1 that in y, so index 2 is (x, y +
        // height).
        const Vec3 corner(rect.x + (index & 1) * rect.width, rect.y + (index >> 1) * rect.height, 0);
        corners[index] = toWorld.transformPoint(corner);
        if (camera) corners[index] = camera->worldToScreen(corners[index]);
    }
    Vec2 low = corners[0].xy(), high = low;
    // A turned rectangle can have its extremes at any corner, so all four are compared.
    for (const Vec3& corner : corners) {
        low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return Rect::between(low, high);
}

Rect screenArea(Node& node, const Ref<Camera>& camera) { return screenArea(node, UiRect::of(node).rect(), camera); }

}  // namespace

void UIPositionAt3DTarget_O::update() {
    if (!beUpdate) return;
    // Comes first, because the check after it measures the node where it stands now.
    SetPosition();
    keepOffControls();
}

void UIPositionAt3DTarget_O::keepOffControls() {
    const Ref<Canvas> canvas = Canvas::of(node());
    if (!canvas) return;
    const Rect area = screenArea(node(), UICamera);
    // Wholly on the screen, with the soft shadow that its picture casts round it.
    const Ref<Graphic> picture = node().get<Graphic>();
    const Rect painted = picture ? screenArea(node(), picture->reach(UiRect::of(node()).rect()), UICamera) : area;
    // The overlap equals the painted area only if no part of that sticks out of the canvas.
    bool clear = screenArea(canvas->root().node(), UICamera).intersection(painted) == painted;
    for (const Ref<Selectable>& control : canvas->root().node().getAllInChildren<Selectable>()) {
        if (!clear) break;
        Node& other = control->node();
        // Controls inside the node, or around it, overlap it by nature and would keep it hidden
        // for good.
        if (lies(&other, node()) || lies(&node(), other) || !control->isUsable()) continue;
        // Measured without the shadow, which may fall on a control. Edges that merely touch give
        // no width or height and do not count.
        const Rect both = screenArea(other, UICamera).intersection(area);
        if (both.width > 0 && both.height > 0) {
            clear = false;
            break;
        }
    }
    Ref<CanvasGroup> group = node().get<CanvasGroup>();
    if (!group) {
        // A group is added only once there is something to hide.
        if (clear) return;
        group = node().add<CanvasGroup>();
    }
    // Hidden by alpha rather than by deactivating the node, whose updates would then stop, so that
    // it could not show itself again.
    group->setAlpha(clear ? 1 : 0);
    group->interactable = group->blocksRaycasts = clear;
}

void TranslateMoveObj_G::update() {
    if (!isMove) return;
    // Read anew in each frame, so a goal that moves is followed.
    const Vec3 goal = m_posSet[m_index]->position();
    m_targetObj->setPosition(lerp(m_targetObj->position(), goal, moveFloat));
    isMove = m_targetObj->position().length() != goal.length();
}

}  // namespace vq::app::marker_kit
