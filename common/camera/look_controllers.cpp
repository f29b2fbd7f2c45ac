/*
 * Turns views by gyroscope, head, finger or mouse, and logs a canvas's size against the screen's.
 * The turning components share no state: each writes its own node's local rotation in `update`, so
 * of two on one node the later one would win.
 */
#include "common/camera/look_controllers.h"

namespace vq::app {

void GyroCameraController::start() {
    if (!Gyroscope::isSupported()) {
        logInfo("this device does not have Gyroscope");
        return;
    }
    const Ref<Node> container = Node::create("Camera Container");
    container->setPosition(node().position());
    node().setParent(container);
    Gyroscope::enabled = true;
    // `update` writes only the node's local rotation, so this quarter turn of the container stays
    // as the fixed frame in which the attitude applies.
    container->setEuler({90, 0, 0});
    // Stays false without a gyroscope, and `update` then leaves the scene's rotation alone.
    arReady = true;
}

void GyroCameraController::update() {
    constexpr Quat halfRoll(0, 0, 1, 0);
    if (arReady) node().setLocalRotation(Gyroscope::attitude() * halfRoll);
}

bool GyroController::TryGetCenterEyeNodeStateRotation(Quat& rotation) {
    rotation = Gyroscope::isSupported() ? Stereo::headRotation() : Quat::identity;
    return Gyroscope::isSupported();
}

bool GyroController::carriesTrackedCamera() const {
    if (!Stereo::isActive()) return false;
    for (const Ref<Camera>& camera : node().getAllInChildren<Camera>()) {
        // A camera on this very node does not count, nor one that is off, draws to no eye or draws
        // into a texture.
        if (&camera->node() != &node() && camera->enabled() && camera->eye != Eye::None && !camera->targetTexture)
            return true;
    }
    return false;
}

void GyroController::update() {
    if (carriesTrackedCamera()) {
        // Forgets the old readings, so that smoothing later starts afresh instead of blending in a
        // stale pose.
        rotations.clear();
        return node().setLocalRotation(Quat::identity);
    }
    Quat newest;
    if (!TryGetCenterEyeNodeStateRotation(newest)) return;
    // Makes room for the newest reading; the check for an empty list lets a `smoothingFrames` of 0
    // pass without removing from nothing.
    if (!rotations.empty() && rotations.size() >= smoothingFrames) rotations.removeAt(0);
    rotations.add(newest);
    // The running mean: the k-th reading weighs 1/k against the mean of those before it.
    Quat blend = rotations.first();
    for (int k = 1; k < rotations.size(); ++k) blend = slerp(blend, rotations[k], 1.0f / float(k + 1));
    node().setLocalRotation(blend);
}

void WithoutGyroController::start() {
    // Converts the settings to this screen's pixels once: at 960 wide the scale is 0.5, so the
    // speed doubles to 0.12 and the least travel halves to 5, and a swipe over the same share of
    // the width turns equally far.
    const float scale = Screen::size().x / 1920;
    speedFactor /= scale;
    limitAmountFactorMin *= scale;
    limitAmountFactorMaxY *= scale;
}

void WithoutGyroController::update() {
    if (Input::touchCount() != 1) return;
    if (Input::mouseDown()) {
        const Ref<EventSystem> system = EventSystem::current();
        rotateStarted = !system || !system->isPointerOverUi(0);
        remember();
    } else if (Input::mouseHeld() && rotateStarted) {
        step();
    } else {
        // A finger that came down on the UI also ends here while held: with `turnsFromTouchDown`
        // it stays unarmed until the next press.
        rotateStarted = !turnsFromTouchDown;
    }
}

void WithoutGyroController::remember() {
    lastLocalRotation = node().localRotation();
    lastMousePosition = Input::mousePosition();
}

void WithoutGyroController::step() {
    const Vec2 travel = Input::mousePosition() - lastMousePosition;
    // The starting point is kept until a step is made, so slow travel adds up: at 1920 wide, three
    // frames of 4 pixels make 12 and pass the limit of 10.
    if (travel.length() <= limitAmountFactorMin) return;
    // Yaw fades as the view tilts: full when level, half at 45 degrees, none at 90.
    const float levelness = 1 - std::abs(ClampAngle(node().localEuler().x, -90, 90)) / 90;
    const float yaw = -travel.x * speedFactor * levelness;
    const float pitch = clamp(travel.y, -limitAmountFactorMaxY, limitAmountFactorMaxY) * speedFactor;
    const Quat turned = lastLocalRotation * Quat::angleAxis(yaw, Vec3::up) * Quat::angleAxis(pitch, Vec3::right);
    Vec3 goal = turned.eulerAngles().withZ(0);
    // Past the limit the pitch falls back to the last one, while the yaw still applies. Wrapping
    // makes 350 count as -10.
    if (std::abs(WrapAngle(goal.x)) >= limitAngle) goal.x = lastLocalRotation.eulerAngles().x;
    // The blend reaches 1 from 10 ms a frame, so it eases only at more than 100 frames a second.
    node().setLocalRotation(lerp(node().localRotation(), Quat::euler(goal), clamp01(Time::delta() * 100)));
    remember();
}

void VR_CameraController::update() {
    if (!Input::keyHeld(Key::Control)) return;
    // The sums outlast the key, so the next hold goes on from where the last one stopped.
    mouseY += Input::axis("Mouse Y") * mouseSpeed;
    mouseX += Input::axis("Mouse X") * mouseSpeed;
    node().setLocalEuler({-mouseY, mouseX, 0});
}

void VRCameraController::wake() {
    cameraR = node().get<Camera>();
    // The node "Camera" must exist, as the result of `find` is used unchecked.
    cameraL = node().find("Camera")->get<Camera>();
}

Routine VRCameraController::logSizes() {
    co_await endOfFrame();
    logInfo("{0}:{1}\n{2}:{3}", Canvas->width(), Screen::width(), Canvas->height(), Screen::height());
    logInfo(toText(Canvas->width() / Screen::size().x));
}

}  // namespace vq::app
