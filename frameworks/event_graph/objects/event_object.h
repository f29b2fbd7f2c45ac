#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

/// Draws the pupil's attention: it turns to a target and repeats a sound.
class IndicatorLookAt : public Component {
public:
    SceneReference lookAtTrans;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClip;
    float loopDelay = 5;  ///< seconds

private:
    void onEnable() override;
    void update() override;
    void sound();

    float _loopDelay = 0;

    VQ_EXPOSE(IndicatorLookAt, lookAtTrans, audioSource, audioClip, loopDelay)
};

/// Something that the pupil sets off by looking at it. The overlap operations get the reticle's gauge.
class EventObject : public Component {
public:
    Ref<GameEvent> executeEvent;
    Ref<GameEvent> failedEvent;  ///< for derived classes and scripts to start
    Ref<Node> eventRoot;         ///< the visible thing
    bool autoEnableEvent = true;
    bool isEnableEvent = false;
    bool isExecuted = false;
    bool autoDeactiveSelf = true;  ///< an execution hides `eventRoot`
    Shared<AudioClip> clickClip;
    float eventExecuteTime = 2;  ///< seconds of gaze
    List<SceneReference> ActivateMapObj;
    List<SceneReference> DeactivateMapObj;
    Ref<Node> hand;  ///< presses the thing for a second before each execution
    Ref<Node> handPoint;
    Ref<IndicatorLookAt> indicatorLookAT;

    virtual void SetEnable() { isEnableEvent = true; }
    virtual void SetDisable() { isEnableEvent = false; }
    virtual void OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) { resetDwell(reticleActivateImage); }
    virtual void OnOverlapStayEventObject(Ref<Image> reticleActivateImage);
    virtual void OnOverlapExitEventObject(Ref<Image> reticleActivateImage) { resetDwell(reticleActivateImage); }
    virtual void OnExecute();
    /// Executes without gaze.
    void ExecuteAuto() { press({}); }
    /// Executes without gaze or hand, unless it ever has.
    void OnClick();

protected:
    void onEnable() override;

    float _eventTime = 0;

private:
    void resetDwell(Ref<Image> gauge);
    void press(Ref<Image> gauge);
    void execute();
    Ref<IndicatorLookAt> findIndicator() const;
    Routine Co_HandPlay(Ref<Image> gauge);

    VQ_EXPOSE(EventObject, executeEvent, failedEvent, eventRoot, autoEnableEvent, isEnableEvent, isExecuted,
              autoDeactiveSelf, clickClip, eventExecuteTime, ActivateMapObj, DeactivateMapObj, hand, handPoint,
              SetEnable, SetDisable, ExecuteAuto, OnClick)
};

/// Also starts an event whenever the gaze comes or goes.
class LaserEventObject : public EventObject {
public:
    Ref<GameEvent> enterEvent;
    Ref<GameEvent> exitEvent;

    void OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) override;
    void OnOverlapExitEventObject(Ref<Image> reticleActivateImage) override;

    VQ_EXPOSE(LaserEventObject, enterEvent, exitEvent)
};

/// Also shows the thing to be dragged.
class DragEventObject : public EventObject {
public:
    Ref<Node> dragObject;
    Ref<Node> activateObject;  ///< for the script that takes the drop

    void OnExecute() override;

    VQ_EXPOSE(DragEventObject, dragObject, activateObject)
};

/// Executes an event object that the pupil has not, in every frame for as long as that stays enabled.
class AutoExecuteEvent : public Component {
public:
    Ref<EventObject> eventObject;
    float executeTime = 5;  ///< seconds

private:
    void onEnable() override { _executeTime = 0; }
    void update() override;

    float _executeTime = 0;

    VQ_EXPOSE(AutoExecuteEvent, eventObject, executeTime)
};

}  // namespace vq::app::event_graph
