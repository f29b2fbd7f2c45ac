#pragma once

#include "frameworks/planet_viewer/config.h"

namespace vq::app::planet_viewer {

/// Switches between the overview camera and the detailed one.
class CameraManager : public Manager<CameraManager> {
public:
    Ref<Node> MainCamera;   // the detailed camera
    Ref<Node> OrbitCamera;  // the overview camera
    ConstantValues::CameraMode cameraMode = ConstantValues::CameraMode::Overwiew;

    void SwitchToMainCamera() { switchTo(ConstantValues::CameraMode::Detailed); }
    void SwitchToOrbitCamera();
    void ToggleDetailedCameraInputController(bool enabled);

private:
    void start() override;
    void switchTo(ConstantValues::CameraMode mode);

    VQ_EXPOSE(CameraManager, MainCamera, OrbitCamera)
};

class LightManager : public Manager<LightManager> {
public:
    Ref<Node> OverviewLight;

    void ToggleOverviewLight(ConstantValues::CameraMode cameraMode);

    VQ_EXPOSE(LightManager, OverviewLight)
};

/// A camera that a dragging finger swings round a centre.
class CirclingCamera : public Component {
protected:
    CirclingCamera(float yaw, float pitch, float speed) : x(yaw), y(pitch), xSpeed(speed), ySpeed(speed) {}

    /// Eases towards the wanted angles, and takes the place that they give.
    void circle(Quat (*ease)(Quat, Quat, float), Vec3 centre, float radius);
    void readAngles();
    void followDrag();
    /// Pixels by which two fingers have closed in this frame.
    static float pinchAmount();

    float x, y;            // the wanted yaw and pitch
    float xSpeed, ySpeed;  // degrees per unit of pointer movement

    VQ_EXPOSE(CirclingCamera, xSpeed, ySpeed)
};

/// On the overview camera: turning, zooming, and pointing at bodies.
class InputController : public CirclingCamera {
public:
    InputController() : CirclingCamera(30, 20, 10) {}

    float distance = 150;
    float zoomSpeed = 5;

private:
    void lateUpdate() override;
    void SetTheCameraPositionBasedOnInput();
    bool ZoomLevelReached() const;
    void MobileZoomInOut();
    void ObjectInfo();
    Ref<Node> pointedBody() const;

    Ref<LineRenderer> currentSelectedLineRenderer;

    VQ_EXPOSE(InputController, distance, zoomSpeed)
};

/// On the detailed camera; enabled only in the detailed view. Spreading two fingers moves it away.
class DetailedCameraInputController : public CirclingCamera {
public:
    DetailedCameraInputController() : CirclingCamera(80, 50, 40) {}

    void ZoomInOut(float scrollSpeed);

private:
    void start() override;
    void lateUpdate() override;
    void SetPosition();
    void MobileZoomInOut();

    VQ_EXPOSE(DetailedCameraInputController, ZoomInOut)
};

}  // namespace vq::app::planet_viewer
