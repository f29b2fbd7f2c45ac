/*
 * Moves a camera in one of two ways, chosen each frame: while the shown marker is tracked it eases
 * onto the AR camera, otherwise it orbits a target node steered by touch. Marker status changes
 * open a marker's content and switch between the two. Gestures and the setters write only wanted
 * values for angles and distance; the late update eases the real ones towards them, so a new pose
 * is approached smoothly.
 */
#include "common/ar/cam_zoom_rotation.h"

#include "common/ar/runtime.h"
#include "common/ar/window_groups.h"
#include "common/ui/panel_fade.h"

namespace vq::app {

namespace {

float clampInto(float value, Vec2 range) { return clamp(value, range.x, range.y); }

}  // namespace

void ArCamZoomRotation::wake() {
    touchSpeed = gestureFactor();
    // Rotation is set directly every frame, so physics must not turn the body as well.
    if (const Ref<RigidBody> body = node().get<RigidBody>()) body->freezeRotation = true;
    _isCam = node().get<Camera>();
    for (const Ref<ArMarkerObject>& object : markerObjectBehaviour) {
        const Ref<ImageTarget> marker = object->targetBehaviour;
        // Several objects may share one marker. The set lets each marker be subscribed to once;
        // otherwise one change would run the handler several times.
        if (!marker || hashSetTargetBehaviour.contains(marker)) continue;
        hashSetTargetBehaviour.add(marker);
        marker->onStatusChanged.add({this, &ArCamZoomRotation::OnTrackableStateChanged});
    }
}

void ArCamZoomRotation::onDestroy() {
    for (const Ref<ImageTarget>& marker : hashSetTargetBehaviour) {
        // The subscriptions hold a pointer to this component, so they must go before it does. A
        // marker may already be gone, hence the check.
        if (marker) marker->onStatusChanged.removeAll(this);
    }
}

// The target jumps to its new place at once, while angles and distance are eased in by orbit().
// The limits stay as they were, so the next free frame may clamp what is given here.
void ArCamZoomRotation::CamMove(float _dis, float _x, float _y, Vec3 _dummy) {
    distance = _dis;
    x = _x;
    y = _y;
    target->setLocalPosition(_dummy);
}

void ArCamZoomRotation::CameraInforChage(int _x, int _y) {
    x = static_cast<float>(_x);
    y = static_cast<float>(_y);
}

void ArCamZoomRotation::CameraInforChage(int _x, int _y, float dis, float min, float max) {
    distance = dis;
    minDistance = min;
    maxDistance = max;
    CameraInforChage(_x, _y);
}

void ArCamZoomRotation::CameraInforChage(int _x, int _y, float dis, float min, float max, Vec3 panLimits) {
    CameraInforChage(_x, _y, dis, min, max);
    setPanLimits(panLimits);
}

void ArCamZoomRotation::SetCameraInfor(const ArMarkerObject& armarker) {
    x = armarker._x;
    y = armarker._y;
    distance = armarker._dis;
    minDistance = armarker._minDis;
    maxDistance = armarker._maxDis;
    setPanLimits({armarker._dummyX, armarker._dummyY, armarker._dummyZ});
}

// A limit of 2 lets the target move from -2 to 2 on that axis, and a limit of 0 holds it at 0.
void ArCamZoomRotation::setPanLimits(Vec3 limits) {
    dummyClampX = {-std::abs(limits.x), limits.x};
    dummyClampY = {-std::abs(limits.y), limits.y};
    dummyClampZ = {-std::abs(limits.z), limits.z};
}

List<Ref<ArMarkerObject>> ArCamZoomRotation::objectsOf(Ref<ImageTarget> marker) const {
    return markerObjectBehaviour.where([&](Ref<ArMarkerObject> object) { return object->targetBehaviour == marker; });
}

void ArCamZoomRotation::OnTrackableStateChanged() {
    // While content is open, only its own marker counts, and other markers coming into view are
    // ignored. With none open, the first tracked marker in the order of the set opens its content.
    if (isMarkerContentShow) {
        isTracking = targetBehaviour->isTracked();
        shownTrackingChanged();
        if (!isTracking) returnPivot();
        return;
    }
    const int first = hashSetTargetBehaviour.indexWhere([](Ref<ImageTarget> marker) { return marker->isTracked(); });
    if (first >= 0) showContentOf(hashSetTargetBehaviour[first]);
}

void ArCamZoomRotation::showContentOf(Ref<ImageTarget> marker) {
    for (const Ref<ArMarkerObject>& object : objectsOf(marker)) {
        isTracking = isMarkerContentShow = true;
        targetBehaviour = marker;
        // With several objects on one marker, each overwrites the camera values of the one before,
        // so the last one's remain.
        SetCameraInfor(*object);
        object->ContentShow();
        fadePanel(*arContentGroup, true);
        imageTargetEvent(marker);
    }
}

void ArCamZoomRotation::returnPivot() {
    for (const Ref<ArMarkerObject>& object : objectsOf(targetBehaviour)) {
        // Keeps pan() from moving the target while the tween carries it home; the tween's end
        // allows panning again.
        isMarkerFreeTracking = false;
        const Ref<Node> home = pivotHome(*object);
        if (!home) continue;
        tween::moveLocal(target, home->localPosition(), 0.3f).onComplete([this] { isMarkerFreeTracking = true; });
    }
}

void ArCamZoomRotation::OnClickARContentClose() {
    // Cleared so that the next status change can open content again, be it of this marker or
    // another.
    isMarkerContentShow = false;
    for (const Ref<ArMarkerObject>& object : objectsOf(targetBehaviour)) object->ContentHide();
    fadePanel(*arContentGroup, false);
    imageTargetEvent({});
    ArMarkerBasicMsgWindowGroupUI::Instance()->ShowPanel(ArMarkerBasicMsgWindowGroupUI::MsgType::Type01);
}

void ArCamZoomRotation::OnClickARContentReplay() {
    OnClickARContentClose();
    // A marker that stays in view changes no status, so the content would stay closed for good: a restart of the
    // tracker finds the markers in view anew at its next frame.
    if (!Ar::isTrackerRunning()) return;
    Ar::stopTracker();
    Ar::startTracker();
}

void ArCamZoomRotation::lateUpdate() {
    // The field of view is copied every frame, so the content is seen through the same angle as
    // the AR camera's picture.
    _isCam->fieldOfView = arCam->fieldOfView;
    if (freeViewKeepsWidth) _isCam->keepsWidth = !isTracking;
    viewRules();
    if (isTracking) {
        objectMarkerMoveTime = 0;
        CameraMoveToAR();
        return;
    }
    for (int touch = 0; touch < Input::touchCount(); ++touch) readGesture();  // so a pinch counts twice
    pan();
    orbit();
}

void ArCamZoomRotation::CameraMoveToAR() {
    objectMarkerMoveTime += Time::delta();
    const float share = objectMarkerMoveTime > 1 ? 0.9f : 0.2f;
    node().setPosition(lerp(node().position(), arCam->node().position(), share));
    node().setRotation(lerp(node().rotation(), arCam->node().rotation(), share));
    // Eases the target back to its parent's origin and orientation, undoing the panning and
    // turning of the free view.
    target->setLocalPosition(lerp(target->localPosition(), Vec3::zero, share));
    target->setLocalRotation(lerp(target->localRotation(), Quat::identity, share));
}

void ArCamZoomRotation::readGesture() {
    const float pace = touchSpeed * Time::delta();
    const Touch first = Input::touch(0);
    const bool moves = first.phase == TouchPhase::Moved;
    if (Input::touchCount() == 2 && moves && Input::touch(1).phase == TouchPhase::Moved) {
        const Touch second = Input::touch(1);
        // Two fingers moving in roughly the same direction pan; opposite or perpendicular
        // movement, where the product is not positive, is a pinch.
        if (dot(first.delta, second.delta) > 0) {
            panning_ = second.delta * Vec2(panningX_Speed, panningY_Speed) * (-0.025f * pace);
        } else {
            const Vec2 gap = first.position - second.position;
            // Subtracting each finger's own movement gives the gap of the frame before. Fingers at
            // x 300 and 100 that moved by 10 and -10 have a gap of 200 now and 180 before; the
            // difference of 20 shortens the distance, so spreading the fingers zooms in.
            const Vec2 previousGap = gap - first.delta + second.delta;
            distance += (gap.length() - previousGap.length()) * -0.15f * pace;
            panning_ = {};
        }
    } else if (Input::touchCount() == 1) {
        if (moves) {
            x += pace * first.delta.x * xSpeed * 0.25f;
            y -= pace * first.delta.y * ySpeed * 0.25f;
        }
        panning_ = {};
    }
    if (first.phase == TouchPhase::Ended) panning_ = {};
}

void ArCamZoomRotation::pan() {
    // The wanted pan is a step per frame, not a position. Once a gesture zeroes it, the eased step
    // runs out gradually and the target glides to a stop. The easing goes on even while the target
    // may not be moved.
    panX_.value = smoothDamp(panX_.value, panning_.x, panX_.velocity, smoothTime);
    panY_.value = smoothDamp(panY_.value, panning_.y, panY_.velocity, smoothTime);
    if (!isMarkerFreeTracking) return;
    target->translate({panX_.value, panY_.value, 0});
    const Vec3 at = target->localPosition();
    target->setLocalPosition({ClampMoveX(at.x, dummyClampX.x, dummyClampX.y),
                              ClampMoveY(at.y, dummyClampY.x, dummyClampY.y),
                              ClampMoveZ(at.z, dummyClampZ.x, dummyClampZ.y)});
}

void ArCamZoomRotation::orbit() {
    distance_.value = smoothDamp(distance_.value, distance, distance_.velocity, smoothTime);
    distance_.value = clamp(distance_.value, minDistance, maxDistance);
    // The wanted distance is clamped too. Otherwise a pinch past the limit would pile up unseen
    // and have to be undone before the zoom answered again.
    distance = clamp(distance, minDistance, maxDistance);
    if (IsClampedRotAngle) {
        x = clampInto(x, clampedValueX);
        y = clampInto(y, clampedValueY);
    }
    heading_.value = smoothDampAngle(heading_.value, x, heading_.velocity, smoothTime);
    elevation_.value = smoothDampAngle(elevation_.value, y, elevation_.velocity, smoothTime);
    const Quat view = Quat::euler(elevation_.value, heading_.value, 0);
    // Places the camera behind the target along its line of sight: with both angles 0, distance 5
    // and the target at the origin, it stands at (0, 0, -5). The target's position already
    // includes this frame's pan, since pan() runs first.
    node().setPosition(target->position() + view * Vec3(0, 0, -distance_.value));
    node().setRotation(view);
    target->setRotation(view);
}

}  // namespace vq::app
