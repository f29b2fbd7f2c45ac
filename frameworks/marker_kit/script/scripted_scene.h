#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// A component that performs one kind of a scripted scene's events.
class ISceneEvent_O : public Component {
public:
    Callback<> OnEventStart, OnEventEnd;

    virtual void StartEvent(String str) = 0;
    virtual void PauseEvent() {}
    virtual void UnPauseEvent() {}
    virtual void StopEvent() {}

    VQ_EXPOSE(ISceneEvent_O, StartEvent, PauseEvent, UnPauseEvent, StopEvent)
};

/// One event of a script: `[Voice, "0"]`. It does nothing if its target has no event component.
struct Scene_Event_O {
    Ref<Node> Target;
    String Parameter;
    Ref<ISceneEvent_O> sceneEvent;

    void Init() { sceneEvent = Target ? Target->get<ISceneEvent_O>() : nullptr; }
    void StartEvent() {
        if (sceneEvent) sceneEvent->StartEvent(Parameter);
    }
    void PauseEvent() {
        if (sceneEvent) sceneEvent->PauseEvent();
    }
    void UnPauseEvent() {
        if (sceneEvent) sceneEvent->UnPauseEvent();
    }
    void StopEvent() {
        if (sceneEvent) sceneEvent->StopEvent();
    }

    VQ_EXPOSE(Scene_Event_O, Target, Parameter)
};

/// Events that start together, and the time until the next sequence starts.
struct Scene_Sequence_O {
    float SequenceTime = 0;  ///< seconds
    List<Scene_Event_O> SceneEvents;
    Event<> SimultaneouslyStartEvent;
    Callback<> OnStart;
    Callback<> OnEnd;  ///< only when the scene is stopped, and only if there are events

    void Init();
    void StartSequence();
    void PauseSequence();
    void UnPauseSequence();
    void StopSequence();

    VQ_EXPOSE(Scene_Sequence_O, SequenceTime, SceneEvents, SimultaneouslyStartEvent)
};

/// A timed script. A sequence's events run on after its time, until they end by themselves or the scene is stopped.
class Scene_O : public Component {
public:
    List<Scene_Sequence_O> SceneSequences;
    Callback<> OnSceneStart, OnSceneEnd;

    int CurrentIndex() const { return currentIndex; }
    bool IsPlaying() const { return isPlaying; }

    /// Both are ignored while it plays. `SceneStartIndex` neither calls `OnSceneStart` nor ends a pause.
    void SceneStart();
    void SceneStartIndex(int index);
    void ScenePause();
    void SceneUnPause();
    void SceneStop();
    /// Stops it, and calls `OnSceneEnd`.
    void QuitSequence();

private:
    void wake() override;
    void update() override;
    void PlaySequence(int index);
    void EndSequence();

    float time = 0, waitTime = 0;
    int currentIndex = 0;
    bool isPlaying = false, isPause = false;

    VQ_EXPOSE(Scene_O, SceneSequences, SceneStart, SceneStartIndex, ScenePause, SceneUnPause, SceneStop, QuitSequence)
};

}  // namespace vq::app::marker_kit
