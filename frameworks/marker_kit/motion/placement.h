#pragma once

#include "common/camera/camera_facing.h"
#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Keeps an object above another, at the same scale.
class PosFollowObj_G : public Component {
public:
    Ref<Node> m_sourceObj, m_targetObj;  ///< the followed and the moved
    float m_distance = 5;

private:
    void update() override {
        if (!m_sourceObj || !m_targetObj) return;
        m_targetObj->setPosition(m_sourceObj->position() + Vec3::up * m_distance);
        m_targetObj->setLocalScale(m_sourceObj->localScale());
    }

    VQ_EXPOSE(PosFollowObj_G, m_sourceObj, m_targetObj, m_distance)
};

/// Makes its node a child of `target`.
class SetParentTarget : public Component {
public:
    Ref<Node> target;
    bool setPositionZero = false;  ///< of the world position and rotation
    bool setScaleOne = false;

    void Run();
    void OnClick() { Run(); }

    VQ_EXPOSE(SetParentTarget, target, setPositionZero, setScaleOne, Run, OnClick)
};

/// Gives a node another parent and a local pose there.
class SetParent_G : public StartOrClick {
public:
    Ref<Node> m_targetParent;  ///< default: the main camera
    Ref<Node> m_sourceSon;     ///< default: its own node
    Vec3 m_vec3Pos, m_vec3Rotate, m_vec3Scale = Vec3::one;

    void ParentChangeWithTransformChange();

private:
    void act() override { ParentChangeWithTransformChange(); }

    VQ_EXPOSE(SetParent_G, m_targetParent, m_sourceSon, m_vec3Pos, m_vec3Rotate, m_vec3Scale,
              ParentChangeWithTransformChange)
};

/// Sets a local position, rotation or both after a wait.
class SetPosition : public Component {
public:
    Ref<Node> tr;
    Vec3 vectorValue;
    Vec3 quaternionValue;  ///< Euler angles
    float waitTime = 0;    ///< seconds
    bool isPos = false, isRot = false, isStart = false;

    void OnClickSetPosition() { callLater("WaitSetPosition", waitTime); }
    void WaitSetPosition() {
        if (isPos) tr->setLocalPosition(vectorValue);
        if (isRot) tr->setLocalEuler(quaternionValue);
    }
    /// Gives its own node a reticle's scale.
    void OnSetScale() { node().setLocalScale(Vec3::one * 0.003219837f); }

private:
    void start() override {
        if (isStart) OnClickSetPosition();
    }

    VQ_EXPOSE(SetPosition, tr, vectorValue, quaternionValue, waitTime, isPos, isRot, isStart, OnClickSetPosition,
              WaitSetPosition, OnSetScale)
};

/// Eases an object about one world axis to face along the camera's line of sight.
class LookAt_G : public Component {
public:
    enum class bState { X_Look, Y_Look, Z_Look };

    Ref<Node> m_targetCam;   ///< default: the main camera
    Ref<Node> m_sourcedObj;  ///< default: its own node
    bState m_lookIndexState = bState::Z_Look;

    void OnClick() {}

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(LookAt_G, m_lookIndexState, m_targetCam, m_sourcedObj, OnClick)
};

/// Points its forward axis at the main camera.
class LookAtCamera_O : public FacingCamera {
public:
    LookAtCamera_O() { followsMainCamera = true; }

private:
    VQ_EXPOSE(LookAtCamera_O)
};

/// Faces a target, turning about the vertical only.
class RotateToTarget_O : public Component {
public:
    Ref<Node> Target;

private:
    void update() override {
        if (Target) node().lookAt(Target->position().withY(node().position().y));
    }

    VQ_EXPOSE(RotateToTarget_O, Target)
};

/// Stands at one object and faces another.
class FollowCameraUI : public Component {
public:
    Ref<Node> objectToFollow, lookTarget;

private:
    void lateUpdate() override {
        if (!objectToFollow || !lookTarget) return;
        node().setPosition(objectToFollow->position());
        node().lookAt(lookTarget->position());
    }

    VQ_EXPOSE(FollowCameraUI, objectToFollow, lookTarget)
};

/// Lays its widget over the place where the main camera sees a 3D object.
class UIPositionAt3DTarget_O : public Component {
public:
    Ref<Node> Target3D;
    Ref<Camera> UICamera;   ///< the camera that draws the widget; none for an overlay canvas
    bool beUpdate = false;  ///< follows in every frame

    void SetPosition();
    void Set3DTarget(Ref<Node> target) { Target3D = target; }
    void SetEnable(bool enable) { beUpdate = enable; }

private:
    void update() override;
    /// Where the widget runs past the edge of the screen or lies on another control of its canvas, it fades out and
    /// takes no touch until it is wholly clear again, as a model turned or moved carries it anywhere.
    void keepOffControls();

    VQ_EXPOSE(UIPositionAt3DTarget_O, Target3D, UICamera, beUpdate, SetPosition, Set3DTarget, SetEnable)
};

/// Turns a needle against an object's heading.
class CompassUI_G : public Component {
public:
    Ref<Node> compassSprite, Ship;
    float pointing = 0;  ///< degrees

private:
    void update() override {
        pointing = Ship->localEuler().y;
        compassSprite->setEuler({0, 0, -pointing});
    }

    VQ_EXPOSE(CompassUI_G, compassSprite, Ship)
};

/// Eases an object to one of several places.
class TranslateMoveObj_G : public Component {
public:
    Ref<Node> m_targetObj;
    Nodes m_posSet;
    int m_index = 1;
    float moveFloat = 0.01f;  ///< of the remaining way, per frame
    bool isMove = false;

    void OnClick(int m_numSet) {
        m_index = clampInt(m_numSet, 0, m_posSet.size() - 1);
        isMove = checkIndex(m_posSet, m_index, *this);
    }

private:
    void update() override;

    VQ_EXPOSE(TranslateMoveObj_G, m_targetObj, m_posSet, m_index, moveFloat, OnClick)
};

}  // namespace vq::app::marker_kit
