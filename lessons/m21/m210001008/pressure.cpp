#include "lessons/m21/m210001008/pressure.h"

namespace vq::app::m210001008 {

void Manager_m210001008::ClickTButton(int t_index) {
    current_t_index = t_index;
    ChangeTandMl();
    showPressures();
}

void Manager_m210001008::ClickMlButton(int ml_index) {
    current_ml_index = ml_index;
    ChangeTandMl();
    showPressures();
}

void Manager_m210001008::ChangeTandMl() {
    if (current_t_index == 1) {
        Animator->setTrigger(T40_Triggers[current_ml_index]);
    } else if (current_t_index == 2) {
        Animator->setTrigger(T60_Triggers[current_ml_index]);
    } else {
        Animator->setTrigger(T20_Triggers[0]);
    }
}

void Manager_m210001008::showPressures() {
    Pressure_10->setSprite(Presser_10_Texs[current_t_index]);
    Pressure_30->setSprite(Presser_30_Texs[current_t_index]);
    Pressure_60->setSprite(Presser_60_Texs[current_t_index]);
}

void Air_Particle_m210001008::onParticleTrigger(int, int) {
    const int count = Particle->count();
    for (int added = count - particle_cnt; added > 0; --added) PlaySound(Sound);
    particle_cnt = count;
}

void Air_Particle_m210001008::PlaySound(Shared<AudioClip> clip) {
    const int n = Audios.size();
    if (!clip || n == 0) return;
    int chosen = -1;
    if (!Audios[current_audio]->isPlaying()) chosen = current_audio;
    for (int i = current_audio; chosen < 0 && i < n; ++i) {
        if (!Audios[i]->isPlaying()) chosen = i;
    }
    for (int i = 0; chosen < 0 && current_audio > 0 && i < current_audio; ++i) {
        if (!Audios[i]->isPlaying()) chosen = i;
    }
    if (chosen < 0) chosen = current_audio;
    current_audio = chosen + 1 == n ? 0 : chosen + 1;
    Audios[chosen]->stop();
    Audios[chosen]->setClip(clip);
    Audios[chosen]->play();
}

void Air_Particle_m210001008::StopSoundAll() {
    for (Ref<AudioSource> voice : Audios) voice->stop();
    current_audio = 0;
}

Routine m210001008_ContentManager::step() {
    logInfo("this");
    co_await nextFrame();
}

}  // namespace vq::app::m210001008
