#pragma once

#include "engine/physics/handlers.h"
#include "lessons/c00/c000300108/riverside.h"

/// The rescues the pupil should not try or should call for: swimming out, and shouting for help.
namespace vq::app::c000300108 {

/// The pupil swims out to the child waving in the water and is pulled under; ending the swim brings the rescue
/// choice back. It runs each time its object is enabled.
class Frax_SaveBySwimming : public Component, public TriggerHandler {
public:
    Ref<Image> fade;
    Ref<Node> wavingPoint;   ///< where the child waves; its collider starts the pull
    Ref<Node> fallposition;  ///< where the swimmer is pulled to
    Ref<Node> popup, childPopup;
    bool oneTime = true;
    Ref<Node> threeChoice;
    Vec3 startPosition;
    Quat startRotation;

    void Func_WaterDown();
    void FadeInOutInWater();
    Routine swimming(float time);
    void onTriggerEnter(Ref<Collider> other) override;

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(Frax_SaveBySwimming, fade, wavingPoint, fallposition, popup, childPopup, threeChoice, Func_WaterDown,
              FadeInOutInWater)
};

/// The shout for help: recorded while its button is held, at most 5 s, and played back; the safety character
/// comes after the playback.
class Frax_Record : public Component {
public:
    bool isRecording = true;  ///< the stop at 5 s may still act
    Ref<AudioSource> audioSource;
    List<Ref<Node>> recordButton;  ///< the record button, then the recording sign
    Ref<Node> playButton;
    Ref<Node> noiseImage, noiseImage2;  ///< the sound waves shown while recording
    Ref<Node> safetyNpc;

    void StartRecMic();
    void StopRecMic();
    void RecordPlay();

private:
    Routine MicEnd();
    Routine noiseStart();
    Routine End();
    static void colliderOff(const Ref<Node>& button);

    VQ_EXPOSE(Frax_Record, audioSource, recordButton, playButton, noiseImage, noiseImage2, safetyNpc, StartRecMic,
              StopRecMic, RecordPlay)
};

/// Marks the character of the shouting scene.
class Frax_RecordNpc : public Component {
    VQ_EXPOSE(Frax_RecordNpc)
};

/// The grown-up who heard the shout swims the person to the rescue point; the save popup follows.
class Frax_Rescue : public Component {
public:
    Ref<Node> RescuePos;

private:
    void start() override { run(play()); }
    Routine play();

    VQ_EXPOSE(Frax_Rescue, RescuePos)
};

}  // namespace vq::app::c000300108
