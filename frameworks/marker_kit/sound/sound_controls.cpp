/*
 * Starts music and effects, and keeps one `SoundMgr` reachable through `instance`. Effects go
 * through `playClipAt`, which builds a temporary node for each sound, so that they can overlap,
 * while all music shares `m_audioBGM`.
 */
#include "frameworks/marker_kit/sound/sound_controls.h"

#include "shell/core/singleton_base.h"

namespace vq::app::marker_kit {

Ref<AudioSource> playClipAt(Shared<AudioClip> clip, Vec3 position, float volume) {
    if (!clip) return {};
    const Ref<Node> holder = Node::create("One shot audio");
    holder->setPosition(position);
    const Ref<AudioSource> source = holder->add<AudioSource>();
    source->volume = volume;
    source->playClip(clip);
    holder->destroyAfter(clip->length());
    return source;
}

void SoundMgr::wake() {
    // A reachable earlier manager wins: this node goes, and `instance` stays as it was.
    if (instance && singleton::isInReach(*instance)) return node().destroy();
    if (instance) instance->node().destroy();  // another lesson's, with other clips
    instance = this;
    node().keepAcrossScenes();
}

void SoundMgr::PlayBGM(eSOUND_BGM eType) {
    // Stopping comes first, so an index outside the list leaves silence and not the previous
    // track.
    m_audioBGM->stop();
    if (eType != eSOUND_BGM::None && checkIndex(m_clipBGM, int(eType), *this))
        m_audioBGM->playClip(m_clipBGM[int(eType)]);
}

Ref<AudioSource> SoundMgr::PlayEffect(eSOUND_EFFECT eType) {
    if (!checkIndex(m_clipEffect, int(eType), *this)) return {};
    return playClipAt(m_clipEffect[int(eType)], node().position(), m_fEffectVolume);
}

void AudioSourcesManager::SetVolumeAll(float value) {
    for (Ref<AudioSource> source : audioSources) {
        // The volume is set before the restart, so no source starts at its old loudness.
        source->volume = value;
        source->stop();
        if (value != 0) source->play();
    }
}

}  // namespace vq::app::marker_kit
