#include "frameworks/job_activities/fire_fighting.h"

namespace vq::app::job_activities {

void EquipmentUI::SelectEquipmentEvent(Ref<DragEventObject> eventObject) {
    dragEvent = eventObject;
    DeactivateAll();
    show(dragEvent->activateObject);
}

void EquipmentUI::DeactivateAll() {
    for (const EquipmentEventGroup& group : equipmentGroups) {
        for (const Ref<EventObject>& item : group.events) hide(item->eventRoot);
    }
}

void EquipmentUI::ActivatEvents() {
    for (const EquipmentEventGroup& group : equipmentGroups) {
        if (group.isComplete) continue;
        for (const Ref<EventObject>& item : group.events) show(item->eventRoot);
    }
}

void EquipmentUI::CheckCorrect(bool isUp) {
    hide(dragEvent->dragObject);
    for (EquipmentEventGroup& group : equipmentGroups) {
        if (group.isComplete || &group.okEvent->node() != &dragEvent->node()) continue;
        group.isComplete = true;
        return equipmentGroups[isUp ? 0 : 1].successEvent->OnStartEvent();
    }
    failedCallBack->OnStartEvent();
}

void EquipmentUI::CheckAllCorrect() {
    const bool upper = equipmentGroups[0].isComplete, lower = equipmentGroups[1].isComplete;
    if (upper || lower) (upper && lower ? completeCallBackEvent : successCallBackEvent)->OnStartEvent();
}

void FireParticleSystemScript::animate(const SceneReference& machine) {
    const Ref<Node> found = machine.resolve();
    show(found);
    found->get<Animator>()->setEnabled(true);
}

void FireParticleSystemScript::putOut(const List<SceneReference>& fire) {
    for (const SceneReference& flame : fire) {
        if (const Ref<Particles> particles = flame.resolve()->get<Particles>()) particles->stop();
    }
    fire.first().resolve()->parent()->get<AudioSource>()->stop();
}

}  // namespace vq::app::job_activities
