#pragma once

#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::marker_kit {

/// Raises its event when a finger comes down over its collider, whatever lies in front.
class Event_Click_O : public Component {
public:
    Event<> ClickEvent;

private:
    void update() override;

    VQ_EXPOSE(Event_Click_O, ClickEvent)
};

/// The same, and on the message "OnClick" too.
class Event_OnClick_O : public Event_Click_O {
public:
    void OnClick() { ClickEvent(); }

    VQ_EXPOSE(Event_OnClick_O, OnClick)
};

class OnClickEvent : public Component {
public:
    Event<> events;

    void OnClick() {
        logInfo("OnClick");
        events();
    }

    VQ_EXPOSE(OnClickEvent, events, OnClick)
};

/// Raises its events on a press on its collider.
class OnMouseDownEventRunner : public Component, public MouseHandler {
public:
    Event<> events;
    bool isEnableOverUI = false;  ///< also through the UI

    void SetIsEnableOverUI(bool isValue) { isEnableOverUI = isValue; }

private:
    void onMouseDown() override;

    VQ_EXPOSE(OnMouseDownEventRunner, events, isEnableOverUI, SetIsEnableOverUI)
};

class Event_EnableDisable_O : public Component {
public:
    Event<> EnableEvent, DisableEvent;

private:
    void onEnable() override { EnableEvent(); }
    void onDisable() override { DisableEvent(); }

    VQ_EXPOSE(Event_EnableDisable_O, EnableEvent, DisableEvent)
};

/// An event for each step of its life, and one for a click.
class OnEventTrigger : public Component {
public:
    Event<> OnTriggerEvent, WhenShownEvent, OnAwakeEvent, OnStartEvent, OnDisableEvent, OnDestroyEvent;

    void OnClick() {
        logInfo("OnClick Event");
        OnTriggerEvent();
    }

private:
    void wake() override { OnAwakeEvent(); }
    void onEnable() override { WhenShownEvent(); }
    void start() override { OnStartEvent(); }
    void onDisable() override { OnDisableEvent(); }
    void onDestroy() override { OnDestroyEvent(); }

    VQ_EXPOSE(OnEventTrigger, OnTriggerEvent, WhenShownEvent, OnAwakeEvent, OnStartEvent, OnDisableEvent,
              OnDestroyEvent, OnClick)
};

class OnEnableEvent : public Component {
public:
    Event<> events;

private:
    void onEnable() override { events(); }

    VQ_EXPOSE(OnEnableEvent, events)
};

class OnDisableEventRunner : public Component {
public:
    Event<> events;

private:
    void onDisable() override { events(); }

    VQ_EXPOSE(OnDisableEventRunner, events)
};

/// Raises its event once, when it starts.
class OnEnableEventRunner : public Component {
public:
    Event<> quorraEvent;

private:
    void start() override { quorraEvent(); }

    VQ_EXPOSE(OnEnableEventRunner, quorraEvent)
};

/// Clicks a runner when one of two gaze rings begins to fill, and a third in every frame that this ring is empty.
class OverRecticle_G : public Component {
public:
    Ref<C_Event_Runner_k> m_event, m_event2, m_resetEvent;
    Ref<Image> m_texture, m_texture2;

    void ResetEvent() {
        m_eventRun = false;
        m_resetEvent->OnClick();
    }

private:
    void start() override { ResetEvent(); }
    void update() override;

    int m_index = 0;  // the ring that filled last
    bool m_eventRun = false;

    VQ_EXPOSE(OverRecticle_G, m_event, m_event2, m_resetEvent, m_texture, m_texture2, ResetEvent)
};

/// A gaze check point: its lists are switched while a gaze ray hits its collider, and go back a little later.
class CheckEnable_m210001017 : public Component {
public:
    Nodes m_objEnable, m_objDisable;
    float m_fTargetTime = 0.5f;  ///< seconds after the last hit

    void PointEnter();
    /// Tells the check point that was hit, if it is one.
    static void notify(const RayHit& hit);

private:
    void update() override;

    float m_fDeltaTime = 0;
    bool m_bActive = false;

    VQ_EXPOSE(CheckEnable_m210001017, m_objEnable, m_objDisable, m_fTargetTime, PointEnter)
};

/// Feeds the check points straight ahead of the main camera, without a reticle.
class RayCastColliderEvent_G : public Component {
public:
    bool m_isPlay = false;

    void OnClick(bool m_inputbool) { m_isPlay = m_inputbool; }

private:
    void start() override { cam = Camera::main(); }
    void update() override {
        if (m_isPlay) CheckEnable_m210001017::notify(hitAhead(cam->node()));
    }

    Ref<Camera> cam;

    VQ_EXPOSE(RayCastColliderEvent_G, m_isPlay, OnClick)
};

/// Restarts a sound whenever particles of its node's emitter leave a trigger collider.
class CollisionTriggerEvent_G : public Component, public ParticleTriggerHandler {
public:
    Ref<AudioSource> m_targetSource;

private:
    void onParticleTrigger(int, int exited) override {
        if (exited > 0) m_targetSource->playClip(m_targetSource->clip());
    }

    VQ_EXPOSE(CollisionTriggerEvent_G, m_targetSource)
};

}  // namespace vq::app::marker_kit
