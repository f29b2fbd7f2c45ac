#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Turns an object by mouse and, in ray-object mode, by one finger. It switches the mouse's emulation by touches off
/// until the catalogue is back.
class Camera360Rotation : public Component {
public:
    enum class RotationEnum { Vertical = 1, Horizontal = 2, Both = 3 };

    struct UserInfo {
        float MoveSpeed = 100;  ///< degrees for each unit of a drag

        VQ_EXPOSE(UserInfo, MoveSpeed)
    };

    Ref<Node> RotationObject;  ///< empty: its own
    float DefaultSize = 0;     ///< the scale given at each enabling; 0 keeps the first
    RotationEnum RotationMode = RotationEnum::Horizontal;
    bool RayObjectMode = false;  ///< a press on an object of the layer `RayMaskName` turns nothing
    Ref<Camera> TragetCamera;    ///< empty: the main one
    String RayMaskName = "Default";
    float cameraPitch = 0;  ///< degrees
    UserInfo TouchInfo, MouseInfo;

private:
    void wake() override;
    void onEnable() override;
    void physicsStep() override { followMouse(); }
    void update() override;
    void followMouse();
    void followFinger(const Touch& touch);
    bool hitsObject(Vec2 screenPoint) const;

    Quat quaternion;  // at waking
    Quat RotationObjectRotate;
    int rightFingerId = -1;
    Vec2 oldMousePoint;
    bool mouseStatus = false;

    VQ_EXPOSE(Camera360Rotation, RotationObject, DefaultSize, RotationMode, RayObjectMode, TragetCamera, RayMaskName,
              cameraPitch, TouchInfo, MouseInfo)
};

}  // namespace vq::app
