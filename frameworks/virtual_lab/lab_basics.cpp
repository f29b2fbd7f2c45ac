/*
 * Small components and helpers for lab scenes, mostly independent of one another: progress markers
 * in node names, the phone set-up, hand and view placement, a frame rate text, an object pool and
 * two that change how their own node shows. The markers and the set-up read LabCopy::current(), so
 * the scene's LabCopy has to wake first for its choices to count.
 */
#include "frameworks/virtual_lab/lab_basics.h"

#include "frameworks/virtual_lab/lab_copy.h"

namespace vq::app::virtual_lab {
namespace {

// Puts the marker in front once: "Pump" becomes "[RUNNING] Pump", and a second call changes
// nothing. "[CONRUNNING]" does not contain "[RUNNING]" because of the bracket, so the two kinds
// stay apart.
void markRunningWith(Node& object, StringView marker) {
    if (!contains(object.name(), marker)) object.setName(String(marker) + " " + object.name());
}

}  // namespace

void StaticMethods::ChangeNameToRunning(Ref<Node> object) { markRunningWith(*object, "[CONRUNNING]"); }

void StaticMethods::ChangeNameToComplete(Ref<Node> object) {
    if (contains(object->name(), "[CONRUNNING]")) {
        // The whole name is replaced, marker included, so completing the object a second time ends
        // in the error below.
        object->setName("[COMPLETE]");
    } else {
        logError(object->name() + " : COMPLETE without CONRUNNING");
    }
}

void StaticMethods::ChangeNameTo_Running(Ref<Node> object) { markRunningWith(*object, "[RUNNING]"); }

void StaticMethods::ChangeNameTo_Complete(Ref<Node> object) {
    if (contains(object->name(), "[RUNNING]")) object->setName("[COMPLETE]");
}

void StaticMethods::markRunning(Ref<Node> object) {
    LabCopy::current().shortMarkers ? ChangeNameTo_Running(object) : ChangeNameToRunning(object);
}

void StaticMethods::markComplete(Ref<Node> object) {
    LabCopy::current().shortMarkers ? ChangeNameTo_Complete(object) : ChangeNameToComplete(object);
}

void VRChanger::wake() {
    mode = PlayMode::ANDROID;
    // Given back when the lab's scene goes, so that the catalogue sleeps as it did.
    if (!Device::isScreenKeptOn()) {
        Device::keepScreenOn();
        keptScreenOn_ = true;
    }
    for (const String& line : LabCopy::current().wakeLines) logInfo(line);
}

void VRChanger::start() {
    if (mode == PlayMode::ANDROID && webPlayer) webPlayer->destroy();
    onGameStarted.raise();
    const LabTraits& ways = LabCopy::current();
    if (ways.waitsForAnyKey) run(AnyKeyInputEvent());
    if (ways.culledLayer.empty()) return;
    // Replaces each camera's mask outright: all layers but the named one are shown, whatever the
    // mask held before.
    const LayerMask shown = ~LayerMask::only(Layers::named(ways.culledLayer));
    for (const Ref<Camera>& camera :
         node().getAllInChildren<Camera>(ways.cullsInactiveCameras ? Inactive::Include : Inactive::Skip)) {
        camera->cullingMask = shown;
    }
}

Routine VRChanger::AnyKeyInputEvent() {
    co_await until([] { return Input::anyKeyDown(); });
}

void VRChanger::onDestroy() {
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
}

float HandReach::distanceAlong(Vec3 eye, Vec3 way) const {
    float distance = reach;
    // Things that move, the held one among them, and triggers stop nothing.
    for (const RayHit& hit : Physics::raycastAll(Ray(eye, way), reach + clearance)) {
        if (hit.collider->isTrigger || hit.collider->body()) continue;
        const float facing = std::max(-dot(way, hit.normal), 0.1f);
        // The clearance is measured square to the face, so a slanting gaze backs off further along
        // the ray: a hit at 2 with facing 0.5 gives 2 - 0.15 / 0.5 = 1.7. The floor of 0.1 on
        // facing limits the setback to 1.5.
        distance = std::min(distance, hit.distance - clearance / facing);
        break;
    }
    // Only a downward gaze can sink to lowest: from an eye at 1.6 with way.y -0.5 the hand stops
    // at 1.3. nearest is applied last and so wins over the other limits.
    if (way.y < 0) distance = std::min(distance, (eye.y - lowest) / -way.y);
    return std::max(distance, nearest);
}

void HandReach::lateUpdate() {
    const Ref<Node> eye = node().parent();
    if (!eye) return;
    node().setLocalPosition(Vec3(0, 0, distanceAlong(eye->position(), eye->forward())));
}

void RotationByGyro::update() {
    Gyroscope::enabled = true;
    // Read back as the yaw and the upward pitch that the last step wrote.
    const Vec3 euler = node().localEuler();
    // Each step starts from the object's present angles, so a turn that something else gave it is
    // kept; only roll is dropped.
    xAngle = euler.y;
    yAngle = -euler.x;
    // The device's turn over the frame: read as degrees a frame, the rate turned the view further at more frames.
    const Vec3 turned = Gyroscope::rotationRate() * toDegrees(Time::unscaledDelta());
    xAngle -= turned.y;
    yAngle += turned.x;
    node().setLocalEuler({-yAngle, xAngle, 0});
}

Routine CameraFieldView::Wait() {
    co_await seconds(1);
    const Ref<Node> main = findTagged("MainCamera");
    const Ref<Camera> own = node().get<Camera>();
    if (!main || !own || !main->get<Camera>()) co_return;  // nothing to copy
    own->fieldOfView = main->get<Camera>()->fieldOfView;
}

void VRFPSCounter::update() {
    // From 0 the average climbs by a tenth of the gap each frame, so the figure starts high:
    // steady 0.02 s frames show about 500 fps first, then 263, and settle near 50.
    m_DeltaTime += (Time::unscaledDelta() - m_DeltaTime) * k_SmoothingCoef;
    if (m_Text) {
        m_Text->setText(toText(static_cast<int>(std::floor(1 / m_DeltaTime))) + " fps");
        if (Input::keyDown(Key::F)) m_Text->setEnabled(!m_Text->enabled());
    }
}

void ObjectPool::wake() {
    for (int i = 0; i < m_NumberInPool; ++i) AddToPool();
}

void ObjectPool::AddToPool() {
    if (m_Templates.empty()) return;  // nothing to copy
    const Ref<Node> copy = m_Templates[Random::range(0, m_Templates.size())]->clone();
    copy->setParent(&node());
    copy->setActive(false);
    m_Pool.add(copy);
}

// Hands the object out active and without a parent; the result is empty only when there are no
// templates to copy.
Ref<Node> ObjectPool::GetObjectFromPool() {
    if (m_Pool.empty()) AddToPool();
    if (m_Pool.empty()) return {};
    const Ref<Node> object = m_Pool.first();
    m_Pool.removeAt(0);
    object->setActive(true);
    object->setParent({});
    return object;
}

void ObjectPool::ReturnObjectToPool(Ref<Node> go) {
    // Joins the end of the list, behind those that have been idle longer.
    m_Pool.add(go);
    go->setActive(false);
    go->setParent(&node());
}

bool HideTimer::IsTimeToHide() {
    // Nothing here refills the timer, so an object shown again after it ran out is hidden at its
    // next update.
    hideTimer -= Time::delta();
    return hideTimer < 0;
}

void HideTimer::update() {
    if (IsTimeToHide()) node().hide();
}

void FaintWhileUnusable::fit() {
    const Ref<CanvasGroup> group = node().get<CanvasGroup>();
    if (!group) return;
    const Ref<Collider> collider = node().get<Collider>();
    // Without a collider the button counts as usable and is drawn in full.
    group->setAlpha(collider && !collider->enabled() ? faintAlpha : 1);
}

}  // namespace vq::app::virtual_lab
