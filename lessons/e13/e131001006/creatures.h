#pragma once

#include "engine/engine.h"

namespace vq::app::e131001006 {

/// Sounds and hides along an animator state of its node: sound n at key frame n (30 a second), `m_DisableObject`
/// away at the last key frame, and the node itself at the state's end.
class SharkEvent : public Component {
public:
    String m_SharkAniClip;  ///< the animator state
    Ref<AudioSource> m_Source;
    List<float> m_EventKeyFrame;
    List<Shared<AudioClip>> m_SharkEventSound;  ///< one fewer than the key frames
    Ref<Node> m_DisableObject;

    void PlayEvent(int index);

private:
    void start() override { run(follow()); }
    Routine follow();

    VQ_EXPOSE(SharkEvent, m_SharkAniClip, m_Source, m_EventKeyFrame, m_SharkEventSound, m_DisableObject, PlayEvent)
};

/// A sound that an animation or a control fires.
class EventMosa : public Component {
public:
    Ref<AudioSource> m_Source;

    void PlayMosaEvent() { m_Source->play(); }

private:
    VQ_EXPOSE(EventMosa, m_Source, PlayMosaEvent)
};

/// Orbits `m_Target` about the vertical, and tells how far it went in its last frame.
class RotateAroundObject : public Component {
public:
    Ref<Node> m_Target;
    float m_RotAngle = 4;  ///< degrees a second

    float GetDeltaSpeed() const { return m_DeltaSpeed; }

private:
    void update() override;

    float m_DeltaSpeed = 0;

    VQ_EXPOSE(RotateAroundObject, m_Target, m_RotAngle)
};

/// Keeps pace with an orbiting leader, or with 60 % of its pace, while facing `m_LookAt`.
class FollowTarget : public Component {
public:
    Ref<RotateAroundObject> m_TargetObj;
    Ref<Node> m_LookAt;
    bool m_IsMosa = false;

private:
    void update() override;

    VQ_EXPOSE(FollowTarget, m_TargetObj, m_LookAt, m_IsMosa)
};

/// Turns about its own vertical.
class RotatePlanet : public Component {
public:
    float _speed = 1;  ///< degrees a second
    bool _clockwise = false;

private:
    void update() override { node().rotate(Vec3(0, (_clockwise ? 1 : -1) * _speed * Time::delta(), 0)); }

    VQ_EXPOSE(RotatePlanet, _speed, _clockwise)
};

/// Turns about its own forward axis.
class RotateSky : public Component {
public:
    float _speed = 1;
    bool _clockwise = true;

private:
    void update() override { node().rotate(Vec3(0, 0, (_clockwise ? 1 : -1) * _speed * Time::delta())); }

    VQ_EXPOSE(RotateSky, _speed, _clockwise)
};

/// Scrolls the water's textures with the time since the start, and turns the node slowly.
class MoveWater : public Component {
public:
    List<Ref<Renderer>> waterRender;
    float scrollSpeedX = 0.005f, scrollSpeedY = 0.005f;

private:
    void physicsStep() override;

    VQ_EXPOSE(MoveWater, waterRender, scrollSpeedX, scrollSpeedY)
};

/// Drifts between random points of the unit cube round its parent's origin.
class RandomMove : public Component {
public:
    float m_MoveSpeed = 0.2f;  ///< units a second

    static Vec3 RandomMoveChildTarget();
    void MoveTarget();

private:
    void start() override { newLeg(); }
    void update() override { MoveTarget(); }
    void newLeg();

    float m_MoveTimer = 0, m_JourneyLength = 0;
    Vec3 m_OriginPos, m_RndPos;

    VQ_EXPOSE(RandomMove, m_MoveSpeed)
};

/// Plays its node's sound again and again, after a random silence, while the node is active.
class RandomPlaySound : public Component {
public:
    Shared<AudioClip> m_Clip;
    Vec2 m_SoundTimeVariance = Vec2(2, 5);  ///< seconds of silence, least and most

    Routine RandomPlay();

private:
    void start() override;

    Ref<AudioSource> m_Source;

    VQ_EXPOSE(RandomPlaySound, m_Clip, m_SoundTimeVariance)
};

/// Sends what bumps into it away.
class CollisionCheck : public Component, public CollisionHandler {
public:
    void onCollisionEnter(const Collision& collision) override;

private:
    VQ_EXPOSE(CollisionCheck)
};

}  // namespace vq::app::e131001006
