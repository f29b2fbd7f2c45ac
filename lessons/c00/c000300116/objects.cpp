/*
 * Lesson objects react here to the gaze and to the camera entering a collider by starting events
 * and by showing, hiding or reparenting nodes. `CheckEventObject` polls the `isExecuted` flags
 * that handlers such as the boat's set.
 */
#include "lessons/c00/c000300116/objects.h"

namespace vq::app::c000300116 {

void CheckEventObject::onEnable() {
    for (const Ref<Node>& child : node().children()) child->setActive(isCheck);
}

void CheckEventObject::update() {
    if (isCheck) return;
    // An empty list counts as done, so the event then starts on the first update.
    isCheck = std::ranges::all_of(checkEvents, [](const Ref<EventObject>& object) { return object->isExecuted; });
    if (isCheck && checkOkEvent) checkOkEvent->OnStartEvent();
}

void ColliderActivateObject::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() != "MainCamera") return;
    for (const Ref<Node>& object : Activates) object->show();
    colliderEnterEvent();
}

void GrabEventObject::OnExecute() {
    EventObject::OnExecute();
    Grab();
}

void GrabEventObject::Grab() {
    headInput->grabObject = &node();
    node().attachTo(grabTarget);
    node().setLocalPosition({});
    node().setLocalEuler({});
}

void GrabEventObject::UnGrab() {
    // Read before the parent changes, to keep the world size: 2 under a root scaled 4 becomes
    // local 0.5.
    const Vec3 scale = node().worldScale();
    node().setParent(unGrabRoot);
    const Vec3 parentScale = unGrabRoot->worldScale();
    node().setLocalScale({scale.x / parentScale.x, scale.y / parentScale.y, scale.z / parentScale.z});
    node().setLocalPosition({});
    node().setLocalEuler({});
    isEnableEvent = false;
}

void InteractiveBoat::OnOverlapEnterEventObject(Ref<Image>) {
    if (executeEvent) executeEvent->OnStartEvent();
    isExecuted = true;
}

void InteractiveBoat::OnOverlapExitEventObject(Ref<Image>) {
    if (exitEvent) exitEvent->OnStartEvent();
    if (autoDeactiveSelf && eventRoot) eventRoot->hide();
}

void PictureObject::OnOverlapEnterEventObject(Ref<Image>) {
    if (linkText) {
        ActivateUI->show();
        indicatorUI->hide();
        isExecuted = true;
        // A set `isExit` means the gaze came back before `update` closed the picture, so it does
        // not execute again.
        if (!isExit) OnExecute();
    }
    isExit = false;
}

void PictureObject::update() {
    if (!linkText || !isExit || !linkText->isExit) return;
    ActivateUI->hide();
    indicatorUI->show();
    linkText->node().hide();
    isExit = false;
}

}  // namespace vq::app::c000300116
