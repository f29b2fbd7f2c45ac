#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

/// The base of the actions that play a clip and end with it. A looping one plays until something else ends the event.
class AudioAction : public Action_Base {
public:
    Shared<AudioClip> audioCLip;
    bool isLoop = false;
    float volume = 1;
    Ref<AudioSource> audioSource;
    bool isPlaying = false;

    void OnActionUpdate(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

protected:
    void playOn(Node& speaker, float spatialBlend);

    VQ_EXPOSE(AudioAction, audioCLip, isLoop, volume)
};

class Action_PlayAudio2D : public AudioAction {
public:
    ActionType GetActionType() const override { return ActionType::PlayAudio2D; }
    void OnActionStart(GameEvent& gameEvent) override { playOn(gameEvent.node(), 0); }

    VQ_EXPOSE(Action_PlayAudio2D)
};

class Action_PlayAudio3DAtPosition : public AudioAction {
public:
    Vec3 position;
    Ref<Node> audioObject;

    ActionType GetActionType() const override { return ActionType::PlayAudio3DPosition; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_PlayAudio3DAtPosition, position)
};

class Action_PlayAudio3DAtObject : public AudioAction {
public:
    SceneReference targetReference;
    Ref<Node> targetObject;
    bool audioPlaying = false;  ///< the clip has been heard to play

    ActionType GetActionType() const override { return ActionType::PlayAudio3DObject; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;
    void OnActionEnd(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_PlayAudio3DAtObject, targetReference, targetObject)
};

/// Fades a playing source to a volume, and stops it if that is 0.
class Action_SetAudioVolume : public Action_Base {
public:
    SceneReference audioReference;
    float volume = 0;
    float time = 0;  ///< seconds
    Ref<AudioSource> audioSource;

    ActionType GetActionType() const override { return ActionType::SetAudioVolume; }
    void Initialize(GameEvent&) override { audioReference.applyIfLoaded(audioSource); }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;
    void OnActionEnd(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

private:
    float _time = 0;  ///< 0 to 1
    float firstVolume = 0;

    VQ_EXPOSE(Action_SetAudioVolume, audioReference, volume, time)
};

}  // namespace vq::app::event_graph
