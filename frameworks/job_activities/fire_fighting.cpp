/*
 * Matches dragged items with equipment groups, and separately switches machines and flames. A pick
 * is kept in dragEvent until a drop compares it with each group's okEvent; the isComplete flag set
 * there then decides which items are offered again and which progress event starts. Flames are
 * looked up once at start, and putting a fire out works on that stored list.
 */
#include "frameworks/job_activities/fire_fighting.h"

namespace vq::app::job_activities {

void EquipmentUI::SelectEquipmentEvent(Ref<DragEventObject> eventObject) {
    if (!eventObject) return;
    dragEvent = eventObject;
    DeactivateAll();
    if (dragEvent->activateObject) show(dragEvent->activateObject);
}

void EquipmentUI::DeactivateAll() {
    for (const EquipmentEventGroup& group : equipmentGroups) {
        for (const Ref<EventObject>& item : group.events) {
            if (item && item->eventRoot) hide(item->eventRoot);
        }
    }
}

void EquipmentUI::ActivatEvents() {
    for (const EquipmentEventGroup& group : equipmentGroups) {
        if (group.isComplete) continue;
        for (const Ref<EventObject>& item : group.events) {
            if (item && item->eventRoot) show(item->eventRoot);
        }
    }
}

// Nodes are compared, as the pick and okEvent are references of different types. A filled group is
// skipped, so dropping its item again ends at failedCallBack.
void EquipmentUI::CheckCorrect(bool isUp) {
    if (!dragEvent) return;  // a drop with nothing picked
    if (dragEvent->dragObject) hide(dragEvent->dragObject);
    for (EquipmentEventGroup& group : equipmentGroups) {
        if (group.isComplete || !group.okEvent || &group.okEvent->node() != &dragEvent->node()) continue;
        group.isComplete = true;
        // With a single group and isUp false, slot 1 does not exist: the group is still filled,
        // but no success event starts.
        if (const int slot = isUp ? 0 : 1; equipmentGroups.hasIndex(slot))
            startIfSet(equipmentGroups[slot].successEvent);
        return;
    }
    startIfSet(failedCallBack);
}

void EquipmentUI::CheckAllCorrect() {
    if (equipmentGroups.size() < 2) return;
    const bool upper = equipmentGroups[0].isComplete, lower = equipmentGroups[1].isComplete;
    if (upper || lower) startIfSet(upper && lower ? completeCallBackEvent : successCallBackEvent);
}

void FireParticleSystemScript::start() {
    gather(fire1, fire1particleSystem);
    gather(fire2, fire2particleSystem);
}

// A flame that cannot be resolved still gets an empty entry, which putOut skips.
void FireParticleSystemScript::gather(const List<SceneReference>& fire, List<Ref<Particles>>& particles) {
    particles.clear();
    for (const SceneReference& flame : fire) {
        const Ref<Node> found = flame.resolve();
        particles.add(found ? found->get<Particles>() : Ref<Particles>());
    }
}

void FireParticleSystemScript::animate(const SceneReference& machine) {
    const Ref<Node> found = machine.resolve();
    if (!found) return;
    show(found);
    if (const Ref<Animator> animator = found->get<Animator>()) animator->setEnabled(true);
}

void FireParticleSystemScript::putOut(const List<SceneReference>& fire, const List<Ref<Particles>>& particles) {
    for (const Ref<Particles>& flame : particles) {
        if (flame) flame->stop();
    }
    // The flames are stopped by now, so an unresolved first node costs only the sound.
    if (fire.empty()) return;
    const Ref<Node> first = fire.first().resolve();
    if (!first || !first->parent()) return;
    if (const Ref<AudioSource> sound = first->parent()->get<AudioSource>()) sound->stop();
}

}  // namespace vq::app::job_activities
