#pragma once

#include "engine/physics/handlers.h"
#include "frameworks/program_kit/object_pool.h"
#include "lessons/m21/m211001051/archery.h"

namespace vq::app::m211001051 {

using program_kit::Frax_ObjectPool;
using program_kit::POOLKIND;

/// Something that stands on one of the seats of a `Frax_SetTarget`.
class Frax_Target : public Component {
public:
    int seatNum = 0;

protected:
    Frax_Target() = default;

    VQ_EXPOSE(Frax_Target, seatNum)
};

enum class TARGETKIND { Basketball, Archer };

/// Places pooled targets on seats and gives them back when they are done.
class Frax_SetTarget : public Component {
public:
    TARGETKIND targetKind = TARGETKIND::Basketball;
    Ref<Frax_ObjectPool> objectPool;
    List<Ref<Node>> posList;
    int maxNum = 3;
    List<int> useNumList;
    List<Ref<Frax_Target>> useTarget;
    int goalNum = 0;

    void Func_SetTarget(int _num);
    void Func_SetTargetRandom();
    void Func_ReturnTarget(int _num, Ref<Node> _obj);
    void Func_Reset();
    void Func_Goal();

private:
    void start() override;
    void fillSeats();
    void place(int seat);

    VQ_EXPOSE(Frax_SetTarget, targetKind, objectPool, posList, maxNum, Func_SetTarget, Func_SetTargetRandom, Func_Reset,
              Func_Goal)
};

/// A balloon of the archery map: it bursts when a right answer flies at it and hands its seat on.
class Frax_Balloon : public Frax_Target {
public:
    Ref<Frax_SetTarget> setTarget;
    Ref<Node> goalEffect;

    void Func_Burst();

    VQ_EXPOSE(Frax_Balloon, setTarget, goalEffect, Func_Burst)
};

/// The flat arrow that the pupil turns towards where gravity pulls; it starts at a random step each time.
class Frax_GravityArrow : public Component {
public:
    float rotateValue = 30;

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_GravityArrow, rotateValue)
};

/// The arrow in the world, turned by dragging a finger over its surface and snapped to steps of `limit` degrees.
class Frax_GravityArrow3D : public Component {
public:
    Ref<Frax_Archery> archery;
    Ref<Node> middle;
    Ref<Node> arrowGravityPos;
    int limit = 15;
    Ref<Camera> mainCamera;
    RayHit hit;

    /// The step angle nearest to a world angle in degrees.
    static float snapAngle(float worldZ, int limit);

private:
    void start() override;
    void onEnable() override;
    void update() override;
    bool dragging_ = false;

    VQ_EXPOSE(Frax_GravityArrow3D, archery, middle, arrowGravityPos, limit)
};

/// Confirms the arrow's direction: the archery judges it.
class Frax_GravitySellect : public Component, public program_kit::Frax_IObjectEvent {
public:
    Ref<Frax_Archery> archery;

    void Func_ClickEvent() override;
    void Func_ResetEvent(bool) override {}

    VQ_EXPOSE(Frax_GravitySellect, archery, Func_ClickEvent)
};

/// Measures how far from the player it comes to the ground.
class Frax_Distance : public Component, public TriggerHandler {
public:
    Ref<Node> Player;
    float distance = 0;

    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_Distance, Player, distance)
};

/// A probe that only looks whether a cube touched it.
class Frax_Cube : public Component, public TriggerHandler {
public:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_Cube)
};

}  // namespace vq::app::m211001051
