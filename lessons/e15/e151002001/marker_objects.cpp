/*
 * Turns finger gestures into the scale, turn or slide of a model while tracking holds, and also
 * lays out rows of grid lines and keeps labels turned to the camera. The zoom's update runs the
 * shared steps: it reads the touches, passes a lone finger to oneFinger, lets follow place the
 * node, then eases the scale. Gestures only set targets, which the smoothed values chase frame by
 * frame. Nothing responds until a start method has set isStart.
 */
#include "lessons/e15/e151002001/marker_objects.h"

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/runtime.h"

namespace vq::app::e151002001 {

namespace {
constexpr float zoomPace = 0.05f;
// Negative because follow() negates again: a drag to the right makes panningX negative and moves
// the node toward +x.
constexpr float panPace = -0.02f;
constexpr float followSeconds = 0.2f;
constexpr float axialTilt = 23.44f;  // degrees
constexpr float panLimit = 0.5f;
constexpr float lineGap = 0.15f;
}  // namespace

void TouchZoom::wake() { touchSpeed = gestureFactor(); }

void TouchZoom::update() {
    if (!isStart) return;
    if (!ArCamZoomRotation::Instance()->isTracking) {
        node().setLocalScale(Vec3::one);
        untracked();
        return;
    }
    const float pace = Time::delta() * touchSpeed;
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        if (count == 2) {
            const Touch a = Input::touch(0), b = Input::touch(1);
            // Only fingers moving against each other zoom; two sliding the same way leave the size
            // alone.
            if (a.phase == TouchPhase::Moved && b.phase == TouchPhase::Moved && dot(a.delta, b.delta) < 0) {
                const float now = (a.position - b.position).length();
                // Taking off each delta gives last frame's gap: fingers now at 0 and 120 with
                // deltas -10 and +10 were 100 apart, so distance grows.
                const float before = ((a.position - a.delta) - (b.position - b.delta)).length();
                distance += (now - before) * pace * zoomPace;
            }
        } else if (count == 1) {
            oneFinger(Input::touch(0));
        }
    }
    follow();
    disSmooth = smoothDamp(disSmooth, distance, disVelocity, followSeconds);
    disSmooth = clamp(disSmooth, minDistance, maxDistance);
    // The target is held to the range too, or a pinch past the limit would pile up and have to be
    // undone before the size changed again.
    distance = clamp(distance, minDistance, maxDistance);
    node().setLocalScale(Vec3(disSmooth, disSmooth, disSmooth));
}

void ObjectRotateZoom::wake() {
    TouchZoom::wake();
    xSpeed = 4;
    x = 100;
    if (const Ref<RigidBody> body = node().get<RigidBody>()) body->freezeRotation = true;
}

void ObjectRotateZoom::RotateZoomStart() {
    isStart = true;
    distance = 1;
}

void ObjectRotateZoom::oneFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) x -= touch.delta.x * Time::delta() * touchSpeed * xSpeed;
}

void ObjectRotateZoom::follow() {
    xSmooth = smoothDampAngle(xSmooth, x, xVelocity, smoothTime);
    // The tilt stays fixed while the spin goes about z, the pole's axis.
    node().setLocalRotation(Quat::euler(axialTilt, 0, xSmooth));
}

void ObjectPanningZoom::PanningZoomStart() {
    isStart = true;
    panningX = panningY = 0;
    distance = 1;
}

void ObjectPanningZoom::PanningZoomStop() {
    isStart = false;
    // update() returns early once isStart is false, so the node must be put back here.
    node().setLocalPosition(Vec3::zero);
    node().setLocalScale(Vec3::one);
}

void ObjectPanningZoom::oneFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) {
        const float step = panPace * Time::delta() * touchSpeed;
        panningX = touch.delta.x * step;
        panningY = touch.delta.y * step;
    } else {
        // A finger held still or lifted sets the target to zero, so the slide glides to a stop.
        panningX = panningY = 0;
    }
}

void ObjectPanningZoom::follow() {
    panningSmoothX = smoothDamp(panningSmoothX, panningX, panningVelocityX, followSeconds);
    panningSmoothY = smoothDamp(panningSmoothY, panningY, panningVelocityY, followSeconds);
    node().translate({-panningSmoothX, 0, -panningSmoothY});
    const Vec3 at = node().localPosition();
    node().setLocalPosition({clamp(at.x, -panLimit, panLimit), 0, clamp(at.z, -panLimit, panLimit)});
}

void LatitudeLongitudeLineCreate::start() {
    const auto row = [this](const Ref<Node>& prefab, int count, Vec3 step, const char* pattern) {
        if (!prefab) return;
        for (int j = 0; j < count; ++j) {
            const Ref<Node> copy = prefab->clone(node());
            // Copy 0 lies on the prefab's own place; with a count of 3 the offsets are 0, -0.15
            // and -0.3.
            copy->setLocalPosition(prefab->localPosition() + step * float(j));
            copy->setLocalScale(prefab->localScale());
            copy->setLocalRotation(prefab->localRotation());
            copy->setName(formatText(pattern, j));
        }
    };
    row(latitudePrefab, latitudeCount, {-lineGap, 0, 0}, "Latitude_{0}");
    row(longitudePrefab, longitudeCount, {0, 0, -lineGap}, "Longitude_{0}");
}

void CanvasUILookAt::lateUpdate() {
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    if (!camera) return;
    node().lookAt(camera->node().position());
    // lookAt aims the forward axis at the camera; this half turn about the node's own y aims it
    // away.
    node().setRotation(node().rotation() * Quat::euler(0, 180, 0));
}

}  // namespace vq::app::e151002001
