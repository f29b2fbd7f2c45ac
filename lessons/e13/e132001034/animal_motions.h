#pragma once

#include "frameworks/stage_menu/screen_helpers.h"

namespace vq::app::e132001034 {

/// A small state machine over an animal's animator: each state sets its trigger and waits until a named animation
/// state has played through. It starts again from its first state whenever its object is shown.
class AnimalMotion : public Component {
public:
    Ref<Animator> anim;

protected:
    void onEnable() override;
    virtual void ChangeState(int st) = 0;
    virtual void begin() = 0;
    /// Enters `next` once `name` has played `threshold` cycles; checks at once, then each frame.
    Routine waitState(String name, float threshold, int next);
    bool completed(const String& name, float threshold);
    /// Turns toward `target` and steps forward; true on arrival.
    bool steer(Vec3 target, float speed, float rotSpeed, float minRotSpeed, float maxRotSpeed, float allowDistance,
               float dt, Vec3 turnTarget);
    Quat activeRot;
};

/// Starts, walks from the first point by the second to the third, turns and rests.
class CamelMove : public AnimalMotion {
public:
    enum State { START, WALK, FIRST_MOVE, SECOND_MOVE };
    enum MoveState { FIRST, SECOND };

    int state = START;
    int moveState = FIRST;
    Ref<Node> firstPos, secondPos, thirdPos;
    float Speed = 0.5f, aSpeed = 0, rotSpeed = 1, minRotSpeed = 1, maxRotSpeed = 5, allowDistance = 0.05f;

private:
    void begin() override { ChangeState(START); }
    void ChangeState(int st) override;
    void physicsStep() override;

    VQ_EXPOSE(CamelMove, state, firstPos, secondPos, thirdPos, Speed, rotSpeed, minRotSpeed, maxRotSpeed, allowDistance)
};

/// Plays its one motion in a loop at its point.
class FoxMove : public AnimalMotion {
public:
    int state = 0;
    int moveState = 0;
    Ref<Node> firstPos;

private:
    void begin() override { ChangeState(0); }
    void ChangeState(int st) override;
    Routine restartNextFrame();

    VQ_EXPOSE(FoxMove, state, firstPos)
};

/// One first motion, then idle.
class FoxAnimation : public AnimalMotion {
public:
    enum State { FIRST_MOVE, IDLE };
    int state = FIRST_MOVE;

private:
    void begin() override { ChangeState(FIRST_MOVE); }
    void ChangeState(int st) override;

    VQ_EXPOSE(FoxAnimation)
};

/// Idles and breathes in turn.
class BeetleMove : public AnimalMotion {
public:
    enum State { IDLE, BREATH, WALK };
    int state = IDLE;
    List<Ref<Node>> spot;
    Ref<Node> activeSpot;

private:
    void begin() override;
    void ChangeState(int st) override;
    void update() override;

    VQ_EXPOSE(BeetleMove, state, spot)
};

/// Breathes at the first point, walks toward the second, then breathes and lifts its legs there.
class LizardMove : public AnimalMotion {
public:
    enum State { breath, breath2, RightWalk, breath_fix, legs };
    int state = breath2;
    int moveState = 0;
    Ref<Node> firstPos, secondPos;
    List<Ref<Node>> spot;
    Ref<Node> activeSpot;
    float Speed = 0.5f, aSpeed = 0, rotSpeed = 1, minRotSpeed = 1, maxRotSpeed = 5, allowDistance = 0.05f;

private:
    void begin() override;
    void ChangeState(int st) override;
    void physicsStep() override;

    VQ_EXPOSE(LizardMove, state, firstPos, secondPos, spot, Speed, rotSpeed, minRotSpeed, maxRotSpeed, allowDistance)
};

/// Glides from one spot to the other and back.
class LizardMove2 : public AnimalMotion {
public:
    enum State { Idle, Walk, Walk2 };
    int state = Idle;
    int moveState = 0;
    Vec3 firstPos, secondPos;
    List<Ref<Node>> spot;
    float Speed = 1, aSpeed = 0, allowDistance = 0.05f;

private:
    void begin() override;
    void ChangeState(int st) override;
    void physicsStep() override;

    VQ_EXPOSE(LizardMove2, state, firstPos, secondPos, spot, Speed, allowDistance)
};

/// Breathes, walks from one spot to the other, and then keeps turning, mostly to the right.
class ScolpionMove : public AnimalMotion {
public:
    enum State { IDLE, BREATH, WALK, BREATH2, LEFT };
    int state = BREATH;
    List<Ref<Node>> spot;
    Ref<Node> activeSpot;
    float Speed = 0.5f, rotSpeed = 1, minRotSpeed = 1, maxRotSpeed = 5, allowDistance = 0.05f;

private:
    void begin() override;
    void ChangeState(int st) override;
    void update() override;

    VQ_EXPOSE(ScolpionMove, state, spot, activeSpot, Speed, rotSpeed, minRotSpeed, maxRotSpeed, allowDistance)
};

/// Two idle motions in turn; scene events may choose one.
class TortoiseAnimation : public AnimalMotion {
public:
    enum TortoiseState { WALK, IDLE1, IDLE2 };
    int torState = IDLE1;

    void ChangeState(int tor) override;

private:
    void begin() override;

    VQ_EXPOSE(TortoiseAnimation, ChangeState)
};

/// The tortoise's two effects, for scene events.
class TortoiseParticle : public Component {
public:
    Ref<Particles> torParticle_01, torParticle_02;

    void ParticleStart(int num);

private:
    VQ_EXPOSE(TortoiseParticle, torParticle_01, torParticle_02, ParticleStart)
};

/// Idles, turns, breathes and walks to its first spot, on an animated model.
class MoveTest : public AnimalMotion {
public:
    enum State { IDLE, BREATH, WALK };
    int state = IDLE;
    List<Ref<Node>> spot;
    Ref<Node> activeSpot;
    float Speed = 0.5f, rotSpeed = 1, maxRotSpeed = 5, minRotSpeed = 1, allowDistance = 0.05f;

private:
    void begin() override;
    void ChangeState(int st) override;
    void update() override;
    Routine watch(String name, int next);

    VQ_EXPOSE(MoveTest, spot, Speed, rotSpeed, maxRotSpeed, minRotSpeed, allowDistance)
};

}  // namespace vq::app::e132001034
