#pragma once

#include "frameworks/stage_menu/lesson_services.h"

namespace vq::app::stage_menu {

/// One entry of a narration play list: a clip and the silence before it.
struct PlayList {
    Shared<AudioClip> audioClip;
    float delaySecNum = 0;  ///< seconds before the clip starts

    PlayList(Shared<AudioClip> _audioClip, float _delaySecNum)
        : audioClip(std::move(_audioClip)), delaySecNum(_delaySecNum) {}
};

/// Narration as a play list: lines are queued, each after its own silence, and a video may wait, shown on its first
/// frame, until the whole list has been heard. Speaks on the audio source of its own object, with no subtitles.
///
/// Its `IsPlayEnd` reads the other way from the single-line player's: it is true while the list is busy, a line
/// sounding or waiting for its turn, so that callers wait while it holds.
class PlayListAudioTextController : public AudioTextController {
public:
    List<PlayList> audioPlayList;  ///< its head plays, or waits for its delay
    bool audioPlayBool = false;    ///< the list is being played
    Ref<Node> videoOjb;            ///< started once the list has been played

    /// True while a line is queued or sounding.
    bool IsPlayEnd() const;
    /// Drops the list and plays `eAudio` alone; `delaySecNum` is not used.
    void AudioNowPlay(int eAudio, int delaySecNum = 0, Ref<Node> video = {});
    /// Appends `eAudio`, after `delaySecNum` seconds of silence; starts the list when it is idle. An id beyond the
    /// clips is logged and appends nothing.
    void AudioPlayListAdd(int eAudio, int delaySecNum = 0, Ref<Node> video = {});
    void AudioStop();
    /// Holds the line that sounds; the list keeps it at its head.
    void AudioPause();
    void AudioResume();

private:
    void start() override;
    Routine AudioPlay();
    Routine AudioUnPause();
    Routine primeVideo(Ref<Node> video);

    RoutineHandle AudioPlayEnumerator, AudioUnPauseEnumerator, priming_;

    VQ_EXPOSE(PlayListAudioTextController, audioPlayBool, AudioStop, AudioPause, AudioResume)
};

}  // namespace vq::app::stage_menu
