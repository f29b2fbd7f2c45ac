#pragma once

#include "frameworks/marker_kit/touch/gestures.h"

namespace vq::app::model_viewer {

/// What both kinds of viewer share: a finger held to one side turns the model, a wide pinch plays its scale animation,
/// and a content is rebuilt from its prototype. A gesture always compares with where it began; the turn and the test
/// for a finger on the interface are the marker kit's.
class TouchManager : public Component {
public:
    using RotationAxis = marker_kit::RotationAxis;
    enum class PinchLog { None, EveryFrame, WideOnly };

    RotationAxis axis = RotationAxis::Y;
    float rotationSpeed = 150;  // degrees a second
    bool guardsUi = false;      // a finger on the interface turns nothing
    PinchLog pinchLog = PinchLog::None;

    void TouchControlOnOff(bool isOn) { isPopup = !isOn; }
    static bool IsPointerOverUIObject(Vec2 touchPos);

protected:
    void start() override { run(TouchCoroutine()); }

    virtual Ref<Node> turningObject() const = 0;
    /// Their animators have the triggers "ScaleUp" and "ScaleDown".
    virtual List<Ref<Node>> scaledContents() const = 0;
    /// A copy below the marker that follows it, or floats before the camera without it.
    static Ref<Node> buildContent(Ref<Node> prototype, Ref<Node> marker);
    /// The first child, so many levels down; logged and empty when there is none.
    static Ref<Node> firstBelow(Ref<Node> node, int levels = 1);

    bool isScaleUp = false;

private:
    Routine TouchCoroutine();
    void followTouches();
    void Rotate();
    void Scale();

    Vec2 prevPos1, prevPos2, currPos1, currPos2;
    bool isRotate = false, isScale = false;
    bool isPopup = false;

    VQ_EXPOSE(TouchManager, axis, rotationSpeed, guardsUi, pinchLog, TouchControlOnOff)
};

}  // namespace vq::app::model_viewer
