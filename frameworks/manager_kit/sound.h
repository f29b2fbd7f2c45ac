#pragma once

#include "frameworks/safety_kit/manager_sound.h"

namespace vq::app::manager_kit {

using safety_kit::ClipInfo;
using safety_kit::SoundGroups;
using safety_kit::Type_AudioClip;

/// The play-list sound manager of a manager-style scene: instant sounds on sources of their own, music turned down
/// while a narration speaks, quiet sources removed, and a narration's length reported a second short, as its callers
/// expect. A request that cannot play still calls back, on the next frame.
class Frax_Manager_Sound : public safety_kit::Manager_Sound {
public:
    Frax_Manager_Sound() {
        instantOnNewSource = true;
        reportsNarrationLength = true;
        fallsBackToNewSource = true;
        ducksMusic = true;
        destroysFinishedSources = true;
        narrationLengthStart = -1;
        callsBackWhenRefused = true;
        callsBackRefusedLater = true;
        narratesOnTargetSource = true;
    }

    static Ref<Frax_Manager_Sound> Inn() { return findComponent<Frax_Manager_Sound>(); }

    VQ_EXPOSE(Frax_Manager_Sound)
};

/// Plays one of the scene's sounds, when there is a sound manager.
ClipInfo playSound(int number, Type_AudioClip type, Callback<> done = {});

}  // namespace vq::app::manager_kit
