#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A sun surface that flares now and then: its texture slides and it swells and shrinks back.
class ScrollSunFlare : public Component {
public:
    Vec2 InitialOffset, FinalOffset;
    float InitialScale = 1, FinalScale = 1;
    Vec2 FlareTimeRange = Vec2(8, 15);
    Vec2 TimeRangeBetweenFlares = Vec2(0, 5);

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine flares();
    Routine flare(float length);
    Shared<Material> mat;

    VQ_EXPOSE(ScrollSunFlare, InitialOffset, FinalOffset, InitialScale, FinalScale, FlareTimeRange,
              TimeRangeBetweenFlares)
};

/// The sun's glow follows the distance to the camera.
class SunGlowCamDistSetter : public Component {
public:
    float DistanceFromCamera = 0;
    Curve ColorADistanceFromDistance, ColorASmoothnessFromDistance;

    void UpdateDistance();

private:
    void start() override;
    void update() override;
    Shared<Material> mat;

    VQ_EXPOSE(SunGlowCamDistSetter, DistanceFromCamera, ColorADistanceFromDistance, ColorASmoothnessFromDistance)
};

/// Lights a planet from the direction of its sun.
class SunLightReceiver : public Component {
public:
    Ref<Node> Sun;

private:
    void wake() override;
    void lateUpdate() override;
    void onDestroy() override;
    Ref<MeshRenderer> currentRenderer;
    Shared<Material> moonMaterial;

    VQ_EXPOSE(SunLightReceiver, Sun)
};

/// Slides a texture of a material for ever.
class ScrollMaterialTexture : public Component {
public:
    Vec2 direction;
    float speed = 0;
    Shared<Material> material;
    String textureName = "_MainTex";

private:
    void wake() override;
    void update() override;
    void onDestroy() override;
    float currentOffset = 0;
    Vec2 originalTextureOffset;

    VQ_EXPOSE(ScrollMaterialTexture, direction, speed, material, textureName)
};

/// Turns about its axes at fixed or random speeds, from a fixed or random start.
class ConstantRotate : public Component {
public:
    Vec3 rotateSpeed;  ///< degrees a second
    bool RandomRotationSpeed = false, RandomRotationDirection = false, RandomStartOrientation = false;
    Vec3 RotationSpeedMin, RotationSpeedMax, StartOrientationMin, StartOrientationMax;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(ConstantRotate, rotateSpeed, RandomRotationSpeed, RandomRotationDirection, RandomStartOrientation,
              RotationSpeedMin, RotationSpeedMax, StartOrientationMin, StartOrientationMax)
};

/// Turns about one axis of its own.
class ConstantRotateAxis : public Component {
public:
    Vec3 axis;
    float speed = 0;  ///< degrees a second

private:
    void update() override;

    VQ_EXPOSE(ConstantRotateAxis, axis, speed)
};

/// A planet's spin about its own vertical.
class PlanetRotation : public Component {
public:
    float planetSpeedRotation = 1;

private:
    void lateUpdate() override;

    VQ_EXPOSE(PlanetRotation, planetSpeedRotation)
};

/// A ring whose scale follows the viewing distance against its radius.
class RingScale : public Component {
public:
    float MinScale = 1, MaxScale = 1, ObjectSpaceRadius = 1;

private:
    void update() override;

    VQ_EXPOSE(RingScale, MinScale, MaxScale, ObjectSpaceRadius)
};

}  // namespace vq::app
