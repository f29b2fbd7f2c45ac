#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

/// The base of the links that report a press and release on their object's collider.
class ClickLink : public Component {
public:
    Ref<Camera> cam;
    Ref<GameEvent> linkEvent;

    /// Adds a box collider to an object that has none.
    void Initialize(Ref<GameEvent> gameEvent);
    virtual void OnClick() = 0;

private:
    void update() override;

    bool wasPressed_ = false;
};

class ObjectLink_TriggerClick : public ClickLink {
public:
    void OnClick() override {
        if (linkEvent) linkEvent->OnEndEvent(true);
    }

    VQ_EXPOSE(ObjectLink_TriggerClick, OnClick)
};

/// Ends an event on every click of its button.
class EventLinkUIButton : public Component {
public:
    Ref<GameEvent> linkEvent;

    void Initialize(Ref<GameEvent> gameEvent);
    void OnClickListener() {
        if (linkEvent) linkEvent->OnEndEvent(true);
    }

    VQ_EXPOSE(EventLinkUIButton)
};

/// The base of the triggers that can be one of several choices. Their end hides the buttons of the event's group.
class ChoiceTrigger : public Trigger_Base {
public:
    void OnTriggerEnd(GameEvent& gameEvent) override;
};

/// A click on an object ends the event, whether it plays or not.
class Trigger_Click : public ChoiceTrigger {
public:
    Ref<Node> clickObject;
    Ref<Camera> camera;
    Ref<ObjectLink_TriggerClick> triggerClick;

    TriggerType GetTriggerType() const override { return TriggerType::ObjectClick; }
    void Initialize(GameEvent& gameEvent) override;

    VQ_EXPOSE(Trigger_Click, clickObject, camera)
};

/// Shows a button, whose click ends the event.
class Trigger_UIButton : public ChoiceTrigger {
public:
    Ref<Button> linkButton;

    TriggerType GetTriggerType() const override { return TriggerType::UIButton; }
    void Initialize(GameEvent& gameEvent) override;
    void OnTriggerStart(GameEvent& gameEvent) override;

    VQ_EXPOSE(Trigger_UIButton, linkButton)
};

}  // namespace vq::app::event_graph
