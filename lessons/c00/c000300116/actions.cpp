#include "lessons/c00/c000300116/actions.h"

#include "lessons/c00/c000300116/rig.h"

namespace vq::app::c000300116 {

void Action_TeleportToObject::OnActionUpdate(GameEvent& gameEvent) {
    if (!gameEvent.IsPlaying()) return;
    targetReference.applyTo(target);
    teleportReference.applyTo(teleportObject);
    if (!target || !teleportObject) return;
    target->setPosition(teleportObject->position());
    if (const Ref<GamePlayer> rig = GamePlayer::Instance(); useRelativeRotation && rig) {
        rig->node().setLocalEuler(teleportObject->localEuler());
        const Vec3 root = rig->CameraRoot->localEuler();
        rig->CameraRoot->setLocalEuler({root.x, -rig->CameraTrans->localEuler().y, root.z});
    }
    gameEvent.OnEndEvent(true);
}

Shared<event_graph::Action_Base> Action_TeleportToObject::Clone() const {
    const auto copy = make<Action_TeleportToObject>();
    copy->target = target;
    copy->teleportObject = teleportObject;
    return copy;
}

}  // namespace vq::app::c000300116
