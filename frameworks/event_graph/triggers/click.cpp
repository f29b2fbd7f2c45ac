#include "frameworks/event_graph/triggers/click.h"

namespace vq::app::event_graph {

void ClickLink::Initialize(Ref<GameEvent> gameEvent) {
    linkEvent = gameEvent;
    node().getOrAdd<Collider>();
}

void ClickLink::update() {
    if (!Input::mouseDown() && !Input::mouseUp()) return;
    if (Physics::raycast(cam->screenRay(Input::mousePosition())).node != &node()) return;
    if (Input::mouseDown()) wasPressed_ = true;
    if (Input::mouseUp() && wasPressed_) OnClick();
}

void EventLinkUIButton::Initialize(Ref<GameEvent> gameEvent) {
    linkEvent = gameEvent;
    node().get<Button>()->onClick += {this, &EventLinkUIButton::OnClickListener};
}

void ChoiceTrigger::OnTriggerEnd(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerEnd(gameEvent);
    for (const Ref<GameEvent>& member : gameEvent.groupEvents) {
        if (const auto choice = member->trigger.as<Trigger_UIButton>()) hide(choice->linkButton);
    }
}

void Trigger_Click::Initialize(GameEvent& gameEvent) {
    triggerClick = clickObject->add<ObjectLink_TriggerClick>();
    triggerClick->cam = camera;
    triggerClick->Initialize(gameEvent);
}

void Trigger_UIButton::Initialize(GameEvent& gameEvent) {
    linkButton->node().add<EventLinkUIButton>()->Initialize(gameEvent);
    hide(linkButton);
}

void Trigger_UIButton::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    show(linkButton);
}

}  // namespace vq::app::event_graph
