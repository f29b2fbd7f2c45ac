#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Turns a model with one finger and scales it with two; on a desktop, with the mouse and its wheel.
class JMobileInputModelRotator : public Component {
public:
    enum class eControlType { None, UserInput, AutoRotate, UserInput_Scale };
    enum class eTouchEvent { None, TouchRotate, TouchPanMove, TouchScale };

    Ref<Node> TargetModel;
    Vec3 Pivot;             ///< where the AR camera looks once the marker is lost, in the content's space
    float RotateSpeed = 3;  ///< tenths of a degree a second
    float ScaleMin = 0.1f, ScaleMax = 5;
    eControlType ControlType = eControlType::None;
    bool RotatePinch = false;  ///< a vertical drag tilts the model

    /// Back to the pose that the model had at first.
    void Reset();
    void ChangeControlType(eControlType ct) { ControlType = ct; }
    /// Turns the model with the mouse.
    virtual void OnEvent_Touch();
    /// Counts what is on the layer "UI", on a canvas of that layer, or tagged "DragObject".
    static bool IsPointerOverUIObject(Vec2 point);

private:
    void wake() override;
    void lateUpdate() override;
    void followTouches();
    void followMouse();
    eTouchEvent recogniseDrag(const Touch& touch);
    eTouchEvent recognisePinch();
    void turn(float polar, float elevation);
    void shrink(float delta);

    bool _bPointerOverUI = false;
    std::optional<Vec2> _touchPrevPositions[2];
    Vec2 _touchMovements;  // degrees
    float oldTouchDistance = 0;
    float _mobile_touch_scale = 0;

    VQ_EXPOSE(JMobileInputModelRotator, TargetModel, Pivot, RotateSpeed, ScaleMin, ScaleMax, ControlType, RotatePinch,
              Reset, ChangeControlType)
};

}  // namespace vq::app::phase_scene
