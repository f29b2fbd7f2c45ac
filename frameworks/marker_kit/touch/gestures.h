#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

enum class RotationAxis { Y, X, Z };

/// Whether a control of either toolkit lies at this screen point.
bool isUiAt(Vec2 point);
/// The same, or any finger is on a control, or one holds the selection.
bool isPointerOverUi(Vec2 point);
/// Turns content at full speed (degrees a second) while the finger is 30 pixels or more beside where it came down.
void turnByOffset(Node& content, RotationAxis axis, float offset, float speed);
/// One frame's easing towards scale 3 if the fingers have spread, or towards 0.5 if they have closed. The first node
/// tells whether the limit is reached.
void scaleBySpread(const Nodes& contents, float startDistance, float distance);

/// One finger turns the contents, like a joystick.
class ContentRotation : public Component {
public:
    Nodes contents;
    RotationAxis axis = RotationAxis::Y;
    float rotationSpeed = 150;  ///< degrees a second

    static bool IsPointerOverUIObject(Vec2 touchPos) { return isPointerOverUi(touchPos); }
    void Stop() {
        stopAllRoutines();
        isFirst = false;
    }
    void Resume() { run(followTouch()); }

private:
    void start() override { Resume(); }
    Routine followTouch();

    Vec2 prevPos;
    bool isFirst = false;  // a touch was accepted

    VQ_EXPOSE(ContentRotation, contents, axis, rotationSpeed, Stop, Resume)
};

/// Two fingers scale the contents.
class ContentScale : public Component {
public:
    Nodes contents;

    void Stop() {
        stopAllRoutines();
        isFirst = false;
    }
    void Resume() { run(followPinch()); }

private:
    void start() override { Resume(); }
    Routine followPinch();

    Vec2 prevPos1, prevPos2;
    bool isFirst = false;  // a pinch was accepted

    VQ_EXPOSE(ContentScale, contents, Stop, Resume)
};

/// A drag that begins on the target turns it about the camera's axes.
class C_RotateTouchCtrl : public Component {
public:
    Ref<Node> m_trsTarget, m_trsCamera;
    bool m_bRotateX = true, m_bRotateY = true;

private:
    void onEnable() override {
        m_bActive = false;
        m_trsTarget->setLocalEuler(Vec3::zero);
    }
    void update() override;

    bool m_bActive = false;
    Vec2 m_vec3PrevPos;

    VQ_EXPOSE(C_RotateTouchCtrl, m_trsTarget, m_trsCamera, m_bRotateX, m_bRotateY)
};

/// A dial, worked on its own collider: the finger's angle round `RotateTarget` turns that about the world's z axis.
class ObjectRotateController_O : public Component {
public:
    Ref<Node> RotateTarget;  ///< its parent's up is the zero direction
    Callback<> OnPressed, OnUp;
    Callback<float, float> OnRotate;  ///< the angles at the press and now
    float Speed = 1;                  ///< a factor on the angle at the press
    float DelayTime = 0.2f;           ///< seconds between drag steps
    bool UpdateRotation = true;

private:
    void start() override { waitTime = DelayTime; }
    void update() override;
    float pointerAngle() const;

    float waitTime = 0.2f;
    float startAngle = 0;
    bool isPressed = false;

    VQ_EXPOSE(ObjectRotateController_O, RotateTarget, Speed, DelayTime, UpdateRotation)
};

/// Steps an object's scale through a table of factors.
class ScaleChanger_G : public Component {
public:
    Ref<Node> m_targetOBJ;
    List<float> m_ratio;
    int m_index = 4;

    void OnClick(int m_numSet) {
        m_index = clampInt(m_index + m_numSet, 0, m_ratio.size() - 1);
        if (checkIndex(m_ratio, m_index, *this)) m_targetOBJ->setLocalScale(m_tempScale * m_ratio[m_index]);
    }

private:
    void start() override {
        if (m_targetOBJ) m_tempScale = m_targetOBJ->localScale();
    }

    Vec3 m_tempScale;

    VQ_EXPOSE(ScaleChanger_G, m_targetOBJ, m_ratio, m_index, OnClick)
};

/// Gives an object another's world rotation, or none.
class OnClickROtChanhge_G : public Component {
public:
    Ref<Node> m_Original;   ///< default: the main camera
    Ref<Node> m_TargetObj;  ///< default: its own node

    void OnClick() { m_TargetObj->setRotation(m_Original->rotation()); }
    void OnResetZero() { m_TargetObj->setRotation(Quat::identity); }

private:
    void start() override {
        if (!m_Original) m_Original = Camera::main()->node();
        if (!m_TargetObj) m_TargetObj = node();
    }

    VQ_EXPOSE(OnClickROtChanhge_G, m_TargetObj, m_Original, OnClick, OnResetZero)
};

}  // namespace vq::app::marker_kit
