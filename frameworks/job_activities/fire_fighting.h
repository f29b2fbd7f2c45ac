#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/graph.h"

/// Equipping a robot and putting out two fires.
namespace vq::app::job_activities {

/// The pupil picks an item and drops it on the upper or the lower slot. A drop with nothing picked is ignored.
class EquipmentUI : public Component {
public:
    struct EquipmentEventGroup {
        List<Ref<EventObject>> events;  ///< the items offered
        Ref<EventObject> okEvent;
        Ref<GameEvent> successEvent;
        bool isComplete = false;

        VQ_EXPOSE(EquipmentEventGroup, events, okEvent, successEvent, isComplete)
    };
    Ref<DragEventObject> dragEvent;             ///< the item picked last
    List<EquipmentEventGroup> equipmentGroups;  ///< upper, lower
    Ref<GameEvent> successCallBackEvent, completeCallBackEvent, failedCallBack;

    void SelectEquipmentEvent(Ref<DragEventObject> eventObject);
    void DeactivateAll();
    void ActivatEvents();
    /// The item decides which slot is filled, but `isUp` whose success event starts.
    void CheckCorrect(bool isUp);
    void CheckAllCorrect();

    VQ_EXPOSE(EquipmentUI, equipmentGroups, successCallBackEvent, completeCallBackEvent, failedCallBack,
              SelectEquipmentEvent, DeactivateAll, ActivatEvents, CheckCorrect, CheckAllCorrect)
};

class FireParticleSystemScript : public Component {
public:
    SceneReference robotAramAnimation, craneAnimation;
    List<SceneReference> fire1, fire2;  ///< the parent of a fire's first node has its sound

    void EnableRobotArm() { animate(robotAramAnimation); }
    void DeactivateRobotArm() { setActiveIfLoaded(robotAramAnimation, false); }
    void EnableCrane() { animate(craneAnimation); }
    void DeactivateCrane() { setActiveIfLoaded(craneAnimation, false); }
    void DestroyFire1() { putOut(fire1, fire1particleSystem); }
    void DestroyFire2() { putOut(fire2, fire2particleSystem); }

private:
    void start() override;
    static void gather(const List<SceneReference>& fire, List<Ref<Particles>>& particles);
    static void animate(const SceneReference& machine);
    static void putOut(const List<SceneReference>& fire, const List<Ref<Particles>>& particles);

    List<Ref<Particles>> fire1particleSystem, fire2particleSystem;  ///< empty where a fire's node has none

    VQ_EXPOSE(FireParticleSystemScript, robotAramAnimation, craneAnimation, fire1, fire2, EnableRobotArm,
              DeactivateRobotArm, EnableCrane, DeactivateCrane, DestroyFire1, DestroyFire2)
};

}  // namespace vq::app::job_activities
