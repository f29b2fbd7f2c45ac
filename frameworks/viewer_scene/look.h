#pragma once

#include "engine/engine.h"

namespace vq::app::viewer_scene {

/// Looks around on the screen: the gyroscope turns the node as far as the device turns, and a dragging finger sets the
/// view from where it came down. Nothing happens while the stereo viewer was chosen; the head turns the camera then.
class Hollin_GyroNTouchRotation : public Component {
public:
    /// The gain on the device's turn; at `trueGain` the view turns as far as the device does.
    float m_RotateSpeed = 2;
    static constexpr float trueGain = 2;

private:
    void start() override;
    void update() override;
    void drag(Vec2 position);

    Vec3 firstpoint, secondpoint;
    float xAngle = 0, yAngle = 0;  // the negated yaw and pitch
    float xAngTemp = 0, yAngTemp = 0;
    Vec3 gyroscope_rotation;  // pitch, yaw and a roll that stays 0
    Quat gyro_rotation;
    bool isTouch = false;

    VQ_EXPOSE(Hollin_GyroNTouchRotation, m_RotateSpeed)
};

/// Spins about its own z axis.
class RotateObj : public Component {
public:
    float _speed = 1;  ///< degrees a second
    bool _clockwise = true;

private:
    void update() override { node().rotate(Vec3(0, 0, (_clockwise ? 1 : -1) * _speed * Time::delta())); }

    VQ_EXPOSE(RotateObj, _speed, _clockwise)
};

/// Spins about its own forward axis; the sign of the speed gives the way.
class CookieAutoRotation : public Component {
public:
    float scrollSpeedY = 0;  ///< degrees a second

private:
    void update() override { node().rotate(Vec3(0, 0, scrollSpeedY * Time::delta())); }

    VQ_EXPOSE(CookieAutoRotation, scrollSpeedY)
};

/// Scrolls the main texture of its renderer's material with the time.
class WaterUVScroll : public Component {
public:
    float scrollSpeed = 0.1f;  ///< texture widths a second along `direction`
    Vec2 direction;

private:
    void start() override;
    void update() override;

    Shared<Material> mat;

    VQ_EXPOSE(WaterUVScroll, scrollSpeed, direction)
};

/// Shakes the camera that it sits on by one-shot shakes that overlap: each fades in, then out, and moves the camera by
/// a smooth wobble about where it would stand.
class CameraShaker : public Component {
public:
    /// `magnitude` in units, scaled per axis by `positionInfluence`; `roughness` in wobbles a second; times in seconds.
    void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut, Vec3 positionInfluence);
    int shakeCount() const { return shakes.size(); }

private:
    struct Shake {
        Vec3 phase;
        float magnitude, roughness, fadeIn, fadeOut;
        Vec3 influence;
        float age = 0;
    };

    void lateUpdate() override;

    List<Shake> shakes;
    Vec3 applied;  // the offset given last frame

    VQ_EXPOSE(CameraShaker)
};

/// Starts a new shake of the scene's `CameraShaker` on every frame while `shake` lasts, which runs down by
/// `decreaseFactor` a second: a `shake` of 2 shakes for two seconds.
class CameraShake : public Component {
public:
    float shake = 0;
    float decreaseFactor = 1;
    float rough = 7;
    Vec3 posInf{0.2f, 0.2f, 0.2f};
    static constexpr float magn = 0.1f, fadeIn = 0.25f, fadeOut = 0.5f;

private:
    void update() override;

    Ref<CameraShaker> shaker;

    VQ_EXPOSE(CameraShake, shake, decreaseFactor, rough, posInf)
};

}  // namespace vq::app::viewer_scene
