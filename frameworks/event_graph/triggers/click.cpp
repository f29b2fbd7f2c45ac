/*
 * Turns presses on scene objects and UI buttons into the end of an event. The triggers attach a
 * link component to the object or button in Initialize, and the link then acts on input by itself.
 * A button stays hidden until its trigger starts, and the end of a choice hides the buttons of its
 * whole group.
 */
#include "frameworks/event_graph/triggers/click.h"

namespace vq::app::event_graph {

void ClickLink::Initialize(Ref<GameEvent> gameEvent) {
    linkEvent = gameEvent;
    node().getOrAdd<Collider>();
}

void ClickLink::update() {
    if (!Input::mouseDown() && !Input::mouseUp()) return;
    const Ref<Camera> camera = cam ? cam : Camera::main();
    // The ray must hit this very node; with no camera, or another node hit, the press or release
    // is ignored.
    if (!camera || Physics::raycast(camera->touchRay(Input::mousePosition())).node != &node()) return;
    // A press is kept: every later release over the object is a click.
    if (Input::mouseDown()) wasPressed_ = true;
    // Tested after the press is recorded, so a press and release within one frame still counts as
    // a click.
    if (Input::mouseUp() && wasPressed_) OnClick();
}

void EventLinkUIButton::Initialize(Ref<GameEvent> gameEvent) {
    linkEvent = gameEvent;
    if (const Ref<Button> button = node().get<Button>()) button->onClick += {this, &EventLinkUIButton::OnClickListener};
}

void ChoiceTrigger::OnTriggerEnd(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerEnd(gameEvent);
    // One choice settles the group, so the buttons of the others go too. Null members, and
    // triggers that aren't buttons, are passed over.
    for (const Ref<GameEvent>& member : gameEvent.groupEvents) {
        if (!member) continue;
        const auto choice = member->trigger.as<Trigger_UIButton>();
        if (choice && choice->linkButton) hide(choice->linkButton);
    }
}

void Trigger_Click::Initialize(GameEvent& gameEvent) {
    if (!clickObject) return logError("{0} has nothing to click", gameEvent.node().name());
    triggerClick = clickObject->add<ObjectLink_TriggerClick>();
    triggerClick->cam = camera;
    triggerClick->Initialize(gameEvent);
}

void Trigger_UIButton::Initialize(GameEvent& gameEvent) {
    if (!linkButton) return logError("{0} has no button", gameEvent.node().name());
    linkButton->node().add<EventLinkUIButton>()->Initialize(gameEvent);
    hide(linkButton);
}

void Trigger_UIButton::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    // Initialize only logs a missing button, so it can still be null here.
    if (linkButton) show(linkButton);
}

}  // namespace vq::app::event_graph
