#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A window blind that opens and closes by the clips of its own clip player, with a sound for each way. A missing
/// clip player, clip or sound is skipped.
class TGBlinds : public Component {
public:
    String AnimOpen = "Open";
    String AnimClose = "Close";
    String AnimOpened = "Opened";  ///< the resting pose of an open blind
    Shared<AudioClip> AudioOpen;
    Shared<AudioClip> AudioClose;
    bool StartOpened = true;
    bool Opened = false;

    void Open() { move(AnimOpen, AudioOpen, true); }
    void Close() { move(AnimClose, AudioClose, false); }

private:
    void start() override;
    void move(const String& clip, const Shared<AudioClip>& sound, bool opened);
    void playClip(const String& clip);

    Ref<ClipPlayer> player_;
    Ref<AudioSource> source_;

    VQ_EXPOSE(TGBlinds, AnimOpen, AnimClose, AnimOpened, AudioOpen, AudioClose, StartOpened, Opened, Open, Close)
};

}  // namespace vq::app
