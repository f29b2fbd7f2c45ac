#pragma once

#include "frameworks/content_phase/managers.h"

/// The phases of a content-phase lesson: each with the player's start point and the objects that are put back as
/// they were recorded whenever the phase is loaded or restarted.
namespace vq::app::content_phase {

/// A scene object whose active flag and placement are recorded and put back.
class Frax_PhaseObject : public Component {
public:
    struct ContentPhaseAttribute {
        bool activeSelf = false;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    Event<> phaseSaveEvent;
    Event<> phaseLoadEvent;

    virtual void Func_SavePhase();
    /// One never recorded is left as it stands.
    virtual void Func_LoadPhase();
    bool isRecorded() const { return recorded_; }

protected:
    void wake() override { myTransform = &node(); }

    Ref<Node> myTransform;
    ContentPhaseAttribute contentPhaseAttribute;

private:
    bool recorded_ = false;

    VQ_EXPOSE(Frax_PhaseObject, phaseSaveEvent, phaseLoadEvent, Func_SavePhase, Func_LoadPhase)
};

/// A phase object that walks on the navigation mesh: sent to a target, or kept level with one.
class Frax_PhaseNavMeshObject : public Frax_PhaseObject {
public:
    Ref<NavAgent> navMeshAgent;

    void Func_LoadPhase() override;
    void Func_NavMeshStop();
    void Func_NavMeshPath(Ref<Node> _target);
    void Func_NavMeshPathBlocking(Ref<Node> _target);

private:
    void wake() override;
    Routine Co_PathBlocking(Ref<Node> target);

    RoutineHandle coPathBlocking;

    VQ_EXPOSE(Frax_PhaseNavMeshObject, navMeshAgent, Func_NavMeshStop, Func_NavMeshPath, Func_NavMeshPathBlocking)
};

/// One phase: its objects, where the player starts, and what its start raises.
class Frax_ContentPhase : public Component {
public:
    bool awakeSavePhase = false;
    List<Ref<Frax_PhaseObject>> contentPhaseObjectList;
    Ref<Node> contentStartPoint;
    Event<> phaseStartEvent;

    const List<Ref<Frax_PhaseObject>>& ContentPhaseObjectList() const { return contentPhaseObjectList; }
    void Func_SavePhaseObjectAttribute();
    void Func_OnPhaseObjectLoadEvent();
    void Func_OnPhaseStartEvent() { phaseStartEvent(); }
    void Func_LoadPhaseObjectAttribute() { run(Co_LoadPhase()); }
    /// The player to the start point, then, one physics step later, the objects as recorded.
    Routine Co_LoadPhase();

private:
    void wake() override {
        if (awakeSavePhase) Func_SavePhaseObjectAttribute();
    }

    VQ_EXPOSE(Frax_ContentPhase, awakeSavePhase, contentPhaseObjectList, contentStartPoint, phaseStartEvent,
              Func_SavePhaseObjectAttribute, Func_OnPhaseObjectLoadEvent, Func_OnPhaseStartEvent,
              Func_LoadPhaseObjectAttribute)
};

}  // namespace vq::app::content_phase
