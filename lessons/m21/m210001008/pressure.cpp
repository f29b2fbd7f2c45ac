/*
 * Turns the chosen temperature and volume into a model animation and gauge pictures, and a rise in
 * the gas's particle count into hit sounds. Each button stores its index before the refresh, which
 * reads the stored ones.
 */
#include "lessons/m21/m210001008/pressure.h"

#include "frameworks/marker_kit/sound/audio_pool.h"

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
        // Any index but 1 and 2 lands here, whatever the volume.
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
    // The rise in the count, not the arguments, sets the number of hits: from 2 to 5 plays three,
    // from 5 to 2 none.
    for (int added = count - particle_cnt; added > 0; --added) PlaySound(Sound);
    // Stored after a fall too, so that later gains count from the lower number.
    particle_cnt = count;
}

void Air_Particle_m210001008::PlaySound(Shared<AudioClip> clip) { marker_kit::playInPool(Audios, current_audio, clip); }

void Air_Particle_m210001008::StopSoundAll() { marker_kit::stopPool(Audios, current_audio); }

Routine m210001008_ContentManager::step() {
    logInfo("this");
    co_await nextFrame();
}

}  // namespace vq::app::m210001008
