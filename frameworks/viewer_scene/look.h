#pragma once

#include "engine/engine.h"

namespace vq::app::viewer_scene {

/// Looks around on the screen: the gyroscope's rate turns the node every frame, and a dragging finger sets the view
/// from where it came down. Nothing happens while the stereo viewer was chosen; the head turns the camera then.
class Hollin_GyroNTouchRotation : public Component {
public:
    float m_RotateSpeed = 2;  ///< degrees a frame for each radian a second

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

/// One shake of a `CameraShaker`: it swells over its fade-in, then dies away over its fade-out.
struct CameraShakeInstance {
    float magnitude = 1, roughness = 1, fadeInTime = 0, fadeOutTime = 1;  ///< seconds for the fades
    Vec3 positionInfluence = Vec3(0.15f, 0.15f, 0.15f);

    float age = 0;   ///< seconds
    float seed = 0;  ///< where in the noise this one reads

    bool isOver() const { return age >= fadeInTime + fadeOutTime; }
    /// 0 to 1: how strong it is now.
    float strength() const;
};

/// Shakes its node by many one-shot shakes at once, each with its own fades; the node's own pose is kept apart.
class CameraShaker : public Component {
public:
    /// The one of the scene.
    static Ref<CameraShaker> Instance();

    /// Starts a shake; the caller may change its influences at once.
    Shared<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    int activeShakes() const { return shakes_.size(); }

private:
    void lateUpdate() override;

    List<Shared<CameraShakeInstance>> shakes_;
    Vec3 applied_;  // the offset put on the node last frame

    VQ_EXPOSE(CameraShaker)
};

/// Shakes the camera through the scene's shaker, with a new overlapping shake every frame while `shake` lasts.
class CameraShake : public Component {
public:
    float shake = 0;  ///< seconds of shaking left
    float decreaseFactor = 1;
    float rough = 7;
    Vec3 posInf = Vec3(0.2f, 0.2f, 0.2f);
    static constexpr float magn = 0.1f, fadeIn = 0.25f, fadeOut = 0.5f;

private:
    void update() override;

    VQ_EXPOSE(CameraShake, shake, decreaseFactor, rough, posInf)
};

}  // namespace vq::app::viewer_scene
