/*
 * Keeps two audio sources in line with two flags. Each frame update() compares them, so changing
 * IsBgm or IsEffect is enough to start or stop the sound.
 */
#include "shell/catalogue/sound_manager.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

void SoundManager::start() {
    // Text that does not parse as a bool leaves effects on.
    IsEffect = tryParseBool(trim(Preferences::getText(formatText(EFFECT_TOGGLE_KEY, BUTTON_EFFECT)))).value_or(true);
    IsBgm = false;
}

void SoundManager::update() {
    if (_bgmAudioSource && IsBgm != _bgmAudioSource->isPlaying()) {
        IsBgm ? _bgmAudioSource->play() : _bgmAudioSource->stop();
    }
    if (_effectAudioSource && !IsEffect) {
        _effectAudioSource->stop();
        _effectAudioSource->setClip({});
    }
}

void SoundManager::PlayButtonSound() {
    if (!_effectAudioSource) return;
    // Set on each press, because update() empties the clip while effects are off.
    _effectAudioSource->setClip(_effectAudioClip);
    if (!IsEffect) return;
    logInfo("PlayButtonSound");
    _effectAudioSource->play();
}

void SoundManager::PlayBGMSound() {
    if (!_bgmAudioSource) return;
    _bgmAudioSource->setClip(_bgmAudioClip);
    _bgmAudioSource->playOnWake = _bgmAudioSource->loop = true;
    if (IsBgm) _bgmAudioSource->play();
}

}  // namespace vq::app
