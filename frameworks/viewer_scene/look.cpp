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
        // Per frame, not per second: the rate read as degrees times the gain.
        const Vec3 rate = Gyroscope::rotationRate();
        gyroscope_rotation.x -= rate.x * m_RotateSpeed;
        gyroscope_rotation.y -= rate.y * m_RotateSpeed;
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

namespace {

/// Smooth noise in -1..1.
float wave(float t) { return 0.6f * std::sin(t * 1.7f) + 0.4f * std::sin(t * 3.1f + 1.3f); }

}  // namespace

float CameraShakeInstance::strength() const {
    if (age < fadeInTime) return fadeInTime > 0 ? age / fadeInTime : 1;
    return fadeOutTime > 0 ? clamp01(1 - (age - fadeInTime) / fadeOutTime) : 0;
}

Ref<CameraShaker> CameraShaker::Instance() { return findComponent<CameraShaker>(); }

Shared<CameraShakeInstance> CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                    float fadeOutTime) {
    const Shared<CameraShakeInstance> shake = make<CameraShakeInstance>();
    shake->magnitude = magnitude;
    shake->roughness = roughness;
    shake->fadeInTime = fadeInTime;
    shake->fadeOutTime = fadeOutTime;
    shake->seed = Random::range(0.0f, 1000.0f);
    shakes_.add(shake);
    return shake;
}

void CameraShaker::lateUpdate() {
    Vec3 offset;
    for (const Shared<CameraShakeInstance>& shake : shakes_) {
        shake->age += Time::delta();
        const float t = shake->seed + shake->age * shake->roughness;
        const Vec3 noise(wave(t), wave(t + 17), wave(t + 43));
        offset += noise * shake->positionInfluence * (shake->magnitude * shake->strength());
    }
    shakes_.removeIf([](const Shared<CameraShakeInstance>& shake) { return shake->isOver(); });
    node().setLocalPosition(node().localPosition() - applied_ + offset);
    applied_ = offset;
}

void CameraShake::update() {
    if (shake <= 0) {
        shake = 0;
        return;
    }
    if (const Ref<CameraShaker> shaker = CameraShaker::Instance()) {
        shaker->ShakeOnce(magn, rough, fadeIn, fadeOut)->positionInfluence = posInf;
    }
    shake -= Time::delta() * decreaseFactor;
}

}  // namespace vq::app::viewer_scene
