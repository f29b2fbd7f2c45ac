#pragma once

#include "frameworks/scene_modules/zoom.h"

namespace vq::app::scene_modules {

/// Turns a model by a drag, and zooms it by a pinch or the wheel.
class ModelRotation : public Component {
public:
    enum class RotationEnum { None, Vertical, Horizontal, Both };

    struct UserInfo {
        float MoveSpeed = 100;  // degrees for a drag across the whole screen
        scene_modules::ScaleValue ScaleValue;

        VQ_EXPOSE(UserInfo, MoveSpeed, ScaleValue)
    };

    Ref<Node> RotationObject;     // its own node when it is not set
    float DefaultSize = 0;        // the scale on every enable; 0 takes the model's
    bool NotInitialized = false;  // every enable restores the first rotation
    bool isTouchEnable = true;
    RotationEnum RotationMode = RotationEnum::None;
    bool ZoomMode = false;
    bool RayObjectMode = false;  // a gesture must start on a collider
    String RayMaskName = "Default";
    UserInfo TouchInfo;  // fingers turn by the mouse's speed
    UserInfo MouseInfo;

private:
    void wake() override;
    void onEnable() override;
    void update() override;

    void MouseRotation();
    void MouseScale();
    void TouchRotation();
    void turn(Vec2 from, Vec2 to);
    bool isOnModel(StringView layer) const;

    Quat quaternion;
    Map<int, Vec2> oldTouch;
    float oldTouchValue = 0;
    Vec2 oldMousePoint;
    bool mouseStatus = false;

    VQ_EXPOSE(ModelRotation, RotationObject, DefaultSize, NotInitialized, isTouchEnable, RotationMode, ZoomMode,
              RayObjectMode, RayMaskName, TouchInfo, MouseInfo)
};

/// The kind that an ObjectRotationBlock limits.
class BaseObjectRotation : public ModelRotation {
    VQ_EXPOSE(BaseObjectRotation)
};

class ObjectRotation : public ModelRotation {
    VQ_EXPOSE(ObjectRotation)
};

/// Beside a BaseObjectRotation: keeps the node's local angles within limits. Reaching one clears the other two angles.
class ObjectRotationBlock : public Component {
public:
    struct mm {
        float Min = 0, Max = 360, middle = 180;  // degrees, 0 to 360

        /// The limit that the angle is near or beyond.
        std::optional<float> limitFor(float angle) const;

        VQ_EXPOSE(mm, Min, Max, middle)
    };

    bool statusX = false, statusY = false;
    mm X, Y;

private:
    void wake() override;
    void onEnable() override;
    Routine RotationBlockX();
    Routine RotationBlockY();

    Ref<BaseObjectRotation> objectRotation;

    VQ_EXPOSE(ObjectRotationBlock, statusX, X, statusY, Y)
};

}  // namespace vq::app::scene_modules
