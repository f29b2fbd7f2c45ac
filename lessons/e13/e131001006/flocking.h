#pragma once

#include "engine/engine.h"

namespace vq::app::e131001006 {

/// A box given by its node's position and scale, from which flocks draw their targets.
class AerialArea : public Component {
public:
    static constexpr float MINIMUM_DIST = 1;

    static float AdjustPoint(float center, float point, float minimum, float maximum);
    Vec3 GetRandomTargetPos() const;

private:
    void wake() override;

    Vec3 _minimumArea, _maximumArea;

    VQ_EXPOSE(AerialArea)
};

class BoidFlocking;

/// A flock spawned inside its collider's box: its members steer towards its centre, its mean velocity and, twice as
/// hard, its target. The kinds differ in how the target moves.
class BoidController : public Component {
public:
    static constexpr float TARGET_RANGE = 2;

    float minVelocity = 5, maxVelocity = 20;  ///< units a second
    float randomness = 1;
    int flockSize = 20;
    float rotSpeed = 1;                      ///< of each turn, a second
    Vec2 randomWaitTime = Vec2(0.3f, 0.6f);  ///< seconds between two steerings
    Ref<Node> prefab;
    Ref<AerialArea> _moveArea;
    Ref<Node> target;
    float minChangeScale = 0, maxChangeScale = 0;

    Vec3 flockCenter, flockVelocity;
    List<Ref<BoidFlocking>> boids;

    virtual void NewRandomTarget();
    /// A point of the spawn box, relative to the controller.
    Vec3 scatter() const;

protected:
    void start() override;
    void update() override;
    /// Before the members are spawned.
    virtual void setUp() { NewRandomTarget(); }

private:
    VQ_EXPOSE(BoidController, minVelocity, maxVelocity, randomness, flockSize, rotSpeed, randomWaitTime, prefab,
              _moveArea, target, minChangeScale, maxChangeScale, NewRandomTarget)
};

/// A flock that follows what the scene moves: the first child of its target.
class BoidControllerFollow : public BoidController {
protected:
    void setUp() override;

private:
    VQ_EXPOSE(BoidControllerFollow)
};

/// A flock that travels from one start node to the next whenever it reaches the target of the pair.
class BoidControllerNode : public BoidController {
public:
    List<Ref<Node>> startNodeList, targetNodeList;
    int nowNodeIndex = 0;

    void NewRandomTarget() override;

protected:
    void setUp() override;

private:
    /// Stops the travel, with a log line, when the lists cannot give the pair.
    bool hasPair(int index) const;

    VQ_EXPOSE(BoidControllerNode, startNodeList, targetNodeList)
};

/// Whales: the target glides between points of the area.
class BoidControllerWhale : public BoidController {
public:
    Vec3 NextTarget() const { return _moveArea->GetRandomTargetPos(); }

protected:
    void setUp() override {}

private:
    VQ_EXPOSE(BoidControllerWhale)
};

/// A member: it steers now and then, turns towards where it swims and drives its swimming animation.
class BoidFlocking : public Component {
public:
    Ref<BoidController> controller;
    Ref<Animator> fishAnimator;

protected:
    void start() override;
    void update() override;
    virtual Vec3 jitter() const;
    /// Whether a still member keeps its turn where it is.
    virtual bool waitsWhenStill() const { return true; }
    virtual float animationGain() const { return 1.4f; }
    Vec3 steer() const;
    Routine steering();

    Ref<RigidBody> body;
    float rotStep = 0;
    Quat curRot;

private:
    VQ_EXPOSE(BoidFlocking, fishAnimator)
};

class BoidFlockingFollow : public BoidFlocking {
    VQ_EXPOSE(BoidFlockingFollow)
};

class BoidFlockingNode : public BoidFlocking {
protected:
    bool waitsWhenStill() const override { return false; }

private:
    VQ_EXPOSE(BoidFlockingNode)
};

/// A whale: it steers level and drives its animation in the physics steps.
class BoidFlockingWhale : public BoidFlocking {
protected:
    Vec3 jitter() const override;
    float animationGain() const override { return 0; }
    void update() override;
    void physicsStep() override;

private:
    VQ_EXPOSE(BoidFlockingWhale)
};

class SharkMoving;

/// Sharks, each after a target of its own that wanders in the area, or all after one that circles a centre.
class BoidControllerShark : public Component {
public:
    Ref<Node> m_SharkPrefab, m_TargetPrefab;
    int flockSize = 3;
    Ref<AerialArea> m_Area;
    bool m_IsTargetRotate = false;

    Vec3 flockVelocity;
    List<Ref<SharkMoving>> boids;

    Ref<Node> GetShark() const;

private:
    void wake() override;
    void update() override;

    VQ_EXPOSE(BoidControllerShark, m_SharkPrefab, m_TargetPrefab, flockSize, m_Area, m_IsTargetRotate)
};

class SharkMoving : public Component {
public:
    float m_RotSpeed = 1, m_MaxVelocity = 8, m_MinVelocity = 3, m_Randomness = 1;
    Vec2 m_RandomWaitTime = Vec2(0.5f, 1);
    Ref<Animator> m_FishAnimator;
    Ref<Node> m_Target;
    Ref<BoidControllerShark> m_Controller;

    Vec3 Steer() const;

private:
    void start() override { run(steering()); }
    void update() override { TargetRotation(); }
    void TargetRotation();
    Routine steering();

    Ref<RigidBody> m_RigidBody;
    float rotStep = 0;
    Quat curRot;

    VQ_EXPOSE(SharkMoving, m_RotSpeed, m_MaxVelocity, m_MinVelocity, m_Randomness, m_RandomWaitTime, m_FishAnimator)
};

/// A shark's target: legs between random points of the area, or a slow circle round `m_Target`.
class SharkTarget : public Component {
public:
    float m_MoveSpeed = 2;
    bool m_IsRotate = false;
    Ref<Node> m_Target;
    Ref<AerialArea> m_MoveArea;

    void MoveTarget();

private:
    void start() override;
    void update() override;
    void newLeg();

    Vec3 m_RndPos, m_OriginPos;
    float m_JourneyLength = 0, m_MoveTimer = 0;

    VQ_EXPOSE(SharkTarget, m_MoveSpeed, m_IsRotate, m_Target, m_MoveArea)
};

/// The plain flock's target: it jumps on a timer, and whenever a fish reaches it.
class TargetTrigger : public Component, public TriggerHandler {
public:
    Ref<BoidController> _controller;
    float newTargetCycleTime = 5;  ///< seconds; 0 keeps the target where it is

    void onTriggerEnter(Ref<Collider> other) override;

private:
    void start() override { run(cycle()); }
    Routine cycle();

    bool _isCollision = false;

    VQ_EXPOSE(TargetTrigger, _controller, newTargetCycleTime)
};

/// The node flock's target: a fish that reaches it sends the flock on to the next pair.
class TargetTriggerNode : public Component, public TriggerHandler {
public:
    Ref<BoidControllerNode> _controller;

    void onTriggerEnter(Ref<Collider> other) override;

private:
    VQ_EXPOSE(TargetTriggerNode, _controller)
};

/// The whales' target, gliding steadily between points of the area with a frame's pause at each.
class TargetTriggerWhale : public Component {
public:
    Ref<BoidControllerWhale> _controller;
    float _lerpSpeed = 30;  ///< units a second

    void ResetTarget();

private:
    void start() override { ResetTarget(); }
    void update() override;

    bool _isMove = false;
    Vec3 _targetPos, _originPos;
    float _distance = 0, _moveTimer = 0;

    VQ_EXPOSE(TargetTriggerWhale, _controller, _lerpSpeed)
};

}  // namespace vq::app::e131001006
