/*
 * Turns, places or scales nodes by where the camera is and where it looks. Some face the camera or
 * copy its rotation, others carry the node round it, and the last one enlarges a caption with
 * distance. mainCameraNode asks for the main camera at each call, so callers that ask every frame
 * pick up a change of camera; without a camera nothing is moved. Components that keep home_ work
 * out each pose from that first one, not from the last result, so turns do not add up.
 */
#include "common/camera/camera_facing.h"

#include <algorithm>
#include <cmath>

namespace vq::app {

namespace {

Ref<Node> mainCameraNode() {
    const Ref<Camera> camera = Camera::main();
    return camera ? &camera->node() : nullptr;
}

}  // namespace

void CameraBillboard::update() {
    const Ref<Node> camera = mainCameraNode();
    if (!camera) return;
    // Each factor scales one angle: with 0, 1, 0 a camera at angles 20, 90, 0 gives 0, 90, 0, so
    // the node turns but stays upright.
    const Vec3 kept(BillboardX, BillboardY, BillboardZ);
    if (LookAtInverse) {
        const Quat view = camera->rotation();
        const Vec3 target = -node().position() + view * Vec3::forward;
        node().setEuler(Quat::lookRotation(target - node().position(), view * Vec3::up).eulerAngles() * kept);
    } else {
        node().setEuler(camera->euler() * kept);
    }
    // Back to the start first, or the offset would add up from frame to frame.
    node().setLocalPosition(localStartPosition);
    node().translate(Vec3::forward * OffsetToCamera);
}

void FacingCamera::start() {
    if (!facedCamera && !followsMainCamera) facedCamera = mainCameraNode();
    if (step == Step::OnceAtStart) Face();
}

void FacingCamera::Face() {
    const Ref<Node> camera = facedCamera || !followsMainCamera ? facedCamera : mainCameraNode();
    if (!camera) return;
    if (turnsBeyond > 0) {
        if (!home_) home_ = node().localRotation();
        // The angle is measured from the home rotation, not from the last turn. With turnsBeyond
        // 60, a camera 40 degrees off leaves the node at home, and one 70 degrees off turns it.
        node().setLocalRotation(*home_);
        const Vec3 readable = turnedAround ? -node().forward() : node().forward();
        if (angleBetween(readable, camera->position() - node().position()) <= turnsBeyond) return;
    }
    switch (turn) {
        case Turn::PointsAtIt: node().lookAt(camera->position()); break;
        case Turn::TurnsLikeIt: node().setRotation(camera->rotation()); break;
        case Turn::TurnsLikeItLocally: node().setLocalRotation(camera->localRotation()); break;
    }
    if (turnedAround) node().rotate(Vec3::up, 180);
}

Ref<Collider> DialogController::box() const {
    for (const Ref<Collider>& collider : node().getAll<Collider>()) {
        if (collider->kind == decltype(collider->kind)::Box) return collider;
    }
    return {};
}

void DialogController::onEnable() {
    if (!box()) node().add<Collider>()->isTrigger = true;
    run(Dialog_Follow(&node()));
}

void DialogController::onDisable() {
    // The box goes whether onEnable added it or the node had it before.
    if (box()) box()->destroyComponent();
}

Routine DialogController::Dialog_Follow(Ref<Node> npcDialog) {
    while (npcDialog && npcDialog->active()) {
        const List<Ref<Node>> above = npcDialog->ancestors();
        const bool isIn360 = above.hasIndex(1) && above[1]->name() == "360Object";
        const Ref<Node> camera = isIn360 ? above[1]->find("Camera") : mainCameraNode();
        if (camera) npcDialog->setRotation(camera->rotation());
        co_await endOfFrame();
    }
}

void FollowCamera::update() {
    const Ref<Node> camera = cameraToFollow ? Ref<Node>(&cameraToFollow->node()) : mainCameraNode();
    if (!camera) return;
    // A product with the world's up is level, so looking up or down does not change the distance
    // ahead: from the origin, facing z, distances of 2 ahead and 1 above give (0, 1, 2).
    const Vec3 ahead = cross(camera->right(), Vec3::up);
    const Vec3 above = cross(ahead, camera->right());
    node().setPosition(camera->position() + ahead * distanceZ + above * distanceY);
    node().setRotation(camera->rotation());
}

void ComesIntoView::lateUpdate() {
    const Ref<Node> camera = mainCameraNode();
    if (!std::exchange(isDue_, false) || !camera) return;
    // A rectangle is laid out where the scene put it before that place is kept.
    if (const Ref<UiRect> rect = node().get<UiRect>(); rect && !home_) rect->rect();
    if (!home_) home_ = std::pair(node().localPosition(), node().localRotation());
    const Vec3 ahead = camera->forward();
    if (std::abs(ahead.x) + std::abs(ahead.z) < 1e-4f) return;  // straight up or down: no heading
    // Straight ahead is the way its parent faces, which may have turned or moved since: the world's forward at the
    // scene's root.
    const Ref<Node> parent = node().parent();
    const Vec3 front = parent ? parent->forward() : Vec3::forward;
    const float heading = std::abs(front.x) + std::abs(front.z) < 1e-4f ? 0 : std::atan2(front.x, front.z);
    // Headings run from z towards x: a look along x is 90 degrees, so with a parent facing z and
    // the camera at the origin, a node goes from (0, 0, 2) to (2, 0, 0).
    Quat turn = Quat::angleAxis((std::atan2(ahead.x, ahead.z) - heading) * 180 / float(M_PI), Vec3::up);
    if (tilts) {
        // The look's pitch above the parent's level, about the turned right hand.
        const Vec3 look = parent ? parent->toLocalDirection(ahead) : ahead;
        const float pitch = std::asin(std::clamp(look.y / look.length(), -1.f, 1.f)) * 180 / float(M_PI);
        const Vec3 right = turn * (parent ? parent->right() : Vec3::right);
        turn = Quat::angleAxis(-pitch, right) * turn;
    }
    const Vec3 place = parent ? parent->toWorldPoint(home_->first) : home_->first;
    const Quat facing = parent ? parent->rotation() * home_->second : home_->second;
    const Vec3 centre = camera->position();
    node().setPosition(centre + turn * (place - centre));
    node().setRotation(turn * facing);
}

void StaysInSight::lateUpdate() {
    const Ref<Node> camera = mainCameraNode();
    if (!camera) return;
    if (!home_) home_ = std::pair(node().localPosition(), node().localRotation());
    const Ref<Node> parent = node().parent();
    // The look's heading about the parent's upright, from the parent's straight ahead.
    const Vec3 ahead = parent ? parent->toLocalDirection(camera->forward()) : camera->forward();
    if (std::abs(ahead.x) + std::abs(ahead.z) < 1e-4f) return;  // straight up or down: no heading
    const float look = std::atan2(ahead.x, ahead.z) * 180 / float(M_PI);
    // The remainder is the short way round: a look at 170 and a heading of -170 are -20 apart, not
    // 340.
    const float apart = std::remainder(look - heading_, 360.0f);
    float heading = heading_;
    if (aPanelCameUp()) {
        heading = look;
        catchesUp_ = false;
    } else {
        // Once past slack it goes on until aligned: with slack 30, a look 31 degrees off starts
        // it, and it does not stop again at 30.
        catchesUp_ = catchesUp_ || std::abs(apart) > slack;
        const float step = std::max(catchUp, 0.0f) * Time::unscaledDelta();
        if (catchesUp_ && std::abs(apart) <= step) {
            heading = look;
            catchesUp_ = false;
        } else if (catchesUp_) {
            heading += apart > 0 ? step : -step;
        }
    }
    // Left alone while it stays, as a body on it is moved anew whenever it is placed.
    if (placed_ && std::abs(std::remainder(heading - heading_, 360.0f)) < 1e-4f) return;
    placed_ = true;
    heading_ = std::remainder(heading, 360.0f);
    const Quat turn = Quat::angleAxis(heading_, Vec3::up);
    const Vec3 centre = parent ? parent->toLocalPoint(camera->position()) : camera->position();
    node().setLocalPosition(centre + turn * (home_->first - centre));
    node().setLocalRotation(turn * home_->second);
}

// Compares with the panels seen at the last call, so a second call in the same frame would find
// nothing new. Only active children that hold a button count; one that is seen closed and then
// opens again counts anew.
bool StaysInSight::aPanelCameUp() {
    if (!panels) return false;
    List<Ref<Node>> shown;
    bool cameUp = false;
    for (const Ref<Node>& panel : panels->children()) {
        if (!panel->activeInHierarchy() || panel->getAllInChildren<Button>(Inactive::Include).empty()) continue;
        shown.add(panel);
        cameUp = cameUp || std::find(shown_.begin(), shown_.end(), panel) == shown_.end();
    }
    shown_ = std::move(shown);
    return cameUp;
}

void FarCaption::lateUpdate() {
    const Ref<Camera> eyes = Camera::main();
    if (!eyes || readsTo <= 0) return;
    const float away = distance(eyes->node().position(), node().position());
    // With readsTo 5, a caption 10 away is doubled and one 3 away keeps its size, so beyond 5 it
    // looks as large as at 5.
    node().setLocalScale(scale_ * std::max(1.0f, away / readsTo));
}

}  // namespace vq::app
