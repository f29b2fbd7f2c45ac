#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

/// The base of the actions that move or turn one object. Positions are in the world, angles in degrees.
class TransformAction : public Action_Base {
public:
    SceneReference targetReference;
    Ref<Node> targetTrans;

    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

protected:
    virtual void resolve() { targetReference.applyTo(targetTrans); }
    /// One frame's work on the target; true when it is done.
    virtual bool step(Node& target) = 0;
    /// What a skip leaves behind.
    virtual void finish(Node&) {}

    VQ_EXPOSE(TransformAction, targetReference, targetTrans)
};

class Action_MoveTo : public TransformAction {
public:
    float moveSpeed = 0;  ///< units a second
    Vec3 moveTo;

    ActionType GetActionType() const override { return ActionType::MoveTo; }

private:
    bool step(Node& target) override;
    void finish(Node& target) override { target.setPosition(moveTo); }

    VQ_EXPOSE(Action_MoveTo, moveSpeed, moveTo)
};

class Action_MoveToObject : public TransformAction {
public:
    SceneReference targetReferenceTarget;
    SceneReference moveToReferenceTarget;
    Ref<Node> moveToTrans;
    float moveSpeed = 0;  ///< units a second

    ActionType GetActionType() const override { return ActionType::MoveToObject; }
    void OnActionEnd(GameEvent& gameEvent) override;

private:
    void resolve() override;
    bool step(Node& target) override;
    void finish(Node& target) override {
        if (moveToTrans) target.setPosition(moveToTrans->position());
    }

    VQ_EXPOSE(Action_MoveToObject, targetReferenceTarget, moveToReferenceTarget, moveToTrans, moveSpeed)
};

/// Follows a path, turning into the direction of travel.
class Action_MoveByBezierCurve : public TransformAction {
public:
    SceneReference bezierReference;
    Ref<BezierPath> moveToBezier;
    float moveSpeed = 0;           ///< segments a second; units a second with `startsOnPath`
    bool startsOnPath = false;     ///< puts the target on the first point, and measures each segment
    bool useInitailizeRot = true;  ///< with `startsOnPath`, faces the way ahead at the start
    bool useFollowRot = true;      ///< turns into the direction of travel
    float normalDistance = 0;      ///< 0 to 1 along the current segment
    int bezierToIndex = 1;         ///< the anchor ahead
    float curMoveDIstance = 0;     ///< roughly, the way travelled

    ActionType GetActionType() const override { return ActionType::MoveByBezier; }
    void OnActionStart(GameEvent& gameEvent) override;

private:
    void resolve() override;
    bool step(Node& target) override;
    void finish(Node& target) override;
    /// The parameter that one frame adds on the current segment.
    float advance() const;

    VQ_EXPOSE(Action_MoveByBezierCurve, bezierReference, moveToBezier, moveSpeed, startsOnPath, useInitailizeRot,
              useFollowRot)
};

class Action_Teleport : public Action_Base {
public:
    SceneReference targetReference;
    Ref<Node> target;
    Vec3 teleportPosition;

    ActionType GetActionType() const override { return ActionType::Teleport; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_Teleport, targetReference, target, teleportPosition)
};

/// Puts an object or the player on another object, waiting for both to be loaded.
class Action_TeleportToObject : public Action_Base {
public:
    SceneReference targetReference;
    SceneReference teleportReference;
    SceneReference teleportVrPlayArea;
    bool useRelativeCameraTransform = false;  ///< the head, not the play area, ends up on the destination
    Ref<Node> target;
    Ref<Node> teleportObject;
    Ref<Node> teleportPlayArea;

    ActionType GetActionType() const override { return ActionType::TeleportToObject; }
    void OnActionUpdate(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

private:
    bool resolve();

    VQ_EXPOSE(Action_TeleportToObject, targetReference, teleportReference, teleportVrPlayArea,
              useRelativeCameraTransform, target, teleportObject, teleportPlayArea)
};

/// Spins until something else ends the event.
class Action_Rotate : public TransformAction {
public:
    Vec3 axis;              ///< in the target's own space
    float rotateSpeed = 0;  ///< degrees a second

    ActionType GetActionType() const override { return ActionType::Rotate; }
    void OnActionUpdate(GameEvent& gameEvent) override;

private:
    void resolve() override {}
    bool step(Node& target) override;

    VQ_EXPOSE(Action_Rotate, axis, rotateSpeed)
};

/// The base of the turns that stop at given Euler angles.
class TurnAction : public TransformAction {
public:
    float rotateSpeed = 0;  ///< degrees a second
    Vec3 rotateAngleTo;
    float CompareEndAngle = 1;

    bool CompareVector3(Vec3 a, Vec3 b) const;

protected:
    void finish(Node& target) override { target.setEuler(rotateAngleTo); }
    bool orbit(Node& target, Vec3 pivot, Vec3 axis);

    VQ_EXPOSE(TurnAction, rotateSpeed, rotateAngleTo, CompareEndAngle)
};

class Action_RotateAround : public TurnAction {
public:
    Vec3 centerTarget;

    ActionType GetActionType() const override { return ActionType::RotateAround; }

private:
    bool step(Node& target) override { return orbit(target, centerTarget, Vec3::up); }

    VQ_EXPOSE(Action_RotateAround, centerTarget)
};

class Action_RotateAroundObject : public TurnAction {
public:
    SceneReference centerReference;
    Ref<Node> centerTarget;
    Vec3 upVector;

    ActionType GetActionType() const override { return ActionType::RotateAroundObject; }

private:
    void resolve() override;
    bool step(Node& target) override { return centerTarget && orbit(target, centerTarget->position(), upVector); }

    VQ_EXPOSE(Action_RotateAroundObject, centerReference, centerTarget, upVector)
};

class Action_RotateTowards : public TurnAction {
public:
    bool isLocal = false;  ///< turns to angles in the parent's space

    Action_RotateTowards() { CompareEndAngle = 0.001f; }

    static Vec3 ConvertAngle(Vec3 angles);
    ActionType GetActionType() const override { return ActionType::RotateTowards; }
    void OnActionUpdate(GameEvent& gameEvent) override;

private:
    void resolve() override { targetReference.applyIfLoaded(targetTrans); }
    bool step(Node& target) override;
    void finish(Node& target) override;

    VQ_EXPOSE(Action_RotateTowards, isLocal)
};

class Action_LookAt : public TransformAction {
public:
    SceneReference lookTargetReference;
    Ref<Node> lookTarget;

    ActionType GetActionType() const override { return ActionType::LookAt; }

private:
    void resolve() override;
    bool step(Node& target) override;
    void finish(Node& target) override { step(target); }

    VQ_EXPOSE(Action_LookAt, lookTargetReference, lookTarget)
};

class Action_SetParent : public TransformAction {
public:
    SceneReference parentReference;
    Ref<Node> parentTrans;
    bool resetLocalPosition = false;
    bool resetLocalRotation = false;

    ActionType GetActionType() const override { return ActionType::SetParent; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent&) override {}

private:
    void resolve() override;
    bool step(Node& target) override;
    void finish(Node& target) override { target.setParent(parentTrans); }

    VQ_EXPOSE(Action_SetParent, parentReference, parentTrans, resetLocalPosition, resetLocalRotation)
};

/// Sets a parameter of an animator, and may wait until a state has played through.
class Action_PlayAnimation : public Action_Base {
public:
    enum class AnimationParamType { Integer, Float, Bool, Trigger };

    SceneReference targetAnimatorReference;
    Ref<Animator> targetAnimator;
    bool isWatingPlayEnd = false;
    AnimationParamType animationParamType = AnimationParamType::Integer;
    String targetStateName;
    String targetVariableName;
    bool targetVariableValueBool = false;
    int targetVariableValueInt = 0;
    float targetVariableValueFloat = 0;

    ActionType GetActionType() const override { return ActionType::PlayAnimation; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_PlayAnimation, targetAnimatorReference, targetAnimator, isWatingPlayEnd, animationParamType,
              targetStateName, targetVariableName, targetVariableValueBool, targetVariableValueInt,
              targetVariableValueFloat)
};

}  // namespace vq::app::event_graph
