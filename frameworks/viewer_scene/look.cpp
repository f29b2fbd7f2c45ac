#include "frameworks/viewer_scene/look.h"

#include "frameworks/viewer_scene/fade_manager.h"

namespace vq::app::viewer_scene {
namespace {

/// Into 0..360 by one turn either way.
float wrapOnce(float angle) {
    if (angle < 0) angle += 360;
    if (angle > 360) angle -= 360;
    return angle;
}

}  // namespace

void Hollin_GyroNTouchRotation::start() {
    Gyroscope::enabled = true;
    firstpoint = secondpoint = Vec3::zero;
}

void Hollin_GyroNTouchRotation::update() {
    if (*GlobalVariable::gbIsVRMode) return;
    if (!isTouch) {
        // The device's turn over the frame, about the camera's axes, so that the view turns as far as the device did
        // at any frame rate: read as degrees a frame, the rate turned the view twice as far at sixty frames a second.
        const Vec3 rate = Gyroscope::rotationRate();
        const Vec3 spin =
            Vec3(-rate.x, -rate.y, rate.z) * (toDegrees(Time::unscaledDelta()) * m_RotateSpeed / trueGain);
        // The heading turns by the turn about the upright, which a device held tilted reads partly about its z axis.
        const Quat held = Quat::euler(90, 0, 0) * Gyroscope::attitude() * Quat::euler(0, 0, 180);
        gyroscope_rotation.x += spin.x;
        gyroscope_rotation.y += dot(held * spin, Vec3::up);
        gyro_rotation = Quat::euler(gyroscope_rotation);
        node().setLocalRotation(gyro_rotation);
        xAngle = -gyroscope_rotation.y;
        yAngle = -gyroscope_rotation.x;
    }
    if (Input::touchCount() == 0) return;
    if (Input::touch(0).phase == TouchPhase::Began) {
        isTouch = true;
        firstpoint = Vec3(Input::touch(0).position, 0);
        xAngTemp = -gyroscope_rotation.y;
        yAngTemp = -gyroscope_rotation.x;
    }
    if (Input::touch(0).phase == TouchPhase::Moved) drag(Input::touch(0).position);
    // A cancelled touch leaves the drag on until a later touch ends.
    if (Input::touch(0).phase == TouchPhase::Ended) isTouch = false;
}

void Hollin_GyroNTouchRotation::drag(Vec2 position) {
    secondpoint = Vec3(position, 0);
    yAngle = wrapOnce(yAngTemp + (secondpoint.y - firstpoint.y) * -90 / float(Screen::height()));
    float dx = (secondpoint.x - firstpoint.x) * 180 / float(Screen::width());
    if (yAngle > 90 && yAngle < 270) dx = -dx;
    xAngle = wrapOnce(xAngTemp + dx);
    gyroscope_rotation.x = -yAngle;
    gyroscope_rotation.y = -xAngle;
    node().setLocalRotation(Quat::euler(-yAngle, -xAngle, 0));
}

void WaterUVScroll::start() {
    if (const Ref<Renderer> renderer = node().get<Renderer>()) mat = renderer->material();
}

void WaterUVScroll::update() {
    if (mat) mat->setTextureOffset(Time::now() * scrollSpeed * direction);
}

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut, Vec3 positionInfluence) {
    const Vec3 phase = Random::insideUnitSphere() * 100;
    shakes.add({phase, magnitude, roughness, std::max(fadeIn, 0.001f), std::max(fadeOut, 0.001f), positionInfluence});
}

void CameraShaker::lateUpdate() {
    Vec3 offset;
    for (Shake& each : shakes) {
        each.age += Time::delta();
        const float strength = each.age < each.fadeIn ? each.age / each.fadeIn
                                                      : std::max(0.0f, 1 - (each.age - each.fadeIn) / each.fadeOut);
        const float turn = each.age * each.roughness * 2 * float(std::numbers::pi);
        const Vec3 wobble(std::sin(turn + each.phase.x) * std::cos(turn * 0.7f + each.phase.y),
                          std::sin(turn * 1.3f + each.phase.y) * std::cos(turn * 0.5f + each.phase.z),
                          std::sin(turn * 0.9f + each.phase.z) * std::cos(turn * 1.1f + each.phase.x));
        offset += wobble * each.influence * (each.magnitude * strength);
    }
    shakes.removeIf([](const Shake& each) { return each.age >= each.fadeIn + each.fadeOut; });
    node().setLocalPosition(node().localPosition() - applied + offset);
    applied = offset;
}

void CameraShake::update() {
    if (shake <= 0) {
        shake = 0;
        return;
    }
    if (!shaker) shaker = findComponent<CameraShaker>();
    if (shaker) shaker->ShakeOnce(magn, rough, fadeIn, fadeOut, posInf);
    shake -= Time::delta() * decreaseFactor;
}

}  // namespace vq::app::viewer_scene
