#pragma once

#include "frameworks/marker_kit/objects/initial_state.h"

namespace vq::app::m210001008 {

using namespace marker_kit;

/// Temperature and volume buttons: the model's animation and the three pressure gauges follow them.
class Manager_m210001008 : public Component {
public:
    Ref<vq::Animator> Animator;
    List<String> T20_Triggers, T40_Triggers, T60_Triggers;  ///< by volume; at 20 only the first is used
    Ref<Image> Pressure_10, Pressure_30, Pressure_60;
    List<Shared<Texture>> Presser_10_Texs, Presser_30_Texs, Presser_60_Texs;  ///< by temperature
    int current_t_index = 0;
    int current_ml_index = 0;

    void ClickTButton(int t_index);
    void ClickMlButton(int ml_index);
    void ChangeTandMl();

private:
    void showPressures();

    VQ_EXPOSE(Manager_m210001008, Animator, T20_Triggers, T40_Triggers, T60_Triggers, Pressure_10, Pressure_30,
              Pressure_60, Presser_10_Texs, Presser_30_Texs, Presser_60_Texs, ClickTButton, ClickMlButton, ChangeTandMl)
};

/// A hitting sound for every particle that the gas has gained since its last report from the trigger zone.
class Air_Particle_m210001008 : public Component, public ParticleTriggerHandler {
public:
    List<Ref<AudioSource>> Audios;  ///< the voices
    Shared<AudioClip> Sound;
    Ref<Particles> Particle;
    int current_audio = 0;
    int particle_cnt = 0;

    void PlaySound(Shared<AudioClip> clip);
    void StopSoundAll();

private:
    void onParticleTrigger(int entered, int exited) override;

    VQ_EXPOSE(Air_Particle_m210001008, Audios, Sound, Particle, StopSoundAll)
};

/// Puts the lesson's objects back as they were when it started.
class m210001008_ContentManager : public InitalizeContent {
public:
    void TouchStep() { run(step()); }

private:
    Routine step();

    VQ_EXPOSE(m210001008_ContentManager, TouchStep, ResetContent)
};

}  // namespace vq::app::m210001008
