#include "common/vr_kit/sound_manager.h"

namespace vq::app::VR_Common_by_quib {

void SoundManager::StopNarration() {
    if (_narrationAudioSource) _narrationAudioSource->stop();
}

void SoundManager::PlayFX(Shared<AudioClip> clip, bool loop, float volume) {
    _fxAudioSource->volume = volume;
    _fxAudioSource->loop = loop;
    _fxAudioSource->playClip(clip);
}

void SoundManager::AllStop() {
    StopNarration();
    StopFX();
}

void SoundManager::PlayGardenBalsam(Shared<AudioClip> clip, bool loop) {
    for (int index = 0; index < _gardenBalsamSourceArray.size(); ++index) {
        AudioSource& source = *_gardenBalsamSourceArray[index];
        source.setClip(clip);
        source.loop = loop;
        source.playDelayed(_particleSystemArray[index]->delay);
    }
}

}  // namespace vq::app::VR_Common_by_quib
